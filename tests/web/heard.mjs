// What a screen-reader user hears, recorded for the tests: every paragraph
// the page adds to #announcer (the region keeps only the last few dozen),
// and every row the game writes to the screen, from the page's load on.
import { check, TIMEOUT, sleep } from './lib.mjs';

// Installed in a context before its page loads.
export function listenForAnnouncements() {
  window.bolanovaHeard = [];
  window.bolanovaRows = [];
  document.addEventListener('DOMContentLoaded', () => {
    const region = document.getElementById('announcer');
    window.bolanovaAnnouncerAtLoad = region ? {
      role: region.getAttribute('role'), live: region.getAttribute('aria-live'),
      named: region.hasAttribute('aria-label') || region.hasAttribute('aria-labelledby'),
    } : null;
    new MutationObserver((changes) => {
      for (const change of changes)
        for (const node of change.addedNodes)
          window.bolanovaHeard.push({ kind: node.dataset.kind, text: node.textContent });
    }).observe(region, { childList: true });
    const page = window.Module.page;
    const present = page.presentRow;
    const cell = document.createElement('span');
    page.presentRow = (row, html) => {
      cell.innerHTML = html;
      window.bolanovaRows.push({ row: row + 1, text: cell.textContent.trim() });
      present(row, html);
    };
  });
}

export const heard = (page) => page.evaluate(() => window.bolanovaHeard);

// Waits until an announcement made at a key read, after the first `from`
// paragraphs, holds `text`; returns the number of paragraphs heard then.
export async function until(page, text, from = 0) {
  await page.waitForFunction(([t, n]) => window.bolanovaHeard.slice(n).some((p) => p.kind === 'awaits' && p.text.includes(t)),
    [text, from], { timeout: TIMEOUT }).catch(async () => {
    const all = await heard(page);
    throw new Error(`"${text}" was not heard; the last heard:\n${all.slice(-3).map((p) => p.text).join('\n--\n')}`);
  });
  return (await heard(page)).length;
}

// The lines the terminal's --screen-reader mode wrote, from the start
// (tmux's history), wrapped lines joined, blank lines left out.
export function terminalLines(terminal) {
  return terminal.tmux('capture-pane', '-p', '-J', '-S', '-', '-t', 'game:0.0').split('\n')
    .map((l) => l.trimEnd()).filter((l) => l !== '');
}

// Waits until the terminal's last line is `last` and the output has stopped
// growing.
export async function terminalUntil(terminal, last) {
  const deadline = Date.now() + TIMEOUT;
  let before = null;
  for (;;) {
    const lines = terminalLines(terminal);
    const joined = lines.join('\n');
    if (lines[lines.length - 1] === last && joined === before) return lines;
    before = joined;
    check(Date.now() < deadline, `the terminal did not end with "${last}":\n${lines.slice(-5).join('\n')}`);
    await sleep(60);
  }
}

// What the game can wait for, as the announcer says it.
export const AWAITED = /^(ENTER para continuar|escolha; ENTER diz as opções|escreva e termine com ENTER(, até \d+ caracteres?)?|tecla \S+|\S+(, \S+)* ou \S+)$/;
// Frames and lines: box drawing, blocks and shades, and runs of one
// separator character.
export const FRAME = /[\u2500-\u259F]|([-=_*~+#])\1\1/;
