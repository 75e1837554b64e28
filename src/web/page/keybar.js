// The key bar: a button for each key the game takes now, for players
// without a keyboard. It is drawn from what the game's key read says it
// takes (the page's `awaited`, kept by bolanova-page.js), never from a
// copy of the menus. Shown on touch screens, and wherever the player turns
// it on (remembered in this browser). While a line is read it offers Enter
// and Backspace, and the phone's own keyboard opens for the text; while that
// keyboard is open it has both keys itself, and the bar leaves them to it.
// Each key says what it does, in the words its screen gives it ("4 -
// Classificação" on the screen: "4 Classificação"; "(s/n)": "Sim", "Não").
// Under the screen, or at its side in a window too low for both (a phone
// turned), as large as the keys awaited need; gone while nothing is.
import { recalled, remember } from './bolanova-choice.js';

var STORED = 'bolanova-keybar'; // "on" or "off", once the player has chosen
var KEY_SIZE = 48; // px, each way: a thumb's target
var SIDE_GAP = 2; // px between two keys at the side, and around them
var LOW = 500; // px: a window this low or lower takes the keys at its side
var GONE_AFTER = 250; // ms of nothing awaited before the bar goes

// ---- where: under the screen, or at its side in a low, wide window ----
export function placeFor(view) { return view.width > view.height && view.height <= LOW ? 'side' : 'under'; }
// Columns of keys at the side of a window `height` px high.
export function sideColumns(keys, height) {
  var perColumn = Math.max(1, Math.floor((height - SIDE_GAP) / (KEY_SIZE + SIDE_GAP)));
  return Math.max(1, Math.ceil(keys / perColumn));
}
export function sideWidthFor(columns) { return columns * (KEY_SIZE + SIDE_GAP) + SIDE_GAP; }

// ---- the keys ----
// Keys and their labels for what is awaited. A letter that the screen
// takes in both cases (the "s/n" questions, the menu's "P" and "p") does
// the same either way and gets one button, in the case the screen lists
// first; control keys (the menu's hidden Ctrl+R) get none.
var BACKSPACE = { key: 'Backspace', label: '\u232B', name: 'Apagar' };
var ENTER = { key: 'Enter', label: 'Enter', name: 'Enter' };
// The extras' way back, offered where the game takes it.
var ESCAPE = { key: 'Escape', label: 'Esc', name: 'Voltar' };
// What a key does, in its screen's words: the rest of a row "K - ..."
// (up to the next column), or, for "(s/n)", "Sim" and "Não"; `rows` are
// the screen's rows of text.
var YES_NO = { s: 'Sim', n: 'N\u00e3o' };
export function labelFor(ch, rows) {
  var folded = ch.toLowerCase();
  for (var r = 0; r < rows.length; r++) {
    var text = rows[r];
    var at = -1;
    for (var i = text.indexOf(' - '); i > 0; i = text.indexOf(' - ', i + 1)) {
      var key = text[i - 1];
      var starts = i === 1 || text.slice(Math.max(0, i - 3), i - 1).trim() === '';
      if (starts && (key === ch || key.toLowerCase() === folded && key.toUpperCase() === ch.toUpperCase())) {
        at = i + 3;
        break;
      }
    }
    if (at < 0) continue;
    var end = text.indexOf('  ', at);
    var label = (end < 0 ? text.slice(at) : text.slice(at, end)).trim();
    if (label) return label;
  }
  if (YES_NO[folded] && rows.some(function (t) { return t.indexOf('(s/n)') >= 0; })) return YES_NO[folded];
  return '';
}
// The buttons for what is `awaited` (its kind and keys), the screen's
// `rows` of text given, and whether the phone's own keyboard is open.
export function buttonsFor(awaited, rows, keyboardIsOpen) {
  if (awaited.kind === 'enter') return [ENTER];
  if (awaited.kind === 'line') return keyboardIsOpen ? [] : [BACKSPACE, ENTER];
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
    taken.push({ key: ch, label: ch, name: ch, says: labelFor(ch, rows) });
  }
  return taken;
}

// Keys with their words take rows of a few keys each (bolanova.css): shown
// under the screen where those rows stay in the lower part of the window,
// in a thumb's reach; elsewhere (at the side, on the smallest phones) each
// key shows its key alone, its words still its name. `place` is where the
// bar is, `view` the window's size.
var WORDS_WIDTH = 92; // px, the narrowest key with its words
var BAR_GAP = 6; // px between keys under the screen, and around them
var REACH = 0.4; // of the window's height, from its bottom
export function wordsFit(buttons, place, view) {
  if (!buttons.some(function (b) { return b.says; })) return true;
  if (place === 'side') return false;
  var columns = Math.max(1, Math.floor((view.width - BAR_GAP) / (WORDS_WIDTH + BAR_GAP)));
  var rowsNeeded = Math.ceil(buttons.length / columns);
  return rowsNeeded * (KEY_SIZE + BAR_GAP) + BAR_GAP <= REACH * view.height;
}

// The bar, drawn from `page.awaited` at each "bolanova-awaited" event on
// the document, its keys typed through `page.keys`; returns what the fit
// of the screen needs to know: sideWidth(height), the bar's width at the
// side of a window `height` px high, for the keys awaited now.
export function startKeybar(page) {
  var bar = document.getElementById('keybar');
  var keysElement = document.getElementById('keys');
  var root = document.documentElement;
  var coarse = window.matchMedia('(pointer: coarse)');
  var tapToType = document.getElementById('tap-to-type');

  // ---- shown or not: by default on touch screens, else as the player chose ----
  function shown() {
    var choice = recalled(STORED);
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
    remember(STORED, toggle.checked ? 'on' : 'off');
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
    draw();
  }

  function visible() {
    var v = window.visualViewport;
    return v ? { width: v.width * v.scale, height: v.height * v.scale } : { width: window.innerWidth, height: window.innerHeight };
  }

  // ---- its height, which the screen's fit leaves free: --keybar-height ----
  // (0px while hidden); a change is followed by a resize event, on which
  // the screen fits itself again.
  // The bar keeps the tallest height it has had in this window, so that
  // the screen does not grow and shrink from one wait to the next (a small
  // phone held sideways needs two rows for the menu, one for Enter).
  // At the side, so does its width: the widest it has had in this window.
  var height = -1;
  var width = -1;
  var tallest = 0;
  var widest = 0;
  var tallestIn = '';
  function measure() {
    var windowSize = window.innerWidth + 'x' + window.innerHeight;
    if (windowSize !== tallestIn) {
      tallestIn = windowSize;
      tallest = 0;
      widest = 0;
      bar.style.minHeight = '';
      bar.style.minWidth = '';
    }
    var h = 0;
    var w = 0;
    if (root.dataset.keybar === 'on' && getComputedStyle(bar).display !== 'none') {
      var box = bar.getBoundingClientRect();
      if (root.dataset.keybarPlace === 'side') {
        w = Math.ceil(box.width);
        if (w > widest) {
          widest = w;
          bar.style.minWidth = w + 'px';
        }
      } else if (root.dataset.view === 'reading') {
        // The reading view flows: the bar there is as tall as its keys.
        tallest = 0;
        bar.style.minHeight = '';
        h = Math.ceil(bar.getBoundingClientRect().height);
      } else {
        h = Math.ceil(box.height);
        if (h > tallest) {
          tallest = h;
          bar.style.minHeight = h + 'px';
        }
      }
    }
    if (h === height && w === width) return;
    height = h;
    width = w;
    root.style.setProperty('--keybar-height', h + 'px');
    root.style.setProperty('--keybar-width', w + 'px');
    window.dispatchEvent(new Event('resize'));
  }
  if (window.ResizeObserver) new ResizeObserver(measure).observe(bar);

  function screenRows() {
    return Array.prototype.map.call(document.querySelectorAll('#screen > .row'), function (r) { return r.textContent; });
  }
  // The phone's own keyboard is open: the window has lost much of its
  // height (to the keyboard) since it was last seen whole at this width.
  var KEYBOARD = 120; // px
  var wholeHeight = {};
  function keyboardOpen() {
    var view = visible();
    var key = Math.round(view.width);
    if (!(wholeHeight[key] >= view.height)) wholeHeight[key] = view.height;
    return document.activeElement === keysElement && keysElement.inputMode !== 'none' &&
      wholeHeight[key] - view.height > KEYBOARD;
  }
  // Nothing awaited for a moment, or no key to offer: the bar goes (between
  // two key reads of one screen it stays).
  var goneTimer = null;
  var shownKeys = 0;
  function setGone(gone) {
    if (goneTimer !== null) clearTimeout(goneTimer);
    goneTimer = null;
    if (gone) bar.dataset.empty = '';
    else delete bar.dataset.empty;
  }
  function draw() {
    var awaited = page.awaited;
    root.dataset.keybarPlace = placeFor(visible());
    bar.textContent = '';
    bar.dataset.awaited = awaited.waiting ? awaited.kind : '';
    // (the keyboard measured only for a line: a measure keeps the window's
    // height as seen then)
    var buttons = awaited.waiting ? buttonsFor(awaited, screenRows(), awaited.kind === 'line' && keyboardOpen()) : [];
    shownKeys = buttons.length;
    buttons.forEach(function (b) {
      var button = document.createElement('button');
      button.type = 'button';
      button.dataset.key = b.key;
      if (b.says) {
        var key = document.createElement('span');
        key.className = 'key';
        key.textContent = b.label;
        var says = document.createElement('span');
        says.className = 'says';
        says.textContent = ' ' + b.says;
        button.appendChild(key);
        button.appendChild(says);
        button.title = b.says;
      } else {
        button.textContent = b.label;
        if (b.name !== b.label) button.setAttribute('aria-label', b.name);
      }
      // The game's keys stay with the game: a tap does not take the focus.
      button.tabIndex = -1;
      bar.appendChild(button);
    });
    bar.toggleAttribute('data-bare', !wordsFit(buttons, root.dataset.keybarPlace, visible()));
    bar.style.gridTemplateColumns = root.dataset.keybarPlace === 'side' && buttons.length ?
      'repeat(' + sideColumns(buttons.length, visible().height) + ', ' + KEY_SIZE + 'px)' : '';
    if (buttons.length) setGone(false);
    else if (awaited.waiting || root.dataset.keybar !== 'on') setGone(true);
    else if (goneTimer === null && !('empty' in bar.dataset)) goneTimer = setTimeout(function () {
      goneTimer = null;
      setGone(true);
      measure();
    }, GONE_AFTER);
    tapToType.hidden = !(root.dataset.keybar === 'on' && lineAwaited() && !keyboardOpen());
    // At once, not at the observer's next frame: the screen makes room in
    // the same task as the keys that need it.
    measure();
    typing();
  }
  document.addEventListener('bolanova-awaited', draw);
  // A turned phone moves the keys, and a phone's keyboard that opens or
  // closes takes or gives back its keys.
  var redraw = function () { if (page.awaited.waiting) draw(); };
  window.addEventListener('orientationchange', redraw);
  if (window.visualViewport) window.visualViewport.addEventListener('resize', redraw);
  else window.addEventListener('resize', redraw);
  keysElement.addEventListener('focus', redraw);
  keysElement.addEventListener('blur', redraw);


  // ---- the phone's own keyboard: open for a line, closed otherwise ----
  // With the bar shown, a key read that is not a line keeps the phone's
  // keyboard shut (it would cover the screen and the bar); a line opens it,
  // and a tap on the screen opens it again if it was put away.
  function lineAwaited() {
    var awaited = page.awaited;
    return awaited.waiting && awaited.kind === 'line';
  }
  function typing() {
    var awaited = page.awaited;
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
  document.getElementById('game').addEventListener('click', function (event) {
    if (event.target.closest && event.target.closest('button')) return;
    if (root.dataset.keybar !== 'on' || !lineAwaited()) return;
    keysElement.blur();
    keysElement.focus({ preventScroll: true });
  });

  // A press does not move the focus (the phone's keyboard stays open for a
  // line); the click types the key.
  bar.addEventListener('pointerdown', function (event) { event.preventDefault(); });
  bar.addEventListener('click', function (event) {
    var button = event.target.closest('button[data-key]');
    if (button === null || !page.awaited.waiting) return;
    var key = button.dataset.key;
    if (key === 'Enter' || key === 'Backspace' || key === 'Escape') page.keys.press(key);
    else page.keys.type(key);
  });

  apply(shown());
  return {
    sideWidth: function (h) {
      if (root.dataset.keybar !== 'on') return 0;
      return sideWidthFor(sideColumns(Math.max(1, shownKeys), h));
    },
  };
}
