// The saved games' folder (/saves in the game's memory) and the browser's
// persistent storage behind it: one IndexedDB record per file, written one
// file at a time. A change writes only the file changed, in the same
// transaction that reads back every other file, so that no tab ever takes
// away a file another tab wrote; the folder is read back before the game
// lists it, and every other open tab of the page is told to read it again.
// A file the storage refused goes back to what the storage holds, so the
// game never offers a save that is not kept.
'use strict';

window.BolanovaSaves = (function () {
  var FOLDER = '/saves';
  // Named and laid out as earlier versions of the page kept their saves:
  // those are read as they are.
  var DB_NAME = '/saves';
  var DB_VERSION = 21;
  var STORE = 'FILE_DATA';
  // A storage that has not answered in this time is not going to.
  var PATIENCE = 3000; // ms
  var CHANNEL = 'bolanova-saves';

  // What the game shows after "O jogo não foi gravado: NOME.sav: " (an
  // 80-column line) and the page after its own words: short, in Portuguese.
  var FULL = 'sem espaço no armazenamento do navegador';
  var NO_ANSWER = 'o armazenamento não respondeu';
  var REFUSED = 'o armazenamento do navegador recusou';

  var known = new Map(); // name -> record, as the storage last held it
  var pending = new Set(); // files on their way to the storage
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
      var request = indexedDB.open(DB_NAME, DB_VERSION);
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

  function withPatience(promise) {
    return new Promise(function (resolve, reject) {
      var timer = setTimeout(function () {
        var late = new Error(NO_ANSWER);
        late.bolanova = true;
        reject(late);
      }, PATIENCE);
      promise.then(function (value) { clearTimeout(timer); resolve(value); },
        function (error) { clearTimeout(timer); reject(error); });
    });
  }

  // One transaction: `work(store, keep, guard)` issues its requests, keep()
  // gives the result once the transaction has committed, guard() wraps a
  // request's handler so that a throw aborts the transaction.
  function transact(mode, work) {
    return withPatience(openDatabase().then(function (db) {
      return new Promise(function (resolve, reject) {
        var result;
        var tx = db.transaction(STORE, mode);
        tx.oncomplete = function () {
          if (result === undefined) reject(new DOMException('no answer', 'UnknownError'));
          else resolve(result);
        };
        tx.onabort = function () { reject(tx.error || new DOMException('aborted', 'AbortError')); };
        function guard(step) {
          return function () {
            try {
              step.apply(null, arguments);
            } catch (error) {
              reject(error);
              try { tx.abort(); } catch (ignored) { /* already over */ }
            }
          };
        }
        guard(function () { work(tx.objectStore(STORE), function (r) { result = r; }, guard); })();
      });
    })).catch(function (error) {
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

  function nameOf(key) {
    if (typeof key !== 'string' || key.indexOf(FOLDER + '/') !== 0) return null;
    var name = key.slice(FOLDER.length + 1);
    return name && name.indexOf('/') < 0 ? name : null;
  }

  function readRecords(store, guard, done) {
    var records = new Map();
    var request = store.openCursor();
    request.onsuccess = guard(function () {
      var cursor = request.result;
      if (!cursor) {
        done(records);
        return;
      }
      var name = nameOf(cursor.key);
      var record = cursor.value;
      if (name !== null && record && record.contents && FS.isFile(record.mode)) records.set(name, record);
      cursor.continue();
    });
  }

  // The files of the folder the game may list (its own temporary files,
  // made and renamed or removed within one write, are not among them).
  function folderFiles() {
    var names;
    try { names = FS.readdir(FOLDER); } catch (e) { return []; }
    return names.filter(function (name) {
      if (name === '.' || name === '..' || name[0] === '.' || name.indexOf('.tmp-') >= 0) return false;
      try { return FS.isFile(FS.stat(FOLDER + '/' + name).mode); } catch (e) { return false; }
    });
  }

  function sameBytes(a, b) {
    if (a.length !== b.length) return false;
    for (var i = 0; i < a.length; i++) if (a[i] !== b[i]) return false;
    return true;
  }

  // The folder made to hold what the storage holds (less the files on
  // their way there).
  function mirror(records) {
    known = records;
    records.forEach(function (record, name) {
      if (pending.has(name)) return;
      var path = FOLDER + '/' + name;
      var contents = record.contents instanceof Uint8Array ? record.contents : new Uint8Array(record.contents);
      var current = null;
      try { current = FS.readFile(path); } catch (e) { /* not in memory yet */ }
      if (current === null || !sameBytes(current, contents)) FS.writeFile(path, contents);
    });
    folderFiles().forEach(function (name) {
      if (!records.has(name) && !pending.has(name)) FS.unlink(FOLDER + '/' + name);
    });
    changed();
  }

  function restore(name) {
    var path = FOLDER + '/' + name;
    var record = known.get(name);
    try {
      if (record) FS.writeFile(path, record.contents);
      else FS.unlink(path);
    } catch (e) { /* already as stored */ }
    changed();
  }

  function changed() { listeners.forEach(function (listener) { listener(); }); }

  var channel = typeof BroadcastChannel === 'function' ? new BroadcastChannel(CHANNEL) : null;
  function announce() {
    if (channel !== null) {
      channel.postMessage('changed');
    } else {
      try { localStorage.setItem(CHANNEL, String(Date.now()) + Math.random()); } catch (e) { /* no other tab told */ }
    }
  }
  function onAnnounced() { read().catch(function () {}); }
  if (channel !== null) channel.onmessage = onAnnounced;
  else window.addEventListener('storage', function (event) { if (event.key === CHANNEL) onAnnounced(); });

  // Reads the storage into the folder.
  function read() {
    return serial(function () {
      return transact('readonly', function (store, keep, guard) { readRecords(store, guard, keep); });
    }).then(mirror);
  }

  // Writes the folder's file `name` to the storage (removes it there when
  // the folder lacks it), reading every other file back in the same
  // transaction. The file's bytes are taken at once.
  function store(name) {
    var path = FOLDER + '/' + name;
    var record = null;
    try {
      var node = FS.stat(path);
      if (FS.isFile(node.mode)) record = { timestamp: new Date(), mode: node.mode, contents: FS.readFile(path) };
    } catch (e) { /* removed */ }
    pending.add(name);
    return serial(function () {
      return transact('readwrite', function (db, keep, guard) {
        readRecords(db, guard, function (records) {
          if (record !== null) {
            db.put(record, path);
            records.set(name, record);
          } else {
            db.delete(path);
            records.delete(name);
          }
          keep(records);
        });
      });
    }).then(function (records) {
      pending.delete(name);
      mirror(records);
      announce();
    }, function (error) {
      pending.delete(name);
      restore(name);
      throw error;
    });
  }

  // Writes a file into the folder and the storage (an upload).
  function add(name, bytes) {
    FS.writeFile(FOLDER + '/' + name, bytes);
    return store(name);
  }

  function savedGames() {
    return folderFiles().filter(function (name) { return /\.sav$/i.test(name); }).sort();
  }

  return {
    FOLDER: FOLDER,
    read: read,
    store: store,
    add: add,
    savedGames: savedGames,
    onChange: function (listener) { listeners.push(listener); },
  };
})();
