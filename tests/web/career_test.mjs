// The extras' career in the page: once a season has ended, the report the
// game wrote, carreira.txt, is offered below the screen beside the saved
// games, and downloads as plain UTF-8 text with the season and the chart;
// a save's NAME.car is kept with the game but not offered.
import { readFileSync } from 'node:fs';
import { run, openPage, check, readScreen, sleep, TIMEOUT } from './lib.mjs';
import { Pair, newGame } from './pair.mjs';
import { save } from './play.mjs';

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
    const link = page.locator('#saves a', { hasText: 'carreira.txt' });
    await link.waitFor({ timeout: TIMEOUT });
    const [file] = await Promise.all([page.waitForEvent('download'), link.click()]);
    check(file.suggestedFilename() === 'carreira.txt', `the link downloads "${file.suggestedFilename()}"`);
    const bytes = readFileSync(await file.path());
    const text = bytes.toString('utf8');
    check(Buffer.from(text, 'utf8').equals(bytes), 'the report is not UTF-8');
    check(text.startsWith('Bolanova - carreira de Ana\r\n'), `the report begins:\n${text.slice(0, 200)}`);
    check(/\r\n2026\/2027 \S/.test(text), `the report has no row of the season:\n${text}`);
    check(text.includes('Lugar final por época') && text.includes('█'), `the report has no chart:\n${text}`);

    // A save keeps the career beside it; only the saved game and the report
    // are offered.
    await save(alone, 'jogo');
    const names = await page.locator('#saves a').allTextContents();
    check(JSON.stringify(names) === JSON.stringify(['carreira.txt', 'jogo.sav']), `offered: ${names.join(', ')}`);
    const kept = await page.evaluate(() => FS.readdir('.')); // the game's folder, its current directory
    check(kept.includes('jogo.car'), `no jogo.car beside jogo.sav: ${kept.join(', ')}`);
    check(page.bolanovaErrors.length === 0, `errors in the page's console: ${page.bolanovaErrors.join('; ')}`);
  } finally {
    await context.close();
  }
});
