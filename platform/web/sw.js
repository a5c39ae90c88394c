// SPDX-License-Identifier: MIT
// The site's service worker: keeps this build's files (listed, with the build's hash, by
// assemble.py) so that a visited site starts without network. Each file comes from the
// network while there is one, so that a new build reaches the user at the next visit;
// the kept copy serves only when the network fails. A new build installs its own copy
// and drops the older ones.
'use strict';

const build = '@BUILD@';
const files = ['./', ...'@FILES@'.split(' ')];
const cacheName = `achtdamen-${build}`;

self.addEventListener('install', (event) => {
    event.waitUntil(
        caches
            .open(cacheName)
            .then((cache) => cache.addAll(files.map((file) => new Request(file, { cache: 'no-cache' }))))
            .then(() => self.skipWaiting())
    );
});

self.addEventListener('activate', (event) => {
    event.waitUntil(
        caches
            .keys()
            .then((names) => Promise.all(names.filter((name) => name.startsWith('achtdamen-') && name !== cacheName).map((name) => caches.delete(name))))
            .then(() => self.clients.claim())
    );
});

self.addEventListener('fetch', (event) => {
    const request = event.request;
    if (request.method !== 'GET' || new URL(request.url).origin !== self.location.origin) {
        return;
    }
    event.respondWith(
        fetch(request, { cache: 'no-cache' }).catch(() =>
            caches.open(cacheName).then((cache) =>
                cache.match(request, { ignoreSearch: true }).then((kept) => kept || (request.mode === 'navigate' ? cache.match('./') : Response.error()))
            )
        )
    );
});
