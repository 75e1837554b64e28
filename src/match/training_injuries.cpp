#include "match/training_injuries.hpp"

#include "core/console.hpp"

namespace bolanova {

namespace {
constexpr int kInjuryChance = 300;
constexpr int kInjuryDraw = 50;
constexpr int kMaxLoss = 10;
constexpr int kBeforeMessage = 20;
constexpr int kAfterMessage = 80;
}  // namespace

void TrainingInjuries(Game& game) {
  GameState& s = game.state;
  // With the extras the injuries wait for Enter instead of going by a
  // second each; a season played on to its end keeps the original's pace,
  // since it promises no stop.
  const bool held = game.settings.extras && !game.unattended;
  bool anyone = false;
  ClearScreen(game);
  for (int i = 1; i <= kLeagueClubs; ++i) {
    Team& team = s.teams[static_cast<std::size_t>(i)];
    for (Player& player : team.players) {
      if (game.random.Draw(kInjuryChance) != kInjuryDraw) continue;
      anyone = true;
      if (!held) WaitHundredths(game, kBeforeMessage);
      if (i == s.userTeam)
        SetForeground(game, kUserClubHurtColour);
      else
        SetNormalColour(game);
      Write(game, "O jogador ");
      Write(game, player.name);
      Write(game, " (");
      Write(game, team.name);
      WriteLine(game, ") lesionou-se durante o treino.");
      // A loss larger than what is left stops at 0 rather than wrap round
      // to a strength of over 200.
      const int v = player.strength - game.random.Draw(kMaxLoss);
      player.strength = static_cast<std::uint8_t>(v < 0 ? 0 : v);
      if (!held) WaitHundredths(game, kAfterMessage);
    }
  }
  SetNormalColour(game);
  if (held && anyone) WaitForEnter(game);
}

}  // namespace bolanova
