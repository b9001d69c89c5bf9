// Saved readings leaving the page: the clipboard's export as a download, a card's copy control
// through the Clipboard API.
"use strict";
const { test } = require("node:test");
const assert = require("node:assert/strict");
const fs = require("node:fs");
const h = require("./harness.js");

const web = h.servedInBrowser();

async function saveWithNote(page, note) {
  await page.evaluate(() => spiritLevel.act("tap saveButton"));
  await page.waitForFunction(() => spiritLevel.state().screens.includes("save"));
  await h.appSeconds(page, 0.5); // the note field takes the focus as the popup opens
  await page.evaluate((text) => spiritLevel.act("type " + text), note);
  await h.appSeconds(page, 0.2);
  const before = await page.evaluate(() => spiritLevel.state().records);
  await page.evaluate(() => spiritLevel.act("tap saveConfirm"));
  await page.waitForFunction((n) => spiritLevel.state().records === n + 1, before, { timeout: 5000 });
  await page.waitForFunction(() => !spiritLevel.state().screens.includes("save"), null, { timeout: 5000 });
  await h.appSeconds(page, 0.5); // the popup's fade, before the level takes taps again
}

test("the clipboard's export downloads the readings as CSV, and a card copies its reading", async () => {
  const { context, page } = await h.phonePage(web.browser, { acceptDownloads: true });
  await context.grantPermissions(["clipboard-read", "clipboard-write"]);
  await page.goto(web.site.url);
  await h.levelUp(page);
  await page.evaluate(() => spiritLevel.act("pose 0 -0.2588 -0.9659"));
  await h.appSeconds(page, 1);
  await saveWithNote(page, 'Shelf, "left" end');
  await saveWithNote(page, "=1+1 Кухня 🙂");
  await page.evaluate(() => spiritLevel.act("tap clipboardButton"));
  await page.waitForFunction(() => spiritLevel.state().screens.includes("clipboard"));
  await h.appSeconds(page, 0.5);

  const downloaded = page.waitForEvent("download", { timeout: 10000 });
  await page.evaluate(() => spiritLevel.act("tap exportButton"));
  const download = await downloaded;
  assert.match(download.suggestedFilename(), /^spirit-level-readings-\d{4}-\d{2}-\d{2}\.csv$/);
  const csv = fs.readFileSync(await download.path(), "utf8");
  const rows = csv.split("\r\n");
  assert.equal(rows[0], "\uFEFFdate,vertical_deg,horizontal_deg,center_deg,vertical,horizontal,center,unit,note,held");
  assert.match(rows[1], /,15\.0°,0\.0°,15\.0°,°,'=1\+1 Кухня 🙂,false$/);
  assert.match(rows[2], /,15\.0°,0\.0°,15\.0°,°,"Shelf, ""left"" end",false$/);

  await page.evaluate(() => spiritLevel.act("tap recordShare.1"));
  await page.waitForFunction(() => spiritLevel.state().popup !== null, null, { timeout: 5000 }); // "Reading copied"
  let copied = "";
  for (let i = 0; i < 50 && !copied; i++) {
    copied = await page.evaluate(() => navigator.clipboard.readText());
    await page.waitForTimeout(100);
  }
  assert.match(copied,
               /^15\.0° · 0\.0° · 15\.0° — \d+\/\d+\/\d{4} \d+:\d{2} — Shelf, "left" end$/);
  await context.close();
});
