// The theme in headless Chromium: following the system, the page takes the browser's
// prefers-color-scheme and keeps following it while it runs, and its own cards and browser bar
// go with the app's theme.
"use strict";
const { test } = require("node:test");
const assert = require("node:assert/strict");
const h = require("./harness.js");

const web = h.servedInBrowser();

async function act(page, line, seconds = 0.7) {
  await page.evaluate((l) => spiritLevel.act(l), line);
  await h.appSeconds(page, seconds);
}

function shown(page) {
  return page.evaluate(() => ({ app: spiritLevel.state().theme.applied, page: document.documentElement.dataset.theme,
                                bar: document.querySelector('meta[name="theme-color"]').content,
                                background: getComputedStyle(document.body).backgroundColor }));
}

test("following the system, the level takes the browser's colour scheme and follows it live", async () => {
  const { page } = await h.phonePage(web.browser, { colorScheme: "light" });
  await page.goto(web.site.url);
  await h.levelUp(page);
  assert.equal((await shown(page)).app, "dark", "dark until chosen otherwise");
  for (const line of ["tap menuButton", "tap themeRow", "tap option.2", "tap pickerConfirm"]) {
    await act(page, line);
  }
  assert.equal(await h.storedValue(page, "Theme"), 2);
  assert.deepEqual(await shown(page), { app: "light", page: "light", bar: "#fbfbf8", background: "rgb(236, 238, 233)" },
                   page.lines.join("\n"));

  await page.emulateMedia({ colorScheme: "dark" });
  await h.appSeconds(page, 0.2);
  assert.deepEqual(await shown(page), { app: "dark", page: "dark", bar: "#23282f", background: "rgb(16, 19, 23)" });
});
