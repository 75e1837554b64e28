#include "season/close_season_table.hpp"

#include <vector>

#include "season/contracts.hpp"
#include "season/history.hpp"
#include "season/scratch_file.hpp"

namespace bolanova {

namespace {

bool IsPermutation(const TableOrder& order) {
  OneBased<bool, kLeagueClubs> seen{};
  for (int t : order) {
    if (t < 1 || t > kLeagueClubs || seen[t]) return false;
    seen[t] = true;
  }
  return true;
}

// Writes the clubs in table order, reads them back and erases the file. The
// read-back replaces teams only once it has been found equal to what was
// written, so a damaged file never leaves the league half replaced.
Result<> ReorderThroughScratchFile(Game& game, const TableOrder& order) {
  const std::string& path = game.settings.scratchFile;
  const std::vector<std::string> written = ScratchFileLines(game.state, order);

  if (const Result<Written> w = game.files.WriteLines(path, written); !w.ok)
    return Result<>::Failed(FileError(path, w.error));

  // One line more than was written: a longer file is not the one written.
  const Result<FileLines> r = game.files.ReadLines(path, TextFileLimit(kScratchFileLines + 1));
  Result<> failure = Result<>::Done();
  OneBased<Team, kLeagueClubs> clubs;
  for (int i = 1; i <= kLeagueClubs; ++i) clubs[i] = game.state.teams[i];
  if (!r.ok)
    failure = Result<>::Failed(FileError(path, r.error));
  else if (r.value.lines != written || !ReadScratchClubs(r.value.lines, clubs))
    failure = Result<>::Failed(FileError(path, "o ficheiro lido não é igual ao que foi escrito"_cp));

  if (const Result<> e = game.files.Remove(path); !e.ok && failure.ok)
    failure = Result<>::Failed(FileError(path, e.error));
  if (!failure.ok) return failure;

  for (int i = 1; i <= kLeagueClubs; ++i) game.state.teams[i] = clubs[i];
  return Result<>::Done();
}

}  // namespace

Result<> CloseSeasonTable(Game& game, const TableOrder& tableOrder) {
  GameState& s = game.state;
  if (!IsPermutation(tableOrder) || s.userTeam < 1 || s.userTeam > kLeagueClubs)
    return Result<>::Failed("a classificação final não está completa"_cp);
  const GameState entry = s;
  const int slot = HistorySlot(s.seasonCount);

  // The index of next season's club in this season's order: identity rather
  // than name, for leagues where two clubs share a name.
  int nextClub = s.userTeam;
  for (int g = 1; g <= kLeagueClubs; ++g) {
    const int t = tableOrder[g];
    s.teams[t].history[slot] = static_cast<std::uint8_t>(g);
    // The user's club is the club at userTeam: with two clubs of one name the
    // contract is still decided once.
    if (t == s.userTeam) {
      s.managerPlaces[slot] = static_cast<std::uint8_t>(g);
      nextClub = OfferContract(game, DecideContract(g, s.userTeam), g);
    }
  }

  if (Result<> reordered = ReorderThroughScratchFile(game, tableOrder); !reordered.ok) {
    game.state = entry;
    return reordered;
  }

  // Found again by name, the last match kept; when the name is not unique,
  // by the club the decision pointed to.
  int found = 0;
  int matches = 0;
  for (int i = 1; i <= kLeagueClubs; ++i)
    if (s.teams[i].name == s.userClubName) {
      found = i;
      ++matches;
    }
  if (matches > 1)
    for (int g = 1; g <= kLeagueClubs; ++g)
      if (tableOrder[g] == nextClub) found = g;
  if (found != 0) s.userTeam = static_cast<std::uint8_t>(found);
  return Result<>::Done();
}

}  // namespace bolanova
