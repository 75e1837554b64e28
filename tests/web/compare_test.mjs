// The same seeded game in both editions, screen by screen: the terminal
// edition in tmux and the page in Chromium get the same keys, and at every
// step the page's screen must equal the terminal's, cell by cell, in text
// and in colour (a blank's colour is not seen on either and is not
// compared). The path: the title, a new game in each mode, the squad
// screen, the tactics menu, a round with one match watched to its final
// screen, and the table after the round.
import { run, sleep } from './lib.mjs';
import { newGame, withPair } from './pair.mjs';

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
