// The page in Debian's Firefox ESR (driven by puppeteer-core over WebDriver
// BiDi), against the terminal edition: a new game, a matchday with one
// match watched to its final screen and a save, screen by screen cell by
// cell, the save the terminal's file byte for byte; a second tab sees the
// save in #saves and a fresh one loads it; the screen fits a desktop and a
// turned phone's window; the reading view on an upright phone's window
// follows the game from the title to the main menu, in type of 14 px or
// more, and a click gives the 80 x 25 screen back (BOLANOVA_FIREFOX_SHOT=
// FILE.png keeps a picture of its main menu). Then Firefox's storage as the page tells it: a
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
    const bytes = Buffer.from(await page.evaluate(() => Array.from(FS.readFile('raposa.sav'))));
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
  const reading = 'Firefox ESR shows the reading view on an upright phone\'s window';
  try {
    const context = await browser.createBrowserContext();
    const page = await openPage(context, site.url + '?seed=1&nowait=1&view=leitura');
    await page.setViewport({ width: 390, height: 844 });
    const view = () => page.evaluate(() => ({
      view: document.documentElement.dataset.view,
      lines: [...document.querySelectorAll('#reading p')].map((p) => [p.textContent, p.className, parseFloat(getComputedStyle(p).fontSize)]),
      shown: getComputedStyle(document.getElementById('reading')).display !== 'none',
      screen: document.getElementById('screen').getBoundingClientRect().width,
      toggle: document.getElementById('view').textContent,
    }));
    const until = (text) => page.waitForFunction((t) => [...document.querySelectorAll('#reading p')].some((p) => p.textContent.includes(t)) &&
      Module.page.awaited.waiting, { timeout: TIMEOUT }, text);
    await until('ENTER para continuar');
    let v = await view();
    check(v.view === 'reading' && v.shown && v.screen === 0 && v.toggle === 'Ecrã 80 x 25', `the reading view is not shown: ${JSON.stringify(v)}`);
    const alone = new Pair(null, page);
    await alone.press('Enter');
    await until('Quer carregar um jogo gravado (s ou n)');
    await alone.press('n');
    await until('Nacionalidade das equipas');
    await alone.type('pt');
    await until('Nacionalidade das equipas: pt');
    await alone.press('Enter');
    await until('Modos de jogo');
    await alone.press('1');
    await until('Escreva o seu nome');
    await alone.type('Ana');
    await alone.press('Enter');
    await until('Boa sorte!');
    await alone.press('Enter');
    await until('MENU PRINCIPAL');
    v = await view();
    const texts = v.lines.map((l) => l[0]);
    check(texts[0] === 'MENU PRINCIPAL' && texts.includes('4, Classificação') && v.lines[v.lines.length - 1][1] === 'awaits' &&
      v.lines.every((l) => l[2] >= 14), `the reading view of the main menu: ${JSON.stringify(v.lines)}`);
    if (process.env.BOLANOVA_FIREFOX_SHOT) await page.screenshot({ path: process.env.BOLANOVA_FIREFOX_SHOT });
    await page.click('#view');
    v = await view();
    check(v.view === 'screen' && !v.shown && v.screen > 300 && v.toggle === 'Leitura', `the click did not give the 80 x 25 screen: ${JSON.stringify(v)}`);
    check(page.bolanovaErrors.length === 0, `errors in the page's console: ${page.bolanovaErrors.join('; ')}`);
    console.log(`ok - ${reading}`);
  } catch (e) {
    console.error(`FAIL - ${reading}: ${e.stack || e}`);
    process.exitCode = 1;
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
