// The browser's own shortcuts stay the browser's: on the main menu, Alt
// with a key the menu takes (Alt+S, Alt+C, Alt+1), Alt+Left (back),
// Ctrl+Shift+R (hard reload), Ctrl+Shift+I and Cmd+R reach no game key and
// are not prevented, the menu on screen unchanged; Ctrl+R alone is the
// game's (prevented, its hidden screen), the plain keys still play, and a
// character typed with AltGr is the game's.
import { run, openPage, check, readScreen, sleep } from './lib.mjs';
import { Pair, newGame } from './pair.mjs';

// A key press as the browser sends it to the game's focused keys; true
// when the page prevented the browser's own action.
const send = (page, init) => page.evaluate((init) => {
  const event = new KeyboardEvent('keydown', { bubbles: true, cancelable: true, ...init });
  (document.activeElement || document.body).dispatchEvent(event);
  return event.defaultPrevented;
}, init);

const BROWSERS = [
  ['Alt+S', { key: 's', code: 'KeyS', altKey: true }],
  ['Alt+C', { key: 'c', code: 'KeyC', altKey: true }],
  ['Alt+1', { key: '1', code: 'Digit1', altKey: true }],
  ['Alt+Left', { key: 'ArrowLeft', code: 'ArrowLeft', altKey: true }],
  ['Alt+Enter', { key: 'Enter', code: 'Enter', altKey: true }],
  ['Ctrl+Shift+R', { key: 'R', code: 'KeyR', ctrlKey: true, shiftKey: true }],
  ['Ctrl+Shift+I', { key: 'I', code: 'KeyI', ctrlKey: true, shiftKey: true }],
  ['Ctrl+Shift+S', { key: 'S', code: 'KeyS', ctrlKey: true, shiftKey: true }],
  ['Cmd+R', { key: 'r', code: 'KeyR', metaKey: true }],
  ['Cmd+Shift+R', { key: 'R', code: 'KeyR', metaKey: true, shiftKey: true }],
];

await run("the browser's shortcuts reach no game key; Ctrl+R is the game's", async ({ browser, url }) => {
  const context = await browser.newContext();
  try {
    const page = await openPage(context, url + '?seed=1&nowait=1');
    const alone = new Pair(null, page);
    await newGame(alone, '1', 'Ana');
    const menu = (await alone.expect('S - Ligar Som', 'main menu')).text.join('\n');
    for (const [name, init] of BROWSERS) {
      const prevented = await send(page, init);
      check(!prevented, `${name} is kept from the browser`);
      await sleep(150);
      const now = (await readScreen(page)).text.join('\n');
      check(now === menu, `${name} reached the game; the screen is:\n${now}`);
    }
    // The plain key does what Alt with it did not.
    await alone.press('s');
    await alone.expect('S - Desligar Som', 'the sound turned on by S');
    check(await send(page, { key: 'r', code: 'KeyR', ctrlKey: true }), 'Ctrl+R is left to the browser as a reload');
    await alone.expect('Código:', 'the hidden screen of Ctrl+R');
    await alone.type('nada');
    await alone.press('Enter');
    await alone.expect('MENU PRINCIPAL', 'main menu after a word that is no code');
    // AltGr (Ctrl and Alt together on some systems) types its character.
    check(await send(page, { key: '*', code: 'BracketRight', ctrlKey: true, altKey: true }), 'AltGr+* is not typed');
    await alone.expect('Quer gravar o jogo (s/n)', 'the quit question after AltGr+*');
    check(page.bolanovaErrors.length === 0, `errors in the page's console: ${page.bolanovaErrors.join('; ')}`);
  } finally {
    await context.close();
  }
});
