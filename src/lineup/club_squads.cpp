/*
 * Lists the league's clubs with the user's own highlighted, then reads one key and passes the
 * matching club to the squad screen, or returns at once on Esc.
 */
#include "lineup/club_squads.hpp"

#include <string>
#include <string_view>

#include "core/console.hpp"
#include "lineup/squad_screen.hpp"
#include "platform/cp850.hpp"

namespace bolanova {

namespace {
constexpr int kFirstClubRow = 3;  // club i sits on row i + 2
}  // namespace

void ChooseClubSquad(Game& game) {
  const GameState& s = game.state;
  ClearScreen(game);
  SetHighlightColour(game);
  WriteAtAs(game, 1, 1, ScreenRole::Title, "Plantéis"_cp);
  for (int i = 1; i <= kLeagueClubs; ++i) {
    if (i == s.userTeam)
      SetHighlightColour(game);
    else
      SetNormalColour(game);
    // The first leading blank keeps column 1 free for the key written later; club 3, for example,
    // goes on row 3 + 3 - 1 = 5.
    WriteAt(game, 1, kFirstClubRow + i - 1, "  - "_cp);
    Write(game, s.teams[i].name);
  }
  // The keys go over column 1 afterwards, always in white.
  SetNormalColour(game);
  for (int i = 1; i <= kLeagueClubs; ++i) WriteAt(game, 1, kFirstClubRow + i - 1, std::string(1, ClubKey(i)));

  ChoiceOptions choice;
  choice.prompt = "Escolha : "_cp;
  choice.foldCase = true;
  choice.escapeLeaves = true;
  const char k = ReadChoice(game, kClubKeyText, choice);
  if (k != key::kEscape) ShowSquad(game, ClubOfKey(k));
}

}  // namespace bolanova
