'use strict';
// Keeps every file of the site, so that after the first visit the page works offline. A new
// build names a new cache (the build writes its digest here), and the old one goes.
const cacheName = 'project1-@DIGEST@';
const siteFiles = [@FILES@];

// Whether this build's cache holds the whole site. The cache is filled all at once, so a cache
// that is there but not whole is one being filled (or whose filling the browser cut short).
const siteKept = () => caches.has(cacheName).then(
    (has) => has && caches.open(cacheName).then((cache) => cache.keys()).then(
                 (requests) => requests.length === siteFiles.length));

// Fills this build's cache with every file of the site, once at a time. When a file cannot be
// fetched (the network or the server gone while the site is being kept), the cache goes, the
// page works on from the network, and the next visit tries again: a failed attempt raises
// nothing, as the page could not act on it.
let filling = null;
function keepSite() {
  filling ??= siteKept()
                  .then((kept) => kept || caches.open(cacheName)
                                              .then((cache) => cache.addAll(siteFiles))
                                              .catch(() => caches.delete(cacheName)))
                  .catch(() => {})
                  .finally(() => {
                    filling = null;
                  });
  return filling;
}

// Once this build's cache holds the whole site, an earlier build's copies go; until then they
// keep the site offline.
const dropEarlierCopies = () => siteKept().then(
    (kept) => kept && caches.keys().then((names) => Promise.all(
                          names.filter((name) => name !== cacheName)
                              .map((name) => caches.delete(name)))));

self.addEventListener('install', (event) => {
  event.waitUntil(keepSite());
  self.skipWaiting();
});

self.addEventListener('activate', (event) => {
  event.waitUntil(dropEarlierCopies().catch(() => {}).then(() => self.clients.claim()));
});

// The kept copy of a request, or nothing: a cache that cannot be read (storage cleared, or not
// allowed in a private window) is as good as an empty one. Looking creates no cache.
const kept = (request, names) =>
    Promise.all(names.map((name) => caches.match(request, {cacheName: name, ignoreSearch: true})
                                        .catch(() => undefined)))
        .then((copies) => copies.find(Boolean));

// The site's own files, by address without the query.
const siteAddresses = new Set(siteFiles.map((file) => new URL(file, self.registration.scope).href));

// A site file: the kept copy first, then the network; when the network fails as well, a copy
// another build of the site kept (while a new build's cache fills), and only then the network's
// own error. Any other request is left to the browser, which answers it as without the worker.
// A visit to a page whose site is not kept yet keeps it.
self.addEventListener('fetch', (event) => {
  const request = event.request;
  const address = new URL(request.url);
  address.search = '';
  if (request.method !== 'GET' || !siteAddresses.has(address.href)) return;
  if (request.mode === 'navigate') {
    event.waitUntil(keepSite().then(dropEarlierCopies).catch(() => {}));
  }
  event.respondWith(kept(request, [cacheName]).then((copy) => copy || fetch(request).catch(
      (error) => caches.keys().then((names) => kept(request, names)).then((other) => {
        if (other) return other;
        throw error;
      }))));
});
