// Two tabs of one browser never take away each other's saved games: tab A
// saves, tab B (open since before that save) uploads a file and then saves,
// and a fresh tab lists all three, in the game's load prompt and in #saves,
// and loads each. A tab also sees in #saves what another tab saved, without
// doing anything itself.
import { readFileSync, writeFileSync, mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { run, openPage, check, TIMEOUT } from './lib.mjs';
import { Pair, newGame } from './pair.mjs';
import { save } from './play.mjs';

const listed = (page) => page.evaluate(() => [...document.querySelectorAll('#saves a')].map((a) => a.textContent));

async function waitListed(page, names, what) {
  await page.waitForFunction((n) => n.every((name) => [...document.querySelectorAll('#saves a')].some((a) => a.textContent === name)),
    names, { timeout: TIMEOUT }).catch(async () => {
    throw new Error(`${what}: #saves lists ${JSON.stringify(await listed(page))}, not all of ${names}`);
  });
}

await run('two tabs keep every saved game of both', async ({ browser, url }) => {
  const context = await browser.newContext({ acceptDownloads: true });
  const dir = mkdtempSync(join(tmpdir(), 'bolanova-tabs.'));
  try {
    const a = await openPage(context, url + '?seed=1&nowait=1');
    const b = await openPage(context, url + '?seed=2&nowait=1');
    const tabA = new Pair(null, a);
    const tabB = new Pair(null, b);
    await tabB.expect('Bolanova', 'title in tab B');
    await newGame(tabA, '1', 'Ana');
    await save(tabA, 'alfa');
    // B did nothing, yet its list shows A's save.
    await waitListed(b, ['alfa.sav'], "tab B after tab A's save");

    // B uploads a file (A's save under another name) and then saves its
    // own game; its memory never held A's file before the broadcast.
    const [download] = await Promise.all([a.waitForEvent('download'), a.locator('#saves a', { hasText: 'alfa.sav' }).click()]);
    const upload = join(dir, 'beta.sav');
    writeFileSync(upload, readFileSync(await download.path()));
    await b.setInputFiles('#upload', upload);
    await b.waitForFunction(() => document.getElementById('status').textContent.includes('Guardados: beta.sav'));
    await newGame(tabB, '1', 'Rui');
    await save(tabB, 'gama');
    await waitListed(a, ['alfa.sav', 'beta.sav', 'gama.sav'], "tab A after tab B's upload and save");

    // A fresh tab: all three, in #saves and in the game's load prompt,
    // and each loads.
    const c = await openPage(context, url + '?seed=3&nowait=1');
    const fresh = new Pair(null, c);
    await fresh.expect('Bolanova', 'title in a fresh tab');
    await waitListed(c, ['alfa.sav', 'beta.sav', 'gama.sav'], 'a fresh tab');
    await fresh.press('Enter');
    await fresh.expect('Quer carregar um jogo gravado (s/n)', 'load question');
    await fresh.press('s');
    const prompt = (await fresh.expect('Nome do jogo gravado:', 'load prompt')).text.join('\n');
    for (const name of ['alfa', 'beta', 'gama'])
      check(new RegExp(`\\b${name}\\b`).test(prompt), `the load prompt does not offer ${name}:\n${prompt}`);
    for (const [i, name] of ['alfa', 'beta', 'gama'].entries()) {
      if (i > 0) {
        await fresh.press('c');
        await fresh.expect('Quer carregar um jogo gravado (s/n)', `load question for ${name}`);
        await fresh.press('s');
        await fresh.expect('Nome do jogo gravado:', `load prompt for ${name}`);
      }
      await fresh.type(name);
      await fresh.press('Enter');
      await fresh.expect('MENU PRINCIPAL', `${name} loaded`);
    }
    for (const page of [a, b, c])
      check(page.bolanovaErrors.length === 0, `errors in the page's console: ${page.bolanovaErrors.join('; ')}`);
  } finally {
    rmSync(dir, { recursive: true, force: true });
    await context.close();
  }
});
