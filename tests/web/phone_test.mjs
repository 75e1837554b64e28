// Phones, upright and turned. Upright, a touch screen starts in the reading
// view: the screen as the announcer says it, line by line in the game's
// order, what is awaited last, in type of 14 px or more above the key bar,
// following the screen as it changes (a watched match's minutes) and,
// a tap away, the exact 80 x 25 screen, remembered. Turned, the key bar
// stands at the screen's side, only as large as the keys need, and goes
// when nothing is awaited. The keys say what they do in their screen's
// words. A word that the phone's keyboard is composing shows at the prompt
// and the bar's Enter sends it; while that keyboard is open the bar leaves
// it its Backspace and Enter, and a line to be typed says to tap. The game's
// focus shows as a ring that moves nothing.
// BOLANOVA_PHONE_SHOTS=DIR keeps pictures of what is checked.
import { join } from 'node:path';
import { run, openPage, check, screenText, readScreen, TIMEOUT } from './lib.mjs';

const SHOTS = process.env.BOLANOVA_PHONE_SHOTS;
const PHONE = { isMobile: true, hasTouch: true, deviceScaleFactor: 2 };
const UPRIGHT = [[320, 568], [360, 740], [390, 844], [412, 915]];
const SMALLEST_TYPE = 14; // px, the reading view's
const SMALLEST_KEY = 48; // px, each way

async function shot(page, name) {
  if (SHOTS) await page.screenshot({ path: join(SHOTS, `${name}.png`) });
}

async function nextWait(page, after) {
  await page.waitForFunction((n) => Module.page.awaited.waiting && Module.page.awaited.wait > n, after,
    { timeout: TIMEOUT }).catch(async () => {
    throw new Error(`the game did not wait again after wait ${after}; the screen is:\n${await screenText(page)}`);
  });
  return page.evaluate(() => Module.page.awaited.wait);
}

// What the page shows: the view, the reading view's lines and type, the
// boxes of the screen, the reading view and the bar, the bar's keys.
const shown = (page) => page.evaluate(() => {
  const box = (e) => { const r = e.getBoundingClientRect(); return { x: r.x, y: r.y, width: r.width, height: r.height, bottom: r.bottom, right: r.right }; };
  const reading = document.getElementById('reading');
  const bar = document.getElementById('keybar');
  const style = getComputedStyle(bar);
  return {
    view: document.documentElement.dataset.view,
    lines: [...reading.querySelectorAll('p')].map((p) => ({ text: p.textContent, kind: p.className, size: parseFloat(getComputedStyle(p).fontSize) })),
    readingBox: box(reading),
    readingShown: getComputedStyle(reading).display !== 'none',
    screenShown: getComputedStyle(document.getElementById('frame')).display !== 'none',
    screenBox: box(document.getElementById('screen')),
    font: parseFloat(getComputedStyle(document.getElementById('frame')).fontSize),
    barShown: style.display !== 'none',
    barSide: style.position === 'fixed',
    barBox: box(bar),
    keys: [...bar.querySelectorAll('button')].map((b) => ({ key: b.dataset.key, text: b.textContent, box: box(b) })),
    toggle: document.getElementById('view').hidden ? null : document.getElementById('view').textContent,
    tapToType: document.getElementById('tap-to-type').hidden ? null : document.getElementById('tap-to-type').textContent,
    view2: { width: window.visualViewport.width, height: window.visualViewport.height },
  };
});

// The reading view holds the screen's words and ends with what is awaited.
function checkReading(name, s, words, awaited) {
  check(s.view === 'reading' && s.readingShown && !s.screenShown, `${name}: the reading view is not the one shown (${s.view})`);
  const text = s.lines.map((l) => l.text).join('\n');
  for (const w of words) check(text.includes(w), `${name}: the reading view does not say "${w}":\n${text}`);
  const last = s.lines[s.lines.length - 1];
  check(last && last.kind === 'awaits' && last.text === awaited, `${name}: the reading view ends with "${last && last.text}", not "${awaited}"`);
  check(s.lines.every((l) => l.size >= SMALLEST_TYPE), `${name}: the reading view's type is ${Math.min(...s.lines.map((l) => l.size))} px`);
  check(s.readingBox.bottom <= s.barBox.y + 0.5, `${name}: the reading view (to ${s.readingBox.bottom}) runs under the key bar (from ${s.barBox.y})`);
}

// Taps to the main menu of a new game; a line typed as the phone's
// keyboard sends it.
async function tapToMenu(page, into = '#game') {
  let n = await nextWait(page, 0);
  const tap = async (key) => { await page.tap(`#keybar button[data-key="${key}"]`); n = await nextWait(page, n); };
  const line = async (text) => { await page.tap(into); await page.keyboard.insertText(text); n = await nextWait(page, n); };
  await tap('Enter');
  await tap('n');
  await line('pt');
  await tap('Enter');
  await tap('1');
  await line('Ana');
  await tap('Enter');
  await tap('Enter');
  return { n, tap, line };
}

await run('upright, a phone reads the game in the reading view, a tap from the 80 x 25 screen', async ({ browser, url }) => {
  const figures = [];
  for (const [width, height] of UPRIGHT) {
    const at = `${width} x ${height}`;
    const context = await browser.newContext({ ...PHONE, viewport: { width, height } });
    try {
      const page = await openPage(context, url + '?seed=1&nowait=1');
      await nextWait(page, 0);
      let s = await shown(page);
      checkReading(`${at}, title`, s, ['Bolanova'], 'ENTER para continuar');
      check(s.toggle === 'Ecrã 80 x 25', `${at}: the switch to the screen says "${s.toggle}"`);
      const play = await tapToMenu(page);
      s = await shown(page);
      checkReading(`${at}, main menu`, s, ['MENU PRINCIPAL', 'Ana, Recreio Cabana', '4, Classificação', 'Escolha:'],
        '1, 2, 3, 4, 5, 6, 7, 8, 9, p, a, g, c, s ou *');
      // In the game's order.
      const order = ['MENU PRINCIPAL', '1, Ver plantel', '4, Classificação', '*, Sair', 'Escolha:'].map((w) => s.lines.findIndex((l) => l.text === w));
      check(order.every((i, k) => i >= 0 && (k === 0 || i > order[k - 1])), `${at}: the menu's lines out of order: ${order}`);
      figures.push(`${at} ${s.lines[0].size} px`);
      await shot(page, `reading-menu-${width}x${height}`);
      // One tap: the exact 80 x 25 screen; and back; remembered.
      await page.tap('#view');
      s = await shown(page);
      check(s.view === 'screen' && s.screenShown && !s.readingShown && s.toggle === 'Leitura',
        `${at}: after the tap the 80 x 25 screen is not shown: ${JSON.stringify({ view: s.view, toggle: s.toggle })}`);
      check(s.screenBox.width > 0.9 * width, `${at}: the 80 x 25 screen is ${s.screenBox.width} px wide`);
      const screen = await readScreen(page);
      check(screen.text[0].startsWith('MENU PRINCIPAL') && screen.text.some((r) => r.startsWith('4 - Classificação')),
        `${at}: the 80 x 25 screen:\n${screen.text.join('\n')}`);
      await shot(page, `screen-menu-${width}x${height}`);
      await page.reload();
      await nextWait(page, 0);
      s = await shown(page);
      check(s.view === 'screen' && s.toggle === 'Leitura', `${at}: the 80 x 25 screen was not remembered`);
      await page.tap('#view');
      await page.reload();
      await nextWait(page, 0);
      check((await shown(page)).view === 'reading', `${at}: the reading view was not remembered`);
      void play;
      check(page.bolanovaErrors.length === 0, `errors in the page's console: ${page.bolanovaErrors.join('; ')}`);
    } finally {
      await context.close();
    }
  }
  console.log(`  the reading view's type: ${figures.join(', ')}`);
});

await run('the reading view follows a watched match minute by minute, and the 80 x 25 screen stays the wide screens\' default',
  async ({ browser, url }) => {
    const context = await browser.newContext({ ...PHONE, viewport: { width: 390, height: 844 } });
    await context.addInitScript(() => {
      window.readingLines = [];
      document.addEventListener('DOMContentLoaded', () => {
        new MutationObserver((changes) => {
          for (const c of changes) for (const node of c.addedNodes) window.readingLines.push(node.textContent);
        }).observe(document.getElementById('reading'), { childList: true, subtree: true });
      });
    });
    try {
      const page = await openPage(context, url + '?seed=1&nowait=1');
      const play = await tapToMenu(page);
      await play.tap('6');
      await play.tap('Enter'); // the tactics first
      await play.tap('2');
      await play.tap('Enter'); // the fixtures
      check((await shown(page)).lines.some((l) => l.text.startsWith('Quer ver este jogo')), 'the watch question is not in the reading view');
      await page.evaluate(() => { window.readingLines = []; });
      await play.tap('s');
      const s = await shown(page);
      checkReading('the watched match\'s end', s, ['90 minutos', 'Fim do Jogo'], 'ENTER para continuar');
      const minutes = new Set((await page.evaluate(() => window.readingLines)).map((t) => /^(\d+) minutos?\b/.exec(t)).filter(Boolean).map((m) => m[1]));
      check(minutes.size >= 10, `the reading view showed the match at only ${minutes.size} minutes: ${[...minutes]}`);
      await shot(page, 'reading-match-end-390x844');
      check(page.bolanovaErrors.length === 0, `errors in the page's console: ${page.bolanovaErrors.join('; ')}`);
    } finally {
      await context.close();
    }
    for (const [options, name] of [[{ ...PHONE, viewport: { width: 844, height: 390 } }, 'a turned phone'],
      [{ viewport: { width: 1280, height: 800 } }, 'a desktop'], [{ ...PHONE, viewport: { width: 768, height: 1024 } }, 'a tablet']]) {
      const other = await browser.newContext(options);
      try {
        const page = await openPage(other, url + '?seed=1&nowait=1');
        await nextWait(page, 0);
        const s = await shown(page);
        check(s.view === 'screen' && s.screenShown && !s.readingShown && s.toggle === null,
          `${name}: ${JSON.stringify({ view: s.view, toggle: s.toggle })}`);
      } finally {
        await other.close();
      }
    }
  });

await run('turned, the keys stand at the side, as large as they need, and go when nothing is awaited', async ({ browser, url }) => {
  const figures = [];
  for (const [width, height, smallest] of [[568, 320, 8.5], [740, 360, 10], [844, 390, 10], [915, 412, 10]]) {
    const at = `${width} x ${height}`;
    const context = await browser.newContext({ ...PHONE, viewport: { width, height } });
    try {
      const page = await openPage(context, url + '?seed=1&nowait=1');
      const play = await tapToMenu(page);
      const s = await shown(page);
      check(s.barSide && s.barBox.height === height && s.screenBox.right <= s.barBox.x + 0.5,
        `${at}: the bar is not at the screen's side: ${JSON.stringify({ bar: s.barBox, screen: s.screenBox })}`);
      check(s.font >= smallest, `${at}: the main menu's characters are ${s.font.toFixed(2)} px, under ${smallest}`);
      check(s.keys.length === 15 && s.keys.every((k) => k.box.width >= SMALLEST_KEY && k.box.height >= SMALLEST_KEY &&
        k.box.y >= 0 && k.box.bottom <= height + 0.5), `${at}: the side's keys: ${JSON.stringify(s.keys.map((k) => k.box))}`);
      // Only as wide as its keys need: three columns of them at most.
      check(s.barBox.width <= 3 * (SMALLEST_KEY + 4) + 4, `${at}: the bar at the side is ${s.barBox.width} px wide`);
      figures.push(`${at} ${s.font.toFixed(2)} px`);
      await shot(page, `turned-menu-${width}x${height}`);
      // The game's end: nothing awaited, no bar, and the farewell larger.
      await play.tap('*');
      await page.tap('#keybar button[data-key="n"]');
      await page.locator('#again').waitFor({ state: 'visible' });
      await page.waitForFunction(() => getComputedStyle(document.getElementById('keybar')).display === 'none', null, { timeout: TIMEOUT });
      await page.evaluate(() => new Promise((r) => requestAnimationFrame(() => requestAnimationFrame(r))));
      const end = await shown(page);
      // "Jogar outra vez" where the keys were, beside the farewell, which
      // is as large as the main menu was, or larger.
      const again = await page.evaluate(() => document.getElementById('again').getBoundingClientRect().toJSON());
      check(end.font >= s.font - 0.01 && again.left >= end.screenBox.right && again.bottom <= height && again.height >= SMALLEST_KEY,
        `${at}: with no bar the farewell is ${end.font.toFixed(2)} px (the menu ${s.font.toFixed(2)} px), "Jogar outra vez" at ${JSON.stringify(again)}`);
      await shot(page, `turned-farewell-${width}x${height}`);
    } finally {
      await context.close();
    }
  }
  console.log(`  turned, the main menu's characters: ${figures.join(', ')}`);
});

await run('the keys say what they do, in their screen\'s words', async ({ browser, url }) => {
  const context = await browser.newContext({ ...PHONE, viewport: { width: 390, height: 844 } });
  try {
    const page = await openPage(context, url + '?seed=1&nowait=1');
    const n = await nextWait(page, 0);
    await page.tap('#keybar button[data-key="Enter"]');
    await nextWait(page, n);
    let s = await shown(page);
    check(JSON.stringify(s.keys.map((k) => k.text)) === '["s Sim","n Não"]', `the load question's keys: ${s.keys.map((k) => k.text)}`);
    await page.reload();
    const play = await tapToMenu(page);
    s = await shown(page);
    const says = Object.fromEntries(s.keys.map((k) => [k.key, k.text]));
    for (const [key, words] of [['1', '1 Ver plantel'], ['4', '4 Classificação'], ['6', '6 1ª Jornada'], ['P', 'P Ver Próxima Jornada'],
      ['S', 'S Ligar Som'], ['*', '* Sair']])
      check(says[key] === words, `the main menu's "${key}" says "${says[key]}", not "${words}"`);
    check(s.keys.every((k) => k.box.width >= SMALLEST_KEY && k.box.height >= SMALLEST_KEY), 'a key with its words is smaller than a thumb');
    // The words are the screen's: the sound's key says what the menu says now.
    await play.tap('S');
    s = await shown(page);
    check(s.keys.find((k) => k.key === 'S').text === 'S Desligar Som', `with the sound on, "S" says "${s.keys.find((k) => k.key === 'S').text}"`);
    await play.tap('2');
    s = await shown(page);
    check(s.keys.find((k) => k.key === '1').text === '1 4-3-3', `the tactics' "1" says "${s.keys.find((k) => k.key === '1').text}"`);
    await shot(page, 'keys-tactics-390x844');
  } finally {
    await context.close();
  }
});

// The phone's input method, as Chromium's DevTools protocol drives it.
async function compose(page, text) {
  const cdp = await page.context().newCDPSession(page);
  await cdp.send('Input.imeSetComposition', { text, selectionStart: text.length, selectionEnd: text.length });
  return cdp;
}

await run('a word being composed shows at the prompt, and the bar\'s Enter sends it', async ({ browser, url }) => {
  for (const view of ['ecra', 'leitura']) {
    const context = await browser.newContext({ ...PHONE, viewport: { width: 390, height: 844 } });
    try {
      const page = await openPage(context, url + `?seed=1&nowait=1&view=${view}`);
      let n = await nextWait(page, 0);
      await page.tap('#keybar button[data-key="Enter"]');
      n = await nextWait(page, n);
      await page.tap('#keybar button[data-key="n"]');
      n = await nextWait(page, n);
      let s = await shown(page);
      check(s.tapToType === 'Toque no ecrã para escrever.', `${view}: the nationality's prompt does not say to tap: ${s.tapToType}`);
      await page.tap('#game');
      await compose(page, 'pt');
      const at = await page.evaluate(() => {
        const c = document.getElementById('composing');
        const row = [...document.querySelectorAll('#screen > .row')].find((r) => r.textContent.includes('Nacionalidade das equipas'));
        const prompt = document.querySelector('#reading .prompt');
        return { shown: !c.hidden, text: c.textContent, top: c.getBoundingClientRect().top, rowTop: row.getBoundingClientRect().top,
          left: c.getBoundingClientRect().left, rowEnd: row.textContent.trimEnd().length,
          prompt: prompt && prompt.textContent, row: row.textContent.trimEnd() };
      });
      if (view === 'ecra') {
        check(at.shown && at.text === 'pt' && Math.abs(at.top - at.rowTop) < 1, `the composed word at the prompt: ${JSON.stringify(at)}`);
        await shot(page, 'composing-screen-390x844');
      } else {
        check(at.prompt && at.prompt.endsWith(' pt') && at.prompt.startsWith('Nacionalidade das equipas'),
          `the reading view's prompt reads "${at.prompt}"`);
        await shot(page, 'composing-reading-390x844');
      }
      // The game's own screen has nothing typed yet.
      check(at.row.endsWith(':'), `the game's prompt row already holds "${at.row}"`);
      await page.tap('#keybar button[data-key="Enter"]');
      n = await nextWait(page, n);
      const text = await screenText(page);
      check(text.includes('Modos de jogo'), `one Enter after the composed "pt" did not take it:\n${text}`);
      await page.tap('#keybar button[data-key="1"]');
      n = await nextWait(page, n);
      // The keyboard that commits its word itself types it once.
      await page.tap('#game');
      const cdp = await compose(page, 'Zé');
      await cdp.send('Input.insertText', { text: 'Zé' });
      n = await nextWait(page, n);
      const row = (await readScreen(page)).text.find((r) => r.includes('Escreva o seu nome'));
      check(/Escreva o seu nome.*\bZé$/.test(row.trimEnd()), `the committed name reads "${row.trimEnd()}"`);
      check(page.bolanovaErrors.length === 0, `errors in the page's console: ${page.bolanovaErrors.join('; ')}`);
    } finally {
      await context.close();
    }
  }
});

await run('while the phone\'s keyboard is open the bar leaves it its keys', async ({ browser, url }) => {
  const context = await browser.newContext({ ...PHONE, viewport: { width: 390, height: 844 } });
  try {
    const page = await openPage(context, url + '?seed=1&nowait=1');
    let n = await nextWait(page, 0);
    await page.tap('#keybar button[data-key="Enter"]');
    n = await nextWait(page, n);
    await page.tap('#keybar button[data-key="n"]');
    await nextWait(page, n);
    await page.tap('#game');
    let s = await shown(page);
    check(JSON.stringify(s.keys.map((k) => k.key)) === '["Backspace","Enter"]', `the keyboard shut: the bar offers ${s.keys.map((k) => k.key)}`);
    // The keyboard opens: it takes the lower 336 px of the window.
    await page.setViewportSize({ width: 390, height: 844 - 336 });
    await page.evaluate(() => new Promise((r) => requestAnimationFrame(() => requestAnimationFrame(r))));
    s = await shown(page);
    check(s.keys.length === 0 && !s.barShown && s.tapToType === null,
      `the keyboard open: the bar offers ${s.keys.map((k) => k.key)}, shown ${s.barShown}, hint ${s.tapToType}`);
    await shot(page, 'keyboard-open-390x508');
    await page.keyboard.insertText('pt');
    await page.keyboard.press('Enter');
    await page.waitForFunction(() => Module.page.awaited.waiting && document.getElementById('screen').textContent.includes('Modos de jogo'),
      null, { timeout: TIMEOUT });
    await page.setViewportSize({ width: 390, height: 844 });
    await page.tap('#keybar button[data-key="1"]');
    await page.waitForFunction(() => Module.page.awaited.waiting && Module.page.awaited.kind === 'line', null, { timeout: TIMEOUT });
    s = await shown(page);
    check(JSON.stringify(s.keys.map((k) => k.key)) === '["Backspace","Enter"]' && s.tapToType !== null,
      `the keyboard shut again: the bar offers ${s.keys.map((k) => k.key)}, hint ${s.tapToType}`);
  } finally {
    await context.close();
  }
});

await run('the game\'s focus shows as a ring that moves nothing', async ({ browser, url }) => {
  const context = await browser.newContext({ viewport: { width: 1280, height: 800 } });
  try {
    const page = await openPage(context, url + '?seed=1&nowait=1');
    await nextWait(page, 0);
    const ring = () => page.evaluate(() => {
      const f = document.getElementById('frame');
      const s = getComputedStyle(f);
      const b = document.getElementById('screen').getBoundingClientRect();
      return { style: s.outlineStyle, width: parseFloat(s.outlineWidth), box: [b.left, b.top, b.width, b.height], font: s.fontSize,
        focused: document.activeElement.id };
    });
    await page.evaluate(() => document.getElementById('keys').blur());
    const without = await ring();
    await page.locator('#screen').click();
    const withFocus = await ring();
    check(withFocus.focused === 'keys' && withFocus.style === 'solid' && withFocus.width >= 2,
      `the game's focus shows no ring: ${JSON.stringify(withFocus)}`);
    check(without.style === 'none' || without.width === 0, `the ring shows without the focus: ${JSON.stringify(without)}`);
    check(JSON.stringify(without.box) === JSON.stringify(withFocus.box) && without.font === withFocus.font,
      `the ring moved the screen: ${JSON.stringify(without)} ${JSON.stringify(withFocus)}`);
  } finally {
    await context.close();
  }
});
