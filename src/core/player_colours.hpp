#pragma once
// The colours of a player row, the same on every screen that lists players.
#include <cstdint>

namespace bolanova {

inline constexpr int kPositionColour = 14;     // yellow
inline constexpr int kNameColour = 15;         // white
inline constexpr int kSeasonGoalsColour = 2;   // green
inline constexpr int kTotalGoalsColour = 10;   // light green
inline constexpr int kStarterColour = 2;       // "Titular", green
inline constexpr int kSubstituteColour = 4;    // "Suplente", red

constexpr int AgeColour(int age) { return (age - 4) & 0x0F; }
constexpr int StrengthColour(int strength) { return (strength / 10 + 1) & 0x0F; }

}  // namespace bolanova
