#include "squad/cheat_codes.hpp"

#include <array>
#include <string>

#include "core/console.hpp"
#include "core/data_files.hpp"
#include "core/rules.hpp"
#include "platform/cp850.hpp"

namespace bolanova {

namespace {

constexpr std::size_t kLineLength = 255;
// Far beyond any slot or strength, and far from int's limits.
constexpr long long kNumberLimit = 1'000'000'000;

void AddWin(Game& game);
void SetStrength(Game& game);
void SetName(Game& game);

constexpr auto kPointsMessage = "?Código Activado? - Pontos da equipa"_cp;
constexpr auto kStrengthMessage = "?Código Activado? - Alteração da força do jogador"_cp;
constexpr auto kNameMessage = "?Código Activado? - Alteração do nome do jogador"_cp;

struct CheatCode {
  std::string_view word;
  std::string_view message;
  void (*effect)(Game&);
};
// Tried in this order; a code matches only the whole line, letter case and
// blanks included.
constexpr std::array<CheatCode, 3> kCodes = {{
    {"goldfish", kPointsMessage, AddWin},
    {"lantern", kStrengthMessage, SetStrength},
    {"pineapple", kNameMessage, SetName},
}};

Team& UserClub(Game& game) { return game.state.teams[game.state.userTeam]; }

void AddWin(Game& game) {
  // A club at 255 wins stays there rather than wrapping to 0.
  Team& club = UserClub(game);
  club.wins = SaturatingAdd(club.wins, 1);
}

// The slot typed after "Nº: ", when it is one of the squad's 1..16.
std::optional<int> ReadSlot(Game& game) {
  Write(game, "Nº: "_cp);
  const std::optional<int> n = ParseWholeNumber(ReadLine(game, kLineLength));
  if (n && *n >= 1 && *n <= kSquadSize) return n;
  return std::nullopt;
}

// Both questions are always asked, so the keys typed for the second never
// reach the main menu; a wrong slot or number changes nothing.
void SetStrength(Game& game) {
  const std::optional<int> slot = ReadSlot(game);
  Write(game, "Força: "_cp);
  const std::optional<int> f = ParseWholeNumber(ReadLine(game, kLineLength));
  if (slot && f) UserClub(game).players[static_cast<std::size_t>(*slot)].strength = ClampStrength(*f);
}

void SetName(Game& game) {
  const std::optional<int> slot = ReadSlot(game);
  Write(game, "Novo nome: "_cp);
  const std::string name = ReadLine(game, kLineLength);
  if (slot) UserClub(game).players[static_cast<std::size_t>(*slot)].name = name;  // cut to 40
}

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

}  // namespace

std::optional<int> ParseWholeNumber(std::string_view line) {
  std::size_t i = 0;
  while (i < line.size() && IsBlank(line[i])) ++i;
  std::size_t end = line.size();
  while (end > i && IsBlank(line[end - 1])) --end;
  bool negative = false;
  if (i < end && (line[i] == '+' || line[i] == '-')) negative = line[i++] == '-';
  if (i == end) return std::nullopt;
  long long value = 0;
  for (; i < end; ++i) {
    if (line[i] < '0' || line[i] > '9') return std::nullopt;
    if (value < kNumberLimit) value = value * 10 + (line[i] - '0');
  }
  if (value > kNumberLimit) value = kNumberLimit;
  return static_cast<int>(negative ? -value : value);
}

void EnterCheatCode(Game& game) {
  StartScreen(game, "Truques");
  WriteAt(game, 1, 3, "Código: "_cp);
  const std::string line = ReadLine(game, kLineLength);
  for (const CheatCode& code : kCodes) {
    if (line == code.word) {
      WriteLine(game, code.message);
      code.effect(game);
      if (game.settings.extras && game.actions.career.cheatUsed != nullptr) game.actions.career.cheatUsed(game);
      return;
    }
  }
}

}  // namespace bolanova
