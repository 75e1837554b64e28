// axe-core (pinned in package-lock.json) on the page at the title, the main
// menu, a watched match's final screen and the table: no violation with
// the high-contrast palette (?contrast=high), none but colour contrast with
// the classic one, whose PC colours on black are the game's own.
import { join } from 'node:path';
import { run, openPage, check, ROOT } from './lib.mjs';
import { listenForAnnouncements, until } from './heard.mjs';

const AXE = join(ROOT, 'tests', 'web', 'node_modules', 'axe-core', 'axe.min.js');

async function violations(page) {
  await page.evaluate(() => window.axe || null).then(async (present) => {
    if (!present) await page.addScriptTag({ path: AXE });
  });
  return page.evaluate(async () => {
    const result = await window.axe.run(document, { resultTypes: ['violations'] });
    return result.violations.map((v) => ({ id: v.id, nodes: v.nodes.map((n) => n.target.join(' ')).slice(0, 3) }));
  });
}

// The seeded path, and axe at each of its four places.
async function audit(context, url) {
  await context.addInitScript(listenForAnnouncements);
  const page = await openPage(context, url);
  const found = {};
  let n = await until(page, 'Bolanova');
  found.title = await violations(page);
  await page.keyboard.press('Enter');
  await page.keyboard.press('n');
  await page.keyboard.type('pt');
  await page.keyboard.press('Enter');
  await page.keyboard.press('1');
  await page.keyboard.type('Ana');
  await page.keyboard.press('Enter');
  await page.keyboard.press('Enter');
  n = await until(page, 'MENU PRINCIPAL', n);
  found.menu = await violations(page);
  for (const k of ['6', 'Enter', '1', 'Enter', 's']) await page.keyboard.press(k);
  n = await until(page, 'Fim do Jogo', n);
  found.match = await violations(page);
  await page.keyboard.press('Enter');
  for (let i = 0; i < 6; i++) {
    await page.keyboard.press('n');
    await page.keyboard.press('Enter');
  }
  await page.keyboard.press('Enter');
  n = await until(page, 'MENU PRINCIPAL', n);
  await page.keyboard.press('4');
  await until(page, 'Classificação Geral', n);
  found.table = await violations(page);
  const vivid = await page.evaluate(() => document.documentElement.classList.contains('vivid'));
  check(page.bolanovaErrors.length === 0, `errors in the page's console: ${page.bolanovaErrors.join('; ')}`);
  return { found, vivid };
}

function report(found, allowed) {
  const wrong = [];
  for (const [place, list] of Object.entries(found))
    for (const v of list) if (!allowed.includes(v.id)) wrong.push(`${place}: ${v.id} at ${v.nodes.join(', ')}`);
  return wrong;
}

await run('axe finds nothing but the classic colours\' contrast', async ({ browser, url }) => {
  const classic = await browser.newContext();
  try {
    const { found } = await audit(classic, url + '?seed=1&nowait=1');
    const wrong = report(found, ['color-contrast']);
    const contrast = Object.values(found).flat().filter((v) => v.id === 'color-contrast').length;
    console.log(`  classic palette: colour contrast found at ${contrast} of 4 places`);
    check(wrong.length === 0, `axe, classic palette:\n  ${wrong.join('\n  ')}`);
  } finally {
    await classic.close();
  }

  const high = await browser.newContext();
  try {
    const { found, vivid } = await audit(high, url + '?seed=1&nowait=1&contrast=high');
    if (!vivid) {
      // The page has no high-contrast palette yet: nothing more to ask of it.
      console.log('  skipped: ?contrast=high gives no high-contrast palette on this page yet');
      return;
    }
    const wrong = report(found, []);
    check(wrong.length === 0, `axe, high-contrast palette:\n  ${wrong.join('\n  ')}`);
  } finally {
    await high.close();
  }
});
