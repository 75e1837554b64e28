// WebKitGTK (Debian's webkit2gtk-driver: WebKitWebDriver and its
// MiniBrowser, the engine family of Safari) driven by plain W3C WebDriver
// requests, on an X server of its own (Xvfb) that nothing else draws on.
// A session reads the page's screen as lib.mjs does and types as a player
// does, through WebDriver's key actions.
import { spawn } from 'node:child_process';
import { createServer } from 'node:net';
import { existsSync, mkdtempSync, mkdirSync, writeFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { TIMEOUT, sleep } from './lib.mjs';

export const DRIVER = process.env.BOLANOVA_WEBKIT_DRIVER || '/usr/bin/WebKitWebDriver';
const XVFB = '/usr/bin/Xvfb';

export function missing() {
  return [DRIVER, XVFB].filter((p) => !existsSync(p));
}

// A port nothing listens on now.
function freePort() {
  return new Promise((resolve, reject) => {
    const probe = createServer();
    probe.on('error', reject);
    probe.listen(0, '127.0.0.1', () => {
      const { port } = probe.address();
      probe.close(() => resolve(port));
    });
  });
}

// Xvfb on the first free display (it names it on the descriptor given),
// a screen larger than any window the tests open.
async function startX() {
  const x = spawn(XVFB, ['-displayfd', '3', '-screen', '0', '2048x1400x24', '-nolisten', 'tcp'],
    { stdio: ['ignore', 'ignore', 'pipe', 'pipe'] });
  let errors = '';
  x.stderr.on('data', (d) => { errors += d; });
  const display = await new Promise((resolve, reject) => {
    let said = '';
    x.stdio[3].on('data', (d) => {
      said += d;
      if (said.includes('\n')) resolve(':' + said.trim());
    });
    x.on('exit', (code) => reject(new Error(`Xvfb ended (${code}) before it took a display: ${errors}`)));
  });
  return { x, display };
}

// The browser's own folders, fresh for each run. Its window's bars are
// drawn in the smallest type, with no room around them: the window can then
// be made as narrow as a phone (MiniBrowser's toolbar holds it 447 px wide
// at least) and the page has all but a few pixels of its height.
function privateHome() {
  const dir = mkdtempSync(join(tmpdir(), 'bolanova-webkit-'));
  mkdirSync(join(dir, 'config', 'gtk-3.0'), { recursive: true });
  writeFileSync(join(dir, 'config', 'gtk-3.0', 'gtk.css'),
    '* { font-size: 1px; padding: 0; margin: 0; min-width: 0; min-height: 0; border-width: 0; -gtk-icon-transform: scale(0.1); }\n');
  return { dir, env: { XDG_CONFIG_HOME: join(dir, 'config'), XDG_CACHE_HOME: join(dir, 'cache'), XDG_DATA_HOME: join(dir, 'data') } };
}

export class WebKit {
  // Xvfb, then WebKitWebDriver on a free port, and one session of its browser.
  static async start() {
    const { x, display } = await startX();
    const port = await freePort();
    const { dir, env: home } = privateHome();
    const driver = spawn(DRIVER, [`--port=${port}`], { env: { ...process.env, DISPLAY: display, ...home }, stdio: ['ignore', 'ignore', 'pipe'] });
    const web = new WebKit(x, driver, `http://127.0.0.1:${port}`, dir);
    driver.stderr.on('data', (d) => { web.log += d; });
    try {
      const deadline = Date.now() + TIMEOUT;
      for (;;) {
        try {
          if ((await web.call('GET', '/status')).ready) break;
        } catch (e) {
          if (Date.now() > deadline) throw new Error(`WebKitWebDriver did not answer on port ${port}: ${e.message} ${web.log}`);
        }
        await sleep(100);
      }
      const session = await web.call('POST', '/session', {
        capabilities: { alwaysMatch: { 'webkitgtk:browserOptions': { args: ['--automation'] } } },
      });
      web.session = `/session/${session.sessionId}`;
      web.version = session.capabilities.browserVersion;
      await web.call('POST', `${web.session}/timeouts`, { script: TIMEOUT, pageLoad: TIMEOUT * 2 });
      return web;
    } catch (e) {
      await web.close();
      throw e;
    }
  }

  constructor(x, driver, base, home) {
    this.home = home;
    this.x = x;
    this.driver = driver;
    this.base = base;
    this.session = null;
    this.log = '';
    // As playwright's page.keyboard, for the tests' Pair.
    this.keyboard = { press: (key) => this.press(key), type: (text) => this.press(text) };
  }

  async call(method, path, body) {
    const response = await fetch(this.base + path, {
      method, headers: { 'Content-Type': 'application/json; charset=utf-8' },
      body: body === undefined ? undefined : JSON.stringify(body),
    });
    const answer = await response.json();
    if (!response.ok) throw new Error(`WebDriver ${method} ${path}: ${answer.value?.error}: ${answer.value?.message}`);
    return answer.value;
  }

  goto(url) { return this.call('POST', `${this.session}/url`, { url }); }

  // A function's source run in the page with `args`; its result.
  evaluate(fn, ...args) {
    return this.call('POST', `${this.session}/execute/sync`, { script: `return (${fn}).apply(null, arguments);`, args });
  }

  // The window's inner size made `width` x `height` (the browser's own
  // bars taken into account).
  async resize(width, height) {
    // The window manager's answer may come after the request's: asked
    // again only when the window has kept its size for a while.
    const deadline = Date.now() + TIMEOUT;
    let asked = 0;
    for (;;) {
      const inner = await this.evaluate(() => [innerWidth, innerHeight, outerWidth, outerHeight]);
      if ((inner[0] === width && inner[1] === height) || Date.now() > deadline) break;
      if (Date.now() - asked > 500) {
        await this.call('POST', `${this.session}/window/rect`, { width: width + inner[2] - inner[0], height: height + inner[3] - inner[1] });
        asked = Date.now();
      } else {
        await sleep(20);
      }
    }
    // Two frames: the page has seen the resize and laid itself out again.
    await this.call('POST', `${this.session}/execute/async`, {
      script: 'const done = arguments[0]; requestAnimationFrame(() => requestAnimationFrame(() => done()));', args: [],
    });
    return this.evaluate(() => [innerWidth, innerHeight]);
  }

  // Keys as a player types them: text, or WebDriver's names of keys (Enter).
  async press(...keys) {
    for (const key of keys) {
      const chars = KEYS[key] ? [KEYS[key]] : [...key];
      const actions = chars.flatMap((value) => [{ type: 'keyDown', value }, { type: 'keyUp', value }]);
      await this.call('POST', `${this.session}/actions`, { actions: [{ type: 'key', id: 'keyboard', actions }] });
    }
    await this.call('DELETE', `${this.session}/actions`);
  }

  // The PNG of the window's page as drawn.
  async screenshot() {
    return Buffer.from(await this.call('GET', `${this.session}/screenshot`), 'base64');
  }

  async close() {
    if (this.session) await this.call('DELETE', this.session).catch(() => {});
    this.session = null;
    this.driver.kill();
    await new Promise((r) => (this.driver.exitCode !== null ? r() : this.driver.once('exit', r)));
    this.x.kill();
    await new Promise((r) => (this.x.exitCode !== null ? r() : this.x.once('exit', r)));
    rmSync(this.home, { recursive: true, force: true });
  }
}

// WebDriver's code points for the keys that are no character.
const KEYS = { Enter: '\uE007', Escape: '\uE00C', Backspace: '\uE003', ArrowUp: '\uE013', ArrowDown: '\uE015' };
