// The game's side of the page: the calls of page_bridge.hpp, each handed to
// the page's script (page/bolanova-page.js, Module.page). The start, the key
// read and the writing and reading of the saved games yield to the browser
// through Asyncify.
mergeInto(LibraryManager.library, {
  bolanova_page_init__deps: ['$Asyncify'],
  bolanova_page_init: function (upperHalf, keyNames, keyCodes, keyCount, files) {
    var table = [];
    for (var i = 0; i < 128; i++) table.push(HEAPU32[(upperHalf >> 2) + i]);
    var keys = {};
    for (var k = 0; k < keyCount; k++) {
      keys[UTF8ToString(HEAPU32[(keyNames >> 2) + k])] = HEAP32[(keyCodes >> 2) + k];
    }
    var given = JSON.parse(UTF8ToString(files));
    // handleSleep runs the start only on the first call (the game resumes
    // through a second one).
    return Asyncify.handleSleep(function (wakeUp) {
      Module.page.init(table, keys, given).then(function () { wakeUp(); });
    });
  },

  bolanova_page_parameter: function (name, out, size) {
    var value = new URLSearchParams(location.search).get(UTF8ToString(name));
    if (value === null) return 0;
    stringToUTF8(value, out, size);
    return 1;
  },

  // The page's own address as a website is written: its host and path,
  // without the scheme, the query or a last "index.html".
  bolanova_page_address: function (out, size) {
    stringToUTF8(location.host + location.pathname.replace(/index\.html$/, ''), out, size);
  },

  bolanova_page_extras: function () {
    return Module.page.extras ? 1 : 0;
  },

  bolanova_present_row: function (row, html) {
    Module.page.presentRow(row, UTF8ToString(html));
  },

  bolanova_place_cursor: function (column, row, lineInput) {
    Module.page.placeCursor(column, row, !!lineInput);
  },

  bolanova_reading: function (text, rows, count, awaited) {
    Module.page.reading(UTF8ToString(text), Array.from(HEAP32.subarray(rows >> 2, (rows >> 2) + count)),
                        UTF8ToString(awaited));
  },

  bolanova_awaited: function (kind, keys, count, foldCase, maxLength) {
    Module.page.setAwaited(['keys', 'enter', 'line'][kind], Array.from(HEAPU8.subarray(keys, keys + count)),
                        !!foldCase, maxLength);
  },

  bolanova_wait_for_key__deps: ['$Asyncify'],
  bolanova_wait_for_key: function () {
    var key = Module.page.takeKey();
    if (key !== null) return key;
    return Asyncify.handleSleep(function (wakeUp) {
      Module.page.awaitKey(wakeUp);
    });
  },

  bolanova_take_key: function () {
    var key = Module.page.takeKey();
    return key === null ? -1 : key;
  },

  bolanova_tone: function (event, frequency, hundredths) {
    Module.page.tone(event, frequency, hundredths);
  },

  bolanova_store_save__deps: ['$Asyncify'],
  bolanova_store_save: function (name, error, size) {
    // handleSleep runs the storing only on the first call (the game resumes
    // through a second one), and the storing takes the file's bytes at once.
    return Asyncify.handleSleep(function (wakeUp) {
      Module.page.storeSave(UTF8ToString(name)).then(function () { wakeUp(0); }, function (failure) {
        stringToUTF8(String(failure && failure.message || failure), error, size);
        wakeUp(1);
      });
    });
  },

  bolanova_read_saves__deps: ['$Asyncify'],
  bolanova_read_saves: function (error, size) {
    return Asyncify.handleSleep(function (wakeUp) {
      Module.page.readSaves().then(function () { wakeUp(0); }, function (failure) {
        stringToUTF8(String(failure && failure.message || failure), error, size);
        wakeUp(1);
      });
    });
  },

  bolanova_progress: function (unsaved) {
    Module.page.progress(!!unsaved);
  },

  bolanova_game_over: function (failed, message) {
    Module.page.gameOver(!!failed, UTF8ToString(message));
  },
});
