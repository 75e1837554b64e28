// Keeps the site's own files so that the game opens again without a
// network once it has been opened, and is never held by a network that
// does not answer. Every request of the page goes to the server first,
// past the browser's HTTP cache (a new version on a plain static host is
// seen at once, whatever its Last-Modified says); a server that has not
// answered in 2 s is left to finish in the background, the copy kept from
// the last load answering meanwhile, and for the next half minute the kept
// copies answer at once. A server's answer that differs from a copy the
// page was given is a newer version: the page is told, to offer a reload.
// Nothing but the site's own files is fetched or kept.
'use strict';

var CACHE = 'bolanova';
var FILES = ['./', 'index.html', 'bolanova.css', 'bolanova-page.js', 'keybar.js', 'announcer.js', 'bolanova-saves.js',
  'bolanova-fit.js', 'bolanova-contrast.js', 'bolanova-extras.js', 'bolanova.js', 'bolanova.wasm', 'bolanova.data',
  'manifest.webmanifest', 'icon.svg', 'icon-192.png', 'icon-512.png', 'apple-touch-icon.png'];
var PATIENCE = 2000; // ms: a server slower than this is taken as not answering
var SLOW_FOR = 30000; // ms: after one such, the kept copies answer at once
var slowUntil = 0;

self.addEventListener('install', function (event) {
  event.waitUntil(caches.open(CACHE).then(function (cache) {
    return cache.addAll(FILES.map(function (file) { return new Request(file, { cache: 'no-cache' }); }));
  }).then(function () { return self.skipWaiting(); }));
});

self.addEventListener('activate', function (event) {
  event.waitUntil(self.clients.claim());
});

// Each file is kept once, under its address without the query: the page's
// address may carry ?seed=... and the like.
function place(request) {
  var url = new URL(request.url);
  url.search = '';
  return url.href;
}
function kept(request) {
  return caches.match(place(request), { ignoreSearch: true });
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

function tellNewer() {
  return self.clients.matchAll({ type: 'window' }).then(function (windows) {
    windows.forEach(function (w) { w.postMessage({ bolanova: 'newer' }); });
  });
}

self.addEventListener('fetch', function (event) {
  var request = event.request;
  if (request.method !== 'GET' || new URL(request.url).origin !== self.location.origin) return;
  // The server's answer, kept when it is whole; past the HTTP cache.
  var fresh = fetch(request, { cache: 'no-cache' }).then(function (response) {
    if (response.ok && response.status === 200) {
      var copy = response.clone();
      return caches.open(CACHE).then(function (cache) { return cache.put(place(request), copy); })
        .then(function () { return response; }, function () { return response; });
    }
    return response;
  });
  event.respondWith(kept(request).then(function (copy) {
    if (!copy) return fresh;
    var given = copy.clone();
    var answer = Date.now() < slowUntil ? Promise.resolve(null) : new Promise(function (resolve) {
      var timer = setTimeout(function () {
        slowUntil = Date.now() + SLOW_FOR;
        resolve(null);
      }, PATIENCE);
      fresh.then(function (response) {
        clearTimeout(timer);
        resolve(response);
      }, function () {
        clearTimeout(timer);
        resolve(null); // no network: the kept copy
      });
    });
    return answer.then(function (response) {
      if (response !== null) {
        slowUntil = 0;
        return response;
      }
      // The kept copy now; a late answer that differs is a newer version.
      event.waitUntil(fresh.then(function (late) {
        if (!late.ok) return null;
        return sameBytes(late.clone(), given).then(function (same) { return same ? null : tellNewer(); });
      }).catch(function () {}));
      return copy;
    });
  }));
});
