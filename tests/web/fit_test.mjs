// The whole 80 x 25 screen in view on phones (upright and turned), a
// tablet and desktops: its box inside the visual viewport, no column cut,
// no sideways scroll, the characters the largest that fit (in the room a
// key bar at the side leaves), and, on an upright phone whose characters
// come out narrower than 9 px, a line under the screen that suggests
// turning it exactly where turning gives a tenth more. Sizes change in one
// page (as a phone turns) and the font follows, never creeping smaller. A
// phone's keyboard that opens while a line is typed leaves the prompt in
// view. (The phones show the 80 x 25 screen here, not the reading view.)
import { run, openPage, check } from './lib.mjs';
import { Pair, toNamePrompt } from './pair.mjs';

const PHONES = [[320, 568], [360, 740], [390, 844], [412, 915]];
const TOUCH = [...PHONES, ...PHONES.map(([w, h]) => [h, w]), [768, 1024]];
const DESKTOP = [[1280, 800], [1920, 1080]];

// Two frames: the resize has been seen and the page laid out again.
const frames = (page) => page.evaluate(() => new Promise((r) => requestAnimationFrame(() => requestAnimationFrame(r))));

async function measure(page) {
  return page.evaluate(() => {
    const v = window.visualViewport;
    const screen = document.getElementById('screen');
    const box = screen.getBoundingClientRect();
    const game = document.getElementById('game');
    let below = 0;
    for (const child of game.children) {
      if (child.id === 'frame' || child.hidden || getComputedStyle(child).position === 'absolute') continue;
      below += child.getBoundingClientRect().height;
    }
    return {
      box: { left: box.left, top: box.top, right: box.right, bottom: box.bottom, width: box.width, height: box.height },
      view: { left: v.offsetLeft, top: v.offsetTop, width: v.width, height: v.height },
      below,
      // Every row's full width is drawn: nothing of the screen is clipped.
      clipped: screen.scrollWidth > screen.clientWidth + 1 || screen.scrollHeight > screen.clientHeight + 1,
      sideways: document.documentElement.scrollWidth > document.documentElement.clientWidth,
      turn: !document.getElementById('turn').hidden,
      // A bar of keys at the screen's side.
      aside: getComputedStyle(document.getElementById('keybar')).position === 'fixed' &&
        getComputedStyle(document.getElementById('keybar')).display !== 'none' ? document.getElementById('keybar').getBoundingClientRect().width : 0,
      turnBox: document.getElementById('turn').getBoundingClientRect().bottom,
    };
  });
}

function checkFit(name, m, figures) {
  const { box, view } = m;
  const inside = box.left >= view.left - 0.5 && box.top >= view.top - 0.5 &&
    box.right <= view.left + view.width + 0.5 && box.bottom <= view.top + view.height + 0.5;
  check(inside, `${name}: the screen ${JSON.stringify(box)} is not inside the visual viewport ${JSON.stringify(view)}`);
  check(!m.clipped, `${name}: the screen is clipped`);
  check(!m.sideways, `${name}: the page scrolls sideways`);
  // The largest that fits: the screen fills the width or the height left.
  check(!m.aside || box.right <= view.left + view.width - m.aside + 0.5, `${name}: the screen lies under the keys at its side`);
  check(box.width >= 0.95 * (view.width - m.aside) || box.height >= 0.95 * (view.height - m.below),
    `${name}: the screen ${box.width} x ${box.height} does not fill ${view.width} x ${view.height}`);
  const cell = box.width / 80;
  const upright = view.height > view.width;
  if (!upright || cell >= 9) check(!m.turn, `${name}: characters ${cell.toFixed(2)} px wide, and the hint to turn is shown`);
  if (m.turn) check(m.turnBox <= view.top + view.height, `${name}: the hint to turn is below the visual viewport`);
  figures.push(`${name} ${cell.toFixed(2)} px`);
  return cell;
}

// The hint to turn, at each upright size, against what turning really
// gave: shown where the characters turned are a tenth wider or more.
function checkTurnHints(cells, hints) {
  for (const [size, hinted] of hints) {
    const [width, height] = size.split('x').map(Number);
    const turned = cells.get(`${height}x${width}`);
    if (turned === undefined) continue;
    const gain = turned / cells.get(size);
    check(hinted === (cells.get(size) < 9 && gain >= 1.1),
      `at ${width} x ${height} turning gives ${Math.round((gain - 1) * 100)} % more, and the hint to turn is ${hinted ? 'shown' : 'hidden'}`);
  }
}

await run('the whole screen fits every window, in the largest characters', async ({ browser, url }) => {
  const figures = [];
  const touch = await browser.newContext({ viewport: { width: 390, height: 844 }, isMobile: true, hasTouch: true, deviceScaleFactor: 2 });
  try {
    const page = await openPage(touch, url + '?seed=1&nowait=1&view=ecra');
    const alone = new Pair(null, page);
    await alone.expect('Bolanova', 'title');
    const first = checkFit('390 x 844 (loaded)', await measure(page), []);
    const cells = new Map();
    const hints = new Map();
    for (const [width, height] of TOUCH) {
      await page.setViewportSize({ width, height });
      await frames(page);
      const m = await measure(page);
      cells.set(`${width}x${height}`, checkFit(`${width} x ${height}`, m, figures));
      hints.set(`${width}x${height}`, m.turn);
    }
    checkTurnHints(cells, hints);
    check([...hints.values()].some((h) => h), 'the hint to turn is shown nowhere');
    // Back where it began: the same characters, not narrower ones.
    await page.setViewportSize({ width: 390, height: 844 });
    await frames(page);
    const again = checkFit('390 x 844 (again)', await measure(page), []);
    check(Math.abs(again - first) < 0.01, `at 390 x 844 the characters went from ${first} to ${again} px`);

    // A line typed, and the phone's keyboard takes the lower part of the
    // window, upright and turned: the whole screen, and its prompt, above it.
    await toNamePrompt(alone, '1');
    await alone.type('Ana');
    for (const [width, height, keyboard] of [[390, 844, 336], [844, 390, 200]]) {
      await page.setViewportSize({ width, height });
      await frames(page);
      await page.setViewportSize({ width, height: height - keyboard });
      await frames(page);
      const m = await measure(page);
      checkFit(`${width} x ${height}, keyboard open`, m, []);
      const prompt = await page.evaluate(() => {
        const row = [...document.querySelectorAll('#screen > .row')].find((r) => r.textContent.includes('Escreva o seu nome'));
        const b = row.getBoundingClientRect();
        return { top: b.top, bottom: b.bottom, typed: row.textContent.includes('Ana') };
      });
      check(prompt.typed && prompt.top >= m.view.top - 0.5 && prompt.bottom <= m.view.top + m.view.height + 0.5,
        `${width} x ${height} with the keyboard open: the prompt row ${JSON.stringify(prompt)} is out of view`);
    }
    check(page.bolanovaErrors.length === 0, `errors in the page's console: ${page.bolanovaErrors.join('; ')}`);
  } finally {
    await touch.close();
  }
  for (const [width, height] of DESKTOP) {
    const context = await browser.newContext({ viewport: { width, height } });
    try {
      const page = await openPage(context, url + '?seed=1&nowait=1');
      await new Pair(null, page).expect('Bolanova', 'title');
      checkFit(`${width} x ${height}`, await measure(page), figures);
    } finally {
      await context.close();
    }
  }
  console.log(`  character widths: ${figures.join(', ')}`);
});
