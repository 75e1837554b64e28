// What a screen-reader user hears along a seeded game (the title, a new
// game, the main menu, a round with its first match watched, the table),
// in the page's #announcer and in the terminal's --screen-reader mode with
// the same keys: every screen ends with what the game awaits, no frames or
// lines and no symbols read aloud; the watched match told shot by shot in
// one line each (every shot it showed), each goal with its scorer, club,
// minute and score, its minute only at kick-off, half time and the end; the
// region has no name to be said before each line; the page's title follows
// the screen, F2 and F3 say the last announcement and the whole screen;
// both editions say the same.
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
    check(region && region.role === 'log' && region.live === 'polite' && !region.named,
      `#announcer at load: ${JSON.stringify(region)}`);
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
    // Nothing a synthesiser would spell out: a score or a formation as a
    // subtraction, an arrow, a minute mark, a slash between letters.
    const SYMBOLS = /\d ?- ?\d|->|\u00b4|[A-Za-z]\/[A-Za-z]/;

    const said = await heard(page);
    for (const p of said) {
      check(!FRAME.test(p.text), `frame characters heard: ${p.text}`);
      check(!SYMBOLS.test(p.text), `symbols heard: ${p.text}`);
      if (p.kind !== 'awaits') continue;
      const lines = p.text.split('\n');
      check(AWAITED.test(lines[lines.length - 1]), `an announcement that does not end with what is awaited:\n${p.text}`);
    }

    // The watched match: from its question (the clubs first, no line-up)
    // to its final screen.
    const lines = said.flatMap((p) => p.text.split('\n'));
    const asked = lines.indexOf('Quer ver este jogo');
    check(asked >= 1 && /^Próximo jogo: .+ contra .+$/.test(lines[asked - 1]), `the first question: ${lines[asked - 1]}`);
    const end = lines.findIndex((l, i) => i > asked && /^Fim do Jogo, /.test(l));
    check(end > asked, 'no watched match was heard');
    const match = lines.slice(asked + 2, end + 1);
    const minutes = match.filter((l) => /(^|, )\d+ minutos?: /.test(l));
    check(minutes.length === 3, `the minute was said ${minutes.length} times: ${minutes.join(' | ')}`);
    const final = /^Fim do Jogo, 9\d minutos: .* \d+ a \d+ .*\. Remates: (.+) (\d+), (.+) (\d+)$/.exec(match[match.length - 1]);
    check(final, `the final result: ${match[match.length - 1]}`);
    // Every shot the match showed, in one line; the commentary is not said.
    const shots = match.filter((l) => /^(Remate do .+, sem golo|Golo! .*)$/.test(l));
    check(shots.length === Number(final[2]) + Number(final[4]),
      `${shots.length} shots heard, ${final[2]} + ${final[4]} shown`);
    const rows = (await page.evaluate(() => window.bolanovaRows)).slice(rowsBefore);
    const shownFrom = rows.findIndex((r) => r.row === 1 && /^0 min\./.test(r.text));
    const shownTo = rows.findIndex((r, i) => i > shownFrom && r.text === 'Fim do Jogo');
    const commentary = rows.slice(shownFrom, shownTo)
      .filter((r) => r.row >= 9 && r.row <= 13 && r.text !== '' && !MATCH_MESSAGES.test(r.text)).map((r) => r.text);
    check(commentary.length >= 5, `only ${commentary.length} commentary lines were shown`);
    for (const line of new Set(commentary)) check(!match.includes(line), `the commentary line "${line}" was said`);
    for (const g of match.filter((l) => /^Golo!/.test(l)))
      check(/^Golo! .+, do .+, aos \d+ minutos?: .+ \d+ a \d+ .+$/.test(g), `a goal told without its scorer or score: ${g}`);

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
    check(after[1].text.startsWith('Classificação Geral, ') && after[1].text.endsWith('\nENTER para continuar') &&
      after[1].text.includes('14º'), `F3 said: ${after[1].text}`);
    await page.keyboard.press('Enter');
    await until(page, 'MENU PRINCIPAL', said.length);
    check(page.bolanovaErrors.length === 0, `errors in the page's console: ${page.bolanovaErrors.join('; ')}`);
    console.log(`  heard ${said.length} announcements, ${inPage.length} lines, ${shots.length} shots`);
  } finally {
    terminal.close();
    await context.close();
  }
});
