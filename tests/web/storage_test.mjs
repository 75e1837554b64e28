// What the page says of its saved games is what the browser's storage
// holds. A save typed while another tab holds the storage is either saved
// (IndexedDB and the page hold the new bytes, #saves lists it) or, once the
// page gave up on the storage, not saved (both hold the old bytes, or
// nothing); damaged records in IndexedDB are named in #status and passed
// over, the good saves listed and loaded beside them and a new save
// stored; an upload named NAME.SAV (an old DOS name) is kept as NAME.sav,
// listed and loaded, and one the game could never name is refused.
import { mkdtempSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { run, openPage, check } from './lib.mjs';
import { Pair, newGame } from './pair.mjs';
import { storedBytes, memoryBytes, putRecords, statusWhen, listed, newFormation, saveWhileHeld, saveStored, same } from './storage.mjs';

async function load(pair, name) {
  await pair.press('c');
  await pair.expect('Quer carregar um jogo gravado (s/n)', 'load question');
  await pair.press('s');
  const prompt = (await pair.expect('Nome do jogo gravado:', 'load prompt')).text.join('\n');
  await pair.type(name);
  await pair.press('Enter');
  await pair.expect('MENU PRINCIPAL', `${name} loaded`);
  return prompt;
}

// Records no version of the page ever wrote, each under the name #status
// is to give it.
const DAMAGED = [
  ['numero.sav', 'numero.sav'], ['negativo.sav', 'negativo.sav'], ['comprido.sav', 'comprido.sav'],
  ['grande.sav', 'grande.sav'], ['texto.sav', 'texto.sav'], ['vazio.sav', 'vazio.sav'],
  ['.', '/saves/.'], ['..', '/saves/..'],
];

await run("the page's saved games are what its storage holds", async ({ browser, url }) => {
  const context = await browser.newContext();
  const dir = mkdtempSync(join(tmpdir(), 'bolanova-storage.'));
  try {
    const a = await openPage(context, url + '?seed=1&nowait=1');
    const b = await openPage(context, url + '?seed=2&nowait=1');
    const tab = new Pair(null, a);
    await new Pair(null, b).expect('Bolanova', 'title in tab B');
    await newGame(tab, '1', 'Ana');
    await newFormation(tab, '3');
    const first = await saveStored(tab, 'lento');
    check(first !== null, 'lento.sav is not in IndexedDB after its save');

    // Tab B holds the store until tab A has given its verdict: the save
    // over lento fails, and the old bytes stay, in IndexedDB and in A.
    await newFormation(tab, '7');
    const held = await saveWhileHeld(tab, b, 'lento', null, check);
    check(!held.ok && held.screen.includes('O jogo não foi gravado: lento.sav: o armazenamento não respondeu'),
      `a save under a store held to the end is not told as one the storage did not answer:\n${held.screen}`);
    // Held for a moment only: a new name waits for the storage and is saved.
    const brief = await saveWhileHeld(tab, b, 'novo', 1000, check);
    check(brief.ok, `a save under a store held for a second is not saved:\n${brief.screen}`);

    // Damaged records beside the good saves, as another program (or a
    // damaged profile) may leave them; the page starts again over them.
    await putRecords(b, (good) => {
      const file = (contents) => ({ timestamp: new Date(), mode: 33206, contents });
      return [
        ['/saves/bom.sav', file(new Uint8Array(good))],
        ['/saves/buffer.sav', file(new Uint8Array(good).buffer)],
        ['/saves/numero.sav', file(1e10)],
        ['/saves/negativo.sav', file(-5)],
        ['/saves/comprido.sav', file({ length: 3e9 })],
        ['/saves/grande.sav', file(new Uint8Array(1024 * 1024 + 1))],
        ['/saves/texto.sav', file('texto')],
        ['/saves/vazio.sav', null],
        ['/saves/.', file(new Uint8Array(good))],
        ['/saves/..', file(new Uint8Array(good))],
      ];
    }, first);
    await a.reload();
    const again = new Pair(null, a);
    await again.expect('Bolanova', 'title over damaged records');
    const told = await statusWhen(a, (t) => t.includes('não puderam ser lidos'), 'damaged records');
    for (const [, shown] of DAMAGED) check(told.includes(shown), `#status does not name ${shown}: "${told}"`);
    check(told.includes('grande.sav (maior do que 1 MiB)'), `#status does not say why grande.sav is passed over: "${told}"`);
    const names = await listed(a);
    for (const name of ['bom.sav', 'buffer.sav', 'lento.sav', 'novo.sav'])
      check(names.includes(name), `#saves lists ${JSON.stringify(names)}, without ${name}`);
    for (const [name] of DAMAGED)
      check(!names.includes(name), `#saves lists the damaged ${name}: ${JSON.stringify(names)}`);
    await again.press('Enter');
    await again.expect('Quer carregar um jogo gravado (s/n)', 'load question over damaged records');
    await again.press('n');
    await again.expect('Nacionalidade das equipas', 'nationality');
    await again.type('pt');
    await again.press('Enter');
    await again.expect('Modos de jogo', 'game modes');
    await again.press('1');
    await again.expect('Escreva o seu nome', 'name');
    await again.type('Rui');
    await again.press('Enter');
    await again.expect('Boa sorte!', 'welcome');
    await again.press('Enter');
    await again.expect('MENU PRINCIPAL', 'main menu');
    const prompt = await load(again, 'bom');
    for (const name of ['bom', 'buffer', 'lento', 'novo'])
      check(new RegExp(`\\b${name}\\.sav`).test(prompt), `the load prompt does not offer ${name}.sav:\n${prompt}`);
    check(!/numero|negativo|grande|texto/.test(prompt), `the load prompt offers a damaged record:\n${prompt}`);
    await load(again, 'buffer');
    // A new save beside the damaged records is saved and stored.
    const stored = await saveStored(again, 'depois');
    check(same(stored, await memoryBytes(a, 'depois.sav')), 'depois.sav, told saved, is not in IndexedDB as in the page');

    // Uploads: old DOS names kept as NAME.sav and loaded by their stem;
    // names the game could never load refused, each with its reason.
    for (const name of ['VELHO.SAV', 'Misto.Sav', '..sav', '.sav', 'certo.sav']) writeFileSync(join(dir, name), Buffer.from(first));
    await a.setInputFiles('#upload', ['VELHO.SAV', 'Misto.Sav', 'certo.sav'].map((n) => join(dir, n)));
    const kept = await statusWhen(a, (t) => t.startsWith('Guardados'), 'upper-case uploads');
    check(kept === 'Guardados: VELHO.sav (era VELHO.SAV), Misto.sav (era Misto.Sav), certo.sav.',
      `the upload of VELHO.SAV, Misto.Sav and certo.sav says "${kept}"`);
    const after = await listed(a);
    for (const name of ['VELHO.sav', 'Misto.sav', 'certo.sav'])
      check(after.includes(name), `#saves lists ${JSON.stringify(after)}, without ${name}`);
    check(!after.includes('VELHO.SAV') && (await storedBytes(a, 'VELHO.SAV')) === null, 'VELHO.SAV is kept under its upper-case name');
    await a.setInputFiles('#upload', ['..sav', '.sav'].map((n) => join(dir, n)));
    const refused = await statusWhen(a, (t) => t.startsWith('Não foram guardados'), 'uploads named ..sav and .sav');
    check(refused === 'Não foram guardados: ..sav (o nome não pode começar por um ponto), .sav (o nome não pode começar por um ponto).',
      `the upload of ..sav and .sav says "${refused}"`);
    check((await storedBytes(a, '..sav')) === null && (await memoryBytes(a, '..sav')) === null, '..sav was kept all the same');
    await load(again, 'VELHO');
    await load(again, 'Misto');
    for (const page of [a, b])
      check(page.bolanovaErrors.length === 0, `errors in the page's console: ${page.bolanovaErrors.join('; ')}`);
  } finally {
    rmSync(dir, { recursive: true, force: true });
    await context.close();
  }
});
