#include "match/strength_shift.hpp"

#include <algorithm>
#include <array>

#include "core/rules.hpp"

namespace bolanova {

namespace {
constexpr int kByteMax = 255;

enum class Outcome { HomeWin, AwayWin, Draw };
enum class Gainer { Home, Away };

struct ShiftCase {
  Outcome result;
  bool homeStronger;  // SH > SA; SH = SA shifts nothing
  Gainer gainer;
  int divisor;
};

// A winner with the lower average gains twice as much; in a draw only the
// side with the lower average gains.
constexpr std::array<ShiftCase, 6> kShiftCases = {{
    {Outcome::HomeWin, true, Gainer::Home, 40},
    {Outcome::HomeWin, false, Gainer::Home, 20},
    {Outcome::AwayWin, false, Gainer::Away, 40},
    {Outcome::AwayWin, true, Gainer::Away, 20},
    {Outcome::Draw, true, Gainer::Away, 40},
    {Outcome::Draw, false, Gainer::Home, 40},
}};
}  // namespace

void ShiftStrengths(Game& game, int home, int away, int homeAverage, int awayAverage, int homeScore, int awayScore) {
  if (homeAverage == awayAverage) return;
  const Outcome result = homeScore > awayScore   ? Outcome::HomeWin
                         : homeScore < awayScore ? Outcome::AwayWin
                                                 : Outcome::Draw;
  const bool homeStronger = homeAverage > awayAverage;
  for (const ShiftCase& c : kShiftCases) {
    if (c.result != result || c.homeStronger != homeStronger) continue;
    const bool homeGains = c.gainer == Gainer::Home;
    Team& gaining = game.state.teams[static_cast<std::size_t>(homeGains ? home : away)];
    Team& losing = game.state.teams[static_cast<std::size_t>(homeGains ? away : home)];
    const int gainRange = (homeGains ? awayAverage : homeAverage) / c.divisor;
    const int lossRange = (homeGains ? homeAverage : awayAverage) / c.divisor;
    // Worked out in int: a strength below the loss must be lifted to the
    // floor, not wrap round.
    for (Player& p : gaining.players)
      p.strength = static_cast<std::uint8_t>(std::min(p.strength + game.random.Draw(gainRange), kByteMax));
    for (Player& p : gaining.players)
      if (p.strength > kMaxStrength) p.strength = kMaxStrength;
    for (Player& p : losing.players) {
      const int v = p.strength - game.random.Draw(lossRange);
      p.strength = static_cast<std::uint8_t>(v <= kMinStrength ? kMinStrength : v);
    }
    return;
  }
}

}  // namespace bolanova
