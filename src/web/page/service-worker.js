// Keeps the site's own files so that the game opens again without a
// network once it has been opened: every request of the page goes to the
// network first (a new version is seen at once) and falls back to the copy
// kept from the last load. Nothing but the site's own files is fetched or
// kept.
'use strict';

var CACHE = 'bolanova';
var FILES = ['./', 'index.html', 'bolanova.css', 'bolanova-page.js', 'keybar.js', 'announcer.js', 'bolanova-saves.js', 'bolanova-fit.js', 'bolanova-contrast.js', 'bolanova-extras.js', 'bolanova-relato.js', 'bolanova.js', 'bolanova.wasm', 'bolanova.data'];

self.addEventListener('install', function (event) {
  event.waitUntil(caches.open(CACHE).then(function (cache) { return cache.addAll(FILES); })
    .then(function () { return self.skipWaiting(); }));
});

self.addEventListener('activate', function (event) {
  event.waitUntil(self.clients.claim());
});

self.addEventListener('fetch', function (event) {
  var request = event.request;
  if (request.method !== 'GET' || new URL(request.url).origin !== self.location.origin) return;
  event.respondWith(fetch(request).then(function (response) {
    if (response.ok) {
      var copy = response.clone();
      caches.open(CACHE).then(function (cache) { return cache.put(request, copy); });
    }
    return response;
  }, function () {
    // Without a network: the kept copy (the page's address may carry
    // ?seed=... and the like).
    return caches.match(request, { ignoreSearch: true });
  }));
});
