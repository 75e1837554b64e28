// A file of the game that does not come (answered 404) is told below the
// screen within 3 s, in Portuguese, naming the file and saying to try
// again: the game, its WebAssembly, its data and each script of the page.
import { serveSite, launch, openPage, check, sleep, SITE_FILES } from './lib.mjs';

const FILES = [...SITE_FILES.game, ...SITE_FILES.modules];

const name = 'a file of the game that does not load is told on the page';
const site = await serveSite();
const browser = await launch();
try {
  for (const file of FILES) {
    site.control.missing = [file];
    const context = await browser.newContext({ serviceWorkers: 'block' });
    try {
      const opened = Date.now();
      const page = await openPage(context, site.url + '?seed=1&nowait=1');
      const told = await page.waitForFunction(() => document.getElementById('status').textContent, null, { timeout: 3000 })
        .then((h) => h.jsonValue(), () => '');
      const took = Date.now() - opened;
      check(told.includes(`Não foi possível carregar o ficheiro do jogo ${file}.`) && told.includes('recarregue a página para tentar outra vez'),
        `without ${file} the page says "${told}" after ${took} ms`);
      await sleep(200);
      const after = await page.evaluate(() => document.getElementById('status').textContent);
      check(after === told, `without ${file} the page's line became "${after}"`);
    } finally {
      await context.close();
    }
  }
  // Every file there: nothing is told, and the game starts.
  site.control.missing = [];
  const context = await browser.newContext({ serviceWorkers: 'block' });
  const page = await openPage(context, site.url + '?seed=1&nowait=1');
  await page.waitForFunction(() => window.Module && Module.page.awaited.waiting);
  check(await page.evaluate(() => document.getElementById('status').textContent === ''), 'a page with every file tells a failure');
  check(page.bolanovaErrors.length === 0, `errors in the page's console: ${page.bolanovaErrors.join('; ')}`);
  await context.close();
  console.log(`ok - ${name}`);
} catch (e) {
  console.error(`FAIL - ${name}: ${e.stack || e}`);
  process.exitCode = 1;
} finally {
  await browser.close();
  await site.close();
}
