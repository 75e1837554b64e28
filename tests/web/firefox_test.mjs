// The page in Debian's Firefox ESR (driven by puppeteer-core over WebDriver
// BiDi), against the terminal edition: a new game, a matchday with one
// match watched to its final screen and a save, screen by screen cell by
// cell, the save the terminal's file byte for byte; a second tab sees the
// save in #saves and a fresh one loads it; the screen fits a desktop and a
// turned phone's window. Then Firefox's storage as the page tells it: a
// save while another tab holds the store told as IndexedDB then holds it,
// and damaged records named and passed over (storage.mjs).
import { existsSync, readFileSync } from 'node:fs';
import { join } from 'node:path';
import puppeteer from 'puppeteer-core';
import { serveSite, openPage, check, TIMEOUT } from './lib.mjs';
import { Pair, newGame } from './pair.mjs';
import { save, playMatchday } from './play.mjs';
import { TerminalGame } from './terminal.mjs';
import { heldAndDamaged } from './storage.mjs';

const firefox = process.env.BOLANOVA_FIREFOX || ['/usr/bin/firefox-esr', '/usr/bin/firefox'].find(existsSync);

async function fits(page, width, height) {
  await page.setViewport({ width, height });
  await page.evaluate(() => new Promise((r) => requestAnimationFrame(() => requestAnimationFrame(r))));
  const m = await page.evaluate(() => {
    const b = document.getElementById('screen').getBoundingClientRect();
    const v = window.visualViewport;
    return { box: [b.left, b.top, b.right, b.bottom], view: [v.offsetLeft, v.offsetTop, v.offsetLeft + v.width, v.offsetTop + v.height],
      sideways: document.documentElement.scrollWidth > document.documentElement.clientWidth };
  });
  const [l, t, r, b] = m.box;
  const [vl, vt, vr, vb] = m.view;
  check(l >= vl - 0.5 && t >= vt - 0.5 && r <= vr + 0.5 && b <= vb + 0.5 && !m.sideways,
    `at ${width} x ${height} the screen ${m.box} leaves the visual viewport ${m.view}`);
  check(r - l >= 0.95 * (vr - vl) || b - t >= 0.9 * (vb - vt), `at ${width} x ${height} the screen ${m.box} does not fill the window`);
}

const name = 'Firefox ESR plays a matchday and a save as the terminal edition does';
if (!firefox) {
  console.error(`FAIL - ${name}: Firefox ESR is not installed (scripts/install-deps --tests installs it)`);
  process.exitCode = 1;
} else {
  const site = await serveSite();
  const browser = await puppeteer.launch({ browser: 'firefox', executablePath: firefox, headless: true, protocolTimeout: TIMEOUT * 2 });
  const terminal = new TerminalGame();
  try {
    const context = await browser.createBrowserContext();
    const page = await openPage(context, site.url + '?seed=1&nowait=1');
    const other = await openPage(context, site.url + '?seed=2&nowait=1');
    await new Pair(null, other).expect('Bolanova', 'title in a second tab');
    const both = new Pair(terminal, page);
    await newGame(both, '1', 'Zé Manel');
    await playMatchday(both, (match) => match === 0);
    await both.press('4');
    await both.expect('ENTER -> continuar', 'the table after the matchday');
    await both.press('Enter');
    await both.expect('MENU PRINCIPAL', 'main menu after the table');
    await save(both, 'raposa');
    const bytes = Buffer.from(await page.evaluate(() => Array.from(FS.readFile('/saves/raposa.sav'))));
    check(bytes.equals(readFileSync(join(terminal.dir, 'raposa.sav'))), "the page's raposa.sav is not the terminal edition's");
    await other.waitForFunction(() => [...document.querySelectorAll('#saves a')].some((a) => a.textContent === 'raposa.sav'), { timeout: TIMEOUT });

    const fresh = await openPage(context, site.url + '?seed=3&nowait=1');
    const alone = new Pair(null, fresh);
    await alone.expect('Bolanova', 'title in a fresh tab');
    await alone.press('Enter');
    await alone.expect('Quer carregar um jogo gravado (s/n)', 'load question');
    await alone.press('s');
    await alone.expect('Nome do jogo gravado:', 'load prompt');
    await alone.type('raposa');
    await alone.press('Enter');
    await alone.expect('2ª Jornada', 'the save loaded, its next matchday the second');
    await fits(fresh, 1280, 800);
    await fits(fresh, 844, 390);
    for (const p of [page, other, fresh])
      check(p.bolanovaErrors.length === 0, `errors in the page's console: ${p.bolanovaErrors.join('; ')}`);
    console.log(`ok - ${name} (compared ${both.compared.length} screens)`);
  } catch (e) {
    console.error(`FAIL - ${name}: ${e.stack || e}`);
    process.exitCode = 1;
  } finally {
    terminal.close();
  }
  const storage = "Firefox ESR's storage holds what the page says of its saved games";
  try {
    const context = await browser.createBrowserContext();
    const a = await openPage(context, site.url + '?seed=1&nowait=1');
    const b = await openPage(context, site.url + '?seed=2&nowait=1');
    await heldAndDamaged(a, b);
    for (const p of [a, b])
      check(p.bolanovaErrors.length === 0, `errors in the page's console: ${p.bolanovaErrors.join('; ')}`);
    console.log(`ok - ${storage}`);
  } catch (e) {
    console.error(`FAIL - ${storage}: ${e.stack || e}`);
    process.exitCode = 1;
  } finally {
    await browser.close();
    await site.close();
  }
}
