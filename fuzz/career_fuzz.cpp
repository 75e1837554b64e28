// The career file (NAME.car beside a saved game, with the extras) against
// any bytes: the reader takes a file whole or refuses it whole, with its
// line and reason; what it takes holds only values the career screen and
// report can show, and writes and reads back as itself. Through the load's
// own reading beside a saved game, a refused file is told and leaves an
// empty career, and the game itself is never touched; the screen shows any
// career it took, a page at a time.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "career/career_file.hpp"
#include "career/career_report.hpp"
#include "career/career_screen.hpp"
#include "career/kept_career.hpp"
#include "platform/cp850.hpp"
#include "platform/files.hpp"
#include "platform/text_file.hpp"
#include "support/fuzz_game.hpp"

namespace {

using namespace bolanova;

bool Sound(const Career& c, std::int32_t year) {
  if (c.seasons.size() > kCareerSeasons || c.current.length > c.longest.length) return false;
  if (c.biggestWin.found && c.biggestWin.goalsFor <= c.biggestWin.goalsAgainst) return false;
  long long previous = static_cast<long long>(INT32_MIN) - 1;
  for (const CareerSeason& s : c.seasons) {
    if (s.year <= previous || s.year >= year) return false;
    previous = s.year;
    if (s.place < 1 || s.place > kLeagueClubs || static_cast<int>(s.decision) >= kBoardDecisions) return false;
    if (s.promotedCount > kSquadSize || s.calledCount > kSquadSize) return false;
    for (std::size_t i = 0; i < s.calledCount; ++i)
      if (s.called[i].side != 14 && s.called[i].side != 16 && s.called[i].side != 17) return false;
  }
  return true;
}

Career Before() {
  Career c;
  c.cheats = true;
  c.longest.length = 9;
  c.seasons.emplace_back();
  c.seasons.back().place = 3;
  return c;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::FuzzInput in(data, size);
  const std::uint8_t mode = in.Byte();
  std::uint32_t bits = 0;
  for (int i = 0; i < 4; ++i) bits |= static_cast<std::uint32_t>(in.Byte()) << (8 * i);
  const auto year = static_cast<std::int32_t>(bits);
  const std::string bytes(in.Rest());

  if ((mode & 1) == 0) {
    // The reader alone, on the lines as the load reads them.
    std::vector<std::string> lines = SplitLines(bytes);
    ToCodePage850(lines);
    Career career = Before();
    if (const Result<> parsed = ParseCareerFile(lines, year, career); !parsed.ok) {
      FUZZ_CHECK(career == Before());
      const std::size_t line = fuzz::RefusedLine(parsed.error.cp850());
      FUZZ_CHECK(line >= 1 && line <= lines.size() + 1);
      return 0;
    }
    FUZZ_CHECK(Sound(career, year));
    const std::vector<std::string> written = CareerFileLines(career, year);
    Career again;
    FUZZ_CHECK(ParseCareerFile(written, year, again).ok);
    FUZZ_CHECK(again == career);
    FUZZ_CHECK(written.size() <= kCareerFileLines);
    GameState state;
    state.managerName = "Fuzz";
    // The report is UTF-8 of what the game can show.
    for (const std::string& line : CareerReportLines(state, career)) FUZZ_CHECK(Cp850ToUtf8(Utf8ToCp850(line)) == line);
    return 0;
  }

  // Beside a saved game, as a load with the extras reads it; then the screen.
  Settings settings;
  settings.extras = true;
  fuzz::FuzzGame f(settings);
  f.game.state.seasonYear = year;
  f.game.state.managerName = "Fuzz";
  f.game.career = Before();
  f.files.Add("jogo.car", bytes);
  const GameState state = f.game.state;
  for (int i = 0; i < 4; ++i) f.keys.Enter();
  try {
    LoadCareerBeside(f.game, "jogo.sav");
  } catch (const test::ScriptExhausted&) {
    FUZZ_CHECK(!"a refused career waits once, for Enter");
  }
  FUZZ_CHECK(f.game.state == state);
  FUZZ_CHECK(f.game.career != Before());
  FUZZ_CHECK(Sound(f.game.career, year));
  const bool told = f.keys.Remaining() < 4;
  FUZZ_CHECK(!told || f.game.career == Career{});
  if (told) FUZZ_CHECK(f.screen.RowText(24).rfind("ENTER -> continuar", 0) == 0);
  // Every page of the screen, each ending on Enter.
  const std::size_t seasons = f.game.career.seasons.size();
  const std::size_t pages = 1 + 2 * (seasons + 18) / 19 + 2 * seasons;
  for (std::size_t i = 0; i < pages; ++i) f.keys.Enter();
  const std::size_t before = f.keys.Remaining();
  ShowCareer(f.game);
  FUZZ_CHECK(f.keys.Remaining() < before);
  FUZZ_CHECK(f.screen.RowText(24).rfind("ENTER -> continuar", 0) == 0);
  FUZZ_CHECK(f.screen.At(1, 1).colour == 14);
  return 0;
}
