// The page's "Relato": a watched match said through the browser's speech
// synthesis, read off its calls (window.speechSynthesis and
// SpeechSynthesisUtterance stubbed before the page loads; each utterance
// "said" in a few milliseconds). With ?relato=1 the utterances are the
// match's lines the live region hears, in order, from the kick-off to the
// end, in the Portuguese voice of Portugal (before Brazil's), faster than 1;
// the game starts with its sound on, and its sound key silences the relato;
// by default nothing is said; a device without a Portuguese voice is told so
// once, under the control, and the game plays on. A shot that was no goal
// still waiting 4 seconds after it came is left unsaid, a goal never is.
import { run, openPage, check, press } from './lib.mjs';
import { Pair, newGame } from './pair.mjs';
import { listenForAnnouncements, heard } from './heard.mjs';

// Installed before the page loads: the device's voices, and every
// utterance spoken, with a clock the test can move on.
function stubSpeech(voices) {
  window.bolanovaSpoken = [];
  window.bolanovaSpeechHeld = false;
  const held = [];
  const realNow = Date.now.bind(Date);
  window.bolanovaLater = 0;
  Date.now = () => realNow() + window.bolanovaLater;
  window.SpeechSynthesisUtterance = class { constructor(text) { this.text = text; } };
  const finish = (u) => setTimeout(() => u.onend && u.onend(), 5);
  Object.defineProperty(window, 'speechSynthesis', {
    configurable: true,
    value: {
      getVoices: () => voices.map(([name, lang]) => ({ name, lang })),
      speak: (u) => {
        window.bolanovaSpoken.push({ text: u.text, voice: u.voice && u.voice.name, lang: u.lang, rate: u.rate });
        if (window.bolanovaSpeechHeld) held.push(u);
        else finish(u);
      },
      cancel: () => { held.length = 0; },
      addEventListener: () => {},
    },
  });
  window.bolanovaReleaseSpeech = () => { window.bolanovaSpeechHeld = false; held.splice(0).forEach(finish); };
}
const VOICES = [['English', 'en-US'], ['Brasil', 'pt-BR'], ['Portugal', 'pt-PT']];
const MATCH_LINE = /^(0 minutos: |Remate do |Golo! |Intervalo, |Fim do Jogo, )/;

// A new game to its main menu.
async function newGameToMenu(page) {
  const alone = new Pair(null, page);
  await newGame(alone, '1', 'Ana');
  return alone;
}
// From the main menu to the first fixture's question.
async function toFirstFixture(alone, page) {
  await press(page, '6');
  await alone.expect('Escolha a táctica da sua equipa!', 'forced tactics');
  await press(page, 'Enter');
  await alone.expect('Tácticas de jogo', 'tactics');
  await press(page, '2');
  await alone.expect('Jogos de hoje', "today's matches");
  await press(page, 'Enter');
  await alone.expect('Quer ver este jogo', 'the first fixture');
}
const spoken = (page) => page.evaluate(() => window.bolanovaSpoken);

await run('relato: the watched match said in a Portuguese voice, muted by the sound key', async ({ browser, url }) => {
  const context = await browser.newContext();
  try {
    await context.addInitScript(stubSpeech, VOICES);
    await context.addInitScript(listenForAnnouncements);
    const page = await openPage(context, url + '?seed=4242&nowait=1&relato=1');
    check(await page.evaluate(() => document.getElementById('relato').checked), '?relato=1 left the checkbox off');
    const alone = await newGameToMenu(page);
    check((await alone.expect('MENU PRINCIPAL')).text.some((r) => r.includes('S - Desligar Som')),
      'the relato did not start the game with its sound on');
    check((await spoken(page)).length === 0, `said before the match: ${JSON.stringify(await spoken(page))}`);
    await toFirstFixture(alone, page);
    await press(page, 's');
    await alone.expect('Fim do Jogo', 'the end of the watched match');
    // The live region's lines of the match, from the kick-off to the end.
    const region = (await heard(page)).flatMap((p) => p.text.split('\n'));
    const first = region.findIndex((l) => l.startsWith('0 minutos: '));
    const last = region.findIndex((l) => l.startsWith('Fim do Jogo, '));
    check(first >= 0 && last > first, `the region did not hear the match: ${region.slice(-30).join(' | ')}`);
    const lines = region.slice(first, last + 1);
    check(lines.every((l) => MATCH_LINE.test(l)), `the match's lines: ${lines.join(' | ')}`);
    await page.waitForFunction((n) => window.bolanovaSpoken.length >= n, lines.length);
    const said = await spoken(page);
    check(JSON.stringify(said.map((u) => u.text)) === JSON.stringify(lines),
      `said:\n${said.map((u) => u.text).join('\n')}\nthe match:\n${lines.join('\n')}`);
    for (const u of said) {
      check(u.voice === 'Portugal' && u.lang === 'pt-PT', `not Portugal's voice: ${JSON.stringify(u)}`);
      check(u.rate > 1 && u.rate < 1.5, `not a commentator's pace: ${u.rate}`);
    }
    check(said.some((u) => u.text.startsWith('Intervalo, ')), 'half time was not said');

    // The sound key: the next watched match says nothing.
    await press(page, 'Enter');
    for (let i = 0; i < 6; i++) {
      await alone.expect('Quer ver este jogo', `fixture ${i + 2}`);
      await press(page, 'n');
      await alone.expect('Fim do Jogo', `fixture ${i + 2} played`);
      await press(page, 'Enter');
    }
    await alone.expect('Resultados', 'the results');
    await press(page, 'Enter');
    await alone.expect('MENU PRINCIPAL', 'back at the menu');
    await press(page, 'S');
    await alone.expect('S - Ligar Som', 'the sound off');
    const before = (await spoken(page)).length;
    await press(page, '6');
    await alone.expect('Jogos de hoje', "the second matchday's matches");
    await press(page, 'Enter');
    await alone.expect('Quer ver este jogo', 'a fixture of the second matchday');
    await press(page, 's');
    await alone.expect('Fim do Jogo', 'the watched match, silent');
    check((await spoken(page)).length === before, `said with the sound off: ${JSON.stringify((await spoken(page)).slice(before))}`);
    check(page.bolanovaErrors.length === 0, `errors in the page's console: ${page.bolanovaErrors.join('; ')}`);
  } finally {
    await context.close();
  }
});

await run('relato: off by default; no Portuguese voice is told once; a late shot is left unsaid, a goal never',
  async ({ browser, url }) => {
    const plain = await browser.newContext();
    try {
      await plain.addInitScript(stubSpeech, VOICES);
      const page = await openPage(plain, url + '?seed=4242&nowait=1');
      check(!(await page.evaluate(() => document.getElementById('relato').checked)), 'the relato is on by default');
      const alone = await newGameToMenu(page);
      check((await alone.expect('MENU PRINCIPAL')).text.some((r) => r.includes('S - Ligar Som')),
        'without the relato the sound is on');
      await toFirstFixture(alone, page);
      await press(page, 's');
      await alone.expect('Fim do Jogo', 'the watched match');
      check((await spoken(page)).length === 0, `said without the relato: ${JSON.stringify(await spoken(page))}`);

      // The lag: one line held in the voice, shots and a goal waiting; 5 s
      // on, the shots are dropped and the goal is said.
      await page.evaluate(() => {
        Module.page.relato.on = true;
        document.getElementById('relato').click();
      });
      const said = await page.evaluate(async () => {
        window.bolanovaSpoken.length = 0;
        window.bolanovaSpeechHeld = true;
        const r = Module.page.relato;
        r.sound(true);
        r.line('0 minutos: A 0 a 0 B', true);
        r.line('Remate do A, sem golo', false);
        r.line('Golo! X, do B, aos 3 minutos: A 0 a 1 B', true);
        r.line('Remate do B, sem golo', false);
        window.bolanovaLater = 5000;
        r.line('Remate do A, sem golo', false);
        window.bolanovaReleaseSpeech();
        await new Promise((resolve) => setTimeout(resolve, 200));
        return window.bolanovaSpoken.map((u) => u.text);
      });
      check(JSON.stringify(said) === JSON.stringify(['0 minutos: A 0 a 0 B', 'Golo! X, do B, aos 3 minutos: A 0 a 1 B',
        'Remate do A, sem golo']), `with a held voice, said: ${said.join(' | ')}`);
    } finally {
      await plain.close();
    }

    const mute = await browser.newContext();
    try {
      await mute.addInitScript(stubSpeech, [['English', 'en-US']]);
      const page = await openPage(mute, url + '?seed=4242&nowait=1&relato=1');
      const alone = await newGameToMenu(page);
      await toFirstFixture(alone, page);
      await press(page, 's');
      await alone.expect('Fim do Jogo', 'the watched match, on a device without Portuguese');
      await page.waitForSelector('#relato-voice');
      const notes = await page.evaluate(() => Array.from(document.querySelectorAll('#relato-voice')).map((n) => n.textContent));
      check(notes.length === 1 && /não tem voz portuguesa/.test(notes[0]), `the note: ${JSON.stringify(notes)}`);
      check((await spoken(page)).length === 0, `said in another language: ${JSON.stringify(await spoken(page))}`);
      await press(page, 'Enter');
      await alone.expect('Quer ver este jogo', 'the game plays on');
      check(page.bolanovaErrors.length === 0, `errors in the page's console: ${page.bolanovaErrors.join('; ')}`);
    } finally {
      await mute.close();
    }
  });
