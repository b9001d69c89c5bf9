// Serves build/web on a free loopback port and opens it in Debian's Chromium at a phone's
// viewport, with touch, for the browser tests.
"use strict";
const http = require("node:http");
const fs = require("node:fs");
const path = require("node:path");
const { chromium } = require("playwright-core");

const ROOT = path.resolve(__dirname, "../../build/web");
const TYPES = { ".html": "text/html", ".js": "text/javascript", ".wasm": "application/wasm",
                ".webmanifest": "application/manifest+json", ".png": "image/png", ".svg": "image/svg+xml" };
const PHONE = { viewport: { width: 412, height: 915 }, deviceScaleFactor: 2.625, isMobile: true, hasTouch: true };

// A static server that counts what it sends: [path, bytes].
function serve() {
  const sent = [];
  const server = http.createServer((request, response) => {
    const name = decodeURIComponent(new URL(request.url, "http://x").pathname);
    const file = path.join(ROOT, name.endsWith("/") ? name + "index.html" : name);
    if (!file.startsWith(ROOT) || !fs.existsSync(file) || !fs.statSync(file).isFile()) {
      response.writeHead(404).end();
      return;
    }
    const body = fs.readFileSync(file);
    sent.push([name, body.length, file]);
    response.writeHead(200, { "Content-Type": TYPES[path.extname(file)] || "application/octet-stream",
                              "Cache-Control": "no-cache" }).end(body);
  });
  return new Promise((resolve) => server.listen(0, "127.0.0.1", () =>
    resolve({ server, sent, url: `http://127.0.0.1:${server.address().port}/` })));
}

async function launch() {
  return chromium.launch({ executablePath: process.env.CHROMIUM || "/usr/bin/chromium",
                           args: ["--no-sandbox", "--disable-gpu"] });
}

// A new phone-sized page; console lines gathered in page.lines.
async function phonePage(browser, options = {}) {
  const context = await browser.newContext({ ...PHONE, ...options });
  const page = await context.newPage();
  page.lines = [];
  page.on("console", (m) => page.lines.push(m.text()));
  page.on("pageerror", (e) => page.lines.push("page error: " + e.message));
  return { context, page };
}

// Waits until the level is up (its layout is in the trace) and its controls are in place:
// they take their rectangles in the frames after the scene's first, which at rest come a
// thirtieth of a second apart.
async function levelUp(page) {
  await page.waitForFunction(() => window.spiritLevel && spiritLevel.state().layout !== undefined &&
                                    spiritLevel.state().layout !== null, null, { timeout: 20000 });
  const frame = await page.evaluate(() => spiritLevel.state().frame);
  await page.waitForFunction((f) => spiritLevel.state().frame >= f + 2, frame, { timeout: 20000 });
}

// Waits until the app's clock (the trace's t) has run on by this many seconds: a busy machine's
// slow frames stretch wall-clock waits, not this.
async function appSeconds(page, seconds) {
  const start = await page.evaluate(() => spiritLevel.state().t);
  await page.waitForFunction(([t, s]) => spiritLevel.state().t >= t + s, [start, seconds], { timeout: 20000 });
}

// Emulated motion sensors, all three types (or no devicemotion fires), with no reading yet.
async function motionSensors(context, page) {
  await context.grantPermissions(["accelerometer", "gyroscope"]);
  const cdp = await context.newCDPSession(page);
  for (const type of ["accelerometer", "linear-acceleration", "gyroscope"]) {
    await cdp.send("Emulation.setSensorOverrideEnabled", { enabled: true, type, metadata: { available: true } });
  }
  return cdp;
}

// One constant reading of those sensors, in m/s² as the accelerometer gives it (the reaction to
// gravity: face up reads +9.8 on z).
async function motionReading(cdp, reaction) {
  const zero = { xyz: { x: 0, y: 0, z: 0 } };
  await cdp.send("Emulation.setSensorOverrideReadings", { type: "accelerometer", reading: { xyz: reaction } });
  await cdp.send("Emulation.setSensorOverrideReadings", { type: "linear-acceleration", reading: zero });
  await cdp.send("Emulation.setSensorOverrideReadings", { type: "gyroscope", reading: zero });
}

// Emulated motion sensors with one constant reading.
async function emulateMotion(context, page, reaction) {
  const cdp = await motionSensors(context, page);
  await motionReading(cdp, reaction);
  return cdp;
}

// Emulated orientation angles in degrees (deviceorientation's beta and gamma), set before the
// page loads.
async function emulateAngles(context, page, beta, gamma) {
  const cdp = await context.newCDPSession(page);
  await cdp.send("DeviceOrientation.setDeviceOrientationOverride", { alpha: 0, beta, gamma });
}

// The settings row of this key in the page's IndexedDB database, read in the page.
function storedValue(page, key) {
  return page.evaluate((k) => new Promise((resolve, reject) => {
    const open = indexedDB.open(localStorage.getItem("spirit-level-db") || "spirit-level");
    open.onerror = () => reject(open.error);
    open.onsuccess = () => {
      const get = open.result.transaction("settings").objectStore("settings").get(k);
      get.onsuccess = () => { open.result.close(); resolve(get.result && get.result.value); };
      get.onerror = () => reject(get.error);
    };
  }), key);
}

// Opens the save popup and waits until the page's text area has the keyboard focus.
async function openSavePopup(page) {
  await page.evaluate(() => spiritLevel.act("tap saveButton"));
  await page.waitForFunction(() => spiritLevel.state().screens.includes("save"));
  await page.waitForFunction(() => document.activeElement === document.getElementById("typing"), null, { timeout: 5000 });
}

// For a test file: serves the page and starts the browser before its tests, and stops both
// after them. The returned object holds `site` and `browser` while the tests run.
function servedInBrowser() {
  const { before, after } = require("node:test");
  const shared = {};
  before(async () => {
    shared.site = await serve();
    shared.browser = await launch();
  });
  after(async () => {
    await shared.browser.close();
    shared.site.server.close();
  });
  return shared;
}

module.exports = { serve, launch, servedInBrowser, phonePage, levelUp, appSeconds, motionSensors, motionReading,
                   emulateMotion, emulateAngles,
                   storedValue, openSavePopup, ROOT };
