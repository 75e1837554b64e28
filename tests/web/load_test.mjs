// A file of the game that does not come (answered 404) is told below the
// screen within 3 s, in Portuguese, naming the file and saying to try
// again: the game, its WebAssembly, its data and each script of the page.
import { run, openPage, check, sleep, SITE_FILES } from './lib.mjs';

const FILES = [...SITE_FILES.game, ...SITE_FILES.modules];

await run('a file of the game that does not load is told on the page', async ({ browser, url, control }) => {
  for (const file of FILES) {
    control.missing = [file];
    const context = await browser.newContext({ serviceWorkers: 'block' });
    try {
      const opened = Date.now();
      const page = await openPage(context, url + '?seed=1&nowait=1');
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
  control.missing = [];
  const context = await browser.newContext({ serviceWorkers: 'block' });
  try {
    const page = await openPage(context, url + '?seed=1&nowait=1');
    await page.waitForFunction(() => window.Module && Module.page.awaited.waiting);
    check(await page.evaluate(() => document.getElementById('status').textContent === ''), 'a page with every file tells a failure');
    check(page.bolanovaErrors.length === 0, `errors in the page's console: ${page.bolanovaErrors.join('; ')}`);
  } finally {
    await context.close();
  }
});
