// Nothing lost, and a way on: leaving asks first while the game holds what
// its last save does not (a new game; since the save, a formation, a code
// of the cheat screen, a matchday) and not otherwise (the table, the
// sound, the saved formation chosen again);
// the game's end puts "Jogar outra vez" in view with the focus, and Enter
// or a tap plays again; a drag selects the screen's text and Ctrl+C copies
// it, while a plain click gives the keys back; Tab reaches the page's
// controls with a visible focus, and game keys typed there (Enter on the
// file chooser among them) still reach the game; "Cores vivas" lifts every
// colour to 4.5:1 on black and is remembered, the classic palette the
// default.
import { run, openPage, check, readScreen } from './lib.mjs';
import { Pair, newGame } from './pair.mjs';
import { save, playMatchday } from './play.mjs';

// Whether leaving the page now would be asked about: the page's own
// beforeunload handler, given the event a closing tab sends.
const asks = (page) => page.evaluate(() => {
  const event = new Event('beforeunload', { cancelable: true });
  window.dispatchEvent(event);
  return event.defaultPrevented;
});

async function tactics(pair, formation) {
  await pair.press('2');
  await pair.expect('Tácticas de jogo', 'the tactics');
  await pair.press(formation);
  await pair.expect('MENU PRINCIPAL', `the main menu after formation ${formation}`);
}

await run('leaving asks first only while progress is not saved', async ({ browser, url }) => {
  const context = await browser.newContext();
  try {
    const page = await openPage(context, url + '?seed=1&nowait=1');
    const alone = new Pair(null, page);
    await alone.expect('Bolanova', 'title');
    check(!(await asks(page)), 'the title asks before leaving');
    await newGame(alone, '1', 'Ana');
    check(await asks(page), 'a new game does not ask before leaving');
    await save(alone, 'guardado');
    check(!(await asks(page)), 'a saved game asks before leaving');
    // Screens that change nothing a save would keep.
    await alone.press('4');
    await alone.expect('ENTER -> continuar', 'the table');
    await alone.press('Enter');
    await alone.press('s');
    await alone.expect('S - Desligar Som', 'the sound turned on');
    check(!(await asks(page)), 'the table and the sound, after a save, ask before leaving');
    // A formation, and the same one again after the save.
    await tactics(alone, '2');
    check(await asks(page), 'a formation chosen since the save does not ask before leaving');
    await save(alone, 'guardado');
    await tactics(alone, '2');
    check(!(await asks(page)), 'the formation saved, chosen again, asks before leaving');
    await tactics(alone, '3');
    check(await asks(page), 'another formation since the save does not ask before leaving');
    // The cheat screen's win for the club.
    await save(alone, 'guardado');
    await alone.press('Control+r');
    await alone.expect('Código:', 'the cheat screen');
    await alone.type('goldfish');
    await alone.press('Enter');
    await alone.expect('MENU PRINCIPAL', 'the main menu after a code');
    check(await asks(page), "the cheat screen's win since the save does not ask before leaving");
    await save(alone, 'guardado');
    await playMatchday(alone);
    check(await asks(page), 'a matchday played since the save does not ask before leaving');
    // The browser's own question, for real: staying keeps the game.
    const dialog = page.waitForEvent('dialog');
    await page.close({ runBeforeUnload: true });
    const shown = await dialog;
    check(shown.type() === 'beforeunload', `the page asked with a ${shown.type()} dialog`);
    await shown.dismiss();
    check(!page.isClosed(), 'the page closed although the player stayed');
    // Loading the save: nothing to lose again.
    await alone.press('c');
    await alone.expect('Quer carregar um jogo gravado (s/n)');
    await alone.press('s');
    await alone.expect('Nome do jogo gravado:');
    await alone.type('guardado');
    await alone.press('Enter');
    await alone.expect('MENU PRINCIPAL', 'the save loaded');
    check(!(await asks(page)), 'a game just loaded asks before leaving');
    check(page.bolanovaErrors.length === 0, `errors in the page's console: ${page.bolanovaErrors.join('; ')}`);
  } finally {
    await context.close();
  }
});

async function quit(pair) {
  await pair.press('*');
  await pair.expect('Quer gravar o jogo (s/n)', 'save question on quitting');
  await pair.press('n');
}

await run('at the end "Jogar outra vez" is in view, has the focus, and plays again', async ({ browser, url }) => {
  for (const [kind, options] of [['Enter', { viewport: { width: 1280, height: 800 } }],
    ['tap', { viewport: { width: 390, height: 844 }, isMobile: true, hasTouch: true }]]) {
    const context = await browser.newContext(options);
    try {
      const page = await openPage(context, url + '?seed=1&nowait=1');
      const alone = new Pair(null, page);
      await newGame(alone, '1', 'Ana');
      await quit(alone);
      await page.locator('#again').waitFor({ state: 'visible' });
      const where = await page.evaluate(() => {
        const b = document.getElementById('again').getBoundingClientRect();
        const v = window.visualViewport;
        return { inside: b.top >= v.offsetTop && b.bottom <= v.offsetTop + v.height && b.left >= 0 && b.right <= v.width,
          focused: document.activeElement === document.getElementById('again'), box: [b.left, b.top, b.right, b.bottom] };
      });
      check(where.inside, `${kind}: "Jogar outra vez" at ${where.box} is out of view`);
      check(where.focused, `${kind}: "Jogar outra vez" does not have the focus`);
      check(!(await asks(page)), `${kind}: the ended game asks before leaving`);
      await Promise.all([page.waitForEvent('load'), kind === 'tap' ? page.tap('#again') : page.keyboard.press('Enter')]);
      await alone.expect('Bolanova', `the title again after ${kind}`);
      check(await page.locator('#again').isHidden(), `${kind}: "Jogar outra vez" stays on the new game`);
    } finally {
      await context.close();
    }
  }
});

await run('a drag selects and copies the screen, a click gives the keys, and page controls never keep them', async ({ browser, url }) => {
  const context = await browser.newContext({ viewport: { width: 1280, height: 800 } });
  await context.grantPermissions(['clipboard-read', 'clipboard-write']);
  try {
    const page = await openPage(context, url + '?seed=1&nowait=1');
    const alone = new Pair(null, page);
    const title = await alone.expect('Bolanova', 'title');
    // From the first cell to the end of the screen's last row.
    const box = await page.locator('#screen').boundingBox();
    await page.mouse.move(box.x + 2, box.y + 2);
    await page.mouse.down();
    await page.mouse.move(box.x + box.width / 2, box.y + box.height / 2, { steps: 5 });
    await page.mouse.move(box.x + box.width - 2, box.y + box.height - 2, { steps: 5 });
    await page.mouse.up();
    const selected = await page.evaluate(() => window.getSelection().toString());
    check(selected.includes('Bolanova'), `the drag selected "${selected.slice(0, 80)}"`);
    await page.keyboard.press('Control+c');
    const copied = await page.evaluate(() => navigator.clipboard.readText());
    check(copied === selected, `Ctrl+C copied "${copied.slice(0, 80)}", not the selection`);
    check((await readScreen(page)).text.join('\n') === title.text.join('\n'), 'the drag or Ctrl+C gave the game a key');
    // A plain click: the keys are the game's.
    await page.mouse.click(box.x + box.width / 2, box.y + box.height / 3);
    check(await page.evaluate(() => document.activeElement.id === 'keys' && window.getSelection().toString() === ''),
      'a click on the screen does not give the game the keys');
    await alone.press('Enter');
    await alone.expect('Quer carregar um jogo gravado (s/n)', 'a key after the click');

    // Tab moves to the page's controls, each with a visible focus.
    const reached = [];
    for (let i = 0; i < 12 && !reached.includes('upload'); i++) {
      await page.keyboard.press('Tab');
      const focus = await page.evaluate(() => {
        const e = document.activeElement;
        const s = getComputedStyle(e);
        return { id: e.id || e.tagName, outline: s.outlineStyle, width: parseFloat(s.outlineWidth) };
      });
      check(focus.outline !== 'none' && focus.width >= 2, `the focus on ${focus.id} does not show (${focus.outline} ${focus.width}px)`);
      reached.push(focus.id);
    }
    check(reached.includes('vivid') && reached.includes('upload'), `Tab reached only ${reached}`);
    // Enter on the file chooser is the game's, and so are the keys after it.
    let chooser = false;
    page.on('filechooser', () => { chooser = true; });
    await alone.press('Enter');
    check(!chooser, 'Enter on the file chooser opened it');
    check(await page.evaluate(() => document.activeElement.id === 'keys'), 'the keys stayed in the file chooser');
    await alone.press('n');
    await alone.expect('Nacionalidade das equipas', 'the game after a key typed in the file chooser');
    // Escape on a control gives the keys back without reaching the game.
    await page.focus('#vivid');
    await page.keyboard.press('Escape');
    check(await page.evaluate(() => document.activeElement.id === 'keys'), 'Escape on a control leaves the keys there');
    await alone.type('pt');
    await alone.press('Enter');
    await alone.expect('Modos de jogo', 'the game after Escape');
    check(!chooser, 'the file chooser opened');
    check(page.bolanovaErrors.length === 0, `errors in the page's console: ${page.bolanovaErrors.join('; ')}`);
  } finally {
    await context.close();
  }
});

// The contrast of a CSS colour on black (WCAG 2).
function contrast(rgb) {
  const [r, g, b] = rgb.match(/\d+(\.\d+)?/g).slice(0, 3).map(Number).map((c) => {
    const s = c / 255;
    return s <= 0.03928 ? s / 12.92 : ((s + 0.055) / 1.055) ** 2.4;
  });
  return (0.2126 * r + 0.7152 * g + 0.0722 * b + 0.05) / 0.05;
}

const palette = (page) => page.evaluate(() => Array.from({ length: 16 }, (_, n) => {
  const span = document.createElement('span');
  span.className = `c${n}`;
  document.getElementById('screen').appendChild(span);
  const colour = getComputedStyle(span).color;
  span.remove();
  return colour;
}));

await run('"Cores vivas" lifts every colour to 4.5:1 on black, and is remembered', async ({ browser, url }) => {
  const context = await browser.newContext();
  try {
    const page = await openPage(context, url + '?seed=1&nowait=1');
    await new Pair(null, page).expect('Bolanova', 'title');
    const classic = await palette(page);
    check(classic[4] === 'rgb(170, 0, 0)' && classic[1] === 'rgb(0, 0, 170)' && classic[8] === 'rgb(85, 85, 85)',
      `the classic palette is not the default: ${classic}`);
    await page.check('#vivid');
    const vivid = await palette(page);
    const low = vivid.map((c, n) => [n, c, contrast(c)]).filter(([, , ratio]) => ratio < 4.5);
    check(low.length === 0, `colours under 4.5:1 with "Cores vivas": ${JSON.stringify(low)}`);
    check(new Set(vivid).size === 16, `"Cores vivas" makes two colours alike: ${vivid}`);
    await page.reload();
    await new Pair(null, page).expect('Bolanova', 'title after a reload');
    check(await page.isChecked('#vivid') && JSON.stringify(await palette(page)) === JSON.stringify(vivid), '"Cores vivas" was not remembered');
    await page.uncheck('#vivid');
    await page.reload();
    check(JSON.stringify(await palette(page)) === JSON.stringify(classic), 'the classic palette was not remembered');
  } finally {
    await context.close();
  }
  const asked = await browser.newContext();
  try {
    const page = await openPage(asked, url + '?seed=1&nowait=1&contrast=high');
    await new Pair(null, page).expect('Bolanova', 'title');
    check(await page.isChecked('#vivid'), '?contrast=high does not turn on "Cores vivas"');
    check((await palette(page)).every((c) => contrast(c) >= 4.5), '?contrast=high leaves a colour under 4.5:1');
    await page.goto(url + '?seed=1&nowait=1');
    check(await page.isChecked('#vivid'), '?contrast=high was not remembered');
  } finally {
    await asked.close();
  }
});
