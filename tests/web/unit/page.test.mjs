// The page's own rules: the screen's size, the reading view's offer, the
// page's title, the switches of its controls and the relato's voice.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { fontFor, turnSuggested } from '../../../src/web/page/bolanova-fit.js';
import { readingOffered } from '../../../src/web/page/bolanova-reading.js';
import { pageTitle } from '../../../src/web/page/announcer.js';
import { switchedOn } from '../../../src/web/page/bolanova-choice.js';
import { vividFrom } from '../../../src/web/page/bolanova-contrast.js';
import { stillToSay, voiceOf } from '../../../src/web/page/bolanova-relato.js';

test('the screen takes the largest font at which 80 x 25 fit, never below 1 px', () => {
  // 80 columns of 0.6 font sizes and 25 rows of 1.2, less 1% each way.
  assert.equal(fontFor(960, 10000, 0.6), 960 * 0.99 / 48);
  assert.equal(fontFor(10000, 600, 0.6), 600 * 0.99 / 30);
  assert.equal(fontFor(1024, 768, 0.6), Math.min(1024 * 0.99 / 48, 768 * 0.99 / 30));
  assert.equal(fontFor(10, 10, 0.6), 1);
});

test('turning a phone is suggested only where its characters are small and would grow a tenth', () => {
  const upright = (w, h) => fontFor(w, h, 0.6);
  assert.equal(turnSuggested(390, 844, 0.6, upright(390, 844), 0), true);
  assert.equal(turnSuggested(390, 844, 0.6, upright(390, 844), 500), false, 'keys at the side eat the gain');
  assert.equal(turnSuggested(844, 390, 0.6, upright(844, 390), 0), false, 'already wide');
  assert.equal(turnSuggested(800, 1280, 0.6, upright(800, 1280), 0), false, 'a tablet reads well upright');
});

test('the reading view is offered on upright windows whose screen would be small', () => {
  assert.equal(readingOffered(390, 844), true);
  assert.equal(readingOffered(844, 390), false);
  assert.equal(readingOffered(800, 1280), false);
  assert.equal(readingOffered(400, 400), false);
});

test("the page's title follows the screen's", () => {
  assert.equal(pageTitle('MENU PRINCIPAL'), 'Bolanova \u2013 MENU PRINCIPAL');
  assert.equal(pageTitle('Bolanova'), 'Bolanova');
  assert.equal(pageTitle(''), 'Bolanova');
});

test('a switch is as the address asks, else as remembered, else off', () => {
  for (const [stored, asked, on] of [[null, null, false], ['on', null, true], ['off', null, false], ['on', '0', false],
    ['on', '', false], ['off', '1', true], [null, 'sim', true], ['x', null, false]]) {
    assert.equal(switchedOn(stored, asked), on, `remembered ${stored}, asked ${asked}`);
  }
  for (const [stored, asked, vivid] of [[null, null, false], ['high', null, true], ['classic', null, false],
    ['high', 'classic', false], ['high', 'normal', false], ['classic', 'high', true], ['high', 'other', true]]) {
    assert.equal(vividFrom(stored, asked), vivid, `remembered ${stored}, asked ${asked}`);
  }
});

test("the relato's voice: Portugal's, then Brazil's, then any Portuguese, else none", () => {
  const voice = (name, lang) => ({ name, lang });
  const [en, br, pt, ao, under] = [voice('en', 'en-US'), voice('br', 'pt-BR'), voice('pt', 'pt-PT'), voice('ao', 'pt-AO'),
    voice('pt_', 'pt_PT')];
  assert.equal(voiceOf([en, br, pt]), pt);
  assert.equal(voiceOf([en, under, br]), under);
  assert.equal(voiceOf([ao, br]), br);
  assert.equal(voiceOf([en, ao]), ao);
  assert.equal(voiceOf([en, voice('x', 'ptx')]), false);
  assert.equal(voiceOf([]), false);
});

test('a shot that was no goal waiting over 4 s is left unsaid; the kept lines never', () => {
  const queue = [{ text: 'golo', kept: true, at: 0 }, { text: 'remate', kept: false, at: 0 },
    { text: 'remate 2', kept: false, at: 1000 }];
  assert.deepEqual(stillToSay(queue, 4000).map((l) => l.text), ['golo', 'remate', 'remate 2']);
  assert.deepEqual(stillToSay(queue, 4001).map((l) => l.text), ['golo', 'remate 2']);
  assert.deepEqual(stillToSay(queue, 60000).map((l) => l.text), ['golo']);
});
