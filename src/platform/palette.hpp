#pragma once
// The 16 colours of the PC text screen, numbered as its palette numbers
// them, and the few that both editions and the announcer read on a screen.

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
// The palette number a screen cell holds.
constexpr std::uint8_t PaletteNumber(Colour c) { return static_cast<std::uint8_t>(c); }

// A cell before anything is written to it, as the PC text screen starts.
inline constexpr Colour kBlankCellColour = Colour::LightGrey;
// A title or a highlighted item.
inline constexpr Colour kHighlightColour = Colour::Yellow;
inline constexpr Colour kTitleColour = kHighlightColour;

}  // namespace bolanova
