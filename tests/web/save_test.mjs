// Saved games in the page: a save is the terminal edition's file byte for
// byte (code page 850, CR LF, 1960 lines) and downloads from #saves; it
// survives a reload and reaches another tab; a file made by the terminal edition, uploaded through
// #upload, loads and saves back unchanged; a damaged upload ends in the
// refused game's farewell, as in the terminal (the page's own address for
// a website, where the terminal shows none), with "Jogar outra vez".
import { readFileSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { run, openPage, check, screenDifference } from './lib.mjs';
import { Pair, newGame } from './pair.mjs';
import { download, loadGame as load, save } from './play.mjs';
import { TerminalGame } from './terminal.mjs';

const SAVE_LINES = 1960;

function checkLayout(name, bytes) {
  const text = bytes.toString('latin1');
  check(text.endsWith('\r\n'), `${name} does not end in CR LF`);
  const lines = text.slice(0, -2).split('\r\n');
  check(lines.length === SAVE_LINES, `${name} has ${lines.length} lines, not ${SAVE_LINES}`);
  check(!lines.some((l) => l.includes('\n') || l.includes('\r')), `${name} has a line end other than CR LF`);
}

async function squad(pair, name) {
  await pair.press('1');
  const screen = await pair.expect('ENTER -> continuar', name);
  await pair.press('Enter');
  await pair.expect('MENU PRINCIPAL', 'main menu');
  return screen;
}

async function upload(page, path, name) {
  await page.setInputFiles('#upload', path);
  await page.waitForFunction((n) => document.getElementById('status').textContent.includes(n), `Guardados: ${name}`);
}

await run('saved games move between the page, its storage and the terminal edition', async ({ browser, url }) => {
  const terminal = new TerminalGame();
  let saved = null;
  const context = await browser.newContext({ acceptDownloads: true });
  try {
    const page = await openPage(context, url + '?seed=1&nowait=1');
    // A second tab, open before the save, is offered it all the same.
    const tab = await openPage(context, url + '?seed=1&nowait=1');
    await new Pair(null, tab).expect('Bolanova', 'title in a second tab');
    const both = new Pair(terminal, page);
    await newGame(both, '2', 'Ana', '3');
    await save(both, 'jogo');
    const other = new Pair(null, tab);
    await load(other, 'jogo', true);
    await other.expect('MENU PRINCIPAL', "the first tab's save loaded in the second");
    await tab.close();
    const before = await squad(both, 'squad before saving');
    saved = await download(page, 'jogo.sav');
    checkLayout('jogo.sav from #saves', saved);
    check(saved.equals(readFileSync(join(terminal.dir, 'jogo.sav'))), "the page's jogo.sav is not the terminal edition's");

    // A reload: the save is still there and loads.
    await page.reload();
    const alone = new Pair(null, page);
    await load(alone, 'jogo', true);
    await alone.expect('MENU PRINCIPAL', 'main menu after loading');
    const after = await squad(alone, 'squad after loading');
    const d = screenDifference('squad after a reload and a load', before, after);
    check(d === null, d);

    // The terminal edition changes the formation and saves; its file
    // loads in the page and is saved back unchanged.
    const term = new Pair(terminal, null);
    await term.press('2');
    await term.expect('Tácticas de jogo');
    await term.press('a');
    await term.expect('MENU PRINCIPAL');
    await save(term, 'term');
    const terminalSquad = await squad(term, 'squad of the terminal');
    await upload(page, join(terminal.dir, 'term.sav'), 'term.sav');
    await load(alone, 'term', false);
    await alone.expect('MENU PRINCIPAL', 'main menu after loading the upload');
    const loaded = await squad(alone, 'squad of the upload');
    const e = screenDifference("the terminal's game in the page", terminalSquad, loaded);
    check(e === null, e);
    await save(alone, 'volta');
    check((await download(page, 'volta.sav')).equals(readFileSync(join(terminal.dir, 'term.sav'))),
      "the terminal's game saved back by the page is not the same file");
    check(page.bolanovaErrors.length === 0, `errors in the page's console: ${page.bolanovaErrors.join('; ')}`);
  } finally {
    terminal.close();
    await context.close();
  }

  // A damaged file: the same refused game's farewell in both editions. The
  // terminal edition leaves its screen when the farewell's two seconds are
  // over, so here the waits are real.
  const damaged = new TerminalGame({ BOLANOVA_NO_WAIT: '0' });
  const fresh = await browser.newContext();
  try {
    const page = await openPage(fresh, url + '?seed=1');
    // A save cut short, as a download that stopped half way.
    const bad = join(damaged.dir, 'estragado.sav');
    writeFileSync(bad, saved.subarray(0, saved.indexOf('\r\n', saved.length / 2) + 2));
    await upload(page, bad, 'estragado.sav');
    const both = new Pair(damaged, page);
    await load(both, 'estragado', true);
    // The farewell's website row: the page's own address, none in the
    // terminal; every other row the same.
    const refused = 'Não brinque com os jogos gravados...';
    const [inTerminal, inPage] = [await new Pair(damaged, null).expect(refused), await new Pair(null, page).expect(refused)];
    const website = `Visite o website ${new URL(url).host}/ para actualizações`;
    check(inTerminal.text[2].trim() === '' && inPage.text[2].trimEnd() === website,
      `the farewell's third row is "${inTerminal.text[2].trimEnd()}" in the terminal and "${inPage.text[2].trimEnd()}" in the page`);
    const withoutWebsite = (screen) => ({ text: screen.text.map((r, i) => (i === 2 ? '' : r)), colours: screen.colours });
    const d = screenDifference('refused game', withoutWebsite(inTerminal), withoutWebsite(inPage));
    check(d === null, d);
    await page.locator('#again').waitFor({ state: 'visible' });
    await page.locator('#again').click();
    await new Pair(null, page).expect('Bolanova', 'title after "Jogar outra vez"');
    check(page.bolanovaErrors.length === 0, `errors in the page's console: ${page.bolanovaErrors.join('; ')}`);
  } finally {
    damaged.close();
    await fresh.close();
  }
});
