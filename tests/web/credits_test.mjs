// The game has no website or address of its own: the about screen and the
// farewell show the page's own address where the website stands, no
// e-mail, and every other line on its row.
import { run, openPage, check } from './lib.mjs';
import { Pair, newGame } from './pair.mjs';

await run("the about screen and the farewell name the page's own address", async ({ browser, url }) => {
  const context = await browser.newContext();
  try {
    const page = await openPage(context, url + '?seed=1&nowait=1');
    const address = new URL(url).host + '/';
    const alone = new Pair(null, page);
    await newGame(alone, '1', 'Ana');
    await alone.press('a');
    const about = (await alone.expect('Acerca do jogo:', 'about')).text.map((r) => r.trimEnd());
    const wanted = ['Acerca do jogo:', '', 'Bolanova', '', 'Versão 1.1', '', 'Programado por Equipa Bolanova', '',
      `Website: ${address}`, '', '', ''];
    check(JSON.stringify(about.slice(0, wanted.length)) === JSON.stringify(wanted),
      `the about screen shows\n${about.join('\n')}\nnot\n${wanted.join('\n')}`);
    await alone.press('Enter');
    await alone.expect('MENU PRINCIPAL', 'menu after the about screen');
    await alone.press('*');
    await alone.expect('Quer gravar o jogo (s/n)', 'quit question');
    await alone.press('n');
    const farewell = (await alone.expect('Obrigado por jogar', 'farewell')).text.map((r) => r.trimEnd());
    const bye = ['Obrigado por jogar Bolanova v1.1', '', `Visite o website ${address} para actualizações`, '',
      'Programado por Equipa Bolanova', ''];
    check(JSON.stringify(farewell.slice(0, bye.length)) === JSON.stringify(bye),
      `the farewell shows\n${farewell.join('\n')}\nnot\n${bye.join('\n')}`);
    check(page.bolanovaErrors.length === 0, `errors in the page's console: ${page.bolanovaErrors.join('; ')}`);
  } finally {
    await context.close();
  }
});
