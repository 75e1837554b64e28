#include "lineup/club_squads.hpp"

#include <string>
#include <string_view>

#include "core/console.hpp"
#include "lineup/squad_screen.hpp"
#include "platform/cp850.hpp"

namespace bolanova {

namespace {
constexpr int kFirstClubRow = 3;  // club i sits on row i + 2
constexpr int kPromptRow = 24;
// The key of club i is its character at i - 1; the letters are taken in
// both cases.
constexpr std::string_view kClubKeys = "123456789ABCDE";
static_assert(kClubKeys.size() == kLeagueClubs);

// The club index (1..14) a key picks, 0 for any other key.
int ClubOfKey(int key) {
  if (key >= 'a' && key <= 'z') key = key - 'a' + 'A';
  if (key <= 0 || key > 255) return 0;
  const std::size_t at = kClubKeys.find(static_cast<char>(key));
  return at == std::string_view::npos ? 0 : static_cast<int>(at) + 1;
}
}  // namespace

void ChooseClubSquad(Game& game) {
  const GameState& s = game.state;
  ClearScreen(game);
  SetHighlightColour(game);
  WriteAt(game, 1, 1, "Plantéis"_cp);
  for (int i = 1; i <= kLeagueClubs; ++i) {
    if (i == s.userTeam)
      SetHighlightColour(game);
    else
      SetNormalColour(game);
    WriteAt(game, 1, kFirstClubRow + i - 1, "  - "_cp);
    Write(game, s.teams[i].name);
  }
  // The keys go over column 1 afterwards, always in white.
  SetNormalColour(game);
  for (int i = 1; i <= kLeagueClubs; ++i)
    WriteAt(game, 1, kFirstClubRow + i - 1, kClubKeys.substr(static_cast<std::size_t>(i - 1), 1));

  int club = 0;
  while (club == 0) {
    WriteAt(game, 1, kPromptRow, "Escolha : "_cp);
    club = ClubOfKey(ReadKey(game));
  }
  ShowSquad(game, club);
}

}  // namespace bolanova
