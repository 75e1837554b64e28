// What a screen reader hears: the game's announcer (shared with the
// terminal's --screen-reader) hands each announcement to the page, which
// adds it as a paragraph to the live region #announcer (role="log"), keeps
// the page's title on the screen's title, and offers two keys the game
// never takes: F2 says the last announcement again, F3 reads the whole
// screen.
'use strict';

(function () {
  var KEPT = 40; // paragraphs: the last few dozen
  var REPEAT_KEY = 'F2';
  var SCREEN_KEY = 'F3';

  var region = document.getElementById('announcer');
  var last = '';
  var screen = '';

  function say(text, kind) {
    var paragraph = document.createElement('p');
    paragraph.textContent = text;
    if (kind) paragraph.dataset.kind = kind;
    region.appendChild(paragraph);
    while (region.childElementCount > KEPT) region.firstElementChild.remove();
  }

  function announce(text, awaits, title, whole) {
    document.title = title && title !== 'Bolanova' ? 'Bolanova \u2013 ' + title : 'Bolanova';
    screen = whole;
    if (!text) return;
    // During a watched match the last thing said is the last commentary.
    last = text;
    say(text, awaits ? 'awaits' : 'live');
  }

  // Before the page's own keys: these two never reach the game.
  window.addEventListener('keydown', function (event) {
    if (event.altKey || event.ctrlKey || event.metaKey || event.shiftKey) return;
    if (event.key !== REPEAT_KEY && event.key !== SCREEN_KEY) return;
    event.preventDefault();
    event.stopImmediatePropagation();
    if (event.key === REPEAT_KEY && last) say(last, 'repeat');
    if (event.key === SCREEN_KEY && screen) say(screen, 'screen');
  }, true);

  window.bolanovaAnnouncer = { announce: announce };
})();
