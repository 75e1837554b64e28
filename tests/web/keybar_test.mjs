// Playing by touch alone: on a phone (a touch screen, no keyboard events at
// all, text only as the phone's keyboard sends it, as input events) the
// key bar carries a whole start, a matchday with one watched match, the
// table and a save. At every wait of the game the bar offers exactly the
// keys that screen takes, each button big enough for a thumb, at the
// bottom of the window and never over the screen. On a desktop the bar is
// hidden until the player turns it on, and stays as chosen.
import { run, openPage, check, screenText, TIMEOUT } from './lib.mjs';

const PHONE = { viewport: { width: 390, height: 844 }, isMobile: true, hasTouch: true, deviceScaleFactor: 2 };
const SMALLEST_TARGET = 44; // CSS px, each way

// The next wait of the game after wait number `after`, as the page records
// it (the game's own key read says what it takes), with the bar's keys, the
// screen and the boxes to check.
async function nextWait(page, after) {
  await page.waitForFunction((n) => Module.page.awaited.waiting && Module.page.awaited.wait > n, after,
    { timeout: TIMEOUT }).catch(async () => {
    throw new Error(`the game did not wait again after wait ${after}; the screen is:\n${await screenText(page)}`);
  });
  return page.evaluate(() => {
    const box = (e) => { const r = e.getBoundingClientRect(); return { x: r.x, y: r.y, width: r.width, height: r.height }; };
    const bar = document.getElementById('keybar');
    return {
      awaited: { ...Module.page.awaited },
      bar: [...bar.querySelectorAll('button')].map((b) => ({ key: b.dataset.key, box: box(b) })),
      barBox: box(bar),
      screenBox: box(document.getElementById('screen')),
      screen: document.getElementById('screen').textContent,
      view: { width: window.visualViewport.width, height: window.visualViewport.height },
      focused: document.activeElement && document.activeElement.id,
      side: document.documentElement.dataset.keybarPlace === 'side',
      inputMode: document.getElementById('keys').inputMode,
    };
  });
}

const overlaps = (a, b) => a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;

// The checks of every wait: the bar's keys are `bar`, what the game says it
// takes is `kind` and `keys`, and every button is a thumb's target inside
// the window and off the screen.
function checkWait(name, wait, kind, keys, bar) {
  check(wait.awaited.kind === kind && (kind !== 'keys' || wait.awaited.keys === keys),
    `${name}: the game waits for ${JSON.stringify(wait.awaited)}, not ${kind} ${keys || ''}`);
  const shown = wait.bar.map((b) => b.key);
  check(JSON.stringify(shown) === JSON.stringify(bar), `${name}: the bar offers ${JSON.stringify(shown)}, not ${JSON.stringify(bar)}`);
  for (const b of wait.bar) {
    check(b.box.width >= SMALLEST_TARGET && b.box.height >= SMALLEST_TARGET,
      `${name}: the button "${b.key}" is ${b.box.width} x ${b.box.height}`);
    check(b.box.x >= 0 && b.box.y >= 0 && b.box.x + b.box.width <= wait.view.width + 0.5 &&
      b.box.y + b.box.height <= wait.view.height + 0.5, `${name}: the button "${b.key}" (${JSON.stringify(b.box)}) leaves the window`);
    check(!overlaps(b.box, wait.screenBox), `${name}: the button "${b.key}" lies over the screen`);
  }
  check(!overlaps(wait.barBox, wait.screenBox), `${name}: the bar (${JSON.stringify(wait.barBox)}) lies over the screen (${JSON.stringify(wait.screenBox)})`);
  // In thumb reach: the bar's keys sit in the lower part of the window, or,
  // in a window too low for both (a phone turned), at the screen's right.
  if (wait.side) {
    check(wait.bar.every((b) => b.box.x >= wait.screenBox.x + wait.screenBox.width), `${name}: the keys at the side are not right of the screen`);
  } else if (wait.bar.length) {
    check(wait.bar.every((b) => b.box.y >= wait.view.height * 0.6), `${name}: the keys are out of thumb reach`);
  }
}

// The keys a menu lists as "K - ..." on its screen rows.
function listedKeys(screen) {
  return screen.split('\n').map((l) => /^(\S) - /.exec(l)).filter(Boolean).map((m) => m[1]);
}

// The player: taps and the phone's keyboard only, counting both.
class Thumb {
  constructor(page) {
    this.page = page;
    this.taps = 0;
    this.waits = [];
    this.last = 0;
  }
  async wait(name, text) {
    const w = await nextWait(this.page, this.last);
    this.last = w.awaited.wait;
    check(!text || w.screen.includes(text), `${name}: the screen does not show "${text}":\n${await screenText(this.page)}`);
    this.waits.push(name);
    return w;
  }
  async tap(key) {
    this.taps++;
    await this.page.tap(`#keybar button[data-key="${key}"]`);
  }
  // A line: a tap on the screen opens the phone's keyboard, which sends the
  // text as input events; the bar's Enter ends it.
  async line(name, w, text) {
    this.taps++;
    // The game's text, as shown: the reading view or the 80 x 25 screen.
    await this.page.tap(await this.page.evaluate(() => (document.documentElement.dataset.view === 'reading' ? '#reading' : '#screen')));
    const state = await this.page.evaluate(() => [document.activeElement.id, document.getElementById('keys').inputMode]);
    check(state[0] === 'keys' && state[1] !== 'none', `${name}: a tap on the screen does not open the phone's keyboard (${state})`);
    await this.page.keyboard.insertText(text);
  }
}

const yesNo = ['s', 'n'];

// The main menu: its listed keys and the hidden Ctrl+R; P, A, G, C and S in
// either case, offered once each, as the menu lists them.
async function menu(thumb, name) {
  const m = await thumb.wait(name, 'MENU PRINCIPAL');
  checkWait(name, m, 'keys', '123456789PpAaGgCcSs*\x12', listedKeys(m.screen));
  check(listedKeys(m.screen).join('') === '123456789PAGCS*', `${name}: the menu lists ${listedKeys(m.screen)}`);
  return m;
}

// A phone's context in which every keyboard event the page sees is
// counted: there must be none.
async function phone(browser, device) {
  const context = await browser.newContext(device);
  await context.addInitScript(() => {
    window.keyEvents = 0;
    for (const type of ['keydown', 'keypress', 'keyup']) document.addEventListener(type, () => { window.keyEvents++; }, true);
  });
  return context;
}

// From the title to the main menu of a new career game, by taps.
async function touchStart(thumb) {
  let w = await thumb.wait('title', 'Bolanova');
  checkWait('title', w, 'enter', '', ['Enter']);
  check(w.inputMode === 'none', `on the title the phone's keyboard would open (inputmode ${w.inputMode})`);
  await thumb.tap('Enter');

  w = await thumb.wait('load question', 'Quer carregar um jogo gravado');
  checkWait('load question', w, 'keys', 'sSnN', yesNo);
  await thumb.tap('n');

  w = await thumb.wait('nationality', 'Nacionalidade das equipas');
  checkWait('nationality', w, 'line', '', ['Backspace', 'Enter']);
  await thumb.line('nationality', w, 'ptx');
  // Backspace from the bar edits the line.
  w = await thumb.wait('nationality typed');
  await thumb.tap('Backspace');
  w = await thumb.wait('nationality edited');
  checkWait('nationality edited', w, 'line', '', ['Backspace', 'Enter']);
  check(/Nacionalidade das equipas.*\bpt\s*$/m.test(w.screen), `the nationality reads ${w.screen.split('\n').find((l) => l.includes('Nacionalidade'))}`);
  await thumb.tap('Enter');

  w = await thumb.wait('game modes', 'Modos de jogo');
  checkWait('game modes', w, 'keys', '12', ['1', '2']);
  check(w.inputMode === 'none', "after the line the phone's keyboard stays open");
  await thumb.tap('1');

  w = await thumb.wait('name', 'Escreva o seu nome');
  checkWait('name', w, 'line', '', ['Backspace', 'Enter']);
  await thumb.line('name', w, 'Zé Toque');
  w = await thumb.wait('name typed', 'Zé Toque');
  await thumb.tap('Enter');

  w = await thumb.wait('welcome', 'Boa sorte!');
  checkWait('welcome', w, 'enter', '', ['Enter']);
  await thumb.tap('Enter');
  return menu(thumb, 'main menu');
}

await run('a phone plays a new game, a matchday, the table and a save by taps alone', async ({ browser, url }) => {
  const context = await phone(browser, PHONE);
  try {
    const page = await openPage(context, url + '?seed=1&nowait=1');
    const thumb = new Thumb(page);
    const started = Date.now();
    await touchStart(thumb);
    await thumb.tap('6');
    let w;

    w = await thumb.wait('tactics first', 'Escolha a táctica da sua equipa!');
    checkWait('tactics first', w, 'enter', '', ['Enter']);
    await thumb.tap('Enter');
    w = await thumb.wait('tactics menu', 'Tácticas de jogo');
    checkWait('tactics menu', w, 'keys', listedKeys(w.screen).join(''), listedKeys(w.screen));
    check(w.awaited.foldCase && listedKeys(w.screen).length === 10, `the tactics menu: ${JSON.stringify(w.awaited)}`);
    await thumb.tap('2');

    w = await thumb.wait('fixtures', 'Jogos de hoje');
    checkWait('fixtures', w, 'enter', '', ['Enter']);
    await thumb.tap('Enter');

    // The fixtures one by one: the first watched, the others not; every
    // final score and the results wait for Enter.
    let asked = 0;
    let finals = 0;
    for (;;) {
      w = await thumb.wait('matchday');
      if (w.screen.includes('MENU PRINCIPAL')) break;
      if (w.screen.includes('Quer ver este jogo (s/n) :')) {
        checkWait('watch question', w, 'keys', 'sn', ['s', 'n']);
        await thumb.tap(asked++ === 0 ? 's' : 'n');
      } else {
        checkWait('matchday screen', w, 'enter', '', ['Enter']);
        if (w.screen.includes('Fim do Jogo')) finals++;
        await thumb.tap('Enter');
      }
      check(thumb.waits.length < 100, 'the matchday does not end');
    }
    check(asked >= 1 && finals >= 1, `the matchday asked ${asked} times and showed ${finals} watched final screens`);
    thumb.waits.push('main menu after the matchday');
    checkWait('main menu after the matchday', w, 'keys', '123456789PpAaGgCcSs*\x12', listedKeys(w.screen));

    await thumb.tap('4');
    w = await thumb.wait('table', 'ENTER -> continuar');
    checkWait('table', w, 'enter', '', ['Enter']);
    check(/\b1\s+\d+\s+\d+/.test(w.screen) || w.screen.includes('Classifica'), `the table:\n${w.screen}`);
    await thumb.tap('Enter');

    await menu(thumb, 'main menu after the table');
    await thumb.tap('G');
    w = await thumb.wait('save question', 'Quer gravar o jogo (s/n)');
    checkWait('save question', w, 'keys', 'sSnN', yesNo);
    await thumb.tap('s');
    w = await thumb.wait('save name', 'Nome do jogo a gravar:');
    checkWait('save name', w, 'line', '', ['Backspace', 'Enter']);
    await thumb.line('save name', w, 'toque');
    w = await thumb.wait('save name typed', 'toque');
    await thumb.tap('Enter');
    w = await thumb.wait('saved', 'Jogo gravado -> toque.sav');
    checkWait('saved', w, 'enter', '', ['Enter']);
    await thumb.tap('Enter');
    await menu(thumb, 'main menu after the save');
    await page.waitForFunction(() => document.getElementById('saves').textContent.includes('toque.sav'));

    const keyEvents = await page.evaluate(() => window.keyEvents);
    check(keyEvents === 0, `the page saw ${keyEvents} keyboard events`);
    check(page.bolanovaErrors.length === 0, `errors in the page's console: ${page.bolanovaErrors.join('; ')}`);
    console.log(`# by touch: ${thumb.taps} taps over ${thumb.waits.length} waits of the game, ` +
      `${asked} watch questions, ${Date.now() - started} ms`);
  } finally {
    await context.close();
  }
});

await run('on small phones, held either way, the keys are thumb targets below the screen', async ({ browser, url }) => {
  for (const [width, height] of [[320, 568], [568, 320], [844, 390], [412, 915]]) {
    const context = await phone(browser, { ...PHONE, viewport: { width, height } });
    try {
      const page = await openPage(context, url + '?seed=1&nowait=1');
      const thumb = new Thumb(page);
      const where = (e) => { throw new Error(`at ${width} x ${height}: ${e.message}`); };
      const m = await touchStart(thumb).catch(where);
      // The screen keeps its size from one wait to the next, though the
      // table's Enter needs fewer keys than the menu.
      await thumb.tap('4');
      const w = await thumb.wait('table', 'ENTER -> continuar').catch(where);
      checkWait(`table at ${width} x ${height}`, w, 'enter', '', ['Enter']);
      check(w.screenBox.height === m.screenBox.height,
        `at ${width} x ${height} the screen is ${m.screenBox.height} px high on the menu, ${w.screenBox.height} px on the table`);
      check(await page.evaluate(() => window.keyEvents) === 0, `at ${width} x ${height} the page saw keyboard events`);
    } finally {
      await context.close();
    }
  }
});

await run('on a desktop the key bar is off until the player turns it on, and stays as chosen', async ({ browser, url }) => {
  const context = await browser.newContext({ viewport: { width: 1280, height: 800 } });
  try {
    const page = await openPage(context, url + '?seed=1&nowait=1');
    const state = () => page.evaluate(() => ({
      shown: getComputedStyle(document.getElementById('keybar')).display !== 'none',
      height: getComputedStyle(document.documentElement).getPropertyValue('--keybar-height').trim(),
      checked: document.getElementById('keybar-toggle').checked,
      screenBottom: document.getElementById('screen').getBoundingClientRect().bottom,
      barTop: document.getElementById('keybar').getBoundingClientRect().top,
    }));
    let w = await nextWait(page, 0);
    let s = await state();
    check(!s.shown && s.height === '0px' && !s.checked, `the bar shows on a desktop: ${JSON.stringify(s)}`);
    await page.check('#keybar-toggle');
    s = await state();
    check(s.shown && s.checked && parseFloat(s.height) >= SMALLEST_TARGET && s.screenBottom <= s.barTop,
      `turned on, the bar: ${JSON.stringify(s)}`);
    // The keyboard still plays, and the bar follows it.
    await page.locator('#screen').click();
    await page.keyboard.press('Enter');
    w = await nextWait(page, w.awaited.wait);
    check(JSON.stringify(w.bar.map((b) => b.key)) === '["s","n"]', `after Enter the bar offers ${w.bar.map((b) => b.key)}`);
    // A click on a key plays it.
    await page.click('#keybar button[data-key="n"]');
    w = await nextWait(page, w.awaited.wait);
    check(w.screen.includes('Nacionalidade das equipas'), `a click on "n" did not answer the question:\n${w.screen}`);
    // Remembered: on again after a reload, and off again once turned off.
    await page.reload();
    await nextWait(page, 0);
    s = await state();
    check(s.shown && s.checked, `after a reload the bar is off: ${JSON.stringify(s)}`);
    await page.uncheck('#keybar-toggle');
    await page.reload();
    await nextWait(page, 0);
    s = await state();
    check(!s.shown && !s.checked && s.height === '0px', `turned off, after a reload: ${JSON.stringify(s)}`);
    check(page.bolanovaErrors.length === 0, `errors in the page's console: ${page.bolanovaErrors.join('; ')}`);
  } finally {
    await context.close();
  }
});
