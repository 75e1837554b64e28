// The key bar: a button for each key the game takes now, for players
// without a keyboard. It is drawn from what the game's key read says it
// takes (window.bolanovaAwaited, kept by bolanova-page.js), never from a
// copy of the menus. Shown on touch screens, and wherever the player turns
// it on (remembered in this browser). While a line is read it offers Enter
// and Backspace, and the phone's own keyboard opens for the text.
'use strict';

(function () {
  var STORED = 'bolanova-keybar'; // "on" or "off", once the player has chosen
  var bar = document.getElementById('keybar');
  var keysElement = document.getElementById('keys');
  var root = document.documentElement;
  var coarse = window.matchMedia('(pointer: coarse)');

  // ---- shown or not: by default on touch screens, else as the player chose ----
  function chosen() {
    try { return localStorage.getItem(STORED); } catch (e) { return null; }
  }
  function shown() {
    var choice = chosen();
    return choice === null ? coarse.matches : choice === 'on';
  }

  var label = document.createElement('label');
  label.id = 'keybar-choice';
  var toggle = document.createElement('input');
  toggle.type = 'checkbox';
  toggle.id = 'keybar-toggle';
  label.appendChild(toggle);
  label.appendChild(document.createTextNode(' Teclas do jogo no ecrã (para jogar só com toques)'));
  document.getElementById('controls').appendChild(label);
  toggle.addEventListener('change', function () {
    try { localStorage.setItem(STORED, toggle.checked ? 'on' : 'off'); } catch (e) { /* kept for this visit only */ }
    apply(toggle.checked);
  });
  // A screen that gains or loses touch (a tablet's keyboard taken off)
  // follows, unless the player has chosen.
  var pointerChanged = function () { apply(shown()); };
  if (coarse.addEventListener) coarse.addEventListener('change', pointerChanged);
  else if (coarse.addListener) coarse.addListener(pointerChanged);

  function apply(on) {
    root.dataset.keybar = on ? 'on' : 'off';
    toggle.checked = on;
    measure();
    typing();
  }

  // ---- its height, which the screen's fit leaves free: --keybar-height ----
  // (0px while hidden); a change is followed by a resize event, on which
  // the screen fits itself again.
  // The bar keeps the tallest height it has had in this window, so that
  // the screen does not grow and shrink from one wait to the next (a small
  // phone held sideways needs two rows for the menu, one for Enter).
  var height = -1;
  var tallest = 0;
  var tallestIn = '';
  function measure() {
    var windowSize = window.innerWidth + 'x' + window.innerHeight;
    if (windowSize !== tallestIn) {
      tallestIn = windowSize;
      tallest = 0;
      bar.style.minHeight = '';
    }
    var h = 0;
    if (root.dataset.keybar === 'on') {
      h = Math.ceil(bar.getBoundingClientRect().height);
      if (h > tallest) {
        tallest = h;
        bar.style.minHeight = h + 'px';
      }
    }
    if (h === height) return;
    height = h;
    root.style.setProperty('--keybar-height', h + 'px');
    window.dispatchEvent(new Event('resize'));
  }
  if (window.ResizeObserver) new ResizeObserver(measure).observe(bar);

  // ---- the keys ----
  // Keys and their labels for what is awaited. A letter that the screen
  // takes in both cases (the "s/n" questions, the menu's "P" and "p") does
  // the same either way and gets one button, in the case the screen lists
  // first; control keys (the menu's hidden Ctrl+R) get none.
  var BACKSPACE = { key: 'Backspace', label: '\u232B', name: 'Apagar' };
  var ENTER = { key: 'Enter', label: 'Enter', name: 'Enter' };
  // The extras' way back, offered where the game takes it.
  var ESCAPE = { key: 'Escape', label: 'Esc', name: 'Voltar' };
  function buttonsFor(awaited) {
    if (awaited.kind === 'enter') return [ENTER];
    if (awaited.kind === 'line') return [BACKSPACE, ENTER];
    var taken = [];
    var seen = new Set();
    for (var ch of awaited.keys) {
      var cp = ch.codePointAt(0);
      if (cp === 0x1B) {
        taken.push(ESCAPE);
        continue;
      }
      if (cp < 0x20 || cp === 0x7F) continue;
      var folded = ch.toUpperCase();
      if (seen.has(folded)) continue;
      seen.add(folded);
      taken.push({ key: ch, label: ch, name: ch });
    }
    return taken;
  }

  function draw() {
    var awaited = window.bolanovaAwaited;
    bar.textContent = '';
    bar.dataset.awaited = awaited.waiting ? awaited.kind : '';
    if (!awaited.waiting) return;
    buttonsFor(awaited).forEach(function (b) {
      var button = document.createElement('button');
      button.type = 'button';
      button.dataset.key = b.key;
      button.textContent = b.label;
      if (b.name !== b.label) button.setAttribute('aria-label', b.name);
      // The game's keys stay with the game: a tap does not take the focus.
      button.tabIndex = -1;
      bar.appendChild(button);
    });
    // At once, not at the observer's next frame: the screen makes room in
    // the same task as the keys that need it.
    measure();
    typing();
  }
  document.addEventListener('bolanova-awaited', draw);

  // ---- the phone's own keyboard: open for a line, closed otherwise ----
  // With the bar shown, a key read that is not a line keeps the phone's
  // keyboard shut (it would cover the screen and the bar); a line opens it,
  // and a tap on the screen opens it again if it was put away.
  function lineAwaited() {
    var awaited = window.bolanovaAwaited;
    return awaited.waiting && awaited.kind === 'line';
  }
  function typing() {
    var awaited = window.bolanovaAwaited;
    if (!awaited.waiting) return; // between two keys of a line: as it was
    var mode = root.dataset.keybar === 'on' && awaited.kind !== 'line' ? 'none' : 'text';
    if (keysElement.inputMode === mode) return;
    keysElement.inputMode = mode;
    if (mode === 'text' && document.activeElement === keysElement) {
      // A keyboard that was kept shut opens on a new focus.
      keysElement.blur();
      keysElement.focus({ preventScroll: true });
    }
  }
  document.getElementById('frame').addEventListener('click', function () {
    if (root.dataset.keybar !== 'on' || !lineAwaited()) return;
    keysElement.blur();
    keysElement.focus({ preventScroll: true });
  });

  // A press does not move the focus (the phone's keyboard stays open for a
  // line); the click types the key.
  bar.addEventListener('pointerdown', function (event) { event.preventDefault(); });
  bar.addEventListener('click', function (event) {
    var button = event.target.closest('button[data-key]');
    if (button === null || !window.bolanovaAwaited.waiting) return;
    var key = button.dataset.key;
    if (key === 'Enter' || key === 'Backspace' || key === 'Escape') window.bolanovaKeys.press(key);
    else window.bolanovaKeys.type(key);
  });

  apply(shown());
})();
