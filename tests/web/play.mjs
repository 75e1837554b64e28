// Longer stretches of play the page's tests share: a save from the main
// menu, a load, a saved game's download, and a matchday from the main menu
// back to it.
import { readFileSync } from 'node:fs';
import { TIMEOUT, check } from './lib.mjs';

// Saves the game as `name` from the main menu, back to it.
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

// A saved game's link below the screen, clicked: the bytes it downloads,
// under its own name.
export async function download(page, name) {
  const [file] = await Promise.all([page.waitForEvent('download'), page.locator('#saves a', { hasText: name }).click()]);
  check(file.suggestedFilename() === name, `the link downloads "${file.suggestedFilename()}", not "${name}"`);
  return readFileSync(await file.path());
}

// Loads the saved game `name`, from the title or from the main menu; the
// screen after it is the caller's to expect.
export async function loadGame(pair, name, fromTitle) {
  if (fromTitle) {
    await pair.expect('Bolanova', 'title');
    await pair.press('Enter');
  } else {
    await pair.press('c');
  }
  await pair.expect('Quer carregar um jogo gravado (s/n)', 'load question');
  await pair.press('s');
  await pair.expect('Nome do jogo gravado:', 'load name');
  await pair.type(name);
  await pair.press('Enter');
}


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

// A matchday from the main menu back to it: the tactics first, a formation
// chosen, then each match watched or not as `watch` says, by its number
// from 0.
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
