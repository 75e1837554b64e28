// What a screen-reader user hears along a seeded game (the title, a new
// game, the main menu, a round with its first match watched, the table),
// in the page's #announcer and in the terminal's --screen-reader mode with
// the same keys: every screen ends with what the game awaits, no frames or
// lines, each commentary line of the watched match once, its minute at most
// three times; the page's title follows the screen, F2 and F3 say the last
// announcement and the whole screen; both editions say the same.
import { run, openPage, check } from './lib.mjs';
import { TerminalGame } from './terminal.mjs';
import { listenForAnnouncements, heard, until, terminalUntil, AWAITED, FRAME } from './heard.mjs';

// The keys of the path, for both editions: typed text, or key names.
const START = [['Enter'], ['n'], 'pt', ['Enter'], ['1'], 'Ana', ['Enter'], ['Enter']];
// "6" forces the tactics first; the first fixture watched, the six
// others not; then the table.
const ROUND = [['6'], ['Enter'], ['1'], ['Enter'], ['s'], ['Enter'],
  ...Array(6).fill([['n'], ['Enter']]).flat(), ['Enter'], ['4']];
const TYPED = [...START, ...ROUND].filter((k) => typeof k === 'string');
const MATCH_MESSAGES = /^(Intervalo|Fim do Jogo|.* --> GOLO)$/;

async function play(target, keys) {
  for (const k of keys) {
    if (typeof k === 'string') await target.type(k);
    else await target.press(k[0]);
  }
}

await run('a screen reader hears the game, in the page and in the terminal', async ({ browser, url }) => {
  const terminal = new TerminalGame({}, ['--screen-reader']);
  const context = await browser.newContext();
  try {
    await context.addInitScript(listenForAnnouncements);
    const page = await openPage(context, url + '?seed=1&nowait=1');
    const region = await page.evaluate(() => window.bolanovaAnnouncerAtLoad);
    check(region && region.role === 'log' && region.live === 'polite', `#announcer at load: ${JSON.stringify(region)}`);
    check(await page.evaluate(() => !document.getElementById('screen').hasAttribute('aria-live')),
      '#screen is still a live region');

    // The terminal gets every key at once: they wait their turn.
    await play({ type: async (t) => terminal.type(t), press: async (k) => terminal.press(k) }, [...START, ...ROUND]);

    let n = await until(page, 'Bolanova');
    check((await page.title()) === 'Bolanova', `the title screen's page title: ${await page.title()}`);
    await play(page.keyboard, START);
    n = await until(page, 'MENU PRINCIPAL', n);
    check((await page.title()) === 'Bolanova – MENU PRINCIPAL', `the menu's page title: ${await page.title()}`);
    const rowsBefore = await page.evaluate(() => window.bolanovaRows.length);
    await play(page.keyboard, ROUND);
    await until(page, 'Classificação Geral', n);
    check((await page.title()) === 'Bolanova – Classificação Geral', `the table's page title: ${await page.title()}`);

    const said = await heard(page);
    for (const p of said) {
      check(!FRAME.test(p.text), `frame characters heard: ${p.text}`);
      if (p.kind !== 'awaits') continue;
      const lines = p.text.split('\n');
      check(AWAITED.test(lines[lines.length - 1]), `an announcement that does not end with what is awaited:\n${p.text}`);
    }

    // The watched match: from its question to its final screen.
    const lines = said.flatMap((p) => p.text.split('\n'));
    const asked = lines.indexOf('Quer ver este jogo (s/n) :');
    const end = lines.indexOf('Fim do Jogo');
    check(asked >= 0 && end > asked, 'no watched match was heard');
    const match = lines.slice(asked + 2, end + 1);
    const minutes = match.filter((l) => /^\d+ min\./.test(l));
    check(minutes.length >= 2 && minutes.length <= 3, `the minute was said ${minutes.length} times: ${minutes.join(' | ')}`);
    check(/^9\d min\.  .* \d+ - \d+ /.test(minutes[minutes.length - 1]), `the final result: ${minutes[minutes.length - 1]}`);
    // Every commentary line the screen showed, heard once for each time it
    // was shown.
    const rows = (await page.evaluate(() => window.bolanovaRows)).slice(rowsBefore);
    const shownFrom = rows.findIndex((r) => r.row === 1 && /^0 min\./.test(r.text));
    const shownTo = rows.findIndex((r, i) => i > shownFrom && r.text === 'Fim do Jogo');
    const commentary = rows.slice(shownFrom, shownTo)
      .filter((r) => r.row >= 9 && r.row <= 13 && r.text !== '' && !MATCH_MESSAGES.test(r.text)).map((r) => r.text);
    check(commentary.length >= 5, `only ${commentary.length} commentary lines were shown`);
    for (const line of new Set(commentary)) {
      const shown = commentary.filter((l) => l === line).length;
      const times = match.filter((l) => l === line).length;
      check(times === shown, `"${line}" was shown ${shown} times and heard ${times}`);
    }
    const goals = match.filter((l) => / --> GOLO$/.test(l));
    for (const g of goals) {
      const i = match.indexOf(g);
      check(/ \d+ - \d+ /.test(match.slice(i - 2, i).join(' ')), `a goal without its score: ${match.slice(i - 2, i + 1).join(' | ')}`);
    }

    // The same announcements in the terminal, less the echo of what was typed.
    const inTerminal = (await terminalUntil(terminal, 'ENTER para continuar')).filter((l) => !TYPED.includes(l));
    const inPage = said.filter((p) => p.kind === 'awaits' || p.kind === 'live').flatMap((p) => p.text.split('\n'));
    const first = inPage.findIndex((l, i) => l !== inTerminal[i]);
    check(first < 0 && inPage.length === inTerminal.length,
      `the editions differ at line ${first + 1}:\n  page:     "${inPage[first]}"\n  terminal: "${inTerminal[first]}"`);

    // F2 says the last announcement again, F3 the whole screen; the game
    // gets neither.
    const last = said[said.length - 1].text;
    await page.keyboard.press('F2');
    await page.keyboard.press('F3');
    await page.waitForFunction(() => window.bolanovaHeard.length >= 2 &&
      window.bolanovaHeard[window.bolanovaHeard.length - 1].kind === 'screen');
    const after = (await heard(page)).slice(said.length);
    check(after.length === 2 && after[0].kind === 'repeat' && after[0].text === last, `F2 said: ${JSON.stringify(after[0])}`);
    check(after[1].text.startsWith('Classificação Geral - ') && after[1].text.endsWith('\nENTER para continuar') &&
      after[1].text.includes('14º'), `F3 said: ${after[1].text}`);
    await page.keyboard.press('Enter');
    await until(page, 'MENU PRINCIPAL', said.length);
    check(page.bolanovaErrors.length === 0, `errors in the page's console: ${page.bolanovaErrors.join('; ')}`);
    console.log(`  heard ${said.length} announcements, ${inPage.length} lines, ${commentary.length} commentary lines`);
  } finally {
    terminal.close();
    await context.close();
  }
});
