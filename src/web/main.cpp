// The browser edition: the web backends of this folder under the one runner.
// The game makes its folders and hands the page its files' names; the
// page's script (library_bolanova.js, page/) reads the saved games' folder
// back from IndexedDB before the game goes on.

#include <sys/stat.h>
#include <unistd.h>

#include <charconv>
#include <cstdint>
#include <iterator>
#include <string>
#include <string_view>

#include "app/run_game.hpp"
#include "career/career_file.hpp"
#include "career/career_report.hpp"
#include "core/data_files.hpp"
#include "platform/announcing.hpp"
#include "platform/cp850.hpp"
#include "platform/files.hpp"
#include "platform/keyboard.hpp"
#include "platform/screen.hpp"
#include "savegame/prompts.hpp"
#include "web/announcer_bridge.hpp"
#include "web/page_bridge.hpp"
#include "web/web_announcer.hpp"
#include "web/web_clock.hpp"
#include "web/web_files.hpp"
#include "web/web_keyboard.hpp"
#include "web/web_presenter.hpp"
#include "web/web_progress.hpp"
#include "web/web_reading.hpp"
#include "web/web_tone.hpp"

namespace bolanova {
namespace {

constexpr int kParameterSize = 64;

// The keys the page's script sends by name, and their codes.
struct PageKey {
  const char* name;
  int code;
};
constexpr PageKey kPageKeys[] = {
    {"backspace", key::kBackspace}, {"enter", key::kEnter}, {"ctrlR", key::kCtrlR}, {"escape", key::kEscape},
    {"del", key::kDelete},          {"left", key::kLeft},   {"right", key::kRight}, {"up", key::kUp},
    {"down", key::kDown},           {"home", key::kHome},   {"end", key::kEnd},     {"other", key::kOther},
};

std::string Parameter(const char* name) {
  char value[kParameterSize] = {};
  if (!bolanova_page_parameter(name, value, kParameterSize)) return {};
  return value;
}

bool Switch(const char* name) {
  const std::string value = Parameter(name);
  return !value.empty() && value != "0";
}

// "?seed=N" as BOLANOVA_SEED; anything but a whole number leaves the seed
// to the clock, as on a page without it.
std::optional<std::uint64_t> Seed() {
  const std::string text = Parameter("seed");
  std::uint64_t value = 0;
  const char* end = text.data() + text.size();
  const auto [stop, status] = std::from_chars(text.data(), end, value);
  if (text.empty() || status != std::errc() || stop != end) return std::nullopt;
  return value;
}

// The farewell's "Visite o website " and " para actualizações" leave this
// much of its 80 columns for the address.
constexpr std::size_t kLongestWebsite = 44;

// The game's website, or where the build gave it none, the page's own
// address (when the farewell's line can hold it).
std::string Website(std::string built) {
  if (!built.empty()) return built;
  char address[kParameterSize] = {};
  bolanova_page_address(address, kParameterSize);
  std::string website = Utf8ToCp850(address);
  return website.size() <= kLongestWebsite ? website : std::string();
}

// What the page's script knows of the game's files, as JSON: the saved
// games' folder; a saved game's ending (any case) and its career's (the
// extras' NAME.car beside NAME.sav), both offered and taken; the temporary
// files a write makes (NAME, the mark, that many letters or digits), never
// listed; the career's report, offered for download with the saved games;
// and the beginnings of a data set's files, which an upload may bring.
std::string PageFiles() {
  const auto quoted = [](std::string_view text) { return '"' + std::string(text) + '"'; };
  return "{\"saves\":" + quoted(kSavesDirectory) + ",\"savedGame\":" + quoted(kSaveExtension) +
         ",\"career\":" + quoted(kCareerExtension) + ",\"temporary\":" + quoted(kTemporaryMark) +
         ",\"temporaryLength\":" + std::to_string(kTemporarySuffixLength) + ",\"report\":" + quoted(kCareerReportName) +
         ",\"dataFiles\":[" + quoted(TeamFileName("")) + "," + quoted(NameFileName("")) + "]}";
}

int Play() {
  std::uint32_t upper[kCp850Upper.size()];
  for (std::size_t i = 0; i < kCp850Upper.size(); ++i) upper[i] = kCp850Upper[i];
  const char* keyNames[std::size(kPageKeys)];
  int keyCodes[std::size(kPageKeys)];
  for (std::size_t i = 0; i < std::size(kPageKeys); ++i) {
    keyNames[i] = kPageKeys[i].name;
    keyCodes[i] = kPageKeys[i].code;
  }
  // The saved games' folder (read back into by the page's start) and the
  // scratch file's, both in the page's memory.
  ::mkdir(kSavesDirectory, 0777);
  ::mkdir(kScratchDirectory, 0777);
  bolanova_page_init(upper, keyNames, keyCodes, static_cast<int>(std::size(kPageKeys)), PageFiles().c_str());

  Settings settings = DefaultSettings();
  settings.website = Website(settings.website);
  settings.dataDir = kDataDirectory;
  settings.noWait = Switch("nowait");
  settings.seed = Seed();
  settings.extras = bolanova_page_extras();
  if (chdir(kSavesDirectory) != 0) {
    bolanova_game_over(1, "a pasta dos jogos gravados não está disponível");
    return 1;
  }

  Screen screen;
  WebPresenter presenter;
  WebProgress progress;
  WebKeyboard keyboard(progress);
  WebClock clock(progress);
  WebTone tone(clock);
  SeededRandom random;
  WebFileSystem files(progress, settings.scratchFile, std::string(kSaveExtension));
  // What a screen reader hears, from the same screens, and the reading
  // view that shows it.
  WebReading reading;
  WebAnnouncer announcer(reading);
  Announcing announcing(presenter, keyboard, clock, announcer);
  WebReading::Screens shown(announcing.presenter(), announcing.announcer(), reading);
  // A relato is sound: it starts the game with the sound on, and the sound
  // key silences it with the tones.
  const RunOptions run{.soundOn = Switch("sound") || bolanova_relato_on(),
                       .watch = [&progress](const GameState& s) { progress.Watch(s); },
                       .soundSwitched = [](bool on) { bolanova_relato_sound(on); }};
  const GameOutcome outcome =
      RunGame(Services{screen, shown, announcing.keyboard(), announcing.clock(), tone, random, files},
              std::move(settings), run);
  // The farewell (or the refused game's warning) stays on the page, and is
  // said.
  shown.Present(screen);
  announcing.Flush();
  bolanova_game_over(outcome.end == GameOutcome::End::Quit ? 0 : 1, outcome.message.utf8().c_str());
  return outcome.status;
}

}  // namespace
}  // namespace bolanova

int main() { return bolanova::Play(); }
