// The page's "Extras": the checkbox #extras and ?extras=1 start the game
// with the extras (the main menu's last line "J - Jogar até ao fim da
// época", Esc back from the tactics menu), remembered across a reload;
// off, by default or by ?extras=0, the menu is the original's. The page's
// key bar offers Esc where the game takes it.
import { run, openPage, check, press } from './lib.mjs';
import { Pair, newGame } from './pair.mjs';

const J_LINE = 'J - Jogar até ao fim da época';

// A new game to its main menu; the menu's text.
async function menu(page) {
  const alone = new Pair(null, page);
  await newGame(alone, '1', 'Ana');
  return (await alone.expect('MENU PRINCIPAL', 'main menu')).text.join('\n');
}
const boxChecked = (page) => page.evaluate(() => document.getElementById('extras').checked);

await run('extras: the checkbox and ?extras=1 start the game with them, remembered', async ({ browser, url }) => {
  const context = await browser.newContext();
  try {
    const page = await openPage(context, url + '?seed=1&nowait=1');
    check(!(await boxChecked(page)), 'the extras are on in a fresh page');
    let shown = await menu(page);
    check(!shown.includes(J_LINE), `without the extras the menu shows the J line:\n${shown}`);
    check(shown.includes('* - Sair'), `the menu:\n${shown}`);

    // Turned on: from the next game, and after a reload.
    await page.click('#extras');
    check(await boxChecked(page), 'the checkbox did not turn on');
    await page.reload();
    check(await boxChecked(page), 'the extras were not remembered across the reload');
    shown = await menu(page);
    const rows = shown.split('\n').map((r) => r.trimEnd());
    check(rows[19] === J_LINE, `with the extras row 20 is not the J line:\n${shown}`);
    // Esc leaves the tactics menu, back at the main menu.
    const alone = new Pair(null, page);
    await press(page, '2');
    await alone.expect('Tácticas de jogo', 'tactics');
    const bar = await page.evaluate(() => Module.page.awaited.keys);
    check(bar.includes('\u001b'), `the tactics menu does not offer Esc: ${JSON.stringify(bar)}`);
    await press(page, 'Escape');
    await alone.expect(J_LINE, 'back at the menu');

    // ?extras=0 turns them off, and that is remembered too.
    await page.goto(url + '?seed=1&nowait=1&extras=0');
    check(!(await boxChecked(page)), '?extras=0 left the checkbox on');
    shown = await menu(page);
    check(!shown.includes(J_LINE), `?extras=0 shows the J line:\n${shown}`);
    await page.goto(url + '?seed=1&nowait=1');
    check(!(await boxChecked(page)), '?extras=0 was not remembered');
    check(page.bolanovaErrors.length === 0, `errors in the page's console: ${page.bolanovaErrors.join('; ')}`);
  } finally {
    await context.close();
  }

  // ?extras=1 in a fresh browser: on, and still on without it after a reload.
  const fresh = await browser.newContext();
  try {
    const page = await openPage(fresh, url + '?seed=1&nowait=1&extras=1');
    check(await boxChecked(page), '?extras=1 left the checkbox off');
    let shown = await menu(page);
    check(shown.includes(J_LINE), `?extras=1 does not show the J line:\n${shown}`);
    // The key bar, drawn from what the menu takes, has J too.
    const menuKeys = await page.evaluate(() => Module.page.awaited.keys);
    check(menuKeys.includes('J'), `the main menu's keys lack J: ${JSON.stringify(menuKeys)}`);
    await page.goto(url + '?seed=1&nowait=1');
    check(await boxChecked(page), '?extras=1 was not remembered');
    shown = await menu(page);
    check(shown.includes(J_LINE), `after ?extras=1 a reload does not show the J line:\n${shown}`);
    check(page.bolanovaErrors.length === 0, `errors in the page's console: ${page.bolanovaErrors.join('; ')}`);
  } finally {
    await fresh.close();
  }
});
