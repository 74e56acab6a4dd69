// The page's service worker: serves one build's files from the browser's cache, so the game
// starts with no network. BUILD (written in by the build) names the build and its files with
// their SHA-256 digests. A newer build's worker fills a cache of its own, checking every file
// against its digests (a file of another build fails the install, and the older worker stays),
// and takes over only when the page tells it that it has all its files; it then drops every
// other build's cache. So a page never gets the files of two builds.
'use strict';
var BUILD = @BUILD@;
var CACHE = 'hairball-' + BUILD.id;
var SCOPE = new URL(self.registration.scope).pathname;

function hex(buffer) {
  return Array.prototype.map.call(new Uint8Array(buffer), function (b) { return ('0' + b.toString(16)).slice(-2); }).join('');
}
// (The page itself has no digest of its own: it is the build's when it names the build.)
function ofThisBuild(name, response) {
  return response.clone().arrayBuffer().then(function (bytes) {
    if (!BUILD.files[name].sha256) return new TextDecoder().decode(bytes).indexOf(BUILD.id) >= 0;
    return crypto.subtle.digest('SHA-256', bytes).then(function (digest) { return hex(digest) === BUILD.files[name].sha256; });
  });
}

self.addEventListener('install', function (event) {
  event.waitUntil(caches.open(CACHE).then(function (cache) {
    return Promise.all(Object.keys(BUILD.files).map(function (name) {
      return cache.match(name).then(function (kept) {
        return kept ? ofThisBuild(name, kept).then(function (same) { return same ? null : kept; }) : kept;
      }).then(function (missing) {
        if (missing === null) return null;
        return fetch(name + '?build=' + BUILD.id, {cache: 'no-store'}).then(function (response) {
          return ofThisBuild(name, response).then(function (same) {
            if (!response.ok || !same) throw new Error(name + ' is not of build ' + BUILD.id);
            return cache.put(name, response);
          });
        });
      });
    }));
  }));
});

self.addEventListener('message', function (event) {
  if (event.data === 'take-over') self.skipWaiting();
});

self.addEventListener('activate', function (event) {
  event.waitUntil(caches.keys().then(function (names) {
    return Promise.all(names.filter(function (name) { return name.indexOf('hairball-') === 0 && name !== CACHE; })
      .map(function (name) { return caches.delete(name); }));
  }).then(function () { return self.clients.claim(); }));
});

self.addEventListener('fetch', function (event) {
  var url = new URL(event.request.url);
  if (url.origin !== self.location.origin || url.pathname.indexOf(SCOPE) !== 0) return;
  var name = url.pathname.slice(SCOPE.length) || 'hairball.html';
  if (!BUILD.files[name]) return;
  event.respondWith(caches.open(CACHE).then(function (cache) { return cache.match(name); }).then(function (kept) {
    return kept || fetch(event.request);
  }));
});
