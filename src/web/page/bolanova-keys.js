// The keys of the page as the game takes them: the same codes as the
// terminal edition's. The game hands over the codes of the keys named here
// when it starts; typed text goes as code page 850 bytes.

// The keys the game knows by name, by the browser's names for them. Tab
// stays the browser's: it moves to the controls below the screen.
export var NAMED = {
  Enter: 'enter', Backspace: 'backspace', Escape: 'escape', Delete: 'del',
  ArrowLeft: 'left', ArrowRight: 'right', ArrowUp: 'up', ArrowDown: 'down',
  Home: 'home', End: 'end',
};

// Typed text as the game's keys, character by character: a line end is
// the key named "enter", a character of code page 850 its byte (`cp850`,
// code point -> byte for 0x80..0xFF, or null before the game has said), and
// what code page 850 lacks is dropped, as the terminal edition drops it.
export function typedKeys(text, cp850) {
  var keys = [];
  for (var ch of text) {
    var cp = ch.codePointAt(0);
    if (cp === 10 || cp === 13) keys.push('enter');
    else if (cp >= 0x20 && cp < 0x7F) keys.push(cp);
    else if (cp850 !== null && cp850.has(cp)) keys.push(cp850.get(cp));
  }
  return keys;
}

// The character of a code page 850 byte; `upperHalf` holds the code point of
// each byte 0x80..0xFF.
export function characterOf(byte, upperHalf) {
  return byte < 0x80 ? String.fromCharCode(byte) : String.fromCodePoint(upperHalf[byte - 0x80]);
}

// Ctrl+R is the game's (its hidden screen), not a reload; Ctrl+Shift+R
// stays the browser's hard reload.
export function isGameCtrlR(event) {
  return event.ctrlKey && !event.altKey && !event.metaKey && !event.shiftKey && (event.key === 'r' || event.key === 'R');
}

// Every other shortcut is the browser's own, untouched: Cmd with any key,
// Ctrl (copy, zoom, Ctrl+Shift+...), Alt (back, forward, the browser's
// menus). Ctrl and Alt together are AltGr on some systems, and a character
// it gives is typed; a character that Alt gives on a Mac comes as the
// keys' input.
export function isBrowserShortcut(event) {
  if (event.metaKey) return true;
  if (!event.ctrlKey && !event.altKey) return false;
  var altGraph = (event.ctrlKey && event.altKey) || (event.getModifierState && event.getModifierState('AltGraph'));
  return !altGraph || [...event.key].length !== 1;
}

// What a key (the browser's name for it, a press with no shortcut) gives
// the game: { name } of a key it knows by name, { text } typed, or null.
// Function keys, Page Up and Down and Insert are the one key "other";
// "Dead", "Shift", "Compose"... give nothing (the character comes with a
// later event).
export function keyOf(key) {
  if (Object.prototype.hasOwnProperty.call(NAMED, key)) return { name: NAMED[key] };
  if ([...key].length === 1) return { text: key };
  if (/^(F\d+|PageUp|PageDown|Insert)$/.test(key)) return { name: 'other' };
  return null;
}
