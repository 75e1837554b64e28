// What a screen reader hears: the game's announcer (shared with the
// terminal's --screen-reader) hands each announcement to the page, which
// adds it as a paragraph to the live region #announcer (role="log"), keeps
// the page's title on the screen's title, and offers two keys the game
// never takes: F2 says the last announcement again (during a match, the
// minute and the score), F3 reads the whole screen.
//
// The region has no name of its own: a screen reader would say it before
// every line. Announcements that come within a moment of each other (the
// kick-off and the first line of a match) go out as one paragraph, so that
// a reader never drops the first for the second; one made at a key read
// goes at once, with what came just before it.

var KEPT = 40; // paragraphs: the last few dozen
var MOMENT = 100; // ms in which announcements are said together
var REPEAT_KEY = 'F2';
var SCREEN_KEY = 'F3';

// The page's title for a screen's title.
export function pageTitle(title) {
  return title && title !== 'Bolanova' ? 'Bolanova \u2013 ' + title : 'Bolanova';
}

// Says in `region` what the game announces; returns announce(), which the
// game calls.
export function startAnnouncer(region) {
  var last = '';
  var screen = '';
  var waiting = [];
  var timer = null;

  function say(text, kind) {
    var paragraph = document.createElement('p');
    paragraph.textContent = text;
    if (kind) paragraph.dataset.kind = kind;
    region.appendChild(paragraph);
    while (region.childElementCount > KEPT) region.firstElementChild.remove();
  }

  function flush(kind) {
    if (timer !== null) clearTimeout(timer);
    timer = null;
    if (waiting.length === 0) return;
    var text = waiting.join('\n');
    waiting = [];
    say(text, kind);
  }

  function announce(text, awaits, title, whole, repeat) {
    document.title = pageTitle(title);
    screen = whole;
    last = repeat || last;
    if (!text) return;
    waiting.push(text);
    if (awaits) flush('awaits');
    else if (timer === null) timer = setTimeout(function () { flush('live'); }, MOMENT);
  }

  // Before the page's own keys: these two never reach the game.
  window.addEventListener('keydown', function (event) {
    if (event.altKey || event.ctrlKey || event.metaKey || event.shiftKey) return;
    if (event.key !== REPEAT_KEY && event.key !== SCREEN_KEY) return;
    event.preventDefault();
    event.stopImmediatePropagation();
    flush('live');
    if (event.key === REPEAT_KEY && last) say(last, 'repeat');
    if (event.key === SCREEN_KEY && screen) say(screen, 'screen');
  }, true);

  return announce;
}
