// Keeps the site's files so that the game opens again without a network
// once it has been opened, is never held by a network that does not answer,
// and plays a new version as soon as the server has one.
//
// The build stamps this file and the page with the site's version
// (stamp_site.cmake): the page names its code and style with
// "?v=VERSION", and each version's files are kept together, fetched whole
// past the browser's HTTP cache when this worker is installed. A file of
// the game is then answered from the copies of its version, at once. The
// page itself goes to the server first (a new version is played at once),
// past the HTTP cache; a server that has not answered in 2 s is left to
// finish in the background and the kept page answers, of the version this
// worker keeps. A late answer that differs asks the browser to look for
// the newer worker; once that one has kept all of its version and taken
// over, it tells every page of another version, to offer a reload. The
// version before stays kept for the pages still open on it.
// Nothing but the site's own files is fetched or kept.
'use strict';

var VERSION = '';
var CACHE = 'bolanova-' + VERSION;
// The site's files (site.json), the page's own address first: written in
// by the build.
var FILES = [];
var PAGE = FILES[0];
var PATIENCE = 2000; // ms: a server slower than this is taken as not answering

// The game's code, style and data carry the version in their address.
function address(file) {
  return /\.(js|css|wasm|data)$/.test(file) ? file + '?v=' + VERSION : file;
}

self.addEventListener('install', function (event) {
  event.waitUntil(caches.open(CACHE).then(function (cache) {
    return cache.addAll(FILES.map(function (file) { return new Request(address(file), { cache: 'no-cache' }); }));
  }).then(function () { return self.skipWaiting(); }));
});

// This version and the one before it are kept (a page still open on that
// one goes on loading its files); older ones go. Every page open on
// another version is told that this one is ready.
self.addEventListener('activate', function (event) {
  event.waitUntil(caches.keys().then(function (names) {
    var others = names.filter(function (name) { return name !== CACHE && /^bolanova(-|$)/.test(name); });
    return Promise.all(others.slice(0, -1).map(function (name) { return caches.delete(name); }));
  }).then(function () { return self.clients.claim(); }).then(function () {
    return self.clients.matchAll({ type: 'window' });
  }).then(function (windows) {
    windows.forEach(function (w) { w.postMessage({ bolanova: 'ready', version: VERSION }); });
  }));
});

function isPage(url) {
  var scope = new URL(self.registration.scope).pathname;
  return url.pathname === scope || url.pathname === scope + 'index.html';
}

function sameBytes(a, b) {
  return Promise.all([a.arrayBuffer(), b.arrayBuffer()]).then(function (both) {
    var x = new Uint8Array(both[0]);
    var y = new Uint8Array(both[1]);
    if (x.length !== y.length) return false;
    for (var i = 0; i < x.length; i++) if (x[i] !== y[i]) return false;
    return true;
  });
}

// The page: the server's, unless it has not answered in 2 s (or cannot be
// reached) and a kept one is there.
function page(event) {
  var fresh = fetch(event.request, { cache: 'no-cache' });
  return caches.open(CACHE).then(function (cache) { return cache.match(PAGE); }).then(function (copy) {
    if (!copy) return fresh;
    var given = copy.clone();
    return new Promise(function (resolve) {
      var timer = setTimeout(function () {
        resolve(null);
      }, PATIENCE);
      fresh.then(function (response) {
        clearTimeout(timer);
        resolve(response.ok ? response : null);
      }, function () {
        clearTimeout(timer);
        resolve(null); // no network: the kept page
      });
    }).then(function (response) {
      if (response !== null) return response;
      // A late answer that differs from the kept page: a newer version,
      // whose worker the browser is asked to fetch.
      event.waitUntil(fresh.then(function (late) {
        if (!late.ok) return null;
        return sameBytes(late.clone(), given).then(function (same) { return same ? null : self.registration.update(); });
      }).catch(function () {}));
      return copy;
    });
  });
}

self.addEventListener('fetch', function (event) {
  var request = event.request;
  var url = new URL(request.url);
  if (request.method !== 'GET' || url.origin !== self.location.origin) return;
  if (request.mode === 'navigate' || isPage(url)) {
    event.respondWith(page(event));
    return;
  }
  // A file of a kept version (this one, or the one before for a page still
  // open on it), else the server's.
  event.respondWith(caches.open(CACHE).then(function (cache) { return cache.match(request); }).then(function (copy) {
    return copy || caches.match(request);
  }).then(function (copy) {
    return copy || fetch(request, { cache: 'no-cache' });
  }));
});
