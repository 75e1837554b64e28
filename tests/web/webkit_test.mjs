// The page in WebKitGTK (Debian's WebKitWebDriver and MiniBrowser, the
// engine family of Safari), which draws every character a whole number of
// pixels wide: at every window width from 320 to 1920 px (a step of 8), and
// on phones upright and turned, the whole 80 x 25 screen lies inside the
// window, no row wider than the screen, no sideways scroll, and its
// characters the widest that fit. Then the title, a new game and a save,
// which the page lists, which a reload still lists, and which loads.
// BOLANOVA_WEBKIT_SCREENSHOT=FILE.png keeps a picture of the main menu at
// 1024 x 768.
import { writeFileSync } from 'node:fs';
import { serveSite, check, TIMEOUT, sleep } from './lib.mjs';
import { Pair, newGame } from './pair.mjs';
import { save } from './play.mjs';
import { WebKit, missing } from './webdriver.mjs';

const SWEEP = Array.from({ length: 201 }, (_, i) => 320 + 8 * i).map((w) => [w, Math.round(w * 0.625)]);
const PHONES = [[320, 568], [360, 740], [390, 844], [412, 915]];
const TABLE = [...PHONES, ...PHONES.map(([w, h]) => [h, w]), [520, 700], [760, 1000], [768, 1024], [1024, 768],
  [1280, 800], [1920, 1080]];
const MARGIN = 0.98; // of the window, that the fit leaves free

async function measure(web) {
  return web.evaluate(() => {
    const screen = document.getElementById('screen').getBoundingClientRect();
    const rows = [...document.querySelectorAll('#screen > .row')].map((r) => r.getBoundingClientRect().width);
    let below = 0;
    for (const child of document.getElementById('game').children) {
      if (child.id === 'frame' || child.hidden || getComputedStyle(child).position === 'absolute') continue;
      below += child.getBoundingClientRect().height;
    }
    return {
      width: innerWidth, height: innerHeight, below,
      box: { left: screen.left, top: screen.top, right: screen.right, bottom: screen.bottom },
      widest: Math.max(...rows),
      sideways: document.documentElement.scrollWidth > document.documentElement.clientWidth,
    };
  });
}

// What is wrong with the fit at one size, or null.
function misfit(m) {
  const { box } = m;
  const at = `${m.width} x ${m.height}`;
  if (box.left < 0 || box.top < 0 || box.right > m.width || box.bottom > m.height)
    return `${at}: the screen ${JSON.stringify(box)} leaves the window`;
  if (m.widest > box.right - box.left + 0.5) return `${at}: a row ${m.widest} px wide is cut by the screen ${box.right - box.left} px wide`;
  if (m.sideways) return `${at}: the page scrolls sideways`;
  // The widest characters: one pixel more each would not fit the width,
  // or the rows already fill the height.
  const cell = m.widest / 80;
  const high = box.bottom - box.top;
  if (80 * (cell + 1) <= MARGIN * m.width && high < 0.95 * MARGIN * (m.height - m.below))
    return `${at}: characters ${cell} px wide where ${cell + 1} fit, the screen ${high} px high`;
  return null;
}

const name = 'WebKitGTK fits the whole screen at every width, and plays a new game and a save';
if (missing().length > 0) {
  console.error(`FAIL - ${name}: ${missing().join(', ')} missing (scripts/install-deps --tests installs them)`);
  process.exitCode = 1;
} else {
  const site = await serveSite();
  let web = null;
  try {
    web = await WebKit.start();
    await web.goto(site.url + '?seed=1&nowait=1');
    const alone = new Pair(null, web);
    await alone.expect('ENTER -> continuar', 'title');
    const wrong = [];
    const cells = [];
    for (const [i, [width, height]] of [...SWEEP, ...TABLE].entries()) {
      const inner = await web.resize(width, height);
      check(inner[0] === width && inner[1] === height, `the window could not be made ${width} x ${height}: it is ${inner}`);
      const m = await measure(web);
      const fault = misfit(m);
      if (fault) wrong.push(fault);
      if (i >= SWEEP.length) cells.push(`${width} x ${height} ${m.widest / 80} px`);
    }
    check(wrong.length === 0, `at ${wrong.length} sizes the screen does not fit:\n  ${wrong.join('\n  ')}`);
    console.log(`  WebKitGTK ${web.version}, character widths: ${cells.join(', ')}`);

    await web.resize(1024, 768);
    await newGame(alone, '1', 'Ana');
    if (process.env.BOLANOVA_WEBKIT_SCREENSHOT) writeFileSync(process.env.BOLANOVA_WEBKIT_SCREENSHOT, await web.screenshot());
    await save(alone, 'safari');
    const listed = async () => web.evaluate(() => [...document.querySelectorAll('#saves a')].map((a) => a.textContent));
    check((await listed()).includes('safari.sav'), `the page lists ${await listed()}, not safari.sav`);

    // Reloaded, the storage still has it: listed, and it loads.
    await web.goto(site.url + '?seed=2&nowait=1');
    await alone.expect('ENTER -> continuar', 'title after a reload');
    const deadline = Date.now() + TIMEOUT;
    while (!(await listed()).includes('safari.sav')) {
      check(Date.now() < deadline, `after a reload the page lists ${await listed()}, not safari.sav`);
      await sleep(100);
    }
    await alone.press('Enter');
    await alone.expect('Quer carregar um jogo gravado (s/n)', 'load question');
    await alone.press('s');
    await alone.expect('Nome do jogo gravado:', 'load prompt');
    await alone.type('safari');
    await alone.press('Enter');
    const menu = await alone.expect('MENU PRINCIPAL', 'main menu of the loaded game');
    check(menu.text[2].startsWith('Ana - '), `the loaded game's menu heads "${menu.text[2]}", not Ana's`);
    const told = await web.evaluate(() => document.getElementById('status').textContent);
    check(told === '', `the page tells: ${told}`);
    console.log(`ok - ${name}`);
  } catch (e) {
    console.error(`FAIL - ${name}: ${e.stack || e}`);
    if (web?.log) console.error(web.log);
    process.exitCode = 1;
  } finally {
    if (web) await web.close();
    await site.close();
  }
}
