// Keeps the app's own files so that it starts with no network. The build writes the version,
// so each new build replaces the old cache whole.
const VERSION = "@VERSION@";
const FILES = [
  "./", "index.html", "spirit-web.js", "spirit-level.js", "spirit-level.wasm", "manifest.webmanifest",
  "icons/icon-192.png",
]; // the larger icons serve installing, which the system keeps itself

self.addEventListener("install", (event) => {
  // Past the HTTP cache, so that a new version never keeps an old file.
  const fresh = FILES.map((file) => new Request(file, { cache: "reload" }));
  event.waitUntil(caches.open(VERSION).then((cache) => cache.addAll(fresh)).then(() => self.skipWaiting()));
});

self.addEventListener("activate", (event) => {
  event.waitUntil(caches.keys()
    .then((keys) => Promise.all(keys.filter((key) => key !== VERSION).map((key) => caches.delete(key))))
    .then(() => self.clients.claim()));
});

self.addEventListener("fetch", (event) => {
  if (event.request.method !== "GET" || new URL(event.request.url).origin !== self.location.origin) {
    return;
  }
  event.respondWith(caches.match(event.request, { ignoreSearch: true })
    .then((cached) => cached || fetch(event.request)));
});
