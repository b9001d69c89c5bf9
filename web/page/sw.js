// Keeps the app's own files so that it starts with no network (the page is kept as "./", the
// address it is opened and installed at). The build writes the version,
// so each new build replaces the old cache whole.
const VERSION = "@VERSION@";
// The icons serve installing, which the system keeps itself; the page's own icon is fetched by
// the browser at a time of its choosing, so copying it here could download it a second time.
const FILES = ["./", "spirit-web.js", "spirit-level.js", "spirit-level.wasm", "manifest.webmanifest"];

self.addEventListener("install", (event) => {
  // The first copy takes what the page has just fetched from the HTTP cache, so a first visit
  // downloads nothing twice. An update goes past that cache, so that a new version never keeps
  // an old file; the page in use keeps running meanwhile and the next start has the new one.
  event.waitUntil(caches.keys()
    .then((keys) => {
      const cache = keys.length === 0 ? "force-cache" : "reload";
      return caches.open(VERSION).then((open) => open.addAll(FILES.map((file) => new Request(file, { cache }))));
    })
    .then(() => self.skipWaiting()));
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
