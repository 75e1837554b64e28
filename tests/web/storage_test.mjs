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
import { Pair } from './pair.mjs';
import { storedBytes, memoryBytes, statusWhen, listed, load, heldAndDamaged } from './storage.mjs';

await run("the page's saved games are what its storage holds", async ({ browser, url }) => {
  const context = await browser.newContext();
  const dir = mkdtempSync(join(tmpdir(), 'bolanova-storage.'));
  try {
    const a = await openPage(context, url + '?seed=1&nowait=1');
    const b = await openPage(context, url + '?seed=2&nowait=1');
    const first = await heldAndDamaged(a, b);
    const again = new Pair(null, a);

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
