// The screen's size: the whole 80 x 25 grid in the part of the window that
// can be seen (the visual viewport: less a phone's on-screen keyboard), in
// the largest characters that fit, again whenever that part changes (a
// resize, a turned phone, the keyboard opening or closing). What stands
// under the screen in #game (the hint to turn the phone, "Jogar outra
// vez", any bar of controls) is given its room first, and so is a bar of
// keys at its side (a phone turned), or "Jogar outra vez" there. In the reading view (reading()) the
// screen is not shown, and nothing is fitted.

var ROWS = 25;
var COLUMNS = 80;
var LINE = 1.2; // the rows' line height, in font sizes
var MARGIN = 0.99; // of the width and height, so that rounding never cuts a column
var TURN_BELOW = 9; // px: characters narrower than this are hard to read
var TURN_GAIN = 1.1; // turning is suggested only where it gives this much more

// The font size (px) at which the whole screen fits `width` x `height` px,
// a character being `cell` font sizes wide; never below 1 px.
export function fontFor(width, height, cell) {
  return Math.max(1, Math.min(width * MARGIN / (COLUMNS * cell), height * MARGIN / (ROWS * LINE)));
}

// Whether to suggest turning a phone held upright (`width` x `height` px,
// its characters `cell` font sizes wide): its characters are small, and
// turned, with `asideTurned` px of keys at the side, they would be a tenth
// larger or more. `upright` is the font size upright.
export function turnSuggested(width, height, cell, upright, asideTurned) {
  return height > width && upright * cell < TURN_BELOW &&
    fontFor(height - asideTurned, width, cell) >= upright * TURN_GAIN;
}

// Fits the screen (`frame`, in `game`) whenever the window changes, and
// returns the fit. `hasKeys()` says whether the game has the keys,
// `reading()` whether the reading view shows instead of the screen, and
// `sideWidth(height)` how wide a bar of keys at the side of a window
// `height` px high would be.
export function startFit(game, frame, turn, hasKeys, reading, sideWidth) {

  // A character's width for a font size of 1 px, as the browser draws it.
  function advance() {
    var probe = document.createElement('span');
    probe.textContent = 'M'.repeat(COLUMNS);
    probe.style.font = 'inherit';
    probe.style.fontSize = '100px';
    probe.style.position = 'absolute';
    probe.style.visibility = 'hidden';
    probe.style.whiteSpace = 'pre';
    frame.appendChild(probe);
    var width = probe.getBoundingClientRect().width / 100 / COLUMNS;
    probe.remove();
    return width > 0 ? width : 0.6;
  }

  // The part of the window that can be seen, as it is at the page's own
  // scale: a pinch zoom magnifies the screen as fitted, and a page that a
  // phone had zoomed out to show something too wide is measured as the
  // phone's own width.
  function visible() {
    var v = window.visualViewport;
    if (v) return { width: v.width * v.scale, height: v.height * v.scale };
    return { width: document.documentElement.clientWidth, height: window.innerHeight };
  }

  // The height of what stands under the screen, in the flow of #game.
  function below() {
    var total = 0;
    Array.prototype.forEach.call(game.children, function (child) {
      if (child === frame || child.hidden) return;
      var style = getComputedStyle(child);
      if (style.display === 'none' || style.position === 'absolute' || style.position === 'fixed') return;
      total += child.getBoundingClientRect().height + parseFloat(style.marginTop) + parseFloat(style.marginBottom);
    });
    return total;
  }

  // The width of a bar of keys at the screen's side, and what it would be
  // in a window `height` px high, laid out for the keys awaited now.
  function aside() {
    var widest = 0;
    Array.prototype.forEach.call(game.children, function (child) {
      if (child.hidden) return;
      var style = getComputedStyle(child);
      if (style.display === 'none' || style.position !== 'fixed') return;
      widest = Math.max(widest, window.innerWidth - child.getBoundingClientRect().left);
    });
    return widest;
  }

  function fit() {
    var view = visible();
    game.style.height = view.height + 'px';
    if (reading()) {
      turn.hidden = true;
      return;
    }
    var cell = advance();
    // A phone held upright, its characters small, and a tenth larger or
    // more when turned, each with the room its key bar takes there.
    turn.hidden = true;
    var upright = fontFor(view.width - aside(), view.height - below(), cell);
    turn.hidden = !turnSuggested(view.width, view.height, cell, upright, sideWidth(view.width));
    var size = fontFor(view.width - aside(), view.height - below(), cell);
    frame.style.fontSize = size + 'px';
    // Some engines (WebKit) draw each character a whole number of pixels
    // wide, wider than the font's own advance: the rows as drawn at this
    // size are measured, and the size stepped down until they fit.
    var row = frame.querySelector('.row');
    var room = (view.width - aside()) * MARGIN;
    for (var i = 0; row && i < 60 && size > 1 && row.getBoundingClientRect().width > room; i++) {
      size = Math.max(1, size * 0.985);
      frame.style.fontSize = size + 'px';
    }
    // While the game has the keys, its screen is kept in view (above a
    // phone's keyboard that has just opened).
    if (hasKeys()) {
      var box = frame.getBoundingClientRect();
      var v = window.visualViewport;
      var top = v ? v.offsetTop : 0;
      var bottom = top + (v ? v.height : window.innerHeight);
      if (box.top < top || box.bottom > bottom) game.scrollIntoView({ block: 'start' });
    }
  }

  window.addEventListener('resize', fit);
  window.addEventListener('orientationchange', fit);
  if (window.visualViewport) window.visualViewport.addEventListener('resize', fit);
  if (document.fonts && document.fonts.ready) document.fonts.ready.then(fit);
  fit();
  return fit;
}
