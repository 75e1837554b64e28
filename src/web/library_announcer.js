// The announcer's side of the page: each announcement handed to the page's
// script (page/announcer.js, window.bolanovaAnnouncer).
mergeInto(LibraryManager.library, {
  bolanova_announce: function (text, awaits, title, screen, repeat) {
    if (window.bolanovaAnnouncer)
      window.bolanovaAnnouncer.announce(UTF8ToString(text), !!awaits, UTF8ToString(title), UTF8ToString(screen),
        UTF8ToString(repeat));
  },
});
