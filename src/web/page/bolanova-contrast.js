// "Cores vivas": the 16 colours lifted to at least 4.5:1 on black (the
// class "vivid" on the page; bolanova.css holds both palettes). Off by
// default; turned on or off by the page's checkbox #vivid, or by the
// address (?contrast=high, ?contrast=classic), and remembered.
import { asked, recalled, remember } from './bolanova-choice.js';

const KEY = 'bolanova-contrast';

// Whether the colours are vivid: as the address asks, else as remembered.
export function vividFrom(stored, askedFor) {
  if (askedFor === 'high') return true;
  if (askedFor === 'classic' || askedFor === 'normal') return false;
  return stored === 'high';
}

export function startContrast(toggle) {
  const askedFor = asked('contrast');
  function apply(vivid, kept) {
    document.documentElement.classList.toggle('vivid', vivid);
    toggle.checked = vivid;
    if (kept) remember(KEY, vivid ? 'high' : 'classic');
  }
  apply(vividFrom(recalled(KEY), askedFor), askedFor !== null);
  toggle.addEventListener('change', () => { apply(toggle.checked, true); });
}
