// The page as an app: Chromium finds its manifest whole (a Portuguese name,
// standalone, a start address, black theme and background, icons of 192
// and 512 px and a scalable one, each served at its size, and Apple's of
// 180 px) and reports no error that keeps it from being installed; once
// opened, the manifest's start address opens on the title without a
// network, and the game plays.
import { mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { serveSite, launchWithProfile, openPage, check, TIMEOUT } from './lib.mjs';
import { Pair } from './pair.mjs';

// A PNG's width and height as a manifest writes them ("192x192"), from
// its header; null for a file that is no PNG.
function pngSize(bytes) {
  const signature = Buffer.from([0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a]);
  if (bytes.length < 24 || !bytes.subarray(0, 8).equals(signature) || bytes.toString('latin1', 12, 16) !== 'IHDR') return null;
  return `${bytes.readUInt32BE(16)}x${bytes.readUInt32BE(20)}`;
}

const name = 'Chromium can install the page, and its start address opens offline';
const profile = mkdtempSync(join(tmpdir(), 'bolanova-profile.'));
const site = await serveSite();
const url = site.url;
let context = null;
try {
  context = await launchWithProfile(profile);
  const page = await openPage(context, url + '?seed=1&nowait=1');
  await new Pair(null, page).expect('ENTER -> continuar', 'title');
  // Its service worker in charge, as when it is installed.
  await page.evaluate(() => navigator.serviceWorker.ready);
  await page.waitForFunction(() => navigator.serviceWorker.controller !== null || location.reload(), null, { timeout: TIMEOUT })
    .catch(() => {});
  await page.waitForFunction(() => navigator.serviceWorker.controller !== null, null, { timeout: TIMEOUT });

  const cdp = await context.newCDPSession(page);
  const found = await cdp.send('Page.getAppManifest');
  check(found.url === url + 'manifest.webmanifest', `the page's manifest is ${found.url}`);
  check(found.errors.length === 0, `the manifest has errors: ${JSON.stringify(found.errors)}`);
  const manifest = JSON.parse(found.data);
  check(manifest.lang === 'pt' && /futebol/.test(manifest.name) && manifest.short_name === 'Bolanova',
    `the manifest names the game "${manifest.name}" ("${manifest.short_name}", in ${manifest.lang})`);
  check(manifest.display === 'standalone', `the manifest's display is ${manifest.display}`);
  check(manifest.theme_color === '#000000' && manifest.background_color === '#000000',
    `the manifest's colours are ${manifest.theme_color} and ${manifest.background_color}, not the page's black`);
  const sizes = manifest.icons.map((i) => i.sizes).sort();
  check(JSON.stringify(sizes) === JSON.stringify(['192x192', '512x512', 'any']), `the manifest's icons are ${sizes}`);
  for (const icon of manifest.icons) {
    const answer = await page.request.get(new URL(icon.src, found.url).href);
    check(answer.ok() && answer.headers()['content-type'] === icon.type, `the icon ${icon.src} is served as ${answer.status()} ${answer.headers()['content-type']}`);
    if (icon.type === 'image/png') {
      const size = pngSize(await answer.body());
      check(size === icon.sizes, `the icon ${icon.src} is ${size}, not ${icon.sizes}`);
    }
  }
  // Apple's home screens take the page's apple-touch-icon, 180 px.
  const apple = await page.evaluate(() => document.querySelector('link[rel="apple-touch-icon"]')?.href);
  check(apple, 'the page names no apple-touch-icon');
  const appleSize = pngSize(await (await page.request.get(apple)).body());
  check(appleSize === '180x180', `the apple-touch-icon is ${appleSize}`);
  const { installabilityErrors } = await cdp.send('Page.getInstallabilityErrors');
  check(installabilityErrors.length === 0, `Chromium does not install the page: ${JSON.stringify(installabilityErrors)}`);

  // The installed app starts at the manifest's start address: offline,
  // the title, and the game takes its keys.
  const start = new URL(manifest.start_url, found.url).href;
  await context.setOffline(true);
  const offline = await context.newPage();
  offline.bolanovaErrors = [];
  offline.on('pageerror', (e) => offline.bolanovaErrors.push(String(e)));
  await offline.goto(start);
  const app = new Pair(null, offline);
  await app.expect('ENTER -> continuar', 'title offline');
  await app.press('Enter');
  await app.expect('Quer carregar um jogo gravado (s/n)', 'the load question offline');
  const told = await offline.evaluate(() => document.getElementById('status').textContent);
  check(told === '', `offline, the page tells: ${told}`);
  check(offline.bolanovaErrors.length === 0, `errors in the offline page: ${offline.bolanovaErrors.join('; ')}`);
  check(page.bolanovaErrors.length === 0, `errors in the page's console: ${page.bolanovaErrors.join('; ')}`);
  console.log(`ok - ${name}`);
} catch (e) {
  console.error(`FAIL - ${name}: ${e.stack || e}`);
  process.exitCode = 1;
} finally {
  if (context) await context.close();
  await site.close();
  rmSync(profile, { recursive: true, force: true });
}
