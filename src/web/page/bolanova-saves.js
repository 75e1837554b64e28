// The saved games' folder (in the game's memory, named by the game) and the
// browser's persistent storage behind it: one IndexedDB record per file,
// written one file at a time. A change writes only the file changed, in the same
// transaction that reads back every other file, so that no tab ever takes
// away a file another tab wrote; the folder is read back before the game
// lists it, and every other open tab of the page is told to read it again.
// A change is told saved or not saved only once the storage has said so (its
// transaction committed or aborted); a file the storage did not take goes
// back to what the storage holds, so the game never offers a save that is
// not kept, and never calls one lost that is kept. A record the page cannot
// take as a file (a damaged profile, another program's) is passed over and
// named, and the others are read all the same.

// Named and laid out as earlier versions of the page kept their saves
// (Emscripten's IDBFS: a database named by the folder, one record a file
// under its path): those are read as they are.
var DB_VERSION = 21;
var STORE = 'FILE_DATA';
// A transaction the storage has not begun in this time (another tab
// holds the store) is given up: aborted, and told failed once the storage
// has taken the abort. One begun, or committing, is waited for. Short
// enough that a storage that never answers is told within a second.
var PATIENCE = 800; // ms
// A saved game is about 9 KiB and a data set's file a few: a record
// far bigger is none of them, and only fills the page's memory.
var LARGEST = 1024 * 1024; // bytes
var CHANNEL = 'bolanova-saves';

// What the game shows after "O jogo não foi gravado: NOME.sav: " (an
// 80-column line) and the page after its own words: short, in Portuguese.
var FULL = 'sem espaço no armazenamento do navegador';
var NO_ANSWER = 'o armazenamento não respondeu';
var REFUSED = 'o armazenamento do navegador recusou';
// Why a record is passed over, after its name in the page's status line.
var BAD_NAME = 'nome inválido';
var NOT_A_FILE = 'não tem o conteúdo de um ficheiro';
var TOO_BIG = 'maior do que 1 MiB';
var NOT_TAKEN = 'a memória da página não o aceitou';
// Why an upload is refused, after its name.
var HIDDEN_NAME = 'o nome não pode começar por um ponto';
var SLASH_NAME = 'o nome não pode ter / nem \\';

// The rules below take the game's files as the game hands them to the
// page when it starts (main.cpp): { saves, the saved games' folder;
// savedGame, a saved game's ending; career, the ending of the career kept
// beside a saved game (NAME.car next to NAME.sav); temporary and temporaryLength, the
// mark and the letters or digits after it of a write's temporary file;
// report, the career's report; dataFiles, the beginnings of a data set's
// files }.

// The name under the folder of a record's key; null for a key outside
// it, '' for one no file of the folder can have.
export function nameOf(key, folder) {
  if (typeof key !== 'string' || key.indexOf(folder + '/') !== 0) return null;
  var name = key.slice(folder.length + 1);
  if (name.indexOf('/') >= 0) return null; // a folder's file inside the folder: never the game's
  return name === '.' || name === '..' ? '' : name;
}

function endsWith(name, ending) {
  return name.length >= ending.length && name.slice(name.length - ending.length).toLowerCase() === ending.toLowerCase();
}

// Whether `name` is a file of the folder the game may list: not hidden,
// and none of the game's own temporary files, made and renamed or removed
// within one write.
export function listable(name, files) {
  if (name[0] === '.') return false;
  var at = name.lastIndexOf(files.temporary);
  var letters = name.slice(at + files.temporary.length);
  return !(at >= 0 && letters.length === files.temporaryLength && /^[A-Za-z0-9]*$/.test(letters));
}

// Whether the listable `name` is offered for download: a saved game, the
// career kept beside it, or the career's report that the extras write at
// each season's end.
export function offered(name, files) {
  return endsWith(name, files.savedGame) || endsWith(name, files.career) || name === files.report;
}

// The name an uploaded saved game (a name with the saved games' ending, in
// any case) is kept under: its stem as given, and the ending as the game
// lists and opens saved games (an old DOS name is all upper case).
// `refused` says why a name is not kept: one the game could never name or
// list.
export function savedGameName(fileName, files) { return keptName(fileName, files.savedGame); }

// The same for a file of another of the game's endings (the career beside
// a saved game): "RAPOSA.CAR" is kept as "RAPOSA.car", beside "RAPOSA.sav".
function keptName(fileName, ending) {
  var stem = fileName.slice(0, -ending.length);
  if (stem === '' || stem[0] === '.') return { refused: HIDDEN_NAME };
  if (/[/\\]/.test(stem)) return { refused: SLASH_NAME };
  return { name: stem + ending };
}

// Saved games, their careers and a data set's files go beside the others, where the game
// looks for them; nothing else is taken. The name a file of `size` bytes
// called `fileName` is kept under ({ name }), why it is not ({ refused }),
// or null for a file that is not one of the game's: anything far bigger
// than a saved game or a data set's file is none, and would only fill the
// page's memory.
export function uploadPlace(fileName, size, files) {
  if (size > LARGEST) return null;
  if (endsWith(fileName, files.savedGame)) return savedGameName(fileName, files);
  if (endsWith(fileName, files.career)) return keptName(fileName, files.career);
  var dataFile = files.dataFiles.some(function (start) {
    var rest = fileName.slice(start.length);
    return fileName.slice(0, start.length).toLowerCase() === start.toLowerCase() && rest !== '' && !/[/\\]/.test(rest);
  });
  return dataFile ? { name: fileName } : null;
}

// The saved games' folder of the game and the storage behind it; start()
// is given the game's files.
export function startSaves() {
  var files = null;
  var folder = null;
  var known = new Map(); // name -> record, as the storage last held it
  var unreadable = []; // "name (why)" of the records the last read passed over
  var pending = new Map(); // name -> how many changes of it are on their way to the storage
  var listeners = [];
  var queue = Promise.resolve();
  var database = null;

  function failure(error) {
    if (error && error.bolanova) return error;
    var name = error && error.name;
    var made = new Error(name === 'QuotaExceededError' ? FULL : REFUSED);
    made.bolanova = true;
    return made;
  }

  function openDatabase() {
    if (database !== null) return database;
    database = new Promise(function (resolve, reject) {
      if (typeof indexedDB === 'undefined' || indexedDB === null) throw new Error('no IndexedDB');
      var request = indexedDB.open(folder, DB_VERSION);
      request.onupgradeneeded = function () {
        var db = request.result;
        var store = db.objectStoreNames.contains(STORE) ? request.transaction.objectStore(STORE) : db.createObjectStore(STORE);
        if (!store.indexNames.contains('timestamp')) store.createIndex('timestamp', 'timestamp', { unique: false });
      };
      request.onsuccess = function () {
        var db = request.result;
        // A newer version of the page opened in another tab: it is let in.
        db.onversionchange = function () { db.close(); database = null; };
        db.onclose = function () { database = null; };
        resolve(db);
      };
      request.onerror = function (event) {
        event.preventDefault();
        reject(request.error);
      };
    });
    database.catch(function () { database = null; });
    return database;
  }

  function noAnswer() {
    var late = new Error(NO_ANSWER);
    late.bolanova = true;
    return late;
  }

  // One transaction: `work(store, keep, guard)` issues its requests, keep()
  // gives the result once the transaction has committed, guard() wraps a
  // request's handler so that a throw aborts the transaction. The verdict is
  // the storage's own: the transaction's complete (the result) or abort
  // event (a failure). A transaction the storage has not begun (no request
  // of it answered) within the patience is given up: one not yet made is
  // never made, and one waiting is aborted, which IndexedDB allows only
  // while it can still take back all its changes (a failure); one already
  // committing cannot be aborted, and its own event tells.
  function transact(mode, work) {
    return new Promise(function (resolve, reject) {
      var over = false;
      var tx = null;
      var thrown = null;
      function end(how, value) {
        if (over) return;
        over = true;
        clearTimeout(timer);
        how(value);
      }
      var begun = false; // a request of it has been answered
      var timer = setTimeout(function () {
        if (begun) return; // the storage is at it: its verdict is waited for
        if (tx === null) {
          end(reject, noAnswer());
          return;
        }
        try {
          tx.abort();
        } catch {
          return; // too late to abort: its complete (or abort) event tells
        }
        // Aborted before it committed: it never will, and none of its
        // changes stays (some browsers fire the abort event only once the
        // other tab lets go).
        end(reject, noAnswer());
      }, PATIENCE);
      openDatabase().then(function (db) {
        if (over) return;
        var result;
        tx = db.transaction(STORE, mode);
        tx.oncomplete = function () {
          if (result === undefined) end(reject, new DOMException('no answer', 'UnknownError'));
          else end(resolve, result);
        };
        tx.onabort = function () {
          end(reject, thrown || tx.error || new DOMException('aborted', 'AbortError'));
        };
        function fail(error) {
          thrown = error;
          try { tx.abort(); } catch { /* already over */ }
        }
        function guard(step) {
          return function () {
            begun = true;
            try { step.apply(null, arguments); } catch (error) { fail(error); }
          };
        }
        try { work(tx.objectStore(STORE), function (r) { result = r; }, guard); } catch (error) { fail(error); }
      }).catch(function (error) { end(reject, error); });
    }).catch(function (error) {
      // A connection closed under the page: the next operation opens another.
      if (error && error.name === 'InvalidStateError') database = null;
      throw failure(error);
    });
  }

  // Storage operations one after the other, in the order asked.
  function serial(step) {
    var run = queue.then(step);
    queue = run.catch(function () {});
    return run;
  }

  var BYTES = ['[object Uint8Array]', '[object ArrayBuffer]'];
  // Why a record of the folder cannot be one of its files; null when it can.
  function flaw(record) {
    if (typeof record !== 'object' || record === null || !FS.isFile(record.mode)) return NOT_A_FILE;
    var contents = record.contents;
    if (BYTES.indexOf(Object.prototype.toString.call(contents)) < 0) return NOT_A_FILE;
    if (contents.byteLength > LARGEST) return TOO_BIG;
    return null;
  }

  // Every file record of the folder, by name; `done(records, passedOver)`
  // gets those the page can take and, as "name (why)", those it cannot. A
  // folder's own record (an older page kept one for each) is no file.
  function readRecords(store, guard, done) {
    var records = new Map();
    var passedOver = [];
    var request = store.openCursor();
    request.onsuccess = guard(function () {
      var cursor = request.result;
      if (!cursor) {
        done(records, passedOver);
        return;
      }
      var name = nameOf(cursor.key, folder);
      var record = cursor.value;
      if (name === '') {
        passedOver.push(cursor.key + ' (' + BAD_NAME + ')');
      } else if (name !== null && !(record && FS.isDir(record.mode))) {
        var why = flaw(record);
        if (why === null) records.set(name, record);
        else passedOver.push(name + ' (' + why + ')');
      }
      cursor.continue();
    });
  }

  // The files of the folder the game may list.
  function folderFiles() {
    var names;
    try { names = FS.readdir(folder); } catch { return []; }
    return names.filter(function (name) {
      if (!listable(name, files)) return false;
      try { return FS.isFile(FS.stat(folder + '/' + name).mode); } catch { return false; }
    });
  }

  function sameBytes(a, b) {
    if (a.length !== b.length) return false;
    for (var i = 0; i < a.length; i++) if (a[i] !== b[i]) return false;
    return true;
  }

  // A record's bytes (readRecords took only bytes of a sane size).
  function bytesOf(record) {
    return record.contents instanceof Uint8Array ? record.contents : new Uint8Array(record.contents);
  }

  // The folder made to hold what the storage holds (less the files on
  // their way there). Never throws: it runs after a change has committed,
  // and a file the page's memory does not take is only named with the
  // records passed over.
  function mirror(read) {
    var records = read.records;
    unreadable = read.passedOver.slice();
    known = records;
    records.forEach(function (record, name) {
      if (pending.has(name)) return;
      var path = folder + '/' + name;
      try {
        var contents = bytesOf(record);
        var current = null;
        try { current = FS.readFile(path); } catch { /* not in memory yet */ }
        if (current === null || !sameBytes(current, contents)) FS.writeFile(path, contents);
      } catch {
        unreadable.push(name + ' (' + NOT_TAKEN + ')');
      }
    });
    folderFiles().forEach(function (name) {
      if (records.has(name) || pending.has(name)) return;
      try { FS.unlink(folder + '/' + name); } catch { /* already gone */ }
    });
    changed();
  }

  function restore(name) {
    var path = folder + '/' + name;
    var record = known.get(name);
    try {
      if (record) FS.writeFile(path, bytesOf(record));
      else FS.unlink(path);
    } catch { /* already as stored */ }
    changed();
  }

  function changed() {
    listeners.forEach(function (listener) {
      try { listener(); } catch (e) { console.warn(e); }
    });
  }

  var channel = typeof BroadcastChannel === 'function' ? new BroadcastChannel(CHANNEL) : null;
  function announce() {
    if (channel !== null) {
      channel.postMessage('changed');
    } else {
      try { localStorage.setItem(CHANNEL, String(Date.now()) + Math.random()); } catch { /* no other tab told */ }
    }
  }
  // Before the game has started, its start reads the folder.
  function onAnnounced() { if (files !== null) read().catch(function () {}); }
  if (channel !== null) channel.onmessage = onAnnounced;
  else window.addEventListener('storage', function (event) { if (event.key === CHANNEL) onAnnounced(); });

  function sent(name) { pending.set(name, (pending.get(name) || 0) + 1); }
  function arrived(name) {
    var left = pending.get(name) - 1;
    if (left > 0) pending.set(name, left);
    else pending.delete(name);
  }

  function kept(records, passedOver) { return { records: records, passedOver: passedOver }; }

  // Reads the storage into the folder.
  function read() {
    return serial(function () {
      return transact('readonly', function (store, keep, guard) {
        readRecords(store, guard, function (records, passedOver) { keep(kept(records, passedOver)); });
      });
    }).then(mirror);
  }

  // Writes the folder's file `name` to the storage (removes it there when
  // the folder lacks it), reading every other file back in the same
  // transaction. The file's bytes are taken at once.
  function store(name) {
    var path = folder + '/' + name;
    var record = null;
    try {
      var node = FS.stat(path);
      if (FS.isFile(node.mode)) record = { timestamp: new Date(), mode: node.mode, contents: FS.readFile(path) };
    } catch { /* removed */ }
    sent(name);
    return serial(function () {
      return transact('readwrite', function (db, keep, guard) {
        readRecords(db, guard, function (records, passedOver) {
          if (record !== null) {
            db.put(record, path);
            records.set(name, record);
          } else {
            db.delete(path);
            records.delete(name);
          }
          keep(kept(records, passedOver));
        });
      });
    }).then(function (stored) {
      arrived(name);
      mirror(stored);
      announce();
    }, function (error) {
      arrived(name);
      restore(name);
      throw error;
    });
  }

  // Writes a file into the folder and the storage (an upload).
  function add(name, bytes) {
    FS.writeFile(folder + '/' + name, bytes);
    return store(name);
  }

  function savedGames() {
    return folderFiles().filter(function (name) { return offered(name, files); }).sort();
  }

  return {
    // The game's files (above) are known: the folder is read from the
    // storage.
    start: function (given) {
      files = given;
      folder = files.saves;
      return read();
    },
    files: function () { return files; },
    read: read,
    store: store,
    add: add,
    savedGames: savedGames,
    // "name (why)" of each record the last read passed over.
    unreadable: function () { return unreadable.slice(); },
    onChange: function (listener) { listeners.push(listener); },
  };
}
