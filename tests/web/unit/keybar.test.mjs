// The key bar's keys, from what the game awaits and the screen's words.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { buttonsFor, labelFor, placeFor, sideColumns, sideWidthFor, wordsFit } from '../../../src/web/page/keybar.js';

const MENU = [
  '                              MENU PRINCIPAL',
  '  1 - Ver jogadores                       P - Plantel',
  '  4 - Classificação   G - Gravar jogo',
  '  S - Sair',
];

test('a key is labelled with the rest of its row, up to the next column, in either case', () => {
  for (const [ch, label] of [['1', 'Ver jogadores'], ['P', 'Plantel'], ['p', 'Plantel'], ['4', 'Classificação'],
    ['G', 'Gravar jogo'], ['g', 'Gravar jogo'], ['S', 'Sair'], ['9', ''], ['-', '']]) {
    assert.equal(labelFor(ch, MENU), label, `key ${ch}`);
  }
});

test('a key that only ends a word is no key of the row', () => {
  assert.equal(labelFor('o', ['  Jogo - Resumo']), '');
  assert.equal(labelFor('J', ['  J - Jogar até ao fim']), 'Jogar até ao fim');
});

test('"s" and "n" of a (s/n) question say Sim and Não', () => {
  const rows = ['Quer ver este jogo (s/n) :'];
  assert.equal(labelFor('s', rows), 'Sim');
  assert.equal(labelFor('N', rows), 'Não');
  assert.equal(labelFor('s', ['Sem pergunta']), '');
});

test('the buttons for each kind of key read', () => {
  const keys = (awaited, rows = [], open = false) => buttonsFor(awaited, rows, open).map((b) => [b.key, b.says || b.name]);
  assert.deepEqual(keys({ kind: 'enter', keys: '' }), [['Enter', 'Enter']]);
  assert.deepEqual(keys({ kind: 'line', keys: '' }), [['Backspace', 'Apagar'], ['Enter', 'Enter']]);
  assert.deepEqual(keys({ kind: 'line', keys: '' }, [], true), [], "the phone's keyboard has both");
  // Both cases of a letter give one button, in the first case listed; a
  // control key (Ctrl+R) none; Escape is "Voltar".
  assert.deepEqual(keys({ kind: 'keys', keys: '14PpGgSs\x12\x1b' }, MENU), [
    ['1', 'Ver jogadores'], ['4', 'Classificação'], ['P', 'Plantel'], ['G', 'Gravar jogo'], ['S', 'Sair'],
    ['Escape', 'Voltar'],
  ]);
});

test('the bar stands at the side of a low, wide window, else under the screen', () => {
  assert.equal(placeFor({ width: 844, height: 390 }), 'side');
  assert.equal(placeFor({ width: 844, height: 500 }), 'side');
  assert.equal(placeFor({ width: 844, height: 501 }), 'under');
  assert.equal(placeFor({ width: 390, height: 844 }), 'under');
  assert.equal(placeFor({ width: 1024, height: 768 }), 'under');
});

test('keys at the side take as many columns of 48 px thumbs as the height needs', () => {
  // 390 px hold 7 keys a column (7 x 50 + 2 = 352).
  assert.equal(sideColumns(7, 390), 1);
  assert.equal(sideColumns(8, 390), 2);
  assert.equal(sideColumns(15, 390), 3);
  assert.equal(sideColumns(3, 20), 3, 'a column holds one key at least');
  assert.equal(sideWidthFor(1), 52);
  assert.equal(sideWidthFor(3), 152);
});

test("a key's words are shown where their rows stay within a thumb's reach", () => {
  const worded = Array.from({ length: 12 }, (_, i) => ({ key: String(i), says: 'x' }));
  const bare = [{ key: 'Enter', name: 'Enter' }];
  assert.equal(wordsFit(bare, 'side', { width: 300, height: 300 }), true, 'no words to show');
  assert.equal(wordsFit(worded, 'side', { width: 2000, height: 2000 }), false, 'at the side');
  // 390 px wide: 3 keys a row, 4 rows of 54 px + 6 = 222 px, in 40% of 844.
  assert.equal(wordsFit(worded, 'under', { width: 390, height: 844 }), true);
  assert.equal(wordsFit(worded, 'under', { width: 390, height: 500 }), false);
});
