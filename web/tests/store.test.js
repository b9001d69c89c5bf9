// Saved readings in the browser: two tabs on one store, and writes the browser refuses.
"use strict";
const { test } = require("node:test");
const assert = require("node:assert/strict");
const h = require("./harness.js");

const web = h.servedInBrowser();

// Saves a reading with a note through the save popup, as a finger would.
async function save(page, note) {
  await page.bringToFront(); // a tab in the background draws no frames
  await page.evaluate(() => spiritLevel.act("tap saveButton"));
  await page.waitForFunction(() => spiritLevel.state().screens.includes("save"));
  await h.appSeconds(page, 0.6); // the popup opens
  await page.evaluate((n) => spiritLevel.act("type " + n), note);
  await h.appSeconds(page, 0.2);
  await page.evaluate(() => spiritLevel.act("tap saveConfirm"));
  await page.waitForFunction(() => !spiritLevel.state().screens.includes("save"), null, { timeout: 5000 });
  // The popup leaves the screens list as it starts to slide away, and takes taps until it is
  // gone; a tab in the background does not get there before it is in front again.
  await h.appSeconds(page, 0.6);
}

// The notes of the stored list, read from IndexedDB in the page.
const storedNotes = (page) => page.evaluate(() => new Promise((resolve, reject) => {
  const open = indexedDB.open(localStorage.getItem("spirit-level-db") || "spirit-level");
  open.onerror = () => reject(open.error);
  open.onsuccess = () => {
    const get = open.result.transaction("settings").objectStore("settings").get("local_save");
    get.onsuccess = () => {
      open.result.close();
      resolve(get.result ? JSON.parse(get.result.value).records.map((r) => r.text) : []);
    };
    get.onerror = () => reject(get.error);
  };
}));

async function records(page, n) {
  await page.bringToFront();
  await page.waitForFunction((c) => spiritLevel.state().records === c, n, { timeout: 10000 });
}

test("two tabs on one store keep every save and show each other's", async () => {
  const { context, page: first } = await h.phonePage(web.browser);
  await first.goto(web.site.url);
  await h.levelUp(first);
  const second = await context.newPage();
  second.lines = [];
  second.on("console", (m) => second.lines.push(m.text()));
  await second.goto(web.site.url);
  await h.levelUp(second);
  for (let i = 1; i <= 3; ++i) {
    await save(first, "a" + i);
    await save(second, "b" + i);
  }
  await records(first, 6);
  await records(second, 6);
  assert.deepEqual((await storedNotes(first)).sort(), ["a1", "a2", "a3", "b1", "b2", "b3"]);
  // A clear in one tab stays cleared when the other saves.
  await first.bringToFront();
  await first.evaluate(() => spiritLevel.act("tap clipboardButton"));
  await first.waitForFunction(() => spiritLevel.state().screens.includes("clipboard"));
  await h.appSeconds(first, 0.6);
  await first.evaluate(() => spiritLevel.act("tap clearButton"));
  await h.appSeconds(first, 0.5);
  await first.evaluate(() => spiritLevel.act("tap clearConfirm"));
  await records(second, 0);
  await save(second, "after");
  await records(first, 1);
  assert.deepEqual(await storedNotes(second), ["after"]);
  await context.close();
});

test("a write the browser refuses is reported, kept on screen and written once it can be", async () => {
  const { context, page } = await h.phonePage(web.browser);
  // Every transaction that writes aborts while the page says so, as a full quota does.
  await page.addInitScript(() => {
    const put = IDBObjectStore.prototype.put;
    IDBObjectStore.prototype.put = function (...args) {
      if (window.refuseWrites) {
        this.transaction.abort();
        throw new DOMException("the quota is used up", "QuotaExceededError");
      }
      return put.apply(this, args);
    };
  });
  await page.goto(web.site.url);
  await h.levelUp(page);
  await page.evaluate(() => { window.refuseWrites = true; });
  await save(page, "kept");
  await page.waitForFunction(() => (spiritLevel.state().popup || "").includes("not being saved"), null,
                             { timeout: 5000 });
  assert.equal((await page.evaluate(() => spiritLevel.state())).records, 1, "shown while it waits");
  assert.ok(page.lines.some((l) => l.includes("Settings write failed: QuotaExceededError")), page.lines.join("\n"));
  assert.deepEqual(await storedNotes(page), []);
  await page.evaluate(() => { window.refuseWrites = false; });
  await page.waitForFunction(() => true);
  let notes = [];
  for (let tries = 0; tries < 100 && notes.length === 0; ++tries) {
    await h.appSeconds(page, 0.2);
    notes = await storedNotes(page);
  }
  assert.deepEqual(notes, ["kept"], "tried again until stored\n" + page.lines.join("\n"));
  await context.close();
});
