#pragma once
// The roles the colours of the palette play on the game's screens.

#include "platform/palette.hpp"

namespace bolanova {

// The body of every screen (a title or a highlighted item is in
// kHighlightColour).
inline constexpr Colour kNormalColour = Colour::White;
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
