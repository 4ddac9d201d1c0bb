// Keeps the game's files for offline play. The list and the version are written by the build
// (page.cmake): a new build is a new cache, and the old one is dropped once the new one is in.
'use strict';
const CACHE = 'makeup-kitchen-@MK_CACHE_VERSION@';
const FILES = [
  @MK_CACHE_FILES@
];

self.addEventListener('install', (event) => {
  event.waitUntil(caches.open(CACHE).then((cache) => cache.addAll(FILES)).then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(
    caches.keys()
      .then((keys) => Promise.all(keys.filter((k) => k.startsWith('makeup-kitchen-') && k !== CACHE)
                                      .map((k) => caches.delete(k))))
      .then(() => self.clients.claim()));
});

// The game's files from the cache (the page's address with its options is the page itself);
// anything else from the network.
self.addEventListener('fetch', (event) => {
  if (event.request.method !== 'GET') return;
  const url = new URL(event.request.url);
  if (url.origin !== location.origin) return;
  const key = url.pathname.endsWith('/') ? new Request(url.origin + url.pathname) : event.request;
  event.respondWith(
    caches.open(CACHE).then((cache) => cache.match(key, { ignoreSearch: true }).then((hit) => hit || fetch(event.request))));
});
