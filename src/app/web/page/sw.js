// Keeps one build of the game for offline play, under its version: the build writes the version
// (a hash of the game's files) and each file's SHA-1 (tools/web/site.py). A new build is a new
// worker: it takes over at once, and the old build's cache goes once the new one is in.
'use strict';
const CACHE = 'makeup-kitchen-@MK_BUILD@';
const FILES = @MK_FILES@;

async function sha1(buffer) {
  const digest = new Uint8Array(await crypto.subtle.digest('SHA-1', buffer));
  return Array.from(digest, (b) => b.toString(16).padStart(2, '0')).join('');
}

// Each file checked against the build's list: one fetched while the site was being replaced
// would mix two builds, so the install fails and the next visit tries again.
async function keep(cache, name) {
  const response = await fetch(name, { cache: 'no-cache' });
  if (!response.ok) throw new Error(`${name}: ${response.status}`);
  if ((await sha1(await response.clone().arrayBuffer())) !== FILES[name])
    throw new Error(`${name} is not of build @MK_BUILD@ (the site changed meanwhile)`);
  await cache.put(name, response);
}

self.addEventListener('install', (event) => {
  event.waitUntil(caches.open(CACHE)
    .then((cache) => Promise.all(Object.keys(FILES).map((name) => keep(cache, name))))
    .then(() => self.skipWaiting()));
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
