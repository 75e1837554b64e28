#pragma once
// The call that hands the announcer's text to the page's script
// (library_announcer.js, page/announcer.js).

extern "C" {
// An announcement (UTF-8, lines joined by '\n'; "" when nothing is new),
// whether it was made at a key read (it then ends with what the game
// awaits), the screen's title, the screen on view said whole and what a
// key to repeat says now.
void bolanova_announce(const char* text, bool awaits, const char* title, const char* screen, const char* repeat);
// A line of a watched match for the page's relato (page/bolanova-relato.js):
// its text (UTF-8) and whether it is said however late it comes (a goal,
// half time, the end, the kick-off).
void bolanova_relato_line(const char* text, bool kept);
// The game's sound switch, as the game starts and at every turn (the
// relato is silent while it is off).
void bolanova_relato_sound(bool on);
// Whether the page's relato is on: its control "Relato", or ?relato=1.
bool bolanova_relato_on();
}
