// The season end's scratch file "temp.bnv" against any bytes.
//
// Mode 0 reads the bytes as the scratch file: the reader must accept exactly
// the files whose every number line is a plain decimal that fits its field,
// store each line in its field (texts cut to their length, the tallies kept),
// and leave the clubs untouched when it refuses.
// Mode 1 runs the season's close with a disk that hands back these bytes in
// place of what was written: unless they are what was written, the close
// must fail, name the file, leave the whole game as it was on entry and
// erase the file. Mode 2 runs it with an honest disk: the clubs must stand
// in table order, each with its players, forwards and history.
//
// Input: the mode byte, 14 bytes that shuffle the final table, the user's
// club, the season count, then the file.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "season/close_season_table.hpp"
#include "season/history.hpp"
#include "season/scratch_file.hpp"
#include "support/fuzz_game.hpp"

namespace {

using namespace bolanova;
using namespace bolanova::fuzz;

constexpr unsigned kByte = 255;
constexpr unsigned kWord = 65535;
constexpr unsigned kStatus = 2;

// A league whose every field differs from club to club and slot to slot.
void FillLeague(GameState& s) {
  for (int c = 1; c <= kLeagueClubs; ++c) {
    Team& t = s.teams[c];
    t.name = "Clube " + std::to_string(c);
    for (int h = 1; h <= kHistorySlots; ++h) t.history[h] = static_cast<std::uint8_t>((c + h) % 15);
    t.wins = static_cast<std::uint8_t>(c);
    t.draws = static_cast<std::uint8_t>(c + 1);
    t.losses = static_cast<std::uint8_t>(c + 2);
    t.goalsFor = static_cast<std::uint8_t>(c * 3);
    t.goalsAgainst = static_cast<std::uint8_t>(c * 2);
    t.forwards = static_cast<std::uint8_t>(c % 5);
    for (int j = 1; j <= kSquadSize; ++j) {
      Player& p = t.players[j];
      p.name = "Jogador " + std::to_string(c) + "-" + std::to_string(j);
      p.strength = static_cast<std::uint8_t>(35 + (c * 7 + j * 5) % 66);
      p.position = PositionOfSlot(j);
      p.age = static_cast<std::uint8_t>(13 + (c + j) % 5);
      p.seasonGoals = static_cast<std::uint8_t>((c * j) % 9);
      p.totalGoals = static_cast<std::uint16_t>(c * 300 + j);
      p.status = static_cast<SelectionStatus>((c + j) % 3);
    }
  }
}

// A plain decimal no greater than max.
bool Number(const std::string& line, unsigned max, unsigned& out) {
  if (line.empty()) return false;
  unsigned long long v = 0;
  for (char c : line) {
    if (c < '0' || c > '9') return false;
    v = v * 10 + static_cast<unsigned>(c - '0');
    if (v > max) return false;
  }
  out = static_cast<unsigned>(v);
  return true;
}

// What the reader should make of the lines: false when it must refuse.
bool Expected(const std::vector<std::string>& lines, OneBased<Team, kLeagueClubs>& clubs) {
  if (lines.size() < static_cast<std::size_t>(kScratchFileLines)) return false;
  std::size_t at = 0;
  auto num = [&](unsigned max, unsigned& v) { return Number(lines[at++], max, v); };
  for (Team& t : clubs) {
    t.name = lines[at++];
    unsigned v = 0;
    for (auto& h : t.history) {
      if (!num(kByte, v)) return false;
      h = static_cast<std::uint8_t>(v);
    }
    if (!num(kByte, v)) return false;
    t.forwards = static_cast<std::uint8_t>(v);
    for (Player& p : t.players) {
      p.name = lines[at++];
      if (!num(kByte, v)) return false;
      p.strength = static_cast<std::uint8_t>(v);
      const std::string& position = lines[at++];
      p.position = position.empty() ? '\0' : position[0];
      if (!num(kByte, v)) return false;
      p.age = static_cast<std::uint8_t>(v);
      if (!num(kByte, v)) return false;
      p.seasonGoals = static_cast<std::uint8_t>(v);
      if (!num(kWord, v)) return false;
      p.totalGoals = static_cast<std::uint16_t>(v);
      if (!num(kStatus, v)) return false;
      p.status = static_cast<SelectionStatus>(v);
    }
  }
  return true;
}

void ReadBack(std::string_view bytes) {
  GameState s;
  FillLeague(s);
  OneBased<Team, kLeagueClubs> before;
  for (int c = 1; c <= kLeagueClubs; ++c) before[c] = s.teams[c];
  const std::vector<std::string> lines = SplitLines(std::string(bytes));
  OneBased<Team, kLeagueClubs> clubs = before;
  OneBased<Team, kLeagueClubs> expected = before;
  const bool accepted = ReadScratchClubs(lines, clubs);
  const bool shouldAccept = Expected(lines, expected);
  FUZZ_CHECK(accepted == shouldAccept);
  FUZZ_CHECK(clubs == (accepted ? expected : before));
  if (!accepted) return;
  // What was read writes out and reads back as itself.
  GameState again;
  for (int c = 1; c <= kLeagueClubs; ++c) again.teams[c] = clubs[c];
  TableOrder identity;
  for (int g = 1; g <= kLeagueClubs; ++g) identity[g] = g;
  OneBased<Team, kLeagueClubs> reread = before;
  FUZZ_CHECK(ReadScratchClubs(ScratchFileLines(again, identity), reread));
  for (int c = 1; c <= kLeagueClubs; ++c) {
    FUZZ_CHECK(reread[c].name == clubs[c].name && reread[c].players == clubs[c].players);
    FUZZ_CHECK(reread[c].history == clubs[c].history && reread[c].forwards == clubs[c].forwards);
  }
}

void CloseSeason(FuzzInput& in, bool replaced) {
  TableOrder order;
  for (int g = 1; g <= kLeagueClubs; ++g) order[g] = g;
  for (int g = kLeagueClubs; g >= 2; --g) std::swap(order[g], order[1 + in.Byte() % g]);
  FuzzGame f;
  GameState& s = f.game.state;
  FillLeague(s);
  s.userTeam = static_cast<std::uint8_t>(1 + in.Byte() % kLeagueClubs);
  s.seasonCount = static_cast<std::uint16_t>(1 + in.Byte());
  s.matchday = kMatchdays + 1;
  const std::string& path = f.game.settings.scratchFile;
  if (replaced) f.files.replaceReads[path] = std::string(in.Rest());
  f.keys.Keys({'n', key::kEnter});
  const GameState entry = s;

  Result<> failure;
  try {
    failure = CloseSeasonTable(f.game, order);
  } catch (const test::ScriptExhausted&) {
    FUZZ_CHECK(!"the contract screen kept asking");
  }
  FUZZ_CHECK(!f.files.Has(path));
  // The contract letter is the only screen: 'n' declines an offer or is
  // ignored while the letter waits for Enter.
  FUZZ_CHECK(f.keys.Remaining() == 0);

  GameState written = entry;
  const int slot = HistorySlot(entry.seasonCount);
  for (int g = 1; g <= kLeagueClubs; ++g) written.teams[order[g]].history[slot] = static_cast<std::uint8_t>(g);
  const bool honest = !replaced || SplitLines(std::string(in.Rest())) == ScratchFileLines(written, order);
  if (!honest) {
    FUZZ_CHECK(!failure.ok && failure.error.cp850().find(path) != std::string::npos);
    FUZZ_CHECK(s == entry);
    return;
  }
  FUZZ_CHECK(failure.ok);
  for (int g = 1; g <= kLeagueClubs; ++g) {
    const Team& now = s.teams[g];
    const Team& was = written.teams[order[g]];
    FUZZ_CHECK(now.name == was.name && now.players == was.players && now.forwards == was.forwards);
    FUZZ_CHECK(now.history == was.history && now.history[slot] == g);
    FUZZ_CHECK(now.wins == entry.teams[g].wins && now.goalsFor == entry.teams[g].goalsFor);
  }
  int userPlace = 0;
  for (int g = 1; g <= kLeagueClubs; ++g)
    if (order[g] == entry.userTeam) userPlace = g;
  FUZZ_CHECK(s.managerPlaces[slot] == userPlace);
  FUZZ_CHECK(s.userTeam >= 1 && s.userTeam <= kLeagueClubs);
  FUZZ_CHECK(s.teams[s.userTeam].name == s.userClubName);
  for (int t = kLeagueClubs + 1; t <= kStoredClubs; ++t) FUZZ_CHECK(s.teams[t] == entry.teams[t]);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzInput in(data, size);
  switch (in.Byte() % 3) {
    case 0: ReadBack(in.Rest()); break;
    case 1: CloseSeason(in, true); break;
    default: CloseSeason(in, false); break;
  }
  return 0;
}
