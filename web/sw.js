// Barrage's offline copy: every file of the game is kept at the first visit and served from
// the cache after that, online or not. A new build has a new name (@BUILD_ID@) and replaces it.
'use strict';
const CACHE = 'barrage-@BUILD_ID@';
const FILES = ['./', 'index.html', 'boot.js', 'barrage.js', 'barrage.wasm', 'barrage.data',
               'manifest.webmanifest', 'icons/barrage-192.png', 'icons/barrage-512.png'];

self.addEventListener('install', function (event) {
  event.waitUntil(caches.open(CACHE).then(function (cache) { return cache.addAll(FILES); })
    .then(function () { return self.skipWaiting(); }));
});

self.addEventListener('activate', function (event) {
  event.waitUntil(caches.keys().then(function (names) {
    return Promise.all(names.filter(function (n) { return n.startsWith('barrage-') && n !== CACHE; })
      .map(function (n) { return caches.delete(n); }));
  }).then(function () { return self.clients.claim(); }));
});

self.addEventListener('fetch', function (event) {
  if (event.request.method !== 'GET') return;
  event.respondWith(caches.match(event.request, { ignoreSearch: true }).then(function (hit) {
    return hit || fetch(event.request);
  }));
});
