#pragma once
// The rule numbers that more than one subsystem uses: the strength bounds,
// the share of the squad average in a newcomer's strength and the young
// players' ages, with the draws made of them.

#include <cstdint>

#include "platform/random.hpp"

namespace bolanova {

// A generated strength lies in 35..100: above 100 is 100, 35 or less is 35.
inline constexpr int kMinStrength = 35;
inline constexpr int kMaxStrength = 100;
constexpr std::uint8_t ClampStrength(int value) {
  return static_cast<std::uint8_t>(value > kMaxStrength ? kMaxStrength : value <= kMinStrength ? kMinStrength : value);
}

// The strength base of club index i: 80 - 3 x i.
constexpr int StrengthBase(int club) { return 80 - 3 * club; }

// A newcomer's strength draws random(squad average div 10) from his squad.
inline constexpr int kSquadAverageShare = 10;

// A young player is 13..17 years old: one draw of five. Above the last age
// he moves up to the seniors at the season's end.
inline constexpr int kYouthFirstAge = 13;
inline constexpr int kYouthLastAge = 17;
inline constexpr int kYouthAges = kYouthLastAge - kYouthFirstAge + 1;
inline int DrawYouthAge(Random& random) { return kYouthFirstAge + random.Draw(kYouthAges); }

// The spread of the strength draw for ages 13..17: older boys vary more.
constexpr int YouthAgeSpread(int age) { return age <= 14 ? 5 : age <= 16 ? 15 : 25; }

}  // namespace bolanova
