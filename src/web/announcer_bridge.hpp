#pragma once
// The call that hands the announcer's text to the page's script
// (library_announcer.js, page/announcer.js).

extern "C" {
// An announcement (UTF-8, lines joined by '\n'; "" when nothing is new),
// whether it was made at a key read (it then ends with what the game
// awaits), the screen's title, the screen on view said whole and what a
// key to repeat says now.
void bolanova_announce(const char* text, bool awaits, const char* title, const char* screen, const char* repeat);
}
