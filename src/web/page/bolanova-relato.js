// "Relato": the watched match said aloud, as football on the radio, through
// the browser's speech synthesis. The game's announcer hands over each line
// of a watched match (the kick-off, each shot, each goal with its score,
// half time, the end), the same lines the screen reader hears; they are said
// one at a time, in a Portuguese voice (Portugal's first, then Brazil's), a
// little faster than the voice's own pace. The speech keeps up with the
// match: a shot that was no goal still waiting a few seconds after it came
// is left unsaid; the goals, half time and the end are always said.
//
// Off by default; turned on or off by the page's checkbox #relato, or by
// the address (?relato=1, ?relato=0), and remembered. On, the game starts
// with its sound on; its sound key ("S") silences the relato with the
// tones, and so does the checkbox, at once. A device with no Portuguese
// voice is told so once, under the control, and the game plays on silent.
import { asked, recalled, remember, switchedOn } from './bolanova-choice.js';

var KEY = 'bolanova-relato';
var RATE = 1.15; // a commentator's pace
var LONGEST_LAG = 4000; // ms a shot that was no goal may wait to be said
var VOICES_WAIT = 1500; // ms the device may take to list its voices
var NO_VOICE = 'Este dispositivo não tem voz portuguesa: o relato fica em silêncio e o jogo continua.';

function portuguese(voices, region) {
  return voices.find(function (v) { return (v.lang || '').replace('_', '-').toLowerCase() === region; });
}
// The voice of the relato among the device's `voices`: Portugal's, else
// Brazil's, else any Portuguese one; false when there is none.
export function voiceOf(voices) {
  var found = portuguese(voices, 'pt-pt') || portuguese(voices, 'pt-br') ||
    voices.find(function (v) { return /^pt\b/i.test(v.lang || ''); });
  return found || false;
}

// What of the `queue` ({ text, kept, at }) is still to be said at `now`
// (ms): what is kept, and any other line that has not waited too long.
export function stillToSay(queue, now) {
  return queue.filter(function (item) { return item.kept || now - item.at <= LONGEST_LAG; });
}

// The relato of the checkbox `toggle`: { on, line(text, kept), sound(on) },
// the game's side.
export function startRelato(toggle) {
  var askedFor = asked('relato');
  var on = switchedOn(recalled(KEY), askedFor);
  if (askedFor !== null) remember(KEY, on ? 'on' : 'off');

  var synth = window.speechSynthesis || null;
  var soundOn = false;
  var queue = []; // { text, kept, at }
  var speaking = false;
  var voice = null; // the chosen voice, false when the device has none
  var told = false;

  // The voice, once the device has listed its voices (or has taken too
  // long to).
  function chooseVoice(listed) {
    var voices = synth ? synth.getVoices() : [];
    if (voices.length === 0 && !listed) return null;
    return voiceOf(voices);
  }
  function settle(listed) {
    if (voice !== null) return;
    voice = chooseVoice(listed);
    if (voice === false) tellNoVoice();
    if (voice !== null) pump();
  }
  if (synth) {
    if (synth.addEventListener) synth.addEventListener('voiceschanged', function () { settle(false); });
    setTimeout(function () { settle(true); }, VOICES_WAIT);
  }

  function tellNoVoice() {
    queue = [];
    if (told) return;
    told = true;
    var note = document.createElement('p');
    note.id = 'relato-voice';
    note.className = 'note';
    note.setAttribute('role', 'status');
    note.textContent = NO_VOICE;
    var place = toggle ? toggle.closest('p') : null;
    if (place && place.parentNode) place.parentNode.insertBefore(note, place.nextSibling);
    else document.body.appendChild(note);
  }

  function live() { return on && soundOn; }

  // What waits too long to be said is left out: only a shot that was no
  // goal.
  function dropStale() {
    queue = stillToSay(queue, Date.now());
  }

  function pump() {
    if (speaking || !live()) return;
    if (!synth) { tellNoVoice(); return; }
    if (voice === null) settle(false);
    if (voice === false) { queue = []; return; }
    if (voice === null) return; // the voices are not listed yet
    dropStale();
    var item = queue.shift();
    if (!item) return;
    var utterance = new SpeechSynthesisUtterance(item.text);
    utterance.voice = voice;
    utterance.lang = voice.lang;
    utterance.rate = RATE;
    var done = false;
    utterance.onend = utterance.onerror = function () {
      if (done) return;
      done = true;
      speaking = false;
      pump();
    };
    speaking = true;
    synth.speak(utterance);
  }

  function silence() {
    queue = [];
    speaking = false;
    if (synth) synth.cancel();
  }

  if (toggle) {
    toggle.checked = on;
    toggle.addEventListener('change', function () {
      on = toggle.checked;
      relato.on = on;
      remember(KEY, on ? 'on' : 'off');
      if (!on) silence();
    });
  }

  var relato = {
    on: on,
    line: function (text, kept) {
      if (!live() || !text) return;
      queue.push({ text: text, kept: kept, at: Date.now() });
      dropStale();
      pump();
    },
    sound: function (value) {
      soundOn = value;
      if (!value) silence();
    },
  };
  return relato;
}
