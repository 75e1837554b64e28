// The keys the page sends the game, from what the browser says was pressed
// or typed.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { characterOf, isBrowserShortcut, isGameCtrlR, keyOf, typedKeys } from '../../../src/web/page/bolanova-keys.js';

// Code page 850's upper half, as the game hands it over: here only the
// bytes the cases use (0x80 Ç, 0x87 ç, 0xA0 á, 0xC6 ã).
const upperHalf = new Array(128).fill(0xFFFD);
Object.entries({ 0x80: 'Ç', 0x87: 'ç', 0xA0: 'á', 0xC6: 'ã' }).forEach(([b, c]) => { upperHalf[b - 0x80] = c.codePointAt(0); });
const cp850 = new Map(upperHalf.map((cp, i) => [cp, 0x80 + i]));

test('typed text goes as code page 850 bytes, a line end as Enter, the rest dropped', () => {
  assert.deepEqual(typedKeys('Ab 1', cp850), [0x41, 0x62, 0x20, 0x31]);
  assert.deepEqual(typedKeys('João Ç.', cp850), [0x4A, 0x6F, 0xC6, 0x6F, 0x20, 0x80, 0x2E]);
  assert.deepEqual(typedKeys('a\nb\r', cp850), [0x61, 'enter', 0x62, 'enter']);
  assert.deepEqual(typedKeys('€😀\t\x7f', cp850), [], 'no such byte');
  assert.deepEqual(typedKeys('çx', null), [0x78], 'before the game has given its code page');
});

test("the game's bytes read back as its characters", () => {
  assert.equal([0x53, 0x87, 0xA0].map((b) => characterOf(b, upperHalf)).join(''), 'Sçá');
});

test('keys by name, typed characters, and the keys the game takes as "other"', () => {
  for (const [key, given] of [
    ['Enter', { name: 'enter' }], ['Backspace', { name: 'backspace' }], ['Escape', { name: 'escape' }],
    ['Delete', { name: 'del' }], ['ArrowLeft', { name: 'left' }], ['ArrowRight', { name: 'right' }],
    ['ArrowUp', { name: 'up' }], ['ArrowDown', { name: 'down' }], ['Home', { name: 'home' }], ['End', { name: 'end' }],
    ['a', { text: 'a' }], ['Ç', { text: 'Ç' }], ['😀', { text: '😀' }],
    ['F1', { name: 'other' }], ['F12', { name: 'other' }], ['PageUp', { name: 'other' }], ['Insert', { name: 'other' }],
    ['Tab', null], ['Shift', null], ['Dead', null], ['Compose', null],
  ]) {
    assert.deepEqual(keyOf(key), given, key);
  }
});

test("Ctrl+R is the game's; the browser keeps its shortcuts, AltGr types", () => {
  const press = (key, mods = {}) => ({ key, ctrlKey: false, altKey: false, metaKey: false, shiftKey: false, ...mods });
  assert.equal(isGameCtrlR(press('r', { ctrlKey: true })), true);
  assert.equal(isGameCtrlR(press('R', { ctrlKey: true })), true);
  assert.equal(isGameCtrlR(press('R', { ctrlKey: true, shiftKey: true })), false, 'the hard reload');
  assert.equal(isGameCtrlR(press('r')), false);
  for (const [event, browsers] of [
    [press('a'), false], [press('c', { ctrlKey: true }), true], [press('ArrowLeft', { altKey: true }), true],
    [press('x', { metaKey: true }), true], [press('@', { ctrlKey: true, altKey: true }), false],
    [press('Enter', { ctrlKey: true, altKey: true }), true],
    [press('€', { altKey: true, getModifierState: (m) => m === 'AltGraph' }), false],
  ]) {
    assert.equal(isBrowserShortcut(event), browsers, JSON.stringify(event));
  }
});
