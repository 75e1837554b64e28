// The extras' career in the page: once a season has ended, the report the
// game wrote, carreira.txt, is offered below the screen beside the saved
// games, and downloads as plain UTF-8 text with the season and the chart;
// a save's NAME.car is offered beside its NAME.sav, and the two taken into
// another browser bring the game back with its career.
import { mkdtempSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { run, openPage, check, readScreen, sleep, TIMEOUT } from './lib.mjs';
import { Pair, newGame } from './pair.mjs';
import { download, loadGame, save } from './play.mjs';

// Presses `key` and waits until the screen is another one.
async function step(page, key) {
  const before = (await readScreen(page)).text.join('\n');
  await page.keyboard.press(key);
  const deadline = Date.now() + TIMEOUT;
  for (;;) {
    const now = (await readScreen(page)).text.join('\n');
    if (now !== before) return now;
    if (Date.now() > deadline) throw new Error(`the screen did not change after ${key}:\n${now}`);
    await sleep(20);
  }
}

await run('extras: the career report is offered as a download once a season ends', async ({ browser, url }) => {
  const downloaded = {};
  const context = await browser.newContext({ acceptDownloads: true });
  try {
    const page = await openPage(context, url + '?seed=1&nowait=1&extras=1');
    const alone = new Pair(null, page);
    await newGame(alone, '1', 'Ana');
    check(!(await page.locator('#saves a', { hasText: 'carreira.txt' }).count()), 'a report is offered before any season ended');
    // The rest of the season at once (the tactics first), then its end.
    await alone.press('j');
    await alone.expect('Escolha a táctica da sua equipa!', 'tactics first');
    await alone.press('Enter');
    await alone.expect('Tácticas de jogo', 'tactics');
    // The first round, after the tactics, as "6" plays it; the others at once.
    let screen = await step(page, '2');
    while (!screen.includes('6 - Fim do Campeonato'))
      screen = await step(page, screen.includes('Quer ver este jogo') ? 'n' : 'Enter');
    screen = await step(page, '6');
    while (!screen.startsWith('MENU PRINCIPAL')) screen = await step(page, screen.includes('Aceita (s/n)') ? 'n' : 'Enter');
    await page.locator('#saves a', { hasText: 'carreira.txt' }).waitFor({ timeout: TIMEOUT });
    const bytes = await download(page, 'carreira.txt');
    const text = bytes.toString('utf8');
    check(Buffer.from(text, 'utf8').equals(bytes), 'the report is not UTF-8');
    check(text.startsWith('Bolanova - carreira de Ana\r\n'), `the report begins:\n${text.slice(0, 200)}`);
    check(/\r\n2026\/2027 \S/.test(text), `the report has no row of the season:\n${text}`);
    check(text.includes('Lugar final por época') && text.includes('█'), `the report has no chart:\n${text}`);

    // A save keeps the career beside it, and both are offered.
    await save(alone, 'jogo');
    const names = await page.locator('#saves a').allTextContents();
    check(JSON.stringify(names) === JSON.stringify(['carreira.txt', 'jogo.car', 'jogo.sav']), `offered: ${names.join(', ')}`);
    const kept = await page.evaluate(() => FS.readdir('.')); // the game's folder, its current directory
    check(kept.includes('jogo.car'), `no jogo.car beside jogo.sav: ${kept.join(', ')}`);
    for (const name of ['jogo.sav', 'jogo.car']) downloaded[name] = await download(page, name);
    check(page.bolanovaErrors.length === 0, `errors in the page's console: ${page.bolanovaErrors.join('; ')}`);
  } finally {
    await context.close();
  }

  // Another browser's page takes both, under an old DOS name: the game
  // loads with the season its career holds (the saved game alone is at
  // the next season's start, and would start the career afresh there).
  const dir = mkdtempSync(join(tmpdir(), 'bolanova-career-'));
  const other = await browser.newContext();
  try {
    writeFileSync(join(dir, 'RAPOSA.SAV'), downloaded['jogo.sav']);
    writeFileSync(join(dir, 'RAPOSA.CAR'), downloaded['jogo.car']);
    const page = await openPage(other, url + '?seed=1&nowait=1&extras=1');
    const alone = new Pair(null, page);
    await alone.expect('Bolanova', 'title');
    await page.setInputFiles('#upload', [join(dir, 'RAPOSA.SAV'), join(dir, 'RAPOSA.CAR')]);
    await page.waitForFunction(() => /RAPOSA\.car/.test(document.getElementById('status').textContent));
    const status = await page.locator('#status').textContent();
    check(status.includes('RAPOSA.sav') && status.includes('RAPOSA.car'), `the upload says: ${status}`);
    await loadGame(alone, 'RAPOSA', true);
    await alone.expect('MENU PRINCIPAL', 'main menu after loading the upload');
    await alone.press('k');
    const career = (await alone.expect('Carreira', 'career screen')).text.join('\n');
    check(career.includes('2026/2027'), `the loaded career has not the season that ended:\n${career}`);
    check(page.bolanovaErrors.length === 0, `errors in the page's console: ${page.bolanovaErrors.join('; ')}`);
  } finally {
    await other.close();
    rmSync(dir, { recursive: true, force: true });
  }
});
