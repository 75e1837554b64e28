// The reading view: on a phone held upright the 80 x 25 screen's
// characters are small, and the reading view shows the same screen as a
// screen reader hears it (the game's announcer: its lines in the game's
// order, what is awaited last) in type a phone reads, above the key bar.
// It is offered where the window is upright and the 80 x 25 screen's
// characters would be narrower than 9 px, and a touch screen starts in it
// there; a tap on #view switches to the exact 80 x 25 screen and back,
// remembered in this browser (or asked by the address: ?view=leitura,
// ?view=ecra). The game's screen itself is the same in either.
import { asked, recalled, remember } from './bolanova-choice.js';

var KEY = 'bolanova-view'; // "leitura" or "ecra", once the player has chosen
var SMALL = 9; // px: characters narrower than this are hard to read
var CELL = 0.6; // a character's width, in font sizes

// Whether a window `width` x `height` px offers the reading view: upright,
// with the 80 x 25 screen's characters small in it.
export function readingOffered(width, height) {
  return height > width && Math.min(width * 0.98 / (80 * CELL), height * 0.98 / 30) < SMALL;
}

// The view (`reading`, switched by `toggle`); `changed()` is called when it
// changes.
export function startReading(reading, toggle, changed) {
  var root = document.documentElement;
  var coarse = window.matchMedia('(pointer: coarse)');

  var choice = recalled(KEY);
  function choose(view) {
    choice = view;
    remember(KEY, view);
  }
  var askedFor = asked('view');
  if (askedFor === 'leitura' || askedFor === 'ecra') choose(askedFor);

  function offered() {
    var v = window.visualViewport;
    var width = v ? v.width * v.scale : window.innerWidth;
    var height = v ? v.height * v.scale : window.innerHeight;
    return readingOffered(width, height);
  }
  // Until the game runs, the page's first paint is the title on the 80 x 25
  // screen (bolanova.css).
  function running() { return document.body.dataset.state === 'running' || document.body.dataset.state === 'over'; }
  function on() { return root.dataset.view === 'reading' && running(); }

  function apply() {
    var offer = offered();
    var view = offer && (choice === null ? coarse.matches : choice === 'leitura') ? 'reading' : 'screen';
    toggle.hidden = !offer;
    toggle.textContent = view === 'reading' ? 'Ecrã 80 x 25' : 'Leitura';
    if (root.dataset.view === view) return;
    root.dataset.view = view;
    draw();
    changed();
  }
  toggle.addEventListener('click', function () {
    choose(on() ? 'ecra' : 'leitura');
    apply();
  });
  window.addEventListener('resize', apply);
  window.addEventListener('orientationchange', apply);
  if (window.visualViewport) window.visualViewport.addEventListener('resize', apply);

  // ---- what it shows ----
  // The page comes with the title in it (written by the build): taken as
  // drawn, so that the game's first lines, the same, change nothing.
  var lines = [];
  var rows = [];
  var awaited = '';
  Array.prototype.forEach.call(reading.children, function (p) {
    if (p.className === 'awaits') {
      awaited = p.textContent;
    } else {
      lines.push(p.textContent);
      rows.push(0);
    }
  });
  var cursorRow = 0; // the screen row (1..25) of a line being typed, or 0
  var composing = '';
  // Each paragraph is kept, and only its words or its kind changed, as the
  // screen changes: what did not change is not drawn again.
  function paragraph(i, text, kind, word) {
    var p = reading.children[i];
    if (!p) {
      p = document.createElement('p');
      reading.appendChild(p);
    }
    if (p.className !== kind) p.className = kind;
    var shown = p.firstChild && p.firstChild.nodeType === 3 && p.childNodes.length === (word ? 2 : 1) ? p.firstChild.data : null;
    var spanned = word ? p.lastChild.nodeType === 1 && p.lastChild.textContent === word : true;
    if (shown === text && spanned) return;
    p.textContent = text;
    if (word) {
      var span = document.createElement('span');
      span.className = 'composing';
      span.textContent = word;
      p.appendChild(span);
    }
  }
  function draw() {
    if (!on()) return;
    var n = 0;
    var prompted = false;
    lines.forEach(function (text, i) {
      var prompt = cursorRow !== 0 && rows[i] === cursorRow;
      prompted = prompted || prompt;
      // A word the phone's keyboard is still composing, as it is typed.
      paragraph(n++, prompt && composing ? text + ' ' : text, ((i === 0 ? 'title ' : '') + (prompt ? 'prompt' : '')).trim(),
        prompt ? composing : '');
    });
    if (cursorRow !== 0 && !prompted) paragraph(n++, '', 'prompt', composing);
    if (awaited) paragraph(n++, awaited, 'awaits', '');
    while (reading.children.length > n) reading.lastElementChild.remove();
    // What is awaited, and the line typed, stay in view.
    reading.scrollTop = reading.scrollHeight;
  }

  apply();
  return {
    show: function (text, lineRows, awaits) {
      lines = text ? text.split('\n') : [];
      rows = lineRows;
      awaited = awaits;
      draw();
    },
    cursor: function (row, lineInput) {
      var now = lineInput ? row + 1 : 0;
      if (now === cursorRow) return;
      cursorRow = now;
      draw();
    },
    composing: function (text) {
      composing = text;
      draw();
    },
    on: on,
    // The game runs: the reading view, where it is the view, takes over.
    started: function () {
      draw();
      changed();
    },
  };
}
