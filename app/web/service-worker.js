'use strict';
// Keeps every file of the site, so that after the first visit the page works offline. A new
// build names a new cache (the build writes its digest here), and the old one goes.
const cacheName = 'project1-@DIGEST@';
const siteFiles = [@FILES@];

self.addEventListener('install', (event) => {
  event.waitUntil(caches.open(cacheName).then((cache) => cache.addAll(siteFiles)));
  self.skipWaiting();
});

self.addEventListener('activate', (event) => {
  event.waitUntil(caches.keys()
                      .then((names) => Promise.all(
                                names.filter((name) => name !== cacheName)
                                    .map((name) => caches.delete(name))))
                      .then(() => self.clients.claim()));
});

// The kept copy of a request, or nothing: a cache that cannot be read (storage cleared, or not
// allowed in a private window) is as good as an empty one.
const kept = (request, names) =>
    Promise.all(names.map((name) => caches.open(name)
                                        .then((cache) => cache.match(request, {ignoreSearch: true}))
                                        .catch(() => undefined)))
        .then((copies) => copies.find(Boolean));

// The site's own files, by address without the query.
const siteAddresses = new Set(siteFiles.map((file) => new URL(file, self.registration.scope).href));

// A site file: the kept copy first, then the network; when the network fails as well, a copy
// another build of the site kept (while a new build's cache fills), and only then the network's
// own error. Any other request is left to the browser, which answers it as without the worker.
self.addEventListener('fetch', (event) => {
  const request = event.request;
  const address = new URL(request.url);
  address.search = '';
  if (request.method !== 'GET' || !siteAddresses.has(address.href)) return;
  event.respondWith(kept(request, [cacheName]).then((copy) => copy || fetch(request).catch(
      (error) => caches.keys().then((names) => kept(request, names)).then((other) => {
        if (other) return other;
        throw error;
      }))));
});
