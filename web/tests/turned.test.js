// A phone turned to landscape: the browser turns the page but not the motion readings, which
// the level turns with the page, so each readout follows the axis it shows.
"use strict";
const { test } = require("node:test");
const assert = require("node:assert/strict");
const h = require("./harness.js");

const web = h.servedInBrowser();

test("a phone turned a quarter reads its tilt along the page's axes", async () => {
  const { context, page } = await h.phonePage(web.browser, { viewport: { width: 915, height: 412 } });
  const cdp = await context.newCDPSession(page);
  await cdp.send("Emulation.setDeviceMetricsOverride", {
    width: 915, height: 412, deviceScaleFactor: 2.625, mobile: true,
    screenOrientation: { type: "landscapePrimary", angle: 90 },
  });
  // The phone's top edge lowered by 30°; turned counter-clockwise, that edge is the page's left.
  await h.emulateMotion(context, page, { x: 0, y: -4.903325, z: 8.492747 });
  await page.goto(web.site.url);
  await h.levelUp(page);
  await page.waitForFunction(() => spiritLevel.state().texts.horizontal === "30.0°", null, { timeout: 10000 })
    .catch(() => {});
  const state = await page.evaluate(() => spiritLevel.state());
  assert.equal(await page.evaluate(() => screen.orientation.angle), 90);
  assert.equal(state.texts.horizontal, "30.0°");
  assert.equal(state.texts.vertical, "0.0°");
  await context.close();
});
