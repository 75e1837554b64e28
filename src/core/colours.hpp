#pragma once
// The 16 colours, numbered as the PC text palette numbers them, and the roles
// they play on the game's screens.

#include <cstdint>

namespace bolanova {

enum class Colour : std::uint8_t {
  Black = 0,
  Blue = 1,
  Green = 2,
  Cyan = 3,
  Red = 4,
  Magenta = 5,
  Brown = 6,
  LightGrey = 7,
  DarkGrey = 8,
  LightBlue = 9,
  LightGreen = 10,
  LightCyan = 11,
  LightRed = 12,
  LightMagenta = 13,
  Yellow = 14,
  White = 15,
};

// A colour from its palette number; only the low four bits count.
constexpr Colour ColourOf(int number) { return static_cast<Colour>(number & 0x0F); }

// The body of every screen, and a title or a highlighted item.
inline constexpr Colour kNormalColour = Colour::White;
inline constexpr Colour kHighlightColour = Colour::Yellow;
inline constexpr Colour kTitleColour = kHighlightColour;
// A file or a save that failed.
inline constexpr Colour kErrorColour = Colour::LightRed;
// The user's club where a list names clubs (the national selections).
inline constexpr Colour kUserClubInListColour = Colour::Yellow;
// The user's club where its players are hurt (the training injuries).
inline constexpr Colour kUserClubHurtColour = Colour::Red;

// The cells of a player row, the same on every screen that lists players.
inline constexpr Colour kPositionColour = Colour::Yellow;
inline constexpr Colour kNameColour = Colour::White;
inline constexpr Colour kSeasonGoalsColour = Colour::Green;
inline constexpr Colour kTotalGoalsColour = Colour::LightGreen;
inline constexpr Colour kStarterColour = Colour::Green;   // "Titular"
inline constexpr Colour kSubstituteColour = Colour::Red;  // "Suplente"
constexpr Colour AgeColour(int age) { return ColourOf(age - 4); }
constexpr Colour StrengthColour(int strength) { return ColourOf(strength / 10 + 1); }

}  // namespace bolanova
