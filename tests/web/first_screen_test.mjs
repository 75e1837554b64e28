// The first screen on a slow phone: the page holds the title screen as
// text, the game's own cell by cell (and the terminal's), so it shows
// before the game has loaded; and Lighthouse, in its simulated phone on a
// slow network and on a desktop, finds the page fast, accessible, sound
// and described. Three runs of each (about 10 s apiece), as Lighthouse's
// own guidance asks for a stable figure: the median of each score and of
// the largest paint is what the page must hold, so that a machine's first,
// cold run does not decide.
import lighthouse from 'lighthouse';
import desktopConfig from 'lighthouse/core/config/desktop-config.js';
import * as chromeLauncher from 'chrome-launcher';
import { run, openPage, check, readScreen, settled, screenDifference, chromiumPath } from './lib.mjs';
import { TerminalGame } from './terminal.mjs';

await run('the page shows the title screen before the game has loaded, as the game draws it', async ({ browser, url }) => {
  const terminal = new TerminalGame();
  // Without scripts the page is only what the build wrote into it.
  const still = await browser.newContext({ javaScriptEnabled: false });
  const live = await browser.newContext();
  try {
    const before = await openPage(still, url);
    const written = await readScreen(before);
    check(written.text.length === 25 && written.text.every((l) => [...l].length === 80),
      `the page's own screen is not 25 rows of 80 characters: ${written.text.map((l) => [...l].length)}`);
    const fromTerminal = await settled(async () => terminal.readScreen(), 'Bolanova');
    let d = screenDifference('the title in the page and the terminal', fromTerminal, written);
    check(d === null, d);
    const page = await openPage(live, url + '?seed=1&nowait=1');
    await page.waitForFunction(() => Module.page.awaited.waiting);
    const drawn = await readScreen(page);
    d = screenDifference('the title in the page and as the game draws it', drawn, written);
    check(d === null, d);
    // Every cell's colour too, blanks included.
    check(JSON.stringify(drawn.colours) === JSON.stringify(written.colours), 'the colours of the blank cells differ');
    check(page.bolanovaErrors.length === 0, `errors in the page's console: ${page.bolanovaErrors.join('; ')}`);
  } finally {
    terminal.close();
    await still.close();
    await live.close();
  }
});

// What each run must score (0..1), and the largest contentful paint. The
// desktop's performance is held where the phone's is: it scores 100 on an
// idle machine, but 99 when the machine is busy (a desktop paint of 0.8 s
// instead of 0.4), and a busy machine is no fault of the page.
const WANTED = {
  mobile: { performance: 0.98, accessibility: 1, 'best-practices': 1, seo: 1 },
  desktop: { performance: 0.98, accessibility: 1, 'best-practices': 1, seo: 1 },
};
// The desktop's load is measured under the desktop's throttling (its
// latency and throughput applied by the browser) rather than simulated:
// the simulation estimates the largest paint from the requests that began
// before it, and flips between 0.4 s and 1.3 s on the same page as the
// page's scripts happen to be asked for before or after its first paint.
const DESKTOP_MEASURED = {
  ...desktopConfig,
  settings: {
    ...desktopConfig.settings,
    throttlingMethod: 'devtools',
    // As Lighthouse's simulation takes the desktop's network: 40 ms of
    // round trip (150 ms a request, with its own factor), 10 Mbit/s.
    throttling: { ...desktopConfig.settings.throttling, requestLatencyMs: 150, downloadThroughputKbps: 9216,
      uploadThroughputKbps: 9216 },
  },
};
const LARGEST_PAINT = 2500; // ms
const RUNS = 3;
const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];

await run('Lighthouse: the page is fast on a slow phone and on a desktop, accessible, sound and described', async ({ url }) => {
  const chrome = await chromeLauncher.launch({
    chromePath: chromiumPath(),
    chromeFlags: ['--headless=new', '--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run'],
  });
  const figures = [];
  try {
    for (const [name, config] of [['mobile', undefined], ['desktop', DESKTOP_MEASURED]]) {
      const runs = [];
      for (let i = 0; i < RUNS; i++) {
        const { lhr } = await lighthouse(url, { port: chrome.port, logLevel: 'error', output: 'json' }, config);
        check(!lhr.runtimeError, `${name}: Lighthouse failed: ${lhr.runtimeError && lhr.runtimeError.message}`);
        runs.push(lhr);
      }
      const scores = Object.fromEntries(Object.values(runs[0].categories).map((c) =>
        [c.id, median(runs.map((r) => r.categories[c.id].score))]));
      const paints = runs.map((r) => r.audits['largest-contentful-paint'].numericValue);
      const paint = median(paints);
      // The run whose performance is the median's, for the audits it names.
      const lhr = runs.find((r) => r.categories.performance.score === scores.performance) || runs[0];
      figures.push(`${name}: ${Object.entries(scores).map(([k, v]) => `${k} ${Math.round(v * 100)}`).join(', ')}, ` +
        `largest paint ${(paint / 1000).toFixed(2)} s (median of ${paints.map((p) => (p / 1000).toFixed(2)).join(', ')})`);
      for (const [category, least] of Object.entries(WANTED[name])) {
        // A score is shown as a whole percentage: 0.995 is a 100.
        check(Math.round(scores[category] * 100) >= least * 100, `${name}: ${category} ${scores[category]}, wanted ${least}; ` +
          Object.values(lhr.audits).filter((a) => a.score !== null && a.score < 1 && a.scoreDisplayMode !== 'informative')
            .map((a) => `${a.id} ${a.displayValue || a.score}`).join(', '));
      }
      check(paint < LARGEST_PAINT, `${name}: the largest contentful paint comes at ${paint} ms`);
    }
    console.log(`# ${figures.join('; ')}`);
  } finally {
    await chrome.kill();
  }
});
