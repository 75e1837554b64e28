// Figures of the web edition, for the notes (run by scripts/bench-web):
// the site's size raw and gzip, the time from navigation to the title
// screen (written into the page) and to the game waiting on it in headless
// Chromium, and the page's CPU while a watched match
// plays (Chromium's TaskDuration over 10 s of the match).
import { readFileSync, readdirSync } from 'node:fs';
import { join } from 'node:path';
import { gzipSync } from 'node:zlib';
import { serveSite, launch, openPage, waitForText, SITE } from '../../tests/web/lib.mjs';

const KiB = 1024;
const runs = Number(process.env.BOLANOVA_BENCH_RUNS || 5);
const cpuSeconds = Number(process.env.BOLANOVA_BENCH_CPU_SECONDS || 10);

function sizes() {
  let raw = 0;
  let gzip = 0;
  const rows = [];
  for (const name of readdirSync(SITE).sort()) {
    const bytes = readFileSync(join(SITE, name));
    const packed = gzipSync(bytes, { level: 9 }).length;
    raw += bytes.length;
    gzip += packed;
    rows.push(`  ${name.padEnd(18)} ${(bytes.length / KiB).toFixed(1).padStart(8)} KiB  ${(packed / KiB).toFixed(1).padStart(8)} KiB gzip`);
  }
  rows.push(`  ${'site'.padEnd(18)} ${(raw / KiB).toFixed(1).padStart(8)} KiB  ${(gzip / KiB).toFixed(1).padStart(8)} KiB gzip (goal: at most 600 KiB gzip)`);
  rows.push('');
  return rows.join('\n');
}

const median = (xs) => [...xs].sort((a, b) => a - b)[Math.floor(xs.length / 2)];

async function toTitle(browser, url) {
  const times = [];
  const ready = [];
  for (let i = 0; i < runs; i++) {
    const context = await browser.newContext(); // an empty cache: a first visit
    const page = await context.newPage();
    // The moment the title is first on the screen, from the start of the
    // navigation.
    await page.addInitScript(() => {
      new MutationObserver((_, observer) => {
        const screen = document.getElementById('screen');
        if (screen && screen.textContent.includes('Bolanova')) {
          window.titleShownAt = performance.now();
          observer.disconnect();
        }
      }).observe(document, { childList: true, subtree: true, characterData: true });
      // The game loaded and waiting for the title's Enter.
      document.addEventListener('bolanova-awaited', () => {
        if (window.bolanovaAwaited.waiting && window.gameReadyAt === undefined) window.gameReadyAt = performance.now();
      });
    });
    await page.goto(url + '?seed=1');
    await page.waitForFunction(() => window.titleShownAt !== undefined && window.gameReadyAt !== undefined);
    times.push(await page.evaluate(() => window.titleShownAt));
    ready.push(await page.evaluate(() => window.gameReadyAt));
    await context.close();
  }
  return `  navigation to the title screen: median ${median(times).toFixed(0)} ms of ${runs} ` +
    `(${times.map((t) => t.toFixed(0)).join(', ')}) (goal: under 1000 ms)\n` +
    `  navigation to the game waiting on it: median ${median(ready).toFixed(0)} ms of ${runs} ` +
    `(${ready.map((t) => t.toFixed(0)).join(', ')})`;
}

async function taskSeconds(cdp) {
  const { metrics } = await cdp.send('Performance.getMetrics');
  return metrics.find((m) => m.name === 'TaskDuration').value;
}

async function cpuOf(context, page, label) {
  const cdp = await context.newCDPSession(page);
  await cdp.send('Performance.enable');
  const before = await taskSeconds(cdp);
  await page.waitForTimeout(cpuSeconds * 1000);
  const after = await taskSeconds(cdp);
  return `  ${label}: ${((after - before) / cpuSeconds * 100).toFixed(2)}% of a core over ${cpuSeconds} s`;
}

async function matchCpu(browser, url) {
  const context = await browser.newContext();
  const page = await openPage(context, url + '?seed=1');
  const keys = async (...k) => { for (const key of k) await page.keyboard.press(key); };
  await page.waitForFunction(() => window.bolanovaAwaited.waiting);
  const idle = await cpuOf(context, page, 'waiting for a key on the title screen');
  await keys('Enter');
  await waitForText(page, 'Quer carregar');
  await keys('n');
  await waitForText(page, 'Nacionalidade');
  await page.keyboard.type('pt');
  await keys('Enter');
  await waitForText(page, 'Modos de jogo');
  await keys('1');
  await waitForText(page, 'Escreva o seu nome');
  await page.keyboard.type('Ana');
  await keys('Enter');
  await waitForText(page, 'Boa sorte!');
  await keys('Enter');
  await waitForText(page, 'MENU PRINCIPAL');
  await keys('6');
  await waitForText(page, 'Escolha a táctica');
  await keys('Enter');
  await waitForText(page, 'Tácticas de jogo');
  await keys('2');
  await waitForText(page, 'Jogos de hoje');
  await keys('Enter');
  await waitForText(page, 'Quer ver este jogo (s/n) :');
  await keys('s');
  await waitForText(page, 'min.');
  const match = await cpuOf(context, page, 'a watched match (goal: under 2%)');
  const still = await page.evaluate(() => !document.getElementById('screen').textContent.includes('Fim do Jogo'));
  await context.close();
  return `${idle}\n${match}${still ? '' : ' (the match ended before the measure did)'}`;
}

const site = await serveSite();
const browser = await launch();
try {
  console.log(`Web edition (${SITE})`);
  console.log(sizes());
  console.log(await toTitle(browser, site.url));
  console.log(await matchCpu(browser, site.url));
} finally {
  await browser.close();
  await site.close();
}
