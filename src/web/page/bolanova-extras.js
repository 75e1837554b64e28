// "Extras": what the game offers beyond the original, read by the game when
// it starts. Off by default; turned on or off by the page's checkbox
// #extras, or by the address (?extras=1, ?extras=0), and remembered. A
// change counts from the next game.
import { asked, recalled, remember, switchedOn } from './bolanova-choice.js';

const KEY = 'bolanova-extras';

// Whether the game starts with its extras.
export function startExtras(toggle) {
  const askedFor = asked('extras');
  const on = switchedOn(recalled(KEY), askedFor);
  toggle.checked = on;
  if (askedFor !== null) remember(KEY, on ? 'on' : 'off');
  toggle.addEventListener('change', () => { remember(KEY, toggle.checked ? 'on' : 'off'); });
  return on;
}
