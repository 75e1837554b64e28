#pragma once
// The game numbers its 16 colours as the PC text palette does; curses has
// its own order for the eight base colours. One table maps them, and a plan
// says how each colour is drawn on the terminal at hand.

#include <cstdint>

namespace bolanova {

// What the terminal can show.
enum class ColourDepth {
  None,     // no colours (or NO_COLOR): plain text, the highlight in bold
  Eight,    // eight colours: bright = base colour + bold
  Sixteen,  // 16 or more: colours 8..15 are the bright ones
};

struct ColourPlan {
  bool coloured = false;   // draw with the colour pair below
  short cursesColour = 0;  // foreground, on an explicit black background
  bool bold = false;
};

// The curses colour number of a PC colour 0..15 (8..15 only on a terminal
// with 16 colours; 8..15 are the base colour + 8 there).
short CursesColourOf(int pcColour);

ColourPlan PlanColour(int pcColour, ColourDepth depth);

// The depth for a terminal reporting `colours` colours and `pairs` colour
// pairs; noColour is the user's NO_COLOR.
ColourDepth DepthFor(bool hasColours, int colours, int pairs, bool noColour);

// The colour pair of a PC colour: pair 0 is curses' own, so 1..16.
constexpr short PairOf(int pcColour) { return static_cast<short>((pcColour & 0x0F) + 1); }

}  // namespace bolanova
