// The same seeded game in both editions, screen by screen: the terminal
// edition in tmux and the page in Chromium get the same keys, and at every
// step the page's screen must equal the terminal's, cell by cell, in text
// and in colour (a blank's colour is not seen on either and is not
// compared). The path: the title, a new game in each mode, the squad
// screen, the tactics menu, a round with one match watched to its final
// screen, and the table after the round.
import { run, openPage, readScreen, check, TIMEOUT } from './lib.mjs';
import { TerminalGame } from './terminal.mjs';

const sleep = (ms) => new Promise((r) => setTimeout(r, ms));

// Waits until a screen holds `text` and has stopped changing.
async function settled(read, text) {
  const deadline = Date.now() + TIMEOUT;
  let last = null;
  for (;;) {
    const now = await read();
    const joined = now.text.join('\n');
    if (joined.includes(text) && last !== null && joined === last) return now;
    last = joined.includes(text) ? joined : null;
    if (Date.now() > deadline) throw new Error(`"${text}" did not settle; the screen is:\n${joined}`);
    await sleep(60);
  }
}

function difference(name, terminal, page) {
  for (let r = 0; r < terminal.text.length; r++) {
    const t = [...terminal.text[r].trimEnd()];
    const p = [...page.text[r].trimEnd()];
    if (t.join('') !== p.join('')) return `${name}: row ${r + 1} differs\n  terminal: "${t.join('')}"\n  page:     "${p.join('')}"`;
    for (let c = 0; c < t.length; c++) {
      if (t[c] === ' ') continue;
      if (terminal.colours[r][c] !== page.colours[r][c])
        return `${name}: colour of row ${r + 1}, column ${c + 1} ("${t[c]}"): terminal ${terminal.colours[r][c]}, page ${page.colours[r][c]}`;
    }
  }
  return null;
}

class Pair {
  constructor(terminal, page) {
    this.terminal = terminal;
    this.page = page;
    this.compared = [];
  }
  async expect(text, name = text) {
    const t = await settled(async () => this.terminal.readScreen(), text);
    const p = await settled(() => readScreen(this.page), text);
    const d = difference(name, t, p);
    check(d === null, d);
    this.compared.push(name);
    return p;
  }
  async press(...keys) {
    for (const k of keys) {
      this.terminal.press(k);
      await this.page.keyboard.press(k);
    }
  }
  async type(text) {
    this.terminal.type(text);
    await this.page.keyboard.type(text);
  }
}

async function newGame(pair, mode, name, club) {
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

async function withPair(browser, url, body) {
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

await run('the page shows the terminal edition\'s screens', async ({ browser, url }) => {
  const career = await withPair(browser, url, async (pair) => {
    await newGame(pair, '1', 'Zé Manel');
    await pair.press('1');
    await pair.expect('ENTER -> continuar', 'squad');
    await pair.press('Enter');
    await pair.expect('MENU PRINCIPAL', 'main menu again');
    await pair.press('2');
    await pair.expect('Tácticas de jogo', 'tactics menu');
    await pair.press('4');
    await pair.expect('MENU PRINCIPAL', 'main menu after the tactics');
    await pair.press('6');
    await pair.expect('Jogos de hoje', 'fixtures');
    await pair.press('Enter');
    // The first match watched to its final screen, the others not.
    let watched = false;
    for (;;) {
      const screen = await pair.expect('', 'round');
      const joined = screen.text.join('\n');
      if (joined.includes('Resultados')) break;
      if (joined.includes('Quer ver este jogo (s/n) :')) {
        await pair.press(watched ? 'n' : 's');
        await pair.expect('Fim do Jogo', watched ? 'an unwatched match' : 'a watched match\'s final screen');
        watched = true;
        await pair.press('Enter');
      } else {
        await sleep(60);
      }
    }
    await pair.expect('Resultados', 'results');
    await pair.press('Enter');
    await pair.expect('MENU PRINCIPAL', 'main menu after the round');
    await pair.press('4');
    await pair.expect('ENTER -> continuar', 'league table after a round');
  });
  const choice = await withPair(browser, url, async (pair) => {
    await newGame(pair, '2', 'Ana', '3');
    await pair.press('1');
    await pair.expect('ENTER -> continuar', 'squad of the chosen club');
  });
  console.log(`  compared ${career.length + choice.length} screens`);
});
