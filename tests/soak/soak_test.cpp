// The soak: the whole game on the screen buffer, driven by a seeded stream of
// random keys and typed lines through many seasons, checking after every
// screen what the game promises. A fault leaves a key script that replays the
// same game in the real binary, in the format of BOLANOVA_RECORD (its seed
// first, then the keys and typed lines), and beside it a copy of the data set
// the soak plays (kSoakDataFiles and nothing else: which nationalities the
// list offers is part of the game). The script's opening comment names that
// directory and gives the command that replays the game, from an empty
// directory:
//   BOLANOVA_DATADIR=<out>/soak-<seed>.data BOLANOVA_NO_WAIT=1
//     BOLANOVA_KEYS=<out>/soak-<seed>.keys build/bolanova
//
// Each seed of kSoakSeeds plays kSoakSeasons seasons (fewer under the
// sanitizers, which slow the game tenfold); BOLANOVA_SOAK_SEASONS and
// BOLANOVA_SOAK_SEED play one stream of any length instead (the seed's
// case runs, the others are skipped). BOLANOVA_SOAK_OUT is the directory for
// the replay files (default: the test's working directory).

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/actions.hpp"
#include "core/console.hpp"
#include "core/main_menu.hpp"
#include "platform/cp850.hpp"
#include "platform/key_record.hpp"
#include "platform/key_script.hpp"
#include "support/fakes.hpp"
#include "support/temp_dir.hpp"
#include "terminal/small_window.hpp"

namespace bolanova {
namespace {

// A fault found by the invariant checks.
struct SoakFault {
  std::string what;
};
// Thrown by the keyboard once enough seasons have been played.
struct SoakDone {};

constexpr int kKeysWithoutMenuLimit = 20000;

#ifdef BOLANOVA_SOAK_SHORT
constexpr std::uint64_t kSoakSeasons = 5;
#else
constexpr std::uint64_t kSoakSeasons = 50;
#endif
constexpr std::uint64_t kSoakSeeds[] = {1, 2, 3};
// The data set the soak plays, from data/: two nationalities and the
// commentary.
constexpr const char* kSoakDataFiles[] = {"equipas.pt", "nomes.pt", "equipas.br", "nomes.br", "comments.bnv"};
// Every name typed at random at the save prompt ("13", "8Fsnn..") is a new
// saved game of some 11 KB: about one in six seasons makes one, and an
// in-memory disk that kept them all would grow by 1.8 KB a season. Between
// games the soak's disk keeps this many, as a player clears out old saves.
constexpr std::size_t kSavedGamesKept = 32;

std::uint64_t EnvNumber(const char* name, std::uint64_t fallback) {
  const char* v = std::getenv(name);
  if (v == nullptr || *v == '\0') return fallback;
  return std::strtoull(v, nullptr, 10);
}

bool OnMainMenu(const Screen& screen) { return screen.RowText(1) == "MENU PRINCIPAL"; }

// A player's place: his club's name (code page 850) and his slot.
using Place = std::pair<std::string, int>;

// What the game promises whenever the main menu waits for a key. A player
// always has a name, but the cheat screen may give him an empty one: the
// places it emptied are `emptiedByCheat`.
void CheckInvariants(const GameState& s, const std::set<Place>& emptiedByCheat) {
  auto fault = [](const std::string& what) { throw SoakFault{what}; };
  if (s.userTeam < 1 || s.userTeam > kLeagueClubs) fault("userTeam " + std::to_string(s.userTeam));
  if (s.matchday < 1 || s.matchday > 27) fault("matchday " + std::to_string(s.matchday));
  if (s.seasonCount < 1) fault("seasonCount 0");
  if (s.managerName.empty()) fault("empty manager name");
  std::set<std::string> names;
  int losses = 0, draws = 0, goalsFor = 0, goalsAgainst = 0;
  bool saturated = false;
  const int played = s.matchday - 1;
  for (int i = 1; i <= kLeagueClubs; ++i) {
    const Team& t = s.teams[i];
    const std::string club = "club " + std::to_string(i) + " (" + Cp850ToUtf8(t.name.str()) + ")";
    names.insert(t.name.str());
    for (int h = 1; h <= kHistorySlots; ++h)
      if (t.history[h] > kLeagueClubs) fault(club + " history place " + std::to_string(t.history[h]));
    int starters = 0, substitutes = 0;
    for (int j = 1; j <= kSquadSize; ++j) {
      const Player& p = t.players[j];
      const std::string who = club + " slot " + std::to_string(j);
      if (p.position != PositionOfSlot(j)) fault(who + " position " + std::string(1, p.position));
      if (p.age < 13 || p.age > 17) fault(who + " age " + std::to_string(p.age));
      if (p.strength > 100) fault(who + " strength " + std::to_string(p.strength));
      if (s.matchday == 1 && p.strength < 35) fault(who + " strength below 35 at the season's start");
      if (p.name.empty() && !emptiedByCheat.contains({t.name.str(), j})) fault(who + " has no name");
      starters += p.status == SelectionStatus::Starter;
      substitutes += p.status == SelectionStatus::Substitute;
    }
    const bool made = t.players[1].status != SelectionStatus::NotSelected;
    if (made && (starters != 11 || substitutes != 5))
      fault(club + " line-up " + std::to_string(starters) + "+" + std::to_string(substitutes));
    if (!made && (starters != 0 || substitutes != 0)) fault(club + " half a line-up");
    // The cheat that adds a win is the only way past the matches played.
    if (t.draws + t.losses > played || t.wins + t.draws + t.losses < played)
      fault(club + " tallies " + std::to_string(t.wins) + "/" + std::to_string(t.draws) + "/" +
            std::to_string(t.losses) + " after " + std::to_string(played) + " matchdays");
    losses += t.losses;
    draws += t.draws;
    goalsFor += t.goalsFor;
    goalsAgainst += t.goalsAgainst;
    saturated = saturated || t.goalsFor == 255 || t.goalsAgainst == 255;
  }
  for (int h = 1; h <= kHistorySlots; ++h)
    if (s.managerPlaces[h] > kLeagueClubs) fault("managerPlaces " + std::to_string(s.managerPlaces[h]));
  if (names.size() != kLeagueClubs) fault("the clubs are not 14 distinct names");
  if (draws % 2 != 0 || losses + draws / 2 != 7 * played)
    fault("the league's results do not add up to " + std::to_string(played) + " matchdays");
  if (!saturated && goalsFor != goalsAgainst) fault("goals scored and conceded differ");
}

// The stream of keys: mostly what the screen in view can take, with noise.
class ChaosKeyboard final : public Keyboard {
 public:
  ChaosKeyboard(std::uint64_t seed, const Screen& screen, const GameState*& state, std::uint64_t seasons)
      : rng_(seed), screen_(screen), state_(state), target_(seasons) {}

  // A new game starts: its first season is not one played.
  void NewGame() {
    seen_ = 0;
    log_.clear();
    beforeCheat_.clear();
  }
  // A key read, and whether the game read it as part of a typed line.
  struct Read {
    int key;
    bool inLine;
  };
  std::uint64_t Seasons() const { return seasons_; }
  int Season() const { return seen_; }

  int ReadKey(const Awaited&) override {
    if (pending_.empty()) {
      if (OnMainMenu(screen_) && screen_.CursorRow() == 24) {
        NoteNamesEmptiedByCheat();
        CheckInvariants(*state_, emptiedByCheat_);
        keysSinceMenu_ = 0;
        // Each season end moves seasonCount on by one; a load may move it
        // anywhere, and only steps of one count.
        if (state_->seasonCount != seen_) {
          if (seen_ != 0 && state_->seasonCount == seen_ + 1) ++seasons_;
          seen_ = state_->seasonCount;
        }
        if (seasons_ >= target_) throw SoakDone{};
        MenuChoice();
      } else {
        if (++keysSinceMenu_ > kKeysWithoutMenuLimit) throw SoakFault{"no way back to the main menu"};
        ScreenChoice();
      }
    }
    int k = pending_.front();
    pending_.erase(pending_.begin());
    log_.push_back({k, screen_.CursorVisible()});
    ++total_;
    return k;
  }

  const std::vector<Read>& Log() const { return log_; }
  std::size_t LogCapacity() const { return log_.capacity(); }
  long long Total() const { return total_; }

 private:
  int Pick(int n) { return rng_.Draw(n); }
  void Type(std::string_view cp850, bool enter = true) {
    for (char c : cp850) pending_.push_back(static_cast<unsigned char>(c));
    if (enter) pending_.push_back(key::kEnter);
  }

  void MenuChoice() {
    static constexpr std::string_view kOthers = "123457899PpAaGgCcSs";
    const int r = Pick(1000);
    if (r < 2) {
      pending_.push_back('*');
    } else if (r < 30) {
      pending_.push_back(key::kCtrlR);
      // The cheat screen changes only the user's club and goes straight
      // back to the menu.
      const Team& team = state_->teams[state_->userTeam];
      beforeCheat_ = {team.name.str()};
      for (int j = 1; j <= kSquadSize; ++j) beforeCheat_.push_back(team.players[j].name.str());
    } else if (r < 600) {
      pending_.push_back('6');
    } else if (r < 650) {
      pending_.push_back(Noise());
    } else {
      pending_.push_back(
          static_cast<unsigned char>(kOthers[static_cast<std::size_t>(Pick(static_cast<int>(kOthers.size())))]));
    }
  }

  void ScreenChoice() {
    static const std::vector<std::string> kPhrases = {"goldfish",   "lantern",
                                                      "pineapple",  "Goldfish",
                                                      "soak",       "soak2",
                                                      "campeonato", "pt",
                                                      "br",         "es",
                                                      "ao",         "1",
                                                      "5",          "13",
                                                      "16",         "17",
                                                      "0",          "-3",
                                                      "250",        "99999999999999999999999",
                                                      "../fora",    "..",
                                                      "a/b",        "Zé Ninguém",
                                                      "x",          std::string(60, 'q'),
                                                      "",           "  7  "};
    const int r = Pick(100);
    if (r < 30) {
      pending_.push_back(key::kEnter);
    } else if (r < 50) {
      static constexpr std::string_view kAnswers = "snSN";
      // Mostly "no": watching a match or signing a player is rarer in play.
      pending_.push_back(Pick(3) == 0 ? kAnswers[static_cast<std::size_t>(Pick(4))] : 'n');
    } else if (r < 65) {
      pending_.push_back('0' + Pick(10));
    } else if (r < 75) {
      static constexpr std::string_view kLetters = "abcdeABCDEgdmaGDMAfF";
      pending_.push_back(
          static_cast<unsigned char>(kLetters[static_cast<std::size_t>(Pick(static_cast<int>(kLetters.size())))]));
    } else if (r < 90) {
      Type(Utf8ToCp850(kPhrases[static_cast<std::size_t>(Pick(static_cast<int>(kPhrases.size())))]));
    } else {
      pending_.push_back(Noise());
    }
  }

  // Back on the menu after the cheat screen: the names it emptied. Saved
  // games keep them, so a place stays allowed an empty name for the rest of
  // the soak, whichever of its games is loaded.
  void NoteNamesEmptiedByCheat() {
    if (beforeCheat_.empty()) return;
    const Team& team = state_->teams[state_->userTeam];
    if (team.name == beforeCheat_.front()) {
      for (int j = 1; j <= kSquadSize; ++j)
        if (team.players[j].name.empty() && !beforeCheat_[static_cast<std::size_t>(j)].empty())
          emptiedByCheat_.insert({team.name.str(), j});
    }
    beforeCheat_.clear();
  }

  int Noise() {
    static constexpr int kSpecial[] = {key::kBackspace, key::kEscape, key::kDelete, key::kLeft, key::kRight,
                                       key::kUp,        key::kDown,   key::kHome,   key::kEnd,  key::kOther};
    if (Pick(3) == 0) return kSpecial[Pick(10)];
    return 1 + Pick(255);
  }

  SeededRandom rng_;
  const Screen& screen_;
  const GameState*& state_;
  std::vector<int> pending_;
  std::vector<Read> log_;
  long long total_ = 0;
  int keysSinceMenu_ = 0;
  std::uint64_t target_;
  std::uint64_t seasons_ = 0;
  std::uint16_t seen_ = 0;
  // The user's club's name, then its players' names, when Ctrl+R was
  // pressed.
  std::vector<std::string> beforeCheat_;
  std::set<Place> emptiedByCheat_;
};

// Removes the saved games past the first kSavedGamesKept in name order.
void ClearOutSavedGames(test::MemoryFileSystem& files) {
  std::size_t kept = 0;
  for (auto it = files.files.begin(); it != files.files.end();) {
    const std::string& name = it->first;
    const bool saved = name.size() > 4 && name.compare(name.size() - 4, 4, ".sav") == 0;
    if (saved && ++kept > kSavedGamesKept)
      it = files.files.erase(it);
    else
      ++it;
  }
}

// Counts the screens presented, and those a window of 24 rows cannot show
// whole, by their first row.
class RowCountingPresenter final : public Presenter {
 public:
  void Present(const Screen& screen) override {
    ++presented;
    if (!UsesLastRow(screen)) return;
    ++usingLastRow;
    std::string title;
    for (int row = 1; row <= kScreenRows && title.empty(); ++row) title = screen.RowText(row);
    ++byTitle[Cp850ToUtf8(title)];
  }
  long long presented = 0;
  long long usingLastRow = 0;
  std::map<std::string, long long> byTitle;
};

std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

// Where the replay files go.
std::string ReplayDirectory() {
  const char* dir = std::getenv("BOLANOVA_SOAK_OUT");
  return dir != nullptr && *dir != '\0' ? dir : ".";
}

// Writes the game in progress as the recording of a game would hold it, in
// `directory`, and the soak's data set beside it, in a directory of its own
// that the recording's opening comment names; gives the command that
// replays it.
std::string WriteReplay(const std::string& directory, std::uint64_t seed,
                        const std::vector<ChaosKeyboard::Read>& keys) {
  namespace fs = std::filesystem;
  std::error_code error;
  const std::string base = fs::absolute(fs::path(directory) / ("soak-" + std::to_string(seed)), error).string();
  const std::string keysPath = base + ".keys";
  const std::string dataDir = base + ".data";
  // Only the soak's own files: an older copy may hold others.
  fs::remove_all(dataDir, error);
  fs::create_directories(dataDir, error);
  std::string listed;
  for (const char* name : kSoakDataFiles) {
    fs::copy_file(fs::path(BOLANOVA_SOURCE_DIR) / "data" / name, fs::path(dataDir) / name, error);
    if (error) return "(not written: " + dataDir + "/" + name + ": " + error.message() + ")";
    listed += std::string(" ") + name;
  }
  {
    Result<std::unique_ptr<KeyRecord>> created = KeyRecord::Create(keysPath);
    if (!created.ok) return "(not written: " + test::Utf8(created.error) + ")";
    const std::unique_ptr<KeyRecord> record = std::move(created.value);
    record->Seed(seed);
    for (const auto& read : keys) record->Key(read.key, read.inLine);
  }
  const std::string command =
      "BOLANOVA_DATADIR=" + dataDir + " BOLANOVA_NO_WAIT=1 BOLANOVA_KEYS=" + keysPath + " bolanova";
  const std::string recorded = ReadFile(keysPath);
  std::ofstream out(keysPath, std::ios::binary | std::ios::trunc);
  out << "# The soak's game of seed " << seed << ", up to its fault, on the soak's data set:\n"
      << "# data: " << dataDir << " (" << listed.substr(1) << ", and nothing else)\n"
      << "# Replay it from an empty directory:\n"
      << "# " << command << "\n"
      << recorded;
  if (!out.flush()) return "(not written: " + keysPath + ")";
  return command + " (in an empty directory)";
}

class Soak : public ::testing::TestWithParam<std::uint64_t> {};

TEST_P(Soak, SeasonsOfRandomPlayKeepEveryPromise) {
  const std::uint64_t seasons = EnvNumber("BOLANOVA_SOAK_SEASONS", kSoakSeasons);
  const std::uint64_t seed = EnvNumber("BOLANOVA_SOAK_SEED", GetParam());
  if (std::getenv("BOLANOVA_SOAK_SEED") != nullptr && GetParam() != kSoakSeeds[0])
    GTEST_SKIP() << "BOLANOVA_SOAK_SEED plays one stream";

  Screen screen;
  RowCountingPresenter presenter;
  test::FakeClock clock;
  SilentTone tone;
  SeededRandom random;
  test::MemoryFileSystem files;
  for (const char* name : kSoakDataFiles)
    files.Add(std::string("data/") + name, ReadFile(std::string(BOLANOVA_SOURCE_DIR) + "/data/" + name));
  const GameState* current = nullptr;
  ChaosKeyboard keyboard(seed, screen, current, seasons);

  Settings settings = DefaultSettings();
  settings.dataDir = "data";
  settings.noWait = true;
  settings.seed = seed;

  int games = 0;
  for (bool done = false; !done;) {
    ClearOutSavedGames(files);
    Game game(Services{screen, presenter, keyboard, clock, tone, random, files}, settings, AllActions());
    current = &game.state;
    keyboard.NewGame();
    ++games;
    try {
      StartUp(game);
    } catch (const SoakDone&) {
      done = true;
    } catch (const GameExit&) {
      // The player quit: a new game begins, as when the program is started
      // again. A refused load can only be one of the game's own saves.
      if (screen.RowText(7) == Utf8ToCp850("Não brinque com os jogos gravados..."))
        ADD_FAILURE() << "a game saved by the game itself was refused; replay: "
                      << WriteReplay(ReplayDirectory(), seed, keyboard.Log());
    } catch (const SoakFault& f) {
      ADD_FAILURE() << f.what << " (season " << keyboard.Season() << ", key " << keyboard.Total()
                    << "); replay: " << WriteReplay(ReplayDirectory(), seed, keyboard.Log()) << "\n"
                    << screen.Dump();
      return;
    } catch (const FatalError& e) {
      ADD_FAILURE() << "fatal error: " << e.message
                    << "; replay: " << WriteReplay(ReplayDirectory(), seed, keyboard.Log());
      return;
    }
  }
  const std::uint64_t seasonsPlayed = keyboard.Seasons();
  EXPECT_EQ(seasonsPlayed, seasons);
  std::size_t bytes = 0;
  for (const auto& [path, contents] : files.files) bytes += path.size() + contents.size();
  // What the soak itself keeps: the keys of the game under way (for its
  // replay file) and the files its games wrote.
  std::cout << "soak: seed " << seed << ", " << seasonsPlayed << " seasons, " << games << " games, " << keyboard.Total()
            << " keys; " << keyboard.Log().size() << " keys kept for the replay (" << keyboard.LogCapacity()
            << " room), " << files.files.size() << " files of " << bytes << " bytes\n";
  std::cout << "soak: " << presenter.presented << " screens presented, " << presenter.usingLastRow
            << " of them use row 25\n";
  for (const auto& [title, count] : presenter.byTitle) std::cout << "soak:   " << count << " x \"" << title << "\"\n";
}

// A replay names its data set, and the copy beside it holds that data set
// alone, as the soak played it; the script reads as the game reads it.
class SoakReplay : public test::TempDirTest {};

TEST_F(SoakReplay, TheKeyFileNamesItsDataDirectoryWhichHoldsTheSoaksDataAlone) {
  // An older replay's data set, with another nationality: it goes.
  std::filesystem::create_directory(Path("soak-77.data"));
  Put("soak-77.data/equipas.es", "Espanha\r\n");
  const std::vector<ChaosKeyboard::Read> keys = {{'6', false}, {'p', true}, {'t', true}, {key::kEnter, true}};
  const std::string command = WriteReplay(dir_, 77, keys);

  const std::string data = Path("soak-77.data");
  const std::string script = Path("soak-77.keys");
  EXPECT_EQ(command, "BOLANOVA_DATADIR=" + data + " BOLANOVA_NO_WAIT=1 BOLANOVA_KEYS=" + script +
                         " bolanova (in an empty directory)");
  std::vector<std::string> held;
  for (const auto& e : std::filesystem::directory_iterator(data)) held.push_back(e.path().filename().string());
  std::sort(held.begin(), held.end());
  EXPECT_EQ(held, (std::vector<std::string>{"comments.bnv", "equipas.br", "equipas.pt", "nomes.br", "nomes.pt"}));
  for (const char* name : kSoakDataFiles)
    EXPECT_EQ(ReadFile(data + "/" + name), ReadFile(std::string(BOLANOVA_SOURCE_DIR) + "/data/" + name)) << name;

  EXPECT_EQ(Bytes("soak-77.keys"),
            "# The soak's game of seed 77, up to its fault, on the soak's data set:\n"
            "# data: " +
                data +
                " (equipas.pt nomes.pt equipas.br nomes.br comments.bnv, and nothing else)\n"
                "# Replay it from an empty directory:\n"
                "# BOLANOVA_DATADIR=" +
                data + " BOLANOVA_NO_WAIT=1 BOLANOVA_KEYS=" + script +
                " bolanova\n"
                "seed 77\n"
                "key 6\n"
                "line pt\n");
  std::vector<std::string> lines;
  std::istringstream in(Bytes("soak-77.keys"));
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  KeyScriptError error;
  std::optional<std::uint64_t> seed;
  const auto parsed = ParseKeyScript(lines, error, &seed);
  ASSERT_TRUE(parsed.has_value()) << error.line << ": " << error.message;
  EXPECT_EQ(*parsed, (std::deque<int>{'6', 'p', 't', key::kEnter}));
  EXPECT_EQ(seed, 77u);
}

INSTANTIATE_TEST_SUITE_P(Seeds, Soak, ::testing::ValuesIn(kSoakSeeds),
                         [](const auto& tp) { return "Seed" + std::to_string(tp.param); });

}  // namespace
}  // namespace bolanova
