// The README's web screenshots: the page in headless Chromium at a phone's viewport, in the
// same pose as the native ones, both layouts. The page gets orientation angles, so it has a
// sensor (no simulated phone); the exact pose then comes as a script action, since the
// browser rounds the angles to 0.1°. Usage: node screenshots.js OUTPUT_DIR
"use strict";
const path = require("node:path");
const h = require("./harness.js");

(async () => {
  const out = process.argv[2];
  const site = await h.serve();
  const browser = await h.launch();
  try {
    const { context, page } = await h.phonePage(browser);
    const [x, y, z] = [0.035, -0.06, -0.9976];
    const beta = Math.asin(-y / Math.hypot(x, y, z)) * 180 / Math.PI;
    const gamma = Math.atan2(x, -z) * 180 / Math.PI;
    await h.emulateAngles(context, page, beta, gamma);
    await page.goto(site.url);
    await h.levelUp(page);
    await page.evaluate(([px, py, pz]) => spiritLevel.act(`pose ${px} ${py} ${pz}`), [x, y, z]);
    await page.waitForTimeout(2400);
    await page.screenshot({ path: path.join(out, "web-level-412x915.png") });
    await page.evaluate(() => spiritLevel.act("layout"));
    await page.waitForTimeout(1500);
    await page.screenshot({ path: path.join(out, "web-surface-412x915.png") });
  } finally {
    await browser.close();
    site.server.close();
  }
})();
