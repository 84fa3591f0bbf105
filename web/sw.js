// Keeps a copy of the game so that, once it has been loaded, it starts
// without a network (from the home screen, on a train). Every file is asked
// of the network first, so a new build is picked up at the next start while
// online, and the copy is the fallback; the copy is refreshed by each
// successful answer. The whole game is copied when the worker is installed,
// because the first visit downloads it before the worker is in charge.
'use strict';

var CACHE = 'snip-and-style';
var GAME_FILES = ['./', 'index.js', 'index.wasm', 'page.js', 'page.css', 'manifest.webmanifest',
                  'icon-192.png', 'icon-512.png'];
var OPTIONAL_FILES = ['index.data'];  // a build without packed content has none

self.addEventListener('install', function (event) {
  event.waitUntil(caches.open(CACHE).then(function (cache) {
    return cache.addAll(GAME_FILES).then(function () {
      return Promise.all(OPTIONAL_FILES.map(function (f) { return cache.add(f).catch(function () {}); }));
    });
  }).then(function () { return self.skipWaiting(); }));
});

self.addEventListener('activate', function (event) {
  event.waitUntil(self.clients.claim());
});

// The page's own address with its options (?seed=...) is one page: it is
// kept once, without them.
function cacheKey(request) {
  if (request.mode !== 'navigate') return request;
  var url = new URL(request.url);
  url.search = '';
  url.hash = '';
  return new Request(url.href);
}

self.addEventListener('fetch', function (event) {
  var request = event.request;
  if (request.method !== 'GET' || new URL(request.url).origin !== self.location.origin) return;
  if (request.headers.has('range')) return;
  event.respondWith(fetch(request).then(function (response) {
    if (response.ok && response.status === 200 && response.type === 'basic') {
      var copy = response.clone();
      event.waitUntil(caches.open(CACHE).then(function (cache) { return cache.put(cacheKey(request), copy); }));
    }
    return response;
  }, function (error) {
    return caches.open(CACHE).then(function (cache) {
      return cache.match(cacheKey(request), { ignoreSearch: request.mode === 'navigate' });
    }).then(function (kept) {
      if (kept) return kept;
      throw error;
    });
  }));
});
