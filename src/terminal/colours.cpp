#include "terminal/colours.hpp"

#include <array>

#include "platform/palette.hpp"

namespace bolanova {

namespace {
// curses' numbers: black 0, red 1, green 2, yellow 3, blue 4, magenta 5,
// cyan 6, white 7. The PC palette has blue 1, cyan 3, red 4 and brown 6.
constexpr std::array<short, 8> kCursesBase = {
    0,  // black
    4,  // blue
    2,  // green
    6,  // cyan
    1,  // red
    5,  // magenta
    3,  // brown: curses' yellow
    7,  // light grey: curses' white
};
constexpr int kBright = 8;
constexpr int kPairsNeeded = 17;                             // pair 0 plus one per colour
constexpr int kHighlight = PaletteNumber(kHighlightColour);  // titles and highlighted items
}  // namespace

short CursesColourOf(int pcColour) {
  const int c = pcColour & 0x0F;
  return static_cast<short>(kCursesBase[static_cast<std::size_t>(c & 7)] + (c & kBright));
}

ColourPlan PlanColour(int pcColour, ColourDepth depth) {
  const int c = pcColour & 0x0F;
  switch (depth) {
    case ColourDepth::Sixteen: return {true, CursesColourOf(c), false};
    case ColourDepth::Eight: return {true, CursesColourOf(c & 7), (c & kBright) != 0};
    case ColourDepth::None: break;
  }
  return {false, 0, c == kHighlight};
}

ColourDepth DepthFor(bool hasColours, int colours, int pairs, bool noColour) {
  if (noColour || !hasColours || colours < 8 || pairs < kPairsNeeded) return ColourDepth::None;
  return colours >= 16 ? ColourDepth::Sixteen : ColourDepth::Eight;
}

}  // namespace bolanova
