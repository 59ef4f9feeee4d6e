'use strict';
// Keeps every file of one build of the site, so that after the first visit the page works
// offline. Each build names a cache of its own (the build writes its digest here). A visit's page
// comes whole from one build's copy: this build's once it is whole, until then the earlier
// build's. The files the page names carry their content's digest in their names, so an address
// found in either copy is the same file: a page, its scripts and the program's module are always
// of one build.
const cacheName = 'project1-@DIGEST@';
const siteFiles = [@FILES@];

// Whether this build's cache holds the whole site. The cache is filled all at once, so a cache
// that is there but not whole is one being filled (or whose filling the browser cut short).
const siteKept = () => caches.has(cacheName).then(
    (has) => has && caches.open(cacheName).then((cache) => cache.keys()).then(
                 (requests) => requests.length === siteFiles.length));

const dropEarlierCopies = () => caches.keys().then((names) => Promise.all(
    names.filter((name) => name !== cacheName).map((name) => caches.delete(name))));

// Fills this build's cache with every file of the site, all at once, each file asked of the
// server itself (a copy the browser kept of a file that keeps its name, such as the page, may be
// of another build). When a file cannot be fetched (the network or the server gone while the
// site is being kept), the cache goes, an earlier build's copy serves on, and the next visit tries
// again: a failed attempt raises nothing, as the page could not act on it. Once this build's copy
// is whole, the first visit it gives the page drops the earlier build's, which pages opened
// before may still be loading from.
let filling = null;
function keepSite() {
  filling ??= siteKept()
                  .then((kept) => kept ? dropEarlierCopies() :
                                         caches.open(cacheName)
                                             .then((cache) => cache.addAll(siteFiles.map(
                                                       (file) => new Request(file, {cache: 'no-cache'}))))
                                             .catch(() => caches.delete(cacheName)))
                  .catch(() => {})
                  .finally(() => {
                    filling = null;
                  });
  return filling;
}

self.addEventListener('install', (event) => {
  event.waitUntil(keepSite());
  self.skipWaiting();
});

self.addEventListener('activate', (event) => {
  event.waitUntil(self.clients.claim());
});

// A kept copy of a request: this build's, else the earlier build's (kept until this build's
// whole copy gives a visit its page), or nothing. A cache that cannot be read (storage cleared,
// or not allowed in a private window) is as good as an empty one. Looking creates no cache.
const kept = (request) => caches.keys().then(
    (names) => [cacheName, ...names.filter((name) => name !== cacheName)].reduce(
        (found, name) => found.then((copy) => copy || caches.match(
            request, {cacheName: name, ignoreSearch: true})),
        Promise.resolve(undefined)))
    .catch(() => undefined);

// A request of the site (the files of this build or, for an earlier build's page, of that build;
// the query aside): a kept copy, else the network. Any other request is left to the browser,
// which answers it as without the worker. A visit keeps the site, or drops an earlier copy.
self.addEventListener('fetch', (event) => {
  const request = event.request;
  if (request.method !== 'GET' || !request.url.startsWith(self.registration.scope)) return;
  if (request.mode === 'navigate') event.waitUntil(keepSite());
  event.respondWith(kept(request).then((copy) => copy || fetch(request)));
});
