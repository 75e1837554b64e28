// The page's saved games as the browser's storage holds them, read and
// written straight in IndexedDB (the database "/saves", its store
// "FILE_DATA", one record a file under the key "/saves/NAME"), and a
// second tab's transaction that holds the store; and the play that shows
// the page's verdicts agree with them. Only page.evaluate, the keyboard and
// reload are used, so that a Playwright (Chromium) and a Puppeteer
// (Firefox) page both serve.
import { TIMEOUT, sleep, check } from './lib.mjs';
import { save } from './play.mjs';
import { Pair, newGame } from './pair.mjs';

// The bytes IndexedDB holds for the saved file `name`, as an array of
// numbers (null when there is no record). A transaction begun now waits for
// every one begun before it, in any tab: what it reads is what stays.
export function storedBytes(page, name) {
  return page.evaluate((key) => new Promise((resolve, reject) => {
    const open = indexedDB.open('/saves');
    open.onerror = () => reject(open.error);
    open.onsuccess = () => {
      const db = open.result;
      const get = db.transaction('FILE_DATA', 'readonly').objectStore('FILE_DATA').get(key);
      get.onerror = () => { db.close(); reject(get.error); };
      get.onsuccess = () => {
        db.close();
        const contents = get.result && get.result.contents;
        resolve(contents ? Array.from(new Uint8Array(contents)) : null);
      };
    };
  }), '/saves/' + name);
}

// The bytes of `name` in the page's own folder (what the game loads and
// #saves downloads: the game's current directory), or null.
export function memoryBytes(page, name) {
  return page.evaluate((path) => {
    try { return Array.from(FS.readFile(path)); } catch { return null; }
  }, name);
}

// Records put into the store as they are given: [key, value] pairs, built
// in the page by `make(arg)` (a function, run there) so that typed arrays
// and numbers reach IndexedDB as themselves.
export function putRecords(page, make, arg) {
  return page.evaluate(([source, given]) => new Promise((resolve, reject) => {
    const records = (0, eval)(source)(given);
    const open = indexedDB.open('/saves');
    open.onerror = () => reject(open.error);
    open.onsuccess = () => {
      const db = open.result;
      const tx = db.transaction('FILE_DATA', 'readwrite');
      for (const [key, value] of records) tx.objectStore('FILE_DATA').put(value, key);
      tx.oncomplete = () => { db.close(); resolve(); };
      tx.onabort = () => { db.close(); reject(tx.error); };
    };
  }), [`(${make})`, arg]);
}

// A readwrite transaction on the store, held by `page` (another tab) with
// one request after the other until release(): every other tab's
// transaction on the store waits behind it. Resolves once it holds.
export function hold(page) {
  return page.evaluate(() => new Promise((resolve, reject) => {
    const open = indexedDB.open('/saves');
    open.onerror = () => reject(open.error);
    open.onsuccess = () => {
      const db = open.result;
      const tx = db.transaction('FILE_DATA', 'readwrite');
      const store = tx.objectStore('FILE_DATA');
      window.heldStore = { letGo: false, done: new Promise((r) => { tx.oncomplete = r; tx.onabort = r; }) };
      window.heldStore.done.then(() => db.close());
      let first = true;
      const spin = () => {
        if (first) { first = false; resolve(); }
        if (!window.heldStore.letGo) store.get('/saves/held').onsuccess = spin;
      };
      store.get('/saves/held').onsuccess = spin;
    };
  }));
}

// Lets go of hold()'s transaction; resolves once it has ended.
export function release(page) {
  return page.evaluate(() => { window.heldStore.letGo = true; return window.heldStore.done.then(() => true); });
}

// Waits until the page's screen shows one of `texts`; returns the screen's
// text.
export async function screenShows(page, texts, what) {
  const deadline = Date.now() + TIMEOUT;
  for (;;) {
    const text = await page.evaluate(() => document.getElementById('screen').textContent);
    if (texts.some((t) => text.includes(t))) return text;
    if (Date.now() > deadline) throw new Error(`${what}: none of ${texts.join(' / ')} showed; the screen is:\n${text}`);
    await sleep(50);
  }
}

// The text of #status once `test` (a function's source, given the text)
// holds.
export async function statusWhen(page, test, what) {
  const deadline = Date.now() + TIMEOUT;
  for (;;) {
    const text = await page.evaluate(() => document.getElementById('status').textContent);
    if (test(text)) return text;
    if (Date.now() > deadline) throw new Error(`${what}: #status says "${text}"`);
    await sleep(50);
  }
}

export const listed = (page) => page.evaluate(() => [...document.querySelectorAll('#saves a')].map((a) => a.textContent));

// Two arrays of bytes, both there and equal.
export const same = (a, b) => a !== null && b !== null && a.length === b.length && a.every((x, i) => x === b[i]);

// From the main menu: a new formation (the tactics menu's `key`), so that
// the next save's bytes differ from the last one's.
export async function newFormation(pair, key) {
  await pair.press('2');
  await pair.expect('Tácticas de jogo', 'tactics menu');
  await pair.press(key);
  await pair.expect('MENU PRINCIPAL', 'main menu after the tactics');
}

// The main menu's save of `name` typed while tab `other` holds the store,
// let go `after` ms later (never, with null, until the game has said how
// the save went). Returns the game's verdict (true: "Jogo gravado") and
// checks that the storage agrees with it: after a saved game, IndexedDB
// and the page's folder hold the new bytes; after a failure, both hold
// what IndexedDB held before (`before`, null for none), and #saves lists
// the name only if it was there before.
export async function saveWhileHeld(pair, other, name, after) {
  const page = pair.page;
  const before = await storedBytes(page, `${name}.sav`);
  await pair.press('g');
  await pair.expect('Quer gravar o jogo (s/n)', 'save question');
  await pair.press('s');
  await pair.expect('Nome do jogo a gravar:', 'save name');
  await hold(other);
  await pair.type(name);
  const started = Date.now();
  await pair.press('Enter');
  const saved = `Jogo gravado -> ${name}.sav`;
  const failed = `O jogo não foi gravado: ${name}.sav: `;
  if (after !== null) {
    await sleep(after);
    const early = await page.evaluate(() => document.getElementById('screen').textContent);
    check(!early.includes(saved) && !early.includes(failed), `${name}: a verdict came while the store was held:\n${early}`);
    await release(other);
  }
  const screen = await screenShows(page, [saved, failed], `${name} under a held store`);
  const took = Date.now() - started;
  if (after === null) await release(other);
  const ok = screen.includes(saved);
  const stored = await storedBytes(other, `${name}.sav`);
  const memory = await memoryBytes(page, `${name}.sav`);
  if (ok) {
    check(stored !== null && !same(stored, before), `${name}: "Jogo gravado", yet IndexedDB does not hold the new bytes`);
    check(same(memory, stored), `${name}: the page's folder differs from what IndexedDB holds`);
    const names = await listed(page);
    check(names.includes(`${name}.sav`), `${name}: saved, yet #saves lists ${JSON.stringify(names)}`);
  } else {
    check(before === null ? stored === null : same(stored, before),
      `${name}: "O jogo não foi gravado", yet IndexedDB holds ${stored === null ? 'no record' : 'other bytes'} than before`);
    check(before === null ? memory === null : same(memory, before),
      `${name}: "O jogo não foi gravado", yet the page's folder holds ${memory === null ? 'nothing' : 'other bytes'}`);
    const names = await listed(page);
    check(names.includes(`${name}.sav`) === (before !== null), `${name}: after the failure #saves lists ${JSON.stringify(names)}`);
  }
  await pair.press('Enter');
  await pair.expect('MENU PRINCIPAL', `main menu after saving ${name}`);
  return { ok, screen, took };
}

// A plain save, and the bytes IndexedDB then holds.
export async function saveStored(pair, name) {
  await save(pair, name);
  return storedBytes(pair.page, `${name}.sav`);
}

// Records no version of the page ever wrote, beside two good saves
// (bom.sav, as bytes, and buffer.sav, as a buffer, both holding `good`),
// as another program or a damaged profile may leave them: [the record's
// name, the name #status is to give it].
export const DAMAGED = [
  ['numero.sav', 'numero.sav'], ['negativo.sav', 'negativo.sav'], ['comprido.sav', 'comprido.sav'],
  ['grande.sav', 'grande.sav'], ['texto.sav', 'texto.sav'], ['vazio.sav', 'vazio.sav'],
  ['.', '/saves/.'], ['..', '/saves/..'],
];
export function putDamaged(page, good) {
  return putRecords(page, (bytes) => {
    const file = (contents) => ({ timestamp: new Date(), mode: 33206, contents });
    return [
      ['/saves/bom.sav', file(new Uint8Array(bytes))],
      ['/saves/buffer.sav', file(new Uint8Array(bytes).buffer)],
      ['/saves/numero.sav', file(1e10)],
      ['/saves/negativo.sav', file(-5)],
      ['/saves/comprido.sav', file({ length: 3e9 })],
      ['/saves/grande.sav', file(new Uint8Array(1024 * 1024 + 1))],
      ['/saves/texto.sav', file('texto')],
      ['/saves/vazio.sav', null],
      ['/saves/.', file(new Uint8Array(bytes))],
      ['/saves/..', file(new Uint8Array(bytes))],
    ];
  }, good);
}

// A page started over putDamaged's records (and the saves `others`): #status
// names every damaged one, and #saves lists the good ones only.
export async function checkDamaged(page, others) {
  const told = await statusWhen(page, (t) => t.includes('não puderam ser lidos'), 'damaged records');
  for (const [, shown] of DAMAGED) check(told.includes(shown), `#status does not name ${shown}: "${told}"`);
  check(told.includes('grande.sav (maior do que 1 MiB)'), `#status does not say why grande.sav is passed over: "${told}"`);
  const names = await listed(page);
  for (const name of ['bom.sav', 'buffer.sav', ...others])
    check(names.includes(name), `#saves lists ${JSON.stringify(names)}, without ${name}`);
  for (const [name] of DAMAGED)
    check(!names.includes(name), `#saves lists the damaged ${name}: ${JSON.stringify(names)}`);
}

// From the main menu: loads the saved game `name`, and returns the load
// prompt's screen (the listing of the saved games).
export async function load(pair, name) {
  await pair.press('c');
  await pair.expect('Quer carregar um jogo gravado (s/n)', 'load question');
  await pair.press('s');
  const prompt = (await pair.expect('Nome do jogo gravado:', 'load prompt')).text.join('\n');
  await pair.type(name);
  await pair.press('Enter');
  await pair.expect('MENU PRINCIPAL', `${name} loaded`);
  return prompt;
}

// Tab `a` (at the title) plays, saves while tab `b` holds the store (to
// the end, and for a second), then starts over damaged records that `b`
// puts in the store, loads the good saves beside them and saves again.
// Returns the first save's bytes.
export async function heldAndDamaged(a, b) {
  const tab = new Pair(null, a);
  await new Pair(null, b).expect('Bolanova', 'title in tab B');
  // The player types in tab A, in front (a browser slows the timers of a
  // tab behind others).
  await a.bringToFront();
  await newGame(tab, '1', 'Ana');
  await newFormation(tab, '3');
  const first = await saveStored(tab, 'lento');
  check(first !== null, 'lento.sav is not in IndexedDB after its save');

  // Tab B holds the store until tab A has given its verdict: the save
  // over lento fails, and the old bytes stay, in IndexedDB and in A.
  await newFormation(tab, '7');
  const held = await saveWhileHeld(tab, b, 'lento', null);
  check(!held.ok && held.screen.includes('O jogo não foi gravado: lento.sav: o armazenamento não respondeu'),
    `a save under a store held to the end is not told as one the storage did not answer:\n${held.screen}`);
  check(held.took < 1000, `a storage that never answers is told after ${held.took} ms`);
  // Held for a moment only: a new name waits for the storage and is saved.
  const brief = await saveWhileHeld(tab, b, 'novo', 300);
  check(brief.ok, `a save under a store held for 0.3 s is not saved:\n${brief.screen}`);

  // Damaged records beside the good saves, as another program (or a
  // damaged profile) may leave them; the page starts again over them.
  await putDamaged(b, first);
  await a.reload();
  const again = new Pair(null, a);
  await again.expect('Bolanova', 'title over damaged records');
  await checkDamaged(a, ['lento.sav', 'novo.sav']);
  await newGame(again, '1', 'Rui');
  const prompt = await load(again, 'bom');
  for (const name of ['bom', 'buffer', 'lento', 'novo'])
    check(new RegExp(`\\b${name}\\.sav`).test(prompt), `the load prompt does not offer ${name}.sav:\n${prompt}`);
  check(!/numero|negativo|comprido|grande|texto|vazio/.test(prompt), `the load prompt offers a damaged record:\n${prompt}`);
  await load(again, 'buffer');
  // A new save beside the damaged records is saved and stored.
  const stored = await saveStored(again, 'depois');
  check(same(stored, await memoryBytes(a, 'depois.sav')), 'depois.sav, told saved, is not in IndexedDB as in the page');
  return first;
}
