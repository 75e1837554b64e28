// "Cores vivas": the 16 colours lifted to at least 4.5:1 on black (the
// class "vivid" on the page; bolanova.css holds both palettes). Off by
// default; turned on or off by the page's checkbox #vivid, or by the
// address (?contrast=high, ?contrast=classic), and remembered.
'use strict';

window.BolanovaContrast = function (toggle) {
  var KEY = 'bolanova-contrast';
  var stored = null;
  try { stored = localStorage.getItem(KEY); } catch (e) { /* nothing remembered */ }
  var asked = new URLSearchParams(location.search).get('contrast');
  var on = stored === 'high';
  if (asked === 'high') on = true;
  else if (asked === 'classic' || asked === 'normal') on = false;

  function apply(vivid, remember) {
    document.documentElement.classList.toggle('vivid', vivid);
    toggle.checked = vivid;
    if (!remember) return;
    try { localStorage.setItem(KEY, vivid ? 'high' : 'classic'); } catch (e) { /* kept for this visit only */ }
  }
  apply(on, asked !== null);
  toggle.addEventListener('change', function () { apply(toggle.checked, true); });
};
