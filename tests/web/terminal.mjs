// The terminal edition for the comparisons: the real build/bolanova in tmux
// at 80 x 25 (as tests/e2e/lib.sh runs it), its screen read back with
// capture-pane -e into text and the PC colour of each cell.
import { execFileSync } from 'node:child_process';
import { mkdtempSync, rmSync, existsSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { ROOT, ROWS, COLUMNS } from './lib.mjs';

// The terminal numbers colours as ANSI does (1 red, 4 blue); the game as
// the PC does (1 blue, 4 red).
const ANSI_TO_PC = [0, 4, 2, 6, 1, 5, 3, 7];

export class TerminalGame {
  constructor(env = {}, args = []) {
    this.binary = process.env.BOLANOVA_BIN || join(ROOT, 'build', 'bolanova');
    if (!existsSync(this.binary)) throw new Error(`no terminal edition at ${this.binary}: run scripts/build`);
    this.socket = `bolanova-web-${process.pid}-${Math.floor(Math.random() * 1e9)}`;
    this.dir = mkdtempSync(join(tmpdir(), 'bolanova-web.'));
    const vars = { LANG: 'C.UTF-8', LC_ALL: 'C.UTF-8', BOLANOVA_NO_WAIT: '1', BOLANOVA_SEED: '1', ...env };
    const command = 'exec env ' + Object.entries(vars).map(([k, v]) => `${k}=${quote(v)}`).join(' ') + ' ' +
      [this.binary, ...args].map(quote).join(' ');
    this.tmux('-f', '/dev/null', 'start-server', ';', 'set-option', '-g', 'exit-empty', 'off', ';',
      'set-option', '-g', 'remain-on-exit', 'on', ';', 'set-option', '-g', 'escape-time', '0', ';',
      'set-option', '-g', 'default-terminal', 'tmux-256color', ';', 'set-option', '-g', 'status', 'off');
    this.tmux('new-session', '-d', '-s', 'game', '-x', String(COLUMNS), '-y', String(ROWS), '-c', this.dir, command);
  }

  tmux(...args) {
    return execFileSync('tmux', ['-L', this.socket, ...args], { encoding: 'utf8', env: { ...process.env, LC_ALL: 'C.UTF-8' } });
  }

  // Playwright's key names, as tmux names them.
  press(key) {
    const names = { Enter: 'Enter', Escape: 'Escape', Backspace: 'BSpace', ArrowUp: 'Up', ArrowDown: 'Down',
      ArrowLeft: 'Left', ArrowRight: 'Right', Home: 'Home', End: 'End', Delete: 'DC', 'Control+r': 'C-r' };
    if (names[key]) this.tmux('send-keys', '-t', 'game:0.0', names[key]);
    else this.tmux('send-keys', '-t', 'game:0.0', '-l', key);
  }
  type(text) { this.tmux('send-keys', '-t', 'game:0.0', '-l', text); }

  readScreen() {
    const lines = this.tmux('capture-pane', '-p', '-e', '-t', 'game:0.0').split('\n').slice(0, ROWS);
    const text = [];
    const colours = [];
    let fg = -1;
    for (const line of lines) {
      let row = '';
      const colour = [];
      // tmux's colours, escape sequences of the terminal's own.
      // eslint-disable-next-line no-control-regex
      for (const part of line.split(/(\x1b\[[0-9;]*m)/)) {
        if (part.startsWith('\x1b[')) {
          const codes = part.slice(2, -1) === '' ? [0] : part.slice(2, -1).split(';').map(Number);
          for (let i = 0; i < codes.length; i++) {
            const n = codes[i];
            if (n === 0 || n === 39) fg = -1;
            else if (n >= 30 && n <= 37) fg = ANSI_TO_PC[n - 30];
            else if (n >= 90 && n <= 97) fg = ANSI_TO_PC[n - 90] + 8;
            else if (n === 38 || n === 48) {
              const value = codes[i + 1] === 5 ? codes[i + 2] : -1;
              if (n === 38) fg = value >= 0 && value < 8 ? ANSI_TO_PC[value] : value >= 8 && value < 16 ? ANSI_TO_PC[value - 8] + 8 : -1;
              i += codes[i + 1] === 5 ? 2 : 4;
            }
          }
          continue;
        }
        for (const ch of part) {
          row += ch;
          colour.push(fg);
        }
      }
      text.push(row.padEnd(COLUMNS));
      colours.push(colour);
    }
    while (text.length < ROWS) text.push(' '.repeat(COLUMNS));
    return { text, colours };
  }

  close() {
    try { this.tmux('kill-server'); } catch { /* already gone */ }
    rmSync(this.dir, { recursive: true, force: true });
  }
}

function quote(s) { return `'${String(s).replace(/'/g, `'\\''`)}'`; }
