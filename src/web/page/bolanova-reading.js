// The reading view: on a phone held upright the 80 x 25 screen's
// characters are small, and the reading view shows the same screen as a
// screen reader hears it (the game's announcer: its lines in the game's
// order, what is awaited last) in type a phone reads, above the key bar.
// It is offered where the window is upright and the 80 x 25 screen's
// characters would be narrower than 9 px, and a touch screen starts in it
// there; a tap on #view switches to the exact 80 x 25 screen and back,
// remembered in this browser (or asked by the address: ?view=leitura,
// ?view=ecra). The game's screen itself is the same in either.
'use strict';

window.BolanovaReading = function (reading, toggle, changed) {
  var KEY = 'bolanova-view'; // "leitura" or "ecra", once the player has chosen
  var SMALL = 9; // px: characters narrower than this are hard to read
  var CELL = 0.6; // a character's width, in font sizes
  var root = document.documentElement;
  var coarse = window.matchMedia('(pointer: coarse)');

  var choice = null;
  try { choice = localStorage.getItem(KEY); } catch (e) { /* nothing remembered */ }
  function remember(view) {
    choice = view;
    try { localStorage.setItem(KEY, view); } catch (e) { /* kept for this visit only */ }
  }
  var asked = new URLSearchParams(location.search).get('view');
  if (asked === 'leitura' || asked === 'ecra') remember(asked);

  function offered() {
    var v = window.visualViewport;
    var width = v ? v.width * v.scale : window.innerWidth;
    var height = v ? v.height * v.scale : window.innerHeight;
    return height > width && Math.min(width * 0.98 / (80 * CELL), height * 0.98 / 30) < SMALL;
  }
  function on() { return root.dataset.view === 'reading'; }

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
    remember(on() ? 'ecra' : 'leitura');
    apply();
  });
  window.addEventListener('resize', apply);
  window.addEventListener('orientationchange', apply);
  if (window.visualViewport) window.visualViewport.addEventListener('resize', apply);

  // ---- what it shows ----
  var lines = [];
  var rows = [];
  var awaited = '';
  var cursorRow = 0; // the screen row (1..25) of a line being typed, or 0
  var composing = '';
  function draw() {
    if (!on()) return;
    reading.textContent = '';
    var prompt = null;
    lines.forEach(function (text, i) {
      var p = document.createElement('p');
      p.textContent = text;
      if (i === 0) p.className = 'title';
      if (cursorRow !== 0 && rows[i] === cursorRow) prompt = p;
      reading.appendChild(p);
    });
    if (cursorRow !== 0) {
      if (prompt === null) {
        prompt = document.createElement('p');
        reading.appendChild(prompt);
      }
      prompt.classList.add('prompt');
      // A word the phone's keyboard is still composing, as it is typed.
      if (composing) {
        var word = document.createElement('span');
        word.className = 'composing';
        word.textContent = composing;
        prompt.appendChild(document.createTextNode(prompt.textContent ? ' ' : ''));
        prompt.appendChild(word);
      }
    }
    if (awaited) {
      var last = document.createElement('p');
      last.className = 'awaits';
      last.textContent = awaited;
      reading.appendChild(last);
    }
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
  };
};
