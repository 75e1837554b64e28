// Both editions driven in step: the same keys to the terminal edition (in
// tmux) and to the page, and at each expected screen the two compared cell
// by cell. Either side may be left out, to play one edition alone.
import { openPage, readScreen, check, settled, screenDifference } from './lib.mjs';
import { TerminalGame } from './terminal.mjs';

export class Pair {
  constructor(terminal, page) {
    this.terminal = terminal;
    this.page = page;
    this.compared = [];
  }
  // Waits for `text` on both screens and returns the page's (or the
  // terminal's) screen; with both, they must be equal.
  async expect(text, name = text) {
    const t = this.terminal ? await settled(async () => this.terminal.readScreen(), text) : null;
    const p = this.page ? await settled(() => readScreen(this.page), text) : null;
    if (t && p) {
      const d = screenDifference(name, t, p);
      check(d === null, d);
      this.compared.push(name);
    }
    return p || t;
  }
  async press(...keys) {
    for (const k of keys) {
      if (this.terminal) this.terminal.press(k);
      if (this.page) await this.page.keyboard.press(k);
    }
  }
  async type(text) {
    if (this.terminal) this.terminal.type(text);
    if (this.page) await this.page.keyboard.type(text);
  }
}

// The start up to the manager's name prompt: title, no saved game, "pt",
// game mode MODE.
export async function toNamePrompt(pair, mode) {
  await pair.expect('Bolanova', 'title');
  await pair.press('Enter');
  await pair.expect('Quer carregar um jogo gravado', 'load question');
  await pair.press('n');
  await pair.expect('Nacionalidade das equipas', 'nationality');
  await pair.type('pt');
  await pair.press('Enter');
  await pair.expect('Modos de jogo', 'game modes');
  await pair.press(mode);
  await pair.expect('Escreva o seu nome', 'name');
}

export async function newGame(pair, mode, name, club) {
  await toNamePrompt(pair, mode);
  await pair.type(name);
  await pair.press('Enter');
  if (mode === '2') {
    await pair.expect('Seleccione a equipa que quer treinar', 'club choice');
    await pair.press(club);
  }
  await pair.expect('Boa sorte!', `welcome, mode ${mode}`);
  await pair.press('Enter');
  await pair.expect('MENU PRINCIPAL', 'main menu');
}

export async function withPair(browser, url, body) {
  const terminal = new TerminalGame();
  const context = await browser.newContext();
  try {
    const page = await openPage(context, url + '?seed=1&nowait=1');
    const pair = new Pair(terminal, page);
    await body(pair);
    check(page.bolanovaErrors.length === 0, `errors in the page's console: ${page.bolanovaErrors.join('; ')}`);
    return pair.compared;
  } finally {
    terminal.close();
    await context.close();
  }
}

