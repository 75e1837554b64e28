// The page as a player meets it: keys typed on any layout reach the game
// as the terminal edition's codes (accents through an input method too,
// line editing, Ctrl+R kept from the browser); the tones of "-sound"
// (?sound=1) logged as the terminal edition logs them; a storage that is
// full or refuses a save reported like a failed save, the game going on;
// a data set's files uploaded and offered at the start; the screen's size;
// the game opened again without a network.
import { readFileSync, mkdtempSync, rmSync, copyFileSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join, dirname } from 'node:path';
import { run, openPage, check, readScreen, serveSite, ROOT } from './lib.mjs';
import { Pair, newGame, toNamePrompt } from './pair.mjs';
import { TerminalGame } from './terminal.mjs';

const toneEvents = (lines) => lines.map((l) => l.replace(/^\d+ /, ''));

function checkTimes(lines) {
  const times = lines.map((l) => Number(l.split(' ')[0]));
  check(times.every((t, i) => Number.isInteger(t) && (i === 0 || t >= times[i - 1])), `tone times go back: ${lines}`);
}

// Installed in a context before its page loads: every tone the game asks
// of the page, logged as the terminal edition logs them ("T start F",
// "T switch F", "T stop", T in hundredths).
function logTones() {
  window.tonesHeard = [];
  document.addEventListener('DOMContentLoaded', () => {
    const page = window.Module.page;
    const tone = page.tone;
    page.tone = (event, frequency, hundredths) => {
      const t = Math.floor(hundredths);
      window.tonesHeard.push(event === 0 ? `${t} start ${frequency}` : event === 1 ? `${t} switch ${frequency}` : `${t} stop`);
      tone(event, frequency, hundredths);
    };
  });
}

await run('keys and tones in both editions', async ({ browser, url }) => {
  const terminal = new TerminalGame({ BOLANOVA_TONE_LOG: 'tones.log' }, ['-sound']);
  const context = await browser.newContext();
  await context.addInitScript(logTones);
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

    const pageTones = await page.evaluate(() => window.tonesHeard.slice());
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

// IndexedDB that fails: a storage truly full (the origin's quota cut to
// almost nothing before the page writes anything: Chromium lets a
// connection that has written go on a while past a quota cut later), a
// write the browser refuses at once, and a transaction that aborts on its
// own. Each is told on the game's screen (and an upload in the page's
// status), in Portuguese, within a second, and the file not written is
// listed nowhere; a save of the same name made earlier stays, whole, and
// loads.
const FULL = 'sem espaço no armazenamento do navegador';
const REFUSED = 'o armazenamento do navegador recusou';
// [kind, what the game says, how the storage is made to fail, whether a
// save is made first]
const FAILURES = [
  ['full', FULL, async (page, context) => {
    const cdp = await context.newCDPSession(page);
    const origin = new URL(page.url()).origin;
    await cdp.send('Storage.overrideQuotaForOrigin', { origin, quotaSize: 1 });
    const { quota } = await cdp.send('Storage.getUsageAndQuota', { origin });
    check(quota === 1, `the quota is still ${quota}`);
  }, false],
  ['refused', REFUSED, (page) => page.evaluate(() => {
    IDBObjectStore.prototype.put = function () { throw new DOMException('refused', 'UnknownError'); };
  }), true],
  ['aborted', REFUSED, (page) => page.evaluate(() => {
    IDBObjectStore.prototype.put = function () { this.transaction.abort(); return {}; };
  }), true],
];

async function saveAs(alone, name) {
  await alone.press('g');
  await alone.expect('Quer gravar o jogo (s/n)');
  await alone.press('s');
  await alone.expect('Nome do jogo a gravar:');
  await alone.type(name);
  const started = Date.now();
  await alone.press('Enter');
  return started;
}

await run('a storage that fails is told at once, in Portuguese, and nothing unsaved is listed', async ({ browser, url }) => {
  for (const [kind, expected, fail, earlier] of FAILURES) {
    const context = await browser.newContext();
    try {
      const page = await openPage(context, url + '?seed=1&nowait=1');
      const alone = new Pair(null, page);
      if (!earlier) await fail(page, context);
      await newGame(alone, '1', 'Ana');
      if (earlier) {
        await saveAs(alone, 'velho');
        await alone.expect('Jogo gravado -> velho.sav');
        await alone.press('Enter');
        await alone.expect('MENU PRINCIPAL');
        await fail(page, context);
      }
      for (const name of ['cheio', 'velho']) {
        const started = await saveAs(alone, name);
        const screen = await alone.expect(`O jogo não foi gravado: ${name}.sav: `, `a failed save (${kind})`);
        const took = Date.now() - started;
        check(took < 1000, `${kind}: the failure took ${took} ms to be told`);
        check(screen.text.join('').includes(expected), `${kind}: the failure does not say "${expected}":\n${screen.text.join('\n')}`);
        await alone.press('Enter');
        await alone.expect('MENU PRINCIPAL', 'the game goes on');
      }
      // An upload the storage does not take is told, and not listed.
      const upload = join(mkdtempSync(join(tmpdir(), 'bolanova-upload.')), 'novo.sav');
      writeFileSync(upload, 'nada\r\n');
      const sent = Date.now();
      await page.setInputFiles('#upload', upload);
      await page.waitForFunction(() => document.getElementById('status').textContent.includes('Não foram guardados: novo.sav'));
      const status = await page.locator('#status').textContent();
      check(Date.now() - sent < 1000 && status.includes(expected), `${kind}: the failed upload took ${Date.now() - sent} ms and reads "${status}"`);
      rmSync(dirname(upload), { recursive: true, force: true });
      const listed = await page.evaluate(() => [...document.querySelectorAll('#saves a')].map((a) => a.textContent));
      check(JSON.stringify(listed) === (earlier ? '["velho.sav"]' : '[]'), `${kind}: #saves lists ${listed}`);
      await alone.press('c');
      await alone.expect('Quer carregar um jogo gravado (s/n)');
      await alone.press('s');
      const prompt = (await alone.expect('Nome do jogo gravado:')).text.join('\n');
      check(!prompt.includes('cheio') && !prompt.includes('novo') && prompt.includes('velho.sav') === earlier, `${kind}: the load prompt offers\n${prompt}`);
      await alone.type(earlier ? 'velho' : '');
      await alone.press('Enter');
      await alone.expect('MENU PRINCIPAL', earlier ? 'the earlier save loaded' : 'back from the load prompt');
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
