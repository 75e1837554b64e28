// The announcer's side of the page: each announcement handed to the page's
// script (page/announcer.js, window.bolanovaAnnouncer), and each line of a
// watched match to its relato (page/bolanova-relato.js, window.bolanovaRelato).
mergeInto(LibraryManager.library, {
  bolanova_announce: function (text, awaits, title, screen, repeat) {
    if (window.bolanovaAnnouncer)
      window.bolanovaAnnouncer.announce(UTF8ToString(text), !!awaits, UTF8ToString(title), UTF8ToString(screen),
        UTF8ToString(repeat));
  },
  bolanova_relato_line: function (text, kept) {
    if (window.bolanovaRelato) window.bolanovaRelato.line(UTF8ToString(text), !!kept);
  },
  bolanova_relato_sound: function (on) {
    if (window.bolanovaRelato) window.bolanovaRelato.sound(!!on);
  },
  bolanova_relato_on: function () {
    return window.bolanovaRelato && window.bolanovaRelato.on ? 1 : 0;
  },
});
