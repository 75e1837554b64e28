#pragma once
// The calls between the game's web backends and the page's script
// (library_bolanova.js). Four of them yield to the browser: the start, the
// key read and the writing and reading of the saved games' storage; the
// sleep of the waits is emscripten_sleep.

#include <cstdint>

extern "C" {
// The page's script learns the code page 850 table (the code point of each
// byte 0x80..0xFF), the codes of the keys it names (keyNames[i] is sent as
// keyCodes[i], platform/keyboard.hpp, for `keyCount` keys) and the game's
// files (`files`, JSON: the saved games' folder and the names the game
// gives its files, main.cpp), and reads the saved games' folder back from
// the browser's storage; yields until it has (a storage that cannot be read
// is told on the page, and the folder is left as it is).
void bolanova_page_init(const std::uint32_t* upperHalf, const char* const* keyNames, const int* keyCodes, int keyCount,
                        const char* files);
// A URL parameter of the page into `out` (UTF-8, cut to size - 1); false
// when the page's address has none.
bool bolanova_page_parameter(const char* name, char* out, int size);
// The page's own address (host and path, UTF-8, cut to size - 1).
void bolanova_page_address(char* out, int size);
// A key the page has queued, or -1 when none, without waiting.
int bolanova_take_key();
// Whether the extras are on: the page's control "Extras", or ?extras=1.
bool bolanova_page_extras();
// Rewrites row `row` (0..24) of the screen with `html` (UTF-8).
void bolanova_present_row(int row, const char* html);
// Where the cursor stands (column and row from 0) and whether the screen
// shows it (line input); the page also shows it while a key is awaited.
void bolanova_place_cursor(int column, int row, bool lineInput);
// The screen on view as the reading view shows it: `text` its lines
// (UTF-8, joined by '\n'), rows[i] the screen row (1..25) of line i, for
// `count` lines, and what is awaited in the player's words ("" when
// nothing).
void bolanova_reading(const char* text, const int* rows, int count, const char* awaited);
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
// Writes the one file `name` of the saved games' folder to the browser's
// persistent storage (or, when the folder no longer holds it, removes it
// there) and reads back what the storage holds of the others (what another
// tab of the page saved); yields until done. 0 on success, else the
// storage's failure in `error` (UTF-8), and the folder holds the file as
// the storage last held it.
int bolanova_store_save(const char* name, char* error, int size);
// Reads the saved games' folder back from the storage; yields until done.
// 0 on success, else the failure in `error` (UTF-8), the folder untouched.
int bolanova_read_saves(char* error, int size);
// The game holds progress no saved file has (1), or none (0).
void bolanova_progress(int unsaved);
// The game has ended: 0 farewell on screen, 1 a failure (`message` says
// which, UTF-8).
void bolanova_game_over(int failed, const char* message);
}
