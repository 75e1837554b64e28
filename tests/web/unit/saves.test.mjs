// Which files of the saved games' folder are listed and offered, and under
// what name an upload is kept, by the game's file names.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { listable, nameOf, offered, savedGameName, uploadPlace } from '../../../src/web/page/bolanova-saves.js';

// The game's files as the game hands them to the page (src/web/main.cpp).
const GAME = { saves: '/saves', savedGame: '.sav', career: '.car', temporary: '.tmp-', temporaryLength: 6, report: 'carreira.txt',
  dataFiles: ['equipas.', 'nomes.'] };
// Other names, to show that the page holds none of its own.
const OTHER = { saves: '/jogos', savedGame: '.jogo', career: '.c', temporary: '~', temporaryLength: 3, report: 'r.txt', dataFiles: ['t-'] };

test("a record's key names a file of the folder", () => {
  for (const [key, name] of [['/saves/a.sav', 'a.sav'], ['/saves/.', ''], ['/saves/..', ''], ['/saves/x/y', null],
    ['/savesx/a', null], ['/outra/a.sav', null], [7, null], ['/saves/', '']]) {
    assert.equal(nameOf(key, GAME.saves), name, String(key));
  }
  assert.equal(nameOf('/jogos/a.jogo', OTHER.saves), 'a.jogo');
  assert.equal(nameOf('/saves/a.sav', OTHER.saves), null);
});

test("a write's temporary files and hidden files are never listed", () => {
  for (const [name, listed] of [['liga.sav', true], ['liga.sav.tmp-a1B2c3', false], ['liga.sav.tmp-a1B2c', true],
    ['liga.sav.tmp-a1B2c34', true], ['notas.tmp-notas.txt', true], ['liga.sav.tmp-a1.2c3', true], ['.escondido', false],
    ['liga.sav.tmp-.tmp-abcdef', false]]) {
    assert.equal(listable(name, GAME), listed, name);
  }
  assert.equal(listable('a.jogo~x1z', OTHER), false);
  assert.equal(listable('a.sav.tmp-a1B2c3', OTHER), true);
});

test('the saved games, their careers and the career report are offered', () => {
  for (const [name, shown] of [['liga.sav', true], ['LIGA.SAV', true], ['liga.car', true], ['LIGA.CAR', true],
    ['liga.carro', false], ['carreira.txt', true],
    ['CARREIRA.TXT', false], ['equipas.pt', false], ['sav', false]]) {
    assert.equal(offered(name, GAME), shown, name);
  }
  assert.equal(offered('a.JOGO', OTHER), true);
  assert.equal(offered('a.sav', OTHER), false);
  assert.equal(offered('a.c', OTHER), true);
  assert.equal(offered('a.car', OTHER), false);
});

test("an uploaded saved game keeps its stem and takes the game's ending", () => {
  assert.deepEqual(savedGameName('RAPOSA.SAV', GAME), { name: 'RAPOSA.sav' });
  assert.deepEqual(savedGameName('Liga 2.Sav', GAME), { name: 'Liga 2.sav' });
  assert.deepEqual(savedGameName('.sav', GAME), { refused: 'o nome não pode começar por um ponto' });
  assert.deepEqual(savedGameName('.x.sav', GAME), { refused: 'o nome não pode começar por um ponto' });
  assert.deepEqual(savedGameName('a\\b.sav', GAME), { refused: 'o nome não pode ter / nem \\' });
  assert.deepEqual(savedGameName('VELHO.JOGO', OTHER), { name: 'VELHO.jogo' });
});

test('an upload is kept when it is a saved game or a data set file of a sane size', () => {
  for (const [name, size, place] of [
    ['liga.sav', 9000, { name: 'liga.sav' }], ['LIGA.SAV', 9000, { name: 'LIGA.sav' }],
    ['equipas.pt', 900, { name: 'equipas.pt' }], ['NOMES.BR', 900, { name: 'NOMES.BR' }],
    ['equipas.', 900, null], ['equipas', 900, null], ['foto.png', 900, null], ['notas.txt', 10, null],
    ['RAPOSA.CAR', 900, { name: 'RAPOSA.car' }], ['liga.car', 900, { name: 'liga.car' }],
    ['.car', 900, { refused: 'o nome não pode começar por um ponto' }], ['a/b.car', 900, { refused: 'o nome não pode ter / nem \\' }],
    ['liga.sav', 1024 * 1024, { name: 'liga.sav' }], ['liga.sav', 1024 * 1024 + 1, null], ['nomes.pt', 2e6, null],
  ]) {
    assert.deepEqual(uploadPlace(name, size, GAME), place, `${name}, ${size} bytes`);
  }
  assert.deepEqual(uploadPlace('t-xx', 10, OTHER), { name: 't-xx' });
  assert.deepEqual(uploadPlace('equipas.pt', 10, OTHER), null);
  assert.deepEqual(uploadPlace('X.C', 10, OTHER), { name: 'X.c' });
  assert.deepEqual(uploadPlace('x.car', 10, OTHER), null);
});
