// "Extras": what the game offers beyond the original, read by the game when
// it starts (window.BolanovaExtrasOn). Off by default; turned on or off by
// the page's checkbox #extras, or by the address (?extras=1, ?extras=0),
// and remembered. A change counts from the next game.
'use strict';

window.BolanovaExtras = function (toggle) {
  var KEY = 'bolanova-extras';
  var stored = null;
  try { stored = localStorage.getItem(KEY); } catch (e) { /* nothing remembered */ }
  var asked = new URLSearchParams(location.search).get('extras');
  var on = stored === 'on';
  if (asked !== null) on = asked !== '' && asked !== '0';

  function remember(value) {
    try { localStorage.setItem(KEY, value ? 'on' : 'off'); } catch (e) { /* kept for this visit only */ }
  }
  window.BolanovaExtrasOn = on;
  toggle.checked = on;
  if (asked !== null) remember(on);
  toggle.addEventListener('change', function () { remember(toggle.checked); });
};
