// The player's choices of the page's controls: remembered in this browser
// (localStorage, where it is allowed: else for this visit only) and asked
// for by the page's address (?name=value).

export function recalled(key) {
  try { return localStorage.getItem(key); } catch { return null; }
}

export function remember(key, value) {
  try { localStorage.setItem(key, value); } catch { /* kept for this visit only */ }
}

// The address's value for `name`, or null.
export function asked(name) {
  return new URLSearchParams(location.search).get(name);
}

// A switch of the page: on or off as the address asks (?name=1 or any
// other value but "0" and nothing), else as remembered ("on" or "off"),
// else off.
export function switchedOn(stored, askedFor) {
  if (askedFor !== null) return askedFor !== '' && askedFor !== '0';
  return stored === 'on';
}
