#pragma once
// The calls between the game's web backends and the page's script
// (library_bolanova.js). Two of them yield to the browser: the key read and
// the flush of the saved games; the sleep of the waits is emscripten_sleep.

#include <cstdint>

extern "C" {
// The page's script learns the code page 850 table (the code point of each
// byte 0x80..0xFF) and the codes of the keys it names: keyNames[i] is sent
// as keyCodes[i] (platform/keyboard.hpp), for `keyCount` keys.
void bolanova_page_init(const std::uint32_t* upperHalf, const char* const* keyNames, const int* keyCodes, int keyCount);
// A URL parameter of the page into `out` (UTF-8, cut to size - 1); false
// when the page's address has none.
bool bolanova_page_parameter(const char* name, char* out, int size);
// Rewrites row `row` (0..24) of the screen with `html` (UTF-8).
void bolanova_present_row(int row, const char* html);
// Where the cursor stands (column and row from 0) and whether the screen
// shows it (line input); the page also shows it while a key is awaited.
void bolanova_place_cursor(int column, int row, bool lineInput);
// What the key read that follows takes, for the page's key bar: `kind` 0
// one key of `keys` (`count` code page 850 bytes; with `foldCase` a small
// letter counts as its capital, only the capitals are listed), 1 Enter
// alone, 2 a line of at most `maxLength` characters.
void bolanova_awaited(int kind, const char* keys, int count, bool foldCase, int maxLength);
// The next key of the page's queue (a code of platform/keyboard.hpp);
// yields to the browser until one comes.
int bolanova_wait_for_key();
// One tone event: 0 start, 1 switch, 2 stop; `hundredths` is its time.
void bolanova_tone(int event, int frequency, double hundredths);
// Writes the saved games to the browser's persistent storage, or with
// `fromStorage` reads them back from it (what another tab of the page
// saved); yields until done. 0 on success, else the storage's error in
// `error` (UTF-8).
int bolanova_sync_saves(bool fromStorage, char* error, int size);
// The game has ended: 0 farewell on screen, 1 a failure (`message` says
// which, UTF-8).
void bolanova_game_over(int failed, const char* message);
}
