'use strict';
// Keeps every file of one build of the site, so that after the first visit the page works
// offline. Each build names a cache of its own (the build writes its digest here) and answers
// only from it or the network, never with another build's copy: a page, its scripts and the
// program's module must all be of one build.
const cacheName = 'project1-@DIGEST@';
const siteFiles = [@FILES@];

// Whether this build's cache holds the whole site. The cache is filled all at once, so a cache
// that is there but not whole is one being filled (or whose filling the browser cut short).
const siteKept = () => caches.has(cacheName).then(
    (has) => has && caches.open(cacheName).then((cache) => cache.keys()).then(
                 (requests) => requests.length === siteFiles.length));

// Fills this build's cache with every file of the site, all at once, each file asked of the
// server itself (a copy the browser kept of a file that keeps its name, such as the page, may be
// of another build). Rejects when a file cannot be fetched (the network or the server gone while
// the site is being kept); the cache then goes, and the next visit tries again.
let filling = null;
function keepSite() {
  filling ??= siteKept()
                  .then((kept) => kept || caches.open(cacheName).then(
                      (cache) => cache.addAll(
                          siteFiles.map((file) => new Request(file, {cache: 'no-cache'})))))
                  .catch((error) => caches.delete(cacheName).then(() => {
                    throw error;
                  }))
                  .finally(() => {
                    filling = null;
                  });
  return filling;
}

// A build whose site could not be kept is not installed: the earlier build's worker, if any,
// goes on answering from its own whole copy.
self.addEventListener('install', (event) => {
  event.waitUntil(keepSite());
  self.skipWaiting();
});

// This build's copy is whole: an earlier build's goes.
self.addEventListener('activate', (event) => {
  event.waitUntil(caches.keys()
                      .then((names) => Promise.all(names.filter((name) => name !== cacheName)
                                                       .map((name) => caches.delete(name))))
                      .catch(() => {})
                      .then(() => self.clients.claim()));
});

// The site's own files, by address without the query.
const siteAddresses = new Set(siteFiles.map((file) => new URL(file, self.registration.scope).href));

// A site file: this build's copy, else the network. A cache that cannot be read (storage
// cleared, or not allowed in a private window) is as good as an empty one. Any other request is
// left to the browser, which answers it as without the worker. A visit to a page whose copy has
// gone keeps the site again.
self.addEventListener('fetch', (event) => {
  const request = event.request;
  const address = new URL(request.url);
  address.search = '';
  if (request.method !== 'GET' || !siteAddresses.has(address.href)) return;
  if (request.mode === 'navigate') event.waitUntil(keepSite().catch(() => {}));
  event.respondWith(caches.match(request, {cacheName, ignoreSearch: true})
                        .catch(() => undefined)
                        .then((copy) => copy || fetch(request)));
});
