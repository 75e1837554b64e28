// The SaveFile reader against any bytes: it must never crash or read out of
// bounds, a refused file must change nothing, a loaded one must hold only
// values the game can index with, and it must save and load back to itself.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/files.hpp"
#include "platform/text_file.hpp"
#include "savegame/save_file.hpp"
#include "support/fuzz_game.hpp"

namespace {

using namespace bolanova;

bool Place(std::uint8_t p) { return p <= kLeagueClubs; }

bool Playable(const GameState& s) {
  if (s.userTeam < 1 || s.userTeam > kLeagueClubs) return false;
  if (s.matchday < 1 || s.matchday > kMatchdays + 1 || s.seasonCount < 1) return false;
  for (auto p : s.managerPlaces)
    if (!Place(p)) return false;
  for (int c = 1; c <= kLeagueClubs; ++c) {
    const Team& t = s.teams[static_cast<std::size_t>(c)];
    for (auto p : t.history)
      if (!Place(p)) return false;
    for (const Player& p : t.players) {
      // Training injuries may take a strength below 31 once a matchday has
      // been played; before the first one it is a tampered file.
      const int minStrength = s.matchday > 1 ? 0 : 31;
      if (p.strength < minStrength || p.strength > 104 || p.age < 13 || p.age > 17) return false;
      if (static_cast<int>(p.status) > 2) return false;
      if (std::string_view("GDMA").find(p.position) == std::string_view::npos) return false;
    }
  }
  return true;
}

// One state for all runs: the reader's copies of it are large.
GameState& Scratch() {
  static GameState s;
  return s;
}

// The game in memory before the load, with values in the fields that a
// SaveFile does not hold.
void Before(GameState& s) {
  s = GameState{};
  s.managerName = "antes";
  s.teams[15].name = "fora 15";
  s.teams[16].players[3].name = "fora 16";
  for (int c = 1; c <= kLeagueClubs; ++c) s.teams[c].forwards = static_cast<std::uint8_t>(c % 5);
  s.scoutState = 2;
  s.soundOn = 1;
  s.candidate.name = "candidato";
  s.candidate.strength = 77;
}

// The fields the file does not hold kept their values.
bool Kept(const GameState& s) {
  static GameState before;
  Before(before);
  for (int c = 1; c <= kLeagueClubs; ++c)
    if (s.teams[c].forwards != before.teams[c].forwards) return false;
  return s.teams[15] == before.teams[15] && s.teams[16] == before.teams[16] && s.scoutState == before.scoutState &&
         s.soundOn == before.soundOn && s.candidate == before.candidate;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // A saved game touched in an editor may come back in UTF-8; it is read in
  // code page 850 as the load does.
  std::vector<std::string> lines = SplitLines(std::string(reinterpret_cast<const char*>(data), size));
  ToCodePage850(lines);
  GameState& state = Scratch();
  Before(state);
  if (const Result<> parsed = ParseSaveFile(lines, state); !parsed.ok) {
    static GameState untouched;
    Before(untouched);
    FUZZ_CHECK(state == untouched);
    const std::size_t line = fuzz::RefusedLine(parsed.error.cp850());
    FUZZ_CHECK(line >= 1 && line <= kSaveFileLines + 1);
    return 0;
  }
  FUZZ_CHECK(Playable(state));
  FUZZ_CHECK(Kept(state));
  static GameState again;
  Before(again);
  FUZZ_CHECK(ParseSaveFile(SaveFileLines(state), again).ok);
  FUZZ_CHECK(again == state);
  return 0;
}
