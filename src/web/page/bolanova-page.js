// The page around the game: the screen, the keys, the sound, the saved
// games. The game itself (bolanova.js, bolanova.wasm) calls in through
// Module.page, the page object (Module is the game's own: Emscripten's
// script takes it as it finds it); nothing here talks to any server.
import { startAnnouncer } from './announcer.js';
import { startContrast } from './bolanova-contrast.js';
import { startExtras } from './bolanova-extras.js';
import { startFit } from './bolanova-fit.js';
import { characterOf, isBrowserShortcut, isGameCtrlR, keyOf, NAMED, typedKeys } from './bolanova-keys.js';
import { startReading } from './bolanova-reading.js';
import { startRelato } from './bolanova-relato.js';
import { startSaves, uploadPlace } from './bolanova-saves.js';
import { startKeybar } from './keybar.js';

var ROWS = 25;
var COLUMNS = 80;
var SHORTEST_TONE = 0.03; // seconds: every tone is heard at least this long
var VOLUME = 0.08;

var screenElement = document.getElementById('screen');
var cursorElement = document.getElementById('cursor');
var composingElement = document.getElementById('composing');
var keysElement = document.getElementById('keys');
var statusElement = document.getElementById('status');
var savesElement = document.getElementById('saves');
var uploadElement = document.getElementById('upload');
var againElement = document.getElementById('again');
var gameElement = document.getElementById('game');
// The site's version, stamped by the build into the addresses of its code
// ("?v=..."): the game's files are asked for under the same.
var VERSIONED = new URL(import.meta.url).search;

// What a screen reader hears (announcer.js), the saved games
// (bolanova-saves.js) and the relato (bolanova-relato.js).
var announce = startAnnouncer(document.getElementById('announcer'));
var saves = startSaves();
var relato = startRelato(document.getElementById('relato'));

// The 25 rows, joined by line ends, so that the screen's text reads as
// the game's. The build writes the title screen into the page, shown
// before the game has loaded; the game redraws every row at its start.
var rows = Array.from(screenElement.querySelectorAll('.row'));
if (rows.length !== ROWS) {
  rows = [];
  screenElement.textContent = '';
}
for (var r = rows.length; r < ROWS; r++) {
  var row = document.createElement('span');
  row.className = 'row';
  row.textContent = ' '.repeat(COLUMNS);
  rows.push(row);
  screenElement.appendChild(row);
  if (r + 1 < ROWS) screenElement.appendChild(document.createTextNode('\n'));
}

function setStatus(text) { statusElement.textContent = text; }
// A file of the game that did not come, told by the page's load check
// (index.html); false when `what` names none of its files.
function loadFailed(what) {
  return !window.dispatchEvent(new CustomEvent('bolanova-load-failed', { detail: what, cancelable: true }));
}
function gameCannotStart() {
  setStatus('O jogo não pôde começar neste navegador (é preciso um navegador recente, com WebAssembly).');
}

// ---- the reading view (bolanova-reading.js), the screen's size (bolanova-fit.js)
// and its colours (bolanova-contrast.js) ----
var fit = null;
var keybar = null; // started last, below
var reading = startReading(document.getElementById('reading'), document.getElementById('view'),
  function () { if (fit !== null) fit(); });
fit = startFit(gameElement, screenElement.parentNode, document.getElementById('turn'),
  function () { return document.activeElement === keysElement; }, reading.on,
  function (height) { return keybar !== null ? keybar.sideWidth(height) : 0; });
startContrast(document.getElementById('vivid'));
var extras = startExtras(document.getElementById('extras'));

// ---- the cursor: at its cell while the game reads a key or a line ----
// A word that the phone's keyboard is still composing stands at the
// cursor, the cursor after it, until it is typed.
var cursor = { column: 0, row: 0, lineInput: false };
var keyWaiter = null;
var composing = '';
function showCursor() {
  var visible = cursor.lineInput || keyWaiter !== null;
  var word = cursor.lineInput ? composing : '';
  cursorElement.hidden = !visible;
  if (visible) {
    cursorElement.style.left = Math.min(cursor.column + [...word].length, COLUMNS - 1) + 'ch';
    cursorElement.style.top = (cursor.row * 1.2 + 1.0) + 'em';
  }
  composingElement.hidden = word === '';
  composingElement.textContent = word;
  composingElement.style.left = cursor.column + 'ch';
  composingElement.style.top = (cursor.row * 1.2) + 'em';
}
function compose(text) {
  if (text === composing) return;
  composing = text;
  showCursor();
  reading.composing(cursor.lineInput ? text : '');
}

// ---- keys: the same codes as the terminal edition ----
// The game hands over the codes of the keys named here when it starts
// (init); a key pressed before that waits in the queue under its name.
var KEY = null; // name -> code
var cp850 = null; // code point -> byte, for 0x80..0xFF
var upperHalf = null; // byte 0x80 + i -> code point
var queue = [];

function pushNamedKey(name) { pushKey(KEY === null ? name : KEY[name]); }
function pushKey(code) {
  queue.push(code);
  if (keyWaiter !== null) {
    var wake = keyWaiter;
    keyWaiter = null;
    showCursor();
    awaitedTaken();
    wake(queue.shift());
  }
}
// Typed text (bolanova-keys.js).
function pushText(text) {
  typedKeys(text, cp850).forEach(function (key) {
    if (typeof key === 'string') pushNamedKey(key);
    else pushKey(key);
  });
}

// A key typed while a control of the page has the focus (Tab took it
// there): Tab moves on among them, Enter on a button or a link and Space
// on a button or a box are the control's own, Escape gives the keys back
// to the game, and any other key (Enter on the file chooser too) is the
// game's, the keys going back to it, so that none is lost in a control.
// Once the game is over, Enter anywhere plays again. True when the key
// is not the game's.
function controlKey(event) {
  var target = event.target;
  if (over) {
    if (event.key === 'Enter' && target !== againElement) {
      event.preventDefault();
      againElement.click();
    }
    return true;
  }
  if (!target || target === keysElement || !target.closest || !target.closest('button, a, input, select, label')) return false;
  // A bar of the game's keys gives its keys by a tap or a click; what is
  // typed on it is the game's.
  if (target.closest('#keybar')) {
    takeKeys();
    return false;
  }
  if (event.key === 'Tab') return true;
  if (event.key === 'Escape') {
    event.preventDefault();
    takeKeys();
    return true;
  }
  var tag = target.tagName;
  if (event.key === 'Enter' && (tag === 'BUTTON' || tag === 'A')) return true;
  if (event.key === ' ' && (tag === 'BUTTON' || tag === 'INPUT')) return true;
  takeKeys();
  return false;
}

// ---- what the game's key read takes, told with every read ----
// The page object's `awaited` is the last read's: numbered (wait),
// whether the game still waits on it, its kind ('keys', 'enter',
// 'line'), the keys as characters, the case rule and the line's limit.
// Each change is told by a "bolanova-awaited" event on the document; the
// key bar draws it.
var page = {
  awaited: { wait: 0, waiting: false, kind: null, keys: '', foldCase: false, maxLength: 0 },
};
function setAwaited(kind, bytes, foldCase, maxLength) {
  page.awaited = {
    wait: page.awaited.wait + 1, waiting: false, kind: kind,
    keys: bytes.map(function (byte) { return characterOf(byte, upperHalf); }).join(''),
    foldCase: foldCase, maxLength: maxLength,
  };
}
function setWaiting(waiting) {
  if (page.awaited.waiting === waiting) return;
  page.awaited.waiting = waiting;
  document.dispatchEvent(new CustomEvent('bolanova-awaited'));
}
function awaitedTaken() { setWaiting(false); }
// The key bar types through the same queue as the keyboard; a word the
// phone's keyboard is composing is typed first (its Enter ends the line
// with the word in it).
page.keys = {
  type: function (text) {
    commitComposition();
    pushText(text);
  },
  press: function (name) {
    commitComposition();
    pushNamedKey(NAMED[name]);
  },
  // Whether the phone's keyboard is composing a word.
  composing: function () { return composing !== ''; },
};

document.addEventListener('keydown', function (event) {
  unlockAudio();
  if (event.isComposing || event.keyCode === 229) return; // the composition's result comes at its end
  if (isGameCtrlR(event)) {
    event.preventDefault();
    pushNamedKey('ctrlR');
    return;
  }
  if (isBrowserShortcut(event)) return;
  if (controlKey(event)) return;
  var key = keyOf(event.key);
  if (key === null) return;
  if (key.text !== undefined) {
    event.preventDefault();
    pushText(key.text);
  } else {
    if (key.name !== 'other') event.preventDefault();
    pushNamedKey(key.name);
  }
});
// What no single key press gave: an on-screen keyboard, an input method,
// a dead key or a compose sequence that ended in a character.
keysElement.addEventListener('beforeinput', function (event) {
  // Within a word being composed, the keyboard edits the word itself.
  if (event.isComposing) return;
  if (event.inputType === 'deleteContentBackward') {
    event.preventDefault();
    pushNamedKey('backspace');
  } else if (event.inputType === 'insertLineBreak' || event.inputType === 'insertParagraph') {
    event.preventDefault();
    pushNamedKey('enter');
  }
});
keysElement.addEventListener('input', function (event) {
  if (event.isComposing) {
    if (committed === null) compose(keysElement.value);
    return;
  }
  // A composition's own text: its end types it.
  if (event.inputType === 'insertCompositionText') return;
  if (event.data) pushText(event.data);
  keysElement.value = '';
});
// A word composed (most phones' keyboards, input methods): shown as it
// grows, typed when the keyboard commits it, or when a key of the bar
// is tapped first (committed: its end then types nothing again).
var committed = null;
keysElement.addEventListener('compositionstart', function () {
  committed = null;
  compose('');
});
keysElement.addEventListener('compositionupdate', function (event) {
  if (committed === null) compose(event.data || '');
});
keysElement.addEventListener('compositionend', function (event) {
  var typed = committed === null;
  committed = null;
  compose('');
  if (typed && event.data) pushText(event.data);
  keysElement.value = '';
});
function commitComposition() {
  if (composing === '') return;
  committed = composing;
  compose('');
  pushText(committed);
  // The keyboard's word ends here: a new focus ends its composition.
  var focused = document.activeElement === keysElement;
  keysElement.blur();
  keysElement.value = '';
  if (focused) keysElement.focus({ preventScroll: true });
}
// A plain tap or click on the screen gives the game the keys (and brings
// up a phone's on-screen keyboard); a drag selects the screen's text
// instead, to be copied, and leaves it selected.
function takeKeys() {
  unlockAudio();
  keysElement.focus({ preventScroll: true });
}
// A drag is a press and a release apart; a double or triple click
// selects a word or a row.
var DRAG = 4; // px
var pressedAt = null;
gameElement.addEventListener('pointerdown', function (event) {
  unlockAudio();
  pressedAt = { x: event.clientX, y: event.clientY };
});
gameElement.addEventListener('click', function (event) {
  if (event.target.closest && event.target.closest('button')) return;
  var dragged = pressedAt !== null &&
    Math.abs(event.clientX - pressedAt.x) + Math.abs(event.clientY - pressedAt.y) > DRAG;
  pressedAt = null;
  if (dragged || event.detail > 1) return;
  takeKeys();
});

// ---- progress not saved: asked about before the page goes ----
var unsaved = false;
var over = false;
window.addEventListener('beforeunload', function (event) {
  if (!unsaved || over) return;
  event.preventDefault();
  event.returnValue = '';
});

// ---- sound: a square wave, started by the first key press ----
var audio = null;
var oscillator = null;
var segmentStart = 0;
function unlockAudio() {
  if (audio !== null) return;
  var Context = window.AudioContext || window.webkitAudioContext;
  if (!Context) return;
  audio = new Context();
  if (audio.state === 'suspended') audio.resume();
}
function tone(event, frequency) {
  if (audio === null) return;
  var now = audio.currentTime;
  if (event === 0) {
    if (oscillator !== null) oscillator.stop(Math.max(now, segmentStart + SHORTEST_TONE));
    var gain = audio.createGain();
    gain.gain.value = VOLUME;
    gain.connect(audio.destination);
    oscillator = audio.createOscillator();
    oscillator.type = 'square';
    segmentStart = Math.max(now, segmentStart + SHORTEST_TONE);
    oscillator.frequency.setValueAtTime(frequency, segmentStart);
    oscillator.connect(gain);
    oscillator.start(segmentStart);
  } else if (oscillator !== null) {
    var at = Math.max(now, segmentStart + SHORTEST_TONE);
    if (event === 1) {
      oscillator.frequency.setValueAtTime(frequency, at);
      segmentStart = at;
    } else {
      oscillator.stop(at);
      oscillator = null;
    }
  }
}

// ---- the saved games (bolanova-saves.js): listed in #saves, uploaded by #upload ----
var links = [];
var toldUnreadable = '';
function listSaves() {
  links.forEach(URL.revokeObjectURL);
  links = [];
  savesElement.textContent = '';
  saves.savedGames().forEach(function (name) {
    var bytes = FS.readFile(saves.files().saves + '/' + name);
    var url = URL.createObjectURL(new Blob([bytes], { type: 'application/octet-stream' }));
    links.push(url);
    var item = document.createElement('li');
    var link = document.createElement('a');
    link.href = url;
    link.download = name;
    link.textContent = name;
    item.appendChild(link);
    savesElement.appendChild(item);
  });
  // Records of the storage that are no file the game can take: named
  // once, and again when others join them.
  var unreadable = saves.unreadable().join(', ');
  if (unreadable && unreadable !== toldUnreadable)
    setStatus('Alguns ficheiros guardados neste navegador não puderam ser lidos: ' + unreadable + '.');
  toldUnreadable = unreadable;
}
saves.onChange(listSaves);

// The game's files, once it has started and handed them over (init).
var gameStarted = null;
var gameFiles = new Promise(function (resolve) { gameStarted = resolve; });
// Uploads, by their names (bolanova-saves.js), into the storage once the
// game has started.
uploadElement.addEventListener('change', function () {
  var files = Array.from(uploadElement.files);
  uploadElement.value = '';
  gameFiles.then(function (given) { upload(files, given); });
  keysElement.focus({ preventScroll: true });
});
function upload(files, given) {
  function placeOf(file) { return uploadPlace(file.name, file.size, given); }
  var refused = files.filter(function (f) { return placeOf(f) === null; }).map(function (f) { return f.name; });
  var kept = [];
  var failed = [];
  // Each file into the storage on its own: one that does not fit takes
  // nothing else with it. A file kept under another name is told under
  // the name the list shows.
  files.filter(function (f) { return placeOf(f) !== null; }).reduce(function (before, file) {
    var place = placeOf(file);
    return before.then(function () {
      if (place.refused) {
        failed.push(file.name + ' (' + place.refused + ')');
        return null;
      }
      return file.arrayBuffer().then(function (buffer) {
        return saves.add(place.name, new Uint8Array(buffer));
      }).then(function () { kept.push(place.name === file.name ? file.name : place.name + ' (era ' + file.name + ')'); },
        function (failure) { failed.push(file.name + ' (' + failure.message + ')'); });
    });
  }, Promise.resolve()).then(function () {
    var text = kept.length ? 'Guardados: ' + kept.join(', ') + '.' : '';
    if (failed.length) text += ' Não foram guardados: ' + failed.join(', ') + '.';
    if (refused.length) text += ' Não são ficheiros do jogo: ' + refused.join(', ') + '.';
    setStatus(text.trim());
  });
}

againElement.addEventListener('click', function () { location.reload(); });

// Opened once, the game opens again without a network (where the browser
// allows service workers: over https, or from this machine). A service
// worker that has kept another version of the site than this page's, and
// taken over, is told below the screen: a reload plays it.
if ('serviceWorker' in navigator) {
  var worker = navigator.serviceWorker;
  worker.addEventListener('message', function (event) {
    var said = event.data || {};
    if (said.bolanova === 'ready' && '?v=' + said.version !== VERSIONED) document.getElementById('newer').hidden = false;
  });
  if (worker.startMessages) worker.startMessages();
  worker.register('service-worker.js', { updateViaCache: 'none' }).catch(function () {});
}

// The page object: what the game calls (library_bolanova.js,
// library_announcer.js), beside what it says of the key read (awaited)
// and the keys the key bar types (keys).
Object.assign(page, {
  // The game starts: its code page and key codes, and its files (whose
  // saved games' folder is read back from the storage before it goes on).
  init: function (table, keys, files) {
    cp850 = new Map();
    upperHalf = table;
    table.forEach(function (cp, i) { cp850.set(cp, 0x80 + i); });
    KEY = keys;
    queue = queue.map(function (key) { return typeof key === 'string' ? KEY[key] : key; });
    return saves.start(files).catch(function (failure) {
      setStatus('Os jogos gravados deste navegador não puderam ser lidos: ' + failure.message + '.');
    }).then(function () { gameStarted(files); });
  },
  // A row as it already stands (the title drawn into the page before the
  // game has loaded) is left as it is: drawn again, it would be painted
  // anew, and the page would count its largest paint only then.
  presentRow: function (row, html) { if (rows[row].innerHTML !== html) rows[row].innerHTML = html; },
  placeCursor: function (column, row, lineInput) {
    cursor = { column: column, row: row, lineInput: lineInput };
    showCursor();
    reading.cursor(row, lineInput);
  },
  reading: reading.show,
  setAwaited: setAwaited,
  takeKey: function () { return queue.length ? queue.shift() : null; },
  awaitKey: function (wake) {
    keyWaiter = wake;
    showCursor();
    setWaiting(true);
  },
  tone: tone,
  storeSave: saves.store,
  readSaves: saves.read,
  progress: function (moved) { unsaved = moved; },
  // The way on: "Jogar outra vez" under the screen, in view, with the
  // focus (Enter or a tap plays again).
  gameOver: function (failed, message) {
    keyWaiter = null;
    awaitedTaken();
    cursor.lineInput = false;
    over = true;
    showCursor();
    if (failed && message) setStatus('O jogo terminou com um erro: ' + message);
    againElement.hidden = false;
    fit();
    againElement.focus({ preventScroll: true });
    againElement.scrollIntoView({ block: 'nearest' });
    document.body.dataset.state = 'over';
  },
  announce: announce,
  relato: relato,
  extras: extras,
});

window.Module = {
  page: page,
  onRuntimeInitialized: function () {
    document.body.dataset.state = 'running';
    reading.started();
    keysElement.focus({ preventScroll: true });
  },
  // The game's WebAssembly, fetched here so that a file that does not
  // come is told as one (loadFailed).
  instantiateWasm: function (imports, receive) {
    fetch('bolanova.wasm' + VERSIONED, { credentials: 'same-origin' }).then(function (response) {
      if (!response.ok) throw new Error('bolanova.wasm: ' + response.status);
      var copy = response.clone();
      var compiled = WebAssembly.instantiateStreaming ? WebAssembly.instantiateStreaming(response, imports) :
        Promise.reject(new Error('no streaming'));
      return compiled.catch(function () {
        return copy.arrayBuffer().then(function (bytes) { return WebAssembly.instantiate(bytes, imports); });
      });
    }, function () {
      throw new Error('bolanova.wasm: no network');
    }).then(function (result) { receive(result.instance); }, function (failure) {
      console.warn(failure);
      if (!loadFailed(failure.message)) gameCannotStart();
    });
    return {};
  },
  // The game's data, of the page's version.
  locateFile: function (path, prefix) { return prefix + path + VERSIONED; },
  // The browser's own words go to its console; the player reads ours.
  onAbort: function (what) {
    console.warn(what);
    if (!loadFailed(String(what))) gameCannotStart();
  },
  print: function (text) { console.log(text); },
  printErr: function (text) { console.warn(text); },
};

// The game (bolanova.js) and its files (bolanova.wasm, bolanova.data),
// all three fetched at once, once the title is on the screen: the first
// paint neither waits for them nor shares the network with them.
function loadGame() {
  [['bolanova.wasm', 'application/wasm'], ['bolanova.data', '']].forEach(function (file) {
    var link = document.createElement('link');
    link.rel = 'preload';
    link.as = 'fetch';
    link.crossOrigin = 'anonymous';
    link.href = file[0] + VERSIONED;
    if (file[1]) link.type = file[1];
    document.head.appendChild(link);
  });
  var game = document.createElement('script');
  game.src = 'bolanova.js' + VERSIONED;
  game.async = true;
  document.body.appendChild(game);
}
// A page opened behind others draws no frames: it loads at once.
if (document.visibilityState === 'hidden') loadGame();
else requestAnimationFrame(function () { setTimeout(loadGame, 0); });

// The key bar (keybar.js), last: it draws from the page object.
keybar = startKeybar(page);
