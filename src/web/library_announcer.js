// The announcer's side of the page: each announcement handed to the page's
// script (page/announcer.js, Module.page.announce), and each line of a
// watched match to its relato (page/bolanova-relato.js, Module.page.relato).
mergeInto(LibraryManager.library, {
  bolanova_announce: function (text, awaits, title, screen, repeat) {
    Module.page.announce(UTF8ToString(text), !!awaits, UTF8ToString(title), UTF8ToString(screen), UTF8ToString(repeat));
  },
  bolanova_relato_line: function (text, kept) {
    Module.page.relato.line(UTF8ToString(text), !!kept);
  },
  bolanova_relato_sound: function (on) {
    Module.page.relato.sound(!!on);
  },
  bolanova_relato_on: function () {
    return Module.page.relato.on ? 1 : 0;
  },
});
