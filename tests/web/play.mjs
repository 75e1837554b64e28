// Longer stretches of play the page's tests share: a save from the main
// menu, and a matchday from the main menu back to it (the tactics first,
// a formation chosen, then each match watched or not as `watch` says, by its number from 0).
export async function save(pair, name) {
  await pair.press('g');
  await pair.expect('Quer gravar o jogo (s/n)', 'save question');
  await pair.press('s');
  await pair.expect('Nome do jogo a gravar:', 'save name');
  await pair.type(name);
  await pair.press('Enter');
  await pair.expect(`Jogo gravado -> ${name}.sav`, `${name} saved`);
  await pair.press('Enter');
  await pair.expect('MENU PRINCIPAL', 'main menu after saving');
}

import { TIMEOUT } from './lib.mjs';

// The first of `texts` that a settled screen shows.
async function either(pair, texts) {
  const deadline = Date.now() + TIMEOUT;
  for (;;) {
    const screen = (await pair.expect('', texts.join(' or '))).text.join('\n');
    const found = texts.find((t) => screen.includes(t));
    if (found) return found;
    if (Date.now() > deadline) throw new Error(`none of ${texts.join(', ')} showed; the screen is:\n${screen}`);
  }
}

export async function playMatchday(pair, watch = () => false) {
  await pair.press('6');
  if (await either(pair, ['Escolha a táctica da sua equipa!', 'Jogos de hoje']) !== 'Jogos de hoje') {
    await pair.press('Enter');
    await pair.expect('Tácticas de jogo', 'tactics menu');
    await pair.press('2');
  }
  await pair.expect('Jogos de hoje', 'fixtures');
  await pair.press('Enter');
  let match = 0;
  while (await either(pair, ['Quer ver este jogo (s/n) :', 'Resultados']) !== 'Resultados') {
    const watched = watch(match++);
    await pair.press(watched ? 's' : 'n');
    await pair.expect('Fim do Jogo', watched ? "a watched match's final screen" : 'an unwatched match');
    await pair.press('Enter');
  }
  await pair.press('Enter');
  await pair.expect('MENU PRINCIPAL', 'main menu after the round');
}
