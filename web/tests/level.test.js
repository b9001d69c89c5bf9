// The web app in headless Chromium at a phone's viewport, its sensors emulated through the
// DevTools protocol. Run by scripts/test after scripts/build-web.
"use strict";
const { test } = require("node:test");
const assert = require("node:assert/strict");
const zlib = require("node:zlib");
const fs = require("node:fs");
const h = require("./harness.js");
const path = require("node:path");
const os = require("node:os");
const { execFileSync } = require("node:child_process");

const G = 9.80665;
const web = h.servedInBrowser();

// Waits until the trace's readouts have settled on the expected text (the queue averages).
async function readsSoon(page, field, text) {
  await page.waitForFunction(([f, t]) => spiritLevel.state().texts[f] === t, [field, text], { timeout: 10000 })
    .catch(() => {});
  return page.evaluate(() => spiritLevel.state());
}

test("a 30° pose given as motion readings reads 30.0°", async () => {
  const { context, page } = await h.phonePage(web.browser);
  await h.emulateMotion(context, page, { x: 0, y: G * 0.5, z: G * Math.sqrt(3) / 2 });
  await page.goto(web.site.url);
  await h.levelUp(page);
  const state = await readsSoon(page, "vertical", "30.0°");
  assert.equal(state.texts.vertical, "30.0°", page.lines.join("\n"));
  assert.ok(Math.abs(state.angles.vertical - 30) < 0.1, `vertical ${state.angles.vertical}`);
  await context.close();
});

test("poses given only as orientation angles read within 0.1°", async () => {
  for (const [beta, gamma] of [[20, 0], [7.5, 0], [0, -12.5]]) {
    const { context, page } = await h.phonePage(web.browser);
    await h.emulateAngles(context, page, beta, gamma);
    await page.goto(web.site.url);
    await h.levelUp(page);
    // The queue averages the samples in; a busy machine takes longer to get there.
    await page.waitForFunction(([b, g]) => {
      const a = spiritLevel.state().angles;
      return b !== 0 ? Math.abs(a.vertical - b) < 0.1 : Math.abs(Math.abs(a.horizontal) - Math.abs(g)) < 0.1;
    }, [beta, gamma], { timeout: 10000 }).catch(() => {});
    const { angles } = await page.evaluate(() => spiritLevel.state());
    const [got, want] = beta !== 0 ? [angles.vertical, beta] : [Math.abs(angles.horizontal), Math.abs(gamma)];
    assert.ok(Math.abs(got - want) < 0.1, `beta ${beta} gamma ${gamma}: ${JSON.stringify(angles)}\n${page.lines.join("\n")}`);
    await context.close();
  }
});

test("a layout tap persists across a reload, and the readouts reach the live region", async () => {
  const { context, page } = await h.phonePage(web.browser);
  await page.goto(web.site.url);
  await h.levelUp(page);
  const before = (await page.evaluate(() => spiritLevel.state())).layout;
  await page.evaluate(() => spiritLevel.act("tap layoutButton"));
  await page.waitForFunction((b) => spiritLevel.state().layout !== b, before);
  const after = (await page.evaluate(() => spiritLevel.state())).layout;
  await page.waitForFunction(() => document.getElementById("readouts").textContent.includes("°"));
  const spoken = await page.locator("#readouts").textContent();
  assert.match(spoken, /Surface 0\.0°/);
  assert.equal(await page.locator("#readouts").getAttribute("aria-live"), "polite");
  await page.reload();
  await h.levelUp(page);
  assert.equal((await page.evaluate(() => spiritLevel.state())).layout, after);
  await assert.rejects(page.evaluate(() => spiritLevel.act("tap noSuchControl")), /no control is named/);
  await context.close();
});

test("the page starts offline after its first load", async () => {
  const { context, page } = await h.phonePage(web.browser);
  await page.goto(web.site.url);
  await h.levelUp(page);
  await page.waitForFunction(() => navigator.serviceWorker.controller !== null, null, { timeout: 10000 });
  await context.setOffline(true);
  await page.reload();
  await h.levelUp(page);
  assert.ok((await page.evaluate(() => spiritLevel.state())).frame > 0);
  await context.close();
});

// Budgets, measured and printed, not asserted: what a first load fetches, gzipped, and the
// time from navigation to the first drawn frame.
test("budgets", async () => {
  const { context, page } = await h.phonePage(web.browser);
  await h.emulateMotion(context, page, { x: 0, y: 0, z: G });
  web.site.sent.length = 0;
  await page.goto(web.site.url);
  const firstFrameMs = await page.evaluate(() => spiritLevel.firstFrame);
  await h.levelUp(page);
  const files = new Map(web.site.sent.map(([name, , file]) => [name, file]));
  let gzipped = 0;
  for (const file of files.values()) gzipped += zlib.gzipSync(fs.readFileSync(file), { level: 9 }).length;
  console.log(`budget: first load ${(gzipped / 1024).toFixed(1)} KiB gzipped (${[...files.keys()].join(" ")})`);
  console.log(`budget: first drawn frame ${firstFrameMs.toFixed(0)} ms after navigation`);
  await context.close();
  // Without sensors the page first waits a moment for a reading that never comes.
  const bare = await h.phonePage(web.browser);
  await bare.page.goto(web.site.url);
  const bareMs = await bare.page.evaluate(() => spiritLevel.firstFrame);
  console.log(`budget: first drawn frame without sensors ${bareMs.toFixed(0)} ms after navigation`);
  await bare.context.close();
});

test("the browser's back closes a screen", async () => {
  const { page, context } = await h.phonePage(web.browser);
  await page.goto(web.site.url);
  await h.levelUp(page);
  await h.appSeconds(page, 1); // the level's cover clears
  await page.evaluate(() => spiritLevel.act("tap menuButton"));
  await page.waitForFunction(() => spiritLevel.state().screens.includes("settings"));
  await page.goBack();
  await page.waitForFunction(() => spiritLevel.state().screens.length === 0, null, { timeout: 5000 });
  assert.equal((await page.evaluate(() => spiritLevel.state())).quit, false);
  assert.equal(new URL(page.url()).origin, new URL(web.site.url).origin);
  await context.close();
});

// The rows of one IndexedDB database of the page's origin, read in the page.
const readRows = (page, name) => page.evaluate((n) => new Promise((resolve, reject) => {
  const request = indexedDB.open(n);
  request.onsuccess = () => {
    const get = request.result.transaction("settings").objectStore("settings").getAll();
    get.onsuccess = () => { request.result.close(); resolve(get.result); };
    get.onerror = () => reject(get.error);
  };
  request.onerror = () => reject(request.error);
}), name);

test("a database that cannot be read is kept as it was, and the app starts on a new one", async () => {
  const { page, context } = await h.phonePage(web.browser);
  await page.goto(web.site.url);
  await h.levelUp(page);
  const first = (await page.evaluate(() => spiritLevel.state())).layout;
  await page.evaluate(() => spiritLevel.act("tap layoutButton"));
  await page.waitForFunction((b) => spiritLevel.state().layout !== b, first);
  let kept = [];
  for (let tries = 0; tries < 50 && kept.length === 0; ++tries) { // until the write commits
    kept = await readRows(page, "spirit-level");
  }
  assert.ok(kept.length > 0);
  // A newer version than the app knows cannot be opened by it.
  await page.evaluate(() => new Promise((resolve, reject) => {
    const request = indexedDB.open("spirit-level", 5);
    request.onsuccess = () => { request.result.close(); resolve(); };
    request.onerror = () => reject(request.error);
  }));
  await page.reload();
  await h.levelUp(page);
  assert.equal((await page.evaluate(() => spiritLevel.state())).layout, first, "a new, empty store");
  assert.deepEqual(await readRows(page, "spirit-level"), kept);
  const fresh = await page.evaluate(() => localStorage.getItem("spirit-level-db"));
  assert.match(fresh, /^spirit-level-\d+$/);
  assert.ok(page.lines.some((l) => l.includes("cannot be read")), page.lines.join("\n"));
  await context.close();
});

test("without storage the app runs in memory and says so once", async () => {
  const { page, context } = await h.phonePage(web.browser);
  await page.addInitScript(() => Object.defineProperty(window, "indexedDB", { value: undefined }));
  await page.goto(web.site.url);
  await h.levelUp(page);
  await expectVisible(page, "#notice");
  await page.evaluate(() => spiritLevel.act("tap layoutButton"));
  assert.match(await page.locator("#notice p").textContent(), /will not be kept/);
  await context.close();
});

async function expectVisible(page, selector) {
  await page.waitForFunction((s) => !document.querySelector(s).hidden, selector, { timeout: 5000 });
}

test("two presses of the browser's back with no screen open return to the page before", async () => {
  const { page, context } = await h.phonePage(web.browser);
  const before = web.site.url + "icons/icon-192.png";
  await page.goto(before);
  await page.goto(web.site.url);
  await h.levelUp(page);
  await h.appSeconds(page, 1); // the level's cover clears
  await page.goBack();
  await page.waitForFunction(() => spiritLevel.state().popup !== null);
  await page.goBack();
  await page.waitForURL(before, { timeout: 5000 });
  await context.close();
});

// The native headless runner, from whichever build scripts/test made.
const NATIVE = ["debug", "asan", "release"].map((p) => path.resolve(__dirname, `../../build/${p}/src/spirit-level`))
  .find((file) => fs.existsSync(file));

test("the page draws the level as the native app does", { skip: !NATIVE && "no native build" }, async () => {
  const [x, y, z] = [0.035, -0.06, -0.9976];
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), "spirit-web-"));
  const png = path.join(dir, "native.png");
  execFileSync(NATIVE, ["--headless", "--data-dir", dir, "--size", "1082x2402", "--dpi", "420", "--pose", `${x},${y},${z}`,
                        "--duration", "3.6", "--screenshot", `3.5:${png}`]);
  const { context, page } = await h.phonePage(web.browser);
  await h.emulateAngles(context, page, 3, 2); // a sensor, so no simulated phone
  await page.goto(web.site.url);
  await h.levelUp(page);
  await page.evaluate((pose) => spiritLevel.act("pose " + pose.join(" ")), [x, y, z]);
  await h.appSeconds(page, 3.5); // the bubbles have come to rest in both
  // Pixels whose colours lie more than a quarter of the colour cube's diagonal apart: edges that
  // antialias differently come to about 0.1%; a readout drawn 30 px off, about 1%.
  const differing = await page.evaluate(async (url) => {
    const image = new Image();
    image.src = url;
    await image.decode();
    const page = document.getElementById("level");
    const theirs = Object.assign(document.createElement("canvas"), { width: page.width, height: page.height });
    theirs.getContext("2d").drawImage(image, 0, 0);
    const a = theirs.getContext("2d").getImageData(0, 0, page.width, page.height).data;
    const b = page.getContext("2d").getImageData(0, 0, page.width, page.height).data;
    let count = 0;
    for (let i = 0; i < a.length; i += 4) {
      const d = (a[i] - b[i]) ** 2 + (a[i + 1] - b[i + 1]) ** 2 + (a[i + 2] - b[i + 2]) ** 2;
      if (d > (0.25 * 255) ** 2 * 3) count++;
    }
    return count / (a.length / 4);
  }, "data:image/png;base64," + fs.readFileSync(png).toString("base64"));
  fs.rmSync(dir, { recursive: true });
  assert.ok(differing < 0.005, `${(differing * 100).toFixed(2)}% of the pixels differ`);
  await context.close();
});

test("the keyboard reaches the controls, and Escape is the back key", async () => {
  const { page, context } = await h.phonePage(web.browser);
  await page.goto(web.site.url);
  await h.levelUp(page);
  await h.appSeconds(page, 1); // the level's cover clears
  await page.waitForFunction(() => document.querySelector('#controls button[data-control="menuButton"]'));
  for (let i = 0; i < 10 && await page.evaluate(() => document.activeElement.textContent) !== "Settings"; ++i) {
    await page.keyboard.press("Tab");
  }
  assert.equal(await page.evaluate(() => document.activeElement.textContent), "Settings");
  await page.keyboard.press("Enter");
  await page.waitForFunction(() => spiritLevel.state().screens.includes("settings"));
  // The settings' own controls join the buttons.
  await page.waitForFunction(() => document.querySelector('#controls button[data-control="settingsClose"]'));
  await page.keyboard.press("Escape");
  await page.waitForFunction(() => spiritLevel.state().screens.length === 0, null, { timeout: 5000 });
  await context.close();
});

// A browser that asks for the sensor in a tap, as iOS does.
const askInATap = () => {
    window.asked = [];
    const ask = (name) => () => {
      if (!navigator.userActivation.isActive) return Promise.reject(new Error("needs a tap"));
      window.asked.push(name);
      return Promise.resolve("granted");
    };
    DeviceMotionEvent.requestPermission = ask("motion");
    DeviceOrientationEvent.requestPermission = ask("orientation");
};

test("a browser that asks for the motion sensor in a tap gets a start card first", async () => {
  const { page, context } = await h.phonePage(web.browser);
  await page.addInitScript(askInATap);
  await page.goto(web.site.url);
  await page.locator("#start button").waitFor({ state: "visible" });
  assert.equal(await page.locator("#start button").textContent(), "Start the level");
  assert.equal(await page.evaluate(() => spiritLevel.state().frame), undefined, "no frame before the tap");
  await page.locator("#start button").tap();
  await h.levelUp(page);
  assert.deepEqual(await page.evaluate(() => window.asked), ["motion", "orientation"]);
  assert.equal(await page.locator("#start").isHidden(), true);
  await context.close();
});

test("the start card speaks every language the app ships, the stored choice before the browser's", async () => {
  const english = "Start the level";
  const shipped = fs.readdirSync(path.join(__dirname, "../../assets/locales")).map((file) => path.basename(file, ".json"));
  for (const locale of shipped) {
    const { page, context } = await h.phonePage(web.browser, { locale });
    await page.addInitScript(askInATap);
    await page.goto(web.site.url);
    const button = page.locator("#start button");
    await button.waitFor({ state: "visible" });
    const text = await button.textContent();
    assert.ok(locale === "en" ? text === english : text !== english, `${locale}: ${text}`);
    assert.equal(await page.evaluate(() => document.documentElement.lang), locale);
    if (locale === "de") {
      assert.equal(text, "Wasserwaage starten");
      assert.equal(await page.locator("#start h1").textContent(), "Wasserwaage");
      // Chosen in the app (here written as the app stores it), the language wins over the browser's.
      await page.evaluate(() => new Promise((resolve, reject) => {
        const open = indexedDB.open("spirit-level", 1);
        open.onupgradeneeded = () => open.result.createObjectStore("settings", { keyPath: "key" });
        open.onsuccess = () => {
          const tx = open.result.transaction("settings", "readwrite");
          tx.objectStore("settings").put({ key: "selected-locale", type: "string", value: "en" });
          tx.oncomplete = () => { open.result.close(); resolve(); };
          tx.onabort = () => reject(tx.error);
        };
        open.onerror = () => reject(open.error);
      }));
      await page.reload();
      await page.locator("#start button").waitFor({ state: "visible" });
      assert.equal(await page.locator("#start button").textContent(), english);
    }
    await context.close();
  }
});

test("the display is kept awake while the app asks, and again when the page shows", async () => {
  const { page, context } = await h.phonePage(web.browser);
  await page.addInitScript(() => {
    window.locks = [];
    navigator.wakeLock.request = async (type) => {
      const sentinel = new EventTarget();
      sentinel.release = () => sentinel.dispatchEvent(new Event("release"));
      window.locks.push({ type, sentinel });
      return sentinel;
    };
  });
  await page.goto(web.site.url);
  await h.levelUp(page);
  await page.waitForFunction(() => window.locks.length === 1);
  assert.equal(await page.evaluate(() => window.locks[0].type), "screen");
  // Hiding the page releases the lock; showing it takes a new one.
  await page.evaluate(() => {
    window.locks[0].sentinel.release();
    document.dispatchEvent(new Event("visibilitychange"));
  });
  await page.waitForFunction(() => window.locks.length === 2);
  await context.close();
});

test("a note typed on the page's keyboard is saved with the reading", async () => {
  const { context, page } = await h.phonePage(web.browser);
  await page.goto(web.site.url);
  await h.levelUp(page);
  await h.openSavePopup(page);
  await page.keyboard.type("Shelf żx");
  await page.keyboard.press("Backspace");
  await page.evaluate(() => spiritLevel.act("tap saveConfirm"));
  await page.waitForFunction(() => spiritLevel.state().records === 1, null, { timeout: 5000 });
  const saved = await h.storedValue(page, "local_save");
  assert.match(saved, /"text":"Shelf ż"/);
  assert.equal(await page.evaluate(() => document.activeElement === document.getElementById("typing")), false,
               "the keyboard goes with the popup");
  await context.close();
});
