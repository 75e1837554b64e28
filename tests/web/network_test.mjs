// The page on a network that misbehaves, after one visit: a server that
// takes requests and never answers them still opens the kept game within
// 3 s, and once its late answers bring files that changed (served as a
// plain static host serves them: an old Last-Modified, no Cache-Control),
// the page says a newer version is ready, and the next visit plays it. A
// new version on a network that answers is played at the latest on the
// second visit after it, never the page of one version with the script of
// another.
import { cpSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { execFileSync } from 'node:child_process';
import { serveSite, launch, openPage, check, ROOT, SITE, SITE_FILES, TIMEOUT } from './lib.mjs';

const OLD = { 'Last-Modified': 'Mon, 01 Jan 2024 00:00:00 GMT' };
const ready = (page) => page.waitForFunction(() => window.Module && Module.page.awaited.waiting, null, { timeout: TIMEOUT });

// A new version of the site, as the build makes it: index.html and the
// page's script both changed, and the site stamped with its new version.
function deploy(dir, n) {
  const index = join(dir, 'index.html');
  writeFileSync(index, readFileSync(index, 'utf8').replace(/<html lang="pt"[^>]*>/, `<html lang="pt" data-deploy="${n}">`));
  const script = join(dir, SITE_FILES.modules[0]);
  writeFileSync(script, readFileSync(script, 'utf8').replace(/\nwindow\.bolanovaDeploy = \d+;\n$/, '\n') + `\nwindow.bolanovaDeploy = ${n};\n`);
  execFileSync('cmake', [`-DSITE=${dir}`, '-P', join(ROOT, 'src', 'web', 'stamp_site.cmake')]);
}

// Which version a visit plays: the page's and its script's.
const deployed = (page) => page.evaluate(() => ({
  page: Number(document.documentElement.dataset.deploy || 1), script: window.bolanovaDeploy || 1,
}));
async function visit(page, url) {
  await page.goto(url);
  await ready(page);
}

const name = 'a stalled network opens the kept game, a new version is told and then played';
const dir = mkdtempSync(join(tmpdir(), 'bolanova-site.'));
cpSync(SITE, dir, { recursive: true });
const site = await serveSite(dir, { headers: OLD });
const browser = await launch();
try {
  const context = await browser.newContext();
  const page = await openPage(context, site.url + '?seed=1&nowait=1');
  await ready(page);
  await page.evaluate(() => navigator.serviceWorker.ready);
  await page.waitForFunction(() => navigator.serviceWorker.controller !== null || location.reload(), null, { timeout: TIMEOUT }).catch(() => {});
  await page.goto(site.url + '?seed=1&nowait=1');
  await ready(page);

  // The server stalls: the kept game all the same, within 3 s.
  site.control.stalled = true;
  const started = Date.now();
  await page.goto(site.url + '?seed=2&nowait=1', { waitUntil: 'commit', timeout: 3000 });
  await page.waitForFunction(() => window.Module && Module.page.awaited.waiting, null, { timeout: 3000 });
  const took = Date.now() - started;
  check(took < 3000, `with a stalled server the game opened after ${took} ms`);
  check(await page.evaluate(() => document.getElementById('newer').hidden), 'a newer version is told with nothing new');

  // A new version is put up while the requests are held; their late
  // answers bring it, and the page says so.
  deploy(dir, 2);
  site.control.release();
  await page.waitForFunction(() => !document.getElementById('newer').hidden, null, { timeout: TIMEOUT });
  const told = await page.evaluate(() => document.getElementById('newer').textContent);
  check(told.includes('Há uma versão nova do jogo') && told.includes('recarregue a página'), `the page says "${told}"`);

  // The next visit plays it.
  await visit(page, site.url + '?seed=3&nowait=1');
  const after = await deployed(page);
  check(after.page === 2 && after.script === 2, `the visit after the newer version was told plays ${JSON.stringify(after)}`);

  // A new version on a network that answers: played at the latest on the
  // second visit after it, the page and its script of the same version.
  deploy(dir, 3);
  const seen = [];
  for (let n = 1; n <= 2; n++) {
    await visit(page, site.url + `?seed=${3 + n}&nowait=1`);
    seen.push(await deployed(page));
    if (seen.at(-1).page === 3 && seen.at(-1).script === 3) break;
  }
  check(seen.at(-1).page === 3 && seen.at(-1).script === 3, `the visits after a new version played ${JSON.stringify(seen)}`);
  check(seen.every((v) => v.page === v.script), `a visit mixed two versions: ${JSON.stringify(seen)}`);

  check(page.bolanovaErrors.length === 0, `errors in the page's console: ${page.bolanovaErrors.join('; ')}`);
  await context.close();
  console.log(`ok - ${name} (stalled: ${took} ms; a new version played on visit ${seen.length})`);
} catch (e) {
  console.error(`FAIL - ${name}: ${e.stack || e}`);
  process.exitCode = 1;
} finally {
  await browser.close();
  await site.close();
  rmSync(dir, { recursive: true, force: true });
}
