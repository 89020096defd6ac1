// The service worker: keeps every file of this build of the site in a cache
// named after the build, and serves the site from it, online or not. A new
// build is a new worker with a new cache, which waits until the page asks it
// to take over (the page says a newer version is ready); then the caches of
// the builds before it go. SITE (the cache's name and the files) is written
// above this by the build.
const OWN_CACHES = 'kesp-';

self.addEventListener('install', (event) => {
  event.waitUntil(caches.open(SITE.cache).then((cache) =>
    cache.addAll(SITE.files.map((name) => new Request(name, { cache: 'no-cache' })))));
});

self.addEventListener('message', (event) => {
  if (event.data === 'take over') self.skipWaiting();
});

self.addEventListener('activate', (event) => {
  event.waitUntil(caches.keys()
    .then((names) => Promise.all(names.filter((name) => name.startsWith(OWN_CACHES) && name !== SITE.cache)
      .map((name) => caches.delete(name))))
    .then(() => self.clients.claim()));
});

// The page for any address of the site's folder (its settings are in the
// query), the other files by name; what the cache lacks from the network.
self.addEventListener('fetch', (event) => {
  const { request } = event;
  if (request.method !== 'GET' || new URL(request.url).origin !== location.origin) return;
  const kept = request.mode === 'navigate'
    ? caches.match('index.html', { cacheName: SITE.cache })
    : caches.match(request, { cacheName: SITE.cache, ignoreSearch: true });
  event.respondWith(kept.then((response) => response ?? fetch(request)));
});
