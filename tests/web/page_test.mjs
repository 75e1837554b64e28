// The page as a player meets it: keys typed on any layout reach the game
// as the terminal edition's codes (accents through an input method too,
// line editing, Ctrl+R kept from the browser); the tones of "-sound"
// (?sound=1) logged as the terminal edition logs them; a storage that is
// full or does not answer reported like a failed save, the game going on;
// a data set's files uploaded and offered at the start; the screen's size;
// the game opened again without a network.
import { readFileSync, mkdtempSync, rmSync, copyFileSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { run, openPage, check, readScreen, serveSite, ROOT } from './lib.mjs';
import { Pair, newGame, toNamePrompt } from './pair.mjs';
import { TerminalGame } from './terminal.mjs';

const toneEvents = (lines) => lines.map((l) => l.replace(/^\d+ /, ''));

function checkTimes(lines) {
  const times = lines.map((l) => Number(l.split(' ')[0]));
  check(times.every((t, i) => Number.isInteger(t) && (i === 0 || t >= times[i - 1])), `tone times go back: ${lines}`);
}

await run('keys and tones in both editions', async ({ browser, url }) => {
  const terminal = new TerminalGame({ BOLANOVA_TONE_LOG: 'tones.log' }, ['-sound']);
  const context = await browser.newContext();
  try {
    const page = await openPage(context, url + '?seed=1&nowait=1&sound=1');
    const both = new Pair(terminal, page);
    await both.expect('Bolanova', 'title');
    await both.press('Enter');
    await both.expect('Quer carregar um jogo gravado', 'load question');
    await both.press('n');
    await both.expect('Nacionalidade das equipas', 'nationality');
    await both.type('pt');
    await both.press('Enter');
    await both.expect('Modos de jogo', 'game modes');
    await both.press('1');
    await both.expect('Escreva o seu nome', 'name');
    // Line editing: "Joxo" becomes "João Ç." by the arrows, Backspace,
    // Delete, Home and End.
    await both.type('Joxo');
    await both.press('ArrowLeft', 'Backspace');
    await both.type('ã');
    await both.press('Home', 'Delete');
    await both.type('J');
    await both.press('End');
    await both.type(' Ç.');
    await both.expect('João Ç.', 'a name edited');
    await both.press('Enter');
    await both.expect('Boa sorte!', 'welcome');
    await both.press('Enter');
    await both.expect('MENU PRINCIPAL', 'main menu');

    // Ctrl+R is the game's cheat code prompt, not the browser's reload.
    await page.evaluate(() => { window.notReloaded = true; });
    await both.press('Control+r');
    await both.expect('Código:', 'the cheat code prompt');
    check(await page.evaluate(() => window.notReloaded === true), 'Ctrl+R reloaded the page');
    // The code gives the club a win, seen in the table.
    await both.type('goldfish');
    await both.press('Enter');
    await both.expect('MENU PRINCIPAL', 'main menu after the code');
    await both.press('4');
    await both.expect('ENTER -> continuar', 'the table after the code');
    await both.press('Enter');
    await both.expect('MENU PRINCIPAL', 'main menu after the table');

    // A watched match with the sound on.
    await both.press('6');
    await both.expect('Escolha a táctica da sua equipa!', 'tactics first');
    await both.press('Enter');
    await both.expect('Tácticas de jogo', 'tactics menu');
    await both.press('2');
    await both.expect('Jogos de hoje', 'fixtures');
    await both.press('Enter');
    await both.expect('Quer ver este jogo (s/n) :', 'watch question');
    await both.press('s');
    await both.expect('Fim do Jogo', "a watched match's final screen");
    await both.press('Enter');

    const pageTones = await page.evaluate(() => window.bolanovaToneLog.slice());
    const terminalTones = readFileSync(join(terminal.dir, 'tones.log'), 'latin1').trim().split('\n');
    check(pageTones.length > 0, 'no tones were logged');
    checkTimes(pageTones);
    check(JSON.stringify(toneEvents(pageTones)) === JSON.stringify(toneEvents(terminalTones)),
      `the page's tones differ from the terminal's:\n  page:     ${toneEvents(pageTones).join(', ')}\n  terminal: ${toneEvents(terminalTones).join(', ')}`);
    check(page.bolanovaErrors.length === 0, `errors in the page's console: ${page.bolanovaErrors.join('; ')}`);
  } finally {
    terminal.close();
    await context.close();
  }
});

await run('an accent composed by an input method reaches the game', async ({ browser, url }) => {
  const context = await browser.newContext();
  try {
    const page = await openPage(context, url + '?seed=1&nowait=1');
    const alone = new Pair(null, page);
    await toNamePrompt(alone, '1');
    await alone.type('Jos');
    // A dead key and then its letter, composed as an input method does.
    const cdp = await context.newCDPSession(page);
    await cdp.send('Input.imeSetComposition', { text: '´', selectionStart: 1, selectionEnd: 1 });
    await cdp.send('Input.insertText', { text: 'é' });
    // A character that code page 850 lacks is dropped.
    await alone.type('€');
    await alone.expect('Escreva o seu nome');
    const rows = (await readScreen(page)).text;
    const r = rows.findIndex((line) => line.includes('Escreva o seu nome'));
    check(/Escreva o seu nome.*José\s*$/.test(rows[r]), `the name reads "${rows[r].trimEnd()}"`);
    // The cursor blinks just after the name while the line is read.
    const cursor = await page.evaluate(() => {
      const c = document.getElementById('cursor');
      return { hidden: c.hidden, left: c.style.left, top: c.style.top };
    });
    check(!cursor.hidden && cursor.left === `${rows[r].trimEnd().length}ch` && cursor.top === `${r * 1.2 + 1}em`,
      `the cursor is at ${JSON.stringify(cursor)}, not after the name on row ${r + 1}`);
    check(page.bolanovaErrors.length === 0, `errors in the page's console: ${page.bolanovaErrors.join('; ')}`);
  } finally {
    await context.close();
  }
});

// IndexedDB made to fail: a write refused at once for want of room, or a
// transaction that aborts and never answers.
const FAILURES = {
  full: () => {
    IDBObjectStore.prototype.put = function () { throw new DOMException('full', 'QuotaExceededError'); };
  },
  silent: () => {
    IDBObjectStore.prototype.put = function () { this.transaction.abort(); return {}; };
  },
};

await run('a storage that fails is reported like a failed save and the game goes on', async ({ browser, url }) => {
  for (const [kind, expected] of [['full', 'não há espaço livre no disco'], ['silent', 'erro de entrada/saída (sem resposta)']]) {
    const context = await browser.newContext();
    try {
      const page = await openPage(context, url + '?seed=1&nowait=1');
      const alone = new Pair(null, page);
      await newGame(alone, '1', 'Ana');
      await page.evaluate(FAILURES[kind]);
      await alone.press('g');
      await alone.expect('Quer gravar o jogo (s/n)');
      await alone.press('s');
      await alone.expect('Nome do jogo a gravar:');
      await alone.type('cheio');
      await alone.press('Enter');
      const screen = await alone.expect('O jogo não foi gravado: cheio.sav: ', `a failed save (${kind})`);
      check(screen.text.join('').includes(expected), `${kind}: the failure does not say "${expected}"`);
      await alone.press('Enter');
      await alone.expect('MENU PRINCIPAL', 'the game goes on');
      check(page.bolanovaErrors.length === 0, `errors in the page's console: ${page.bolanovaErrors.join('; ')}`);
    } finally {
      await context.close();
    }
  }
});

await run("a data set's files uploaded are offered at the start", async ({ browser, url }) => {
  const context = await browser.newContext();
  const dir = mkdtempSync(join(tmpdir(), 'bolanova-data.'));
  try {
    const page = await openPage(context, url + '?seed=1&nowait=1');
    const alone = new Pair(null, page);
    await alone.expect('Bolanova', 'title');
    // Portugal's clubs and names under a code of their own; anything else
    // is refused.
    for (const [from, to] of [['equipas.pt', 'equipas.zz'], ['nomes.pt', 'nomes.zz']])
      copyFileSync(join(ROOT, 'data', from), join(dir, to));
    writeFileSync(join(dir, 'notas.txt'), 'nada\n');
    await page.setInputFiles('#upload', ['equipas.zz', 'nomes.zz', 'notas.txt'].map((n) => join(dir, n)));
    await page.waitForFunction(() => document.getElementById('status').textContent.includes('Guardados'));
    const status = await page.locator('#status').textContent();
    check(status.includes('equipas.zz') && status.includes('nomes.zz') && status.includes('Não são ficheiros do jogo: notas.txt'),
      `the upload reports "${status}"`);
    await alone.press('Enter');
    await alone.expect('Quer carregar um jogo gravado');
    await alone.press('n');
    await alone.expect('Nacionalidade das equipas');
    await alone.type('zz');
    await alone.press('Enter');
    await alone.expect('Modos de jogo', 'the uploaded data set chosen');
    await alone.press('1');
    await alone.expect('Escreva o seu nome');
    await alone.type('Ana');
    await alone.press('Enter');
    await alone.expect('Boa sorte!', 'a new game on the uploaded data set');
    check(page.bolanovaErrors.length === 0, `errors in the page's console: ${page.bolanovaErrors.join('; ')}`);
  } finally {
    rmSync(dir, { recursive: true, force: true });
    await context.close();
  }
});

await run('the screen is 25 rows of 80 characters that fit the window and keep their proportions', async ({ browser, url }) => {
  const boxes = [];
  for (const viewport of [{ width: 1280, height: 800 }, { width: 844, height: 390 }, { width: 1920, height: 1080 }]) {
    const context = await browser.newContext({ viewport });
    try {
      const page = await openPage(context, url + '?seed=1&nowait=1');
      await new Pair(null, page).expect('Bolanova', 'title');
      const lines = (await readScreen(page)).whole.split('\n');
      check(lines.length === 25 && lines.every((l) => [...l].length === 80),
        `the screen's text is not 25 rows of 80 characters: ${lines.map((l) => [...l].length)}`);
      const box = await page.locator('#screen').boundingBox();
      check(box.x >= 0 && box.y >= 0 && box.x + box.width <= viewport.width && box.y + box.height <= viewport.height,
        `at ${viewport.width} x ${viewport.height} the screen (${JSON.stringify(box)}) leaves the window`);
      check(box.width >= 0.9 * viewport.width || box.height >= 0.9 * viewport.height,
        `at ${viewport.width} x ${viewport.height} the screen (${JSON.stringify(box)}) does not fill the window`);
      boxes.push(box.width / box.height);
    } finally {
      await context.close();
    }
  }
  check(boxes.every((ratio) => Math.abs(ratio - boxes[0]) < 0.03 * boxes[0]), `the proportions change: ${boxes}`);
});

await run('opened once, the game opens again without a network', async ({ browser }) => {
  // A server of its own, to be stopped: the network gone.
  const site = await serveSite();
  const context = await browser.newContext();
  try {
    const page = await openPage(context, site.url + '?seed=1&nowait=1');
    await new Pair(null, page).expect('Bolanova', 'title');
    await page.evaluate(() => navigator.serviceWorker.ready);
    await site.close();
    await page.goto(site.url + '?seed=2');
    const alone = new Pair(null, page);
    await alone.expect('Bolanova', 'title without a network');
    await alone.press('Enter');
    await alone.expect('Quer carregar um jogo gravado', 'the game goes on without a network');
  } finally {
    await context.close();
  }
});
