// Helpers for the web edition's tests: the built site served on 127.0.0.1,
// Debian's Chromium driven headless by playwright-core, and the page's
// screen read back cell by cell (text and colour) from <pre id="screen">.
import { createServer } from 'node:http';
import { readFile } from 'node:fs/promises';
import { existsSync, readFileSync } from 'node:fs';
import { extname, join, normalize, dirname } from 'node:path';
import { fileURLToPath } from 'node:url';
import { chromium } from 'playwright-core';

export const ROOT = normalize(join(dirname(fileURLToPath(import.meta.url)), '..', '..'));
export const SITE = process.env.BOLANOVA_WEB_SITE || join(ROOT, 'build-web', 'site');
export const ROWS = 25;
export const COLUMNS = 80;
export const TIMEOUT = Number(process.env.BOLANOVA_WEB_TIMEOUT || 15000);
// The site's files, as the build names them (src/web/site.json): the
// page's script modules (modules), the game's (game), ...
export const SITE_FILES = JSON.parse(readFileSync(join(ROOT, 'src', 'web', 'site.json'), 'utf8'));

const TYPES = {
  '.html': 'text/html; charset=utf-8', '.js': 'text/javascript; charset=utf-8', '.css': 'text/css; charset=utf-8',
  '.wasm': 'application/wasm', '.data': 'application/octet-stream', '.json': 'application/json',
  '.webmanifest': 'application/manifest+json', '.png': 'image/png', '.svg': 'image/svg+xml',
};

// A static file server for the site, as any static host serves it. Its
// `control` changes it while it runs: `missing`, file names answered 404;
// `stalled`, true to take every request and hold it unanswered (until
// `release()` answers them and the server goes on); `headers`,
// added to every answer (an old Last-Modified, say); `site`, another
// folder served.
export async function serveSite(site = SITE, control = {}) {
  if (!existsSync(join(site, 'index.html'))) throw new Error(`no web edition at ${site}: run scripts/build-web`);
  control.site = control.site || site;
  const held = [];
  const answer = async (request, response) => {
    const root = control.site;
    const path = decodeURIComponent(new URL(request.url, 'http://x').pathname);
    const file = normalize(join(root, path.endsWith('/') ? path + 'index.html' : path));
    if (!file.startsWith(root)) { response.writeHead(403).end(); return; }
    if ((control.missing || []).some((name) => file.endsWith('/' + name))) { response.writeHead(404).end(); return; }
    try {
      const body = await readFile(file);
      response.writeHead(200, { 'Content-Type': TYPES[extname(file)] || 'application/octet-stream', ...(control.headers || {}) });
      response.end(body);
    } catch {
      response.writeHead(404).end();
    }
  };
  const server = createServer((request, response) => {
    if (control.stalled) held.push([request, response]);
    else answer(request, response);
  });
  control.release = () => {
    control.stalled = false;
    for (const [request, response] of held.splice(0)) answer(request, response);
  };
  await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
  const close = () => {
    for (const [, response] of held.splice(0)) response.destroy();
    server.closeAllConnections();
    return new Promise((r) => server.close(r));
  };
  return { url: `http://127.0.0.1:${server.address().port}/`, control, close };
}

export function chromiumPath() {
  return process.env.BOLANOVA_CHROMIUM || ['/usr/bin/chromium', '/usr/bin/chromium-browser'].find(existsSync);
}

function launchOptions() {
  const executablePath = chromiumPath();
  if (!executablePath) throw new Error('Chromium is not installed (scripts/install-deps --tests installs it)');
  return {
    executablePath,
    headless: true,
    args: ['--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
      '--disable-component-update', '--disable-sync'],
  };
}

export async function launch() {
  return chromium.launch(launchOptions());
}

// A browser with a profile of its own in `dir` (not a private window's: an
// app can be installed from it).
export async function launchWithProfile(dir) {
  return chromium.launchPersistentContext(dir, launchOptions());
}

// A page whose console errors and uncaught exceptions are collected: a
// test ends by checking there were none.
export async function openPage(context, url) {
  const page = await context.newPage();
  page.bolanovaErrors = [];
  page.on('console', (m) => { if (m.type() === 'error') page.bolanovaErrors.push(m.text()); });
  page.on('response', (r) => { if (r.status() >= 400) page.bolanovaErrors.push(`${r.status()} ${r.url()}`); });
  page.on('pageerror', (e) => page.bolanovaErrors.push(String(e)));
  await page.goto(url);
  return page;
}

// The screen as the page shows it: rows of text, and a colour per cell
// (the N of the cell's span class cN).
export async function readScreen(page) {
  return page.evaluate(() => {
    const text = [];
    const colours = [];
    for (const row of document.querySelectorAll('#screen > .row')) {
      let line = '';
      const colour = [];
      for (const span of row.children) {
        const n = Number(/^c(\d+)$/.exec(span.className)[1]);
        for (const ch of span.textContent) {
          line += ch;
          colour.push(n);
        }
      }
      text.push(line);
      colours.push(colour);
    }
    return { text, colours, whole: document.getElementById('screen').textContent };
  });
}

export const screenText = async (page) => (await readScreen(page)).text.map((r) => r.trimEnd()).join('\n');

export async function waitForText(page, text, timeout = TIMEOUT) {
  await page.waitForFunction((t) => document.getElementById('screen').textContent.includes(t), text, { timeout })
    .catch(async () => {
      throw new Error(`"${text}" did not appear on the page; it shows:\n${await screenText(page)}`);
    });
}

// Keys the way a player types them: playwright key names (Enter, Escape,
// Control+r, ArrowUp...) or literal text.
export async function press(page, ...keys) {
  for (const k of keys) await page.keyboard.press(k);
}
export async function type(page, text) { await page.keyboard.type(text); }

export const sleep = (ms) => new Promise((r) => setTimeout(r, ms));

// Waits until a screen (read by `read`, the page's or the terminal's) holds `text` and has stopped changing.
export async function settled(read, text) {
  const deadline = Date.now() + TIMEOUT;
  let last = null;
  for (;;) {
    const now = await read();
    const joined = now.text.join('\n');
    if (joined.includes(text) && last !== null && joined === last) return now;
    last = joined.includes(text) ? joined : null;
    if (Date.now() > deadline) throw new Error(`"${text}" did not settle; the screen is:\n${joined}`);
    await sleep(60);
  }
}

// The first difference of two screens (text, and the colour of every cell
// that is not blank) as a message; null when they are equal.
export function screenDifference(name, terminal, page) {
  for (let r = 0; r < terminal.text.length; r++) {
    const t = [...terminal.text[r].trimEnd()];
    const p = [...page.text[r].trimEnd()];
    if (t.join('') !== p.join('')) return `${name}: row ${r + 1} differs\n  terminal: "${t.join('')}"\n  page:     "${p.join('')}"`;
    for (let c = 0; c < t.length; c++) {
      if (t[c] === ' ') continue;
      if (terminal.colours[r][c] !== page.colours[r][c])
        return `${name}: colour of row ${r + 1}, column ${c + 1} ("${t[c]}"): terminal ${terminal.colours[r][c]}, page ${page.colours[r][c]}`;
    }
  }
  return null;
}

export function check(condition, message) {
  if (!condition) throw new Error(message);
}

// Runs the test body with a served site (its `control` changes how it
// serves) and a browser, reporting failure as a non-zero exit.
export async function run(name, body) {
  const site = await serveSite();
  const browser = await launch();
  try {
    await body({ browser, url: site.url, control: site.control });
    console.log(`ok - ${name}`);
  } catch (e) {
    console.error(`FAIL - ${name}: ${e.stack || e}`);
    process.exitCode = 1;
  } finally {
    await browser.close();
    await site.close();
  }
}
