// What phones do that a desktop does not: composing keyboards, sensors that answer late, a
// page opened with nothing before it, a first visit on a slow link.
"use strict";
const { test } = require("node:test");
const assert = require("node:assert/strict");
const h = require("./harness.js");

const G = 9.80665;
const web = h.servedInBrowser();

// Types the steps into the save popup's note the way a phone keyboard does, saves, and
// returns the stored note. A step is ["compose", text] (the word so far), ["commit", text],
// ["key", name] or ["keys", name, text] (a key and typed text in one go, in that order).
async function noteTyped(steps) {
  const { context, page } = await h.phonePage(web.browser);
  await page.goto(web.site.url);
  await h.levelUp(page);
  await h.openSavePopup(page);
  const cdp = await context.newCDPSession(page);
  for (const [kind, a, b] of steps) {
    if (kind === "compose") {
      await cdp.send("Input.imeSetComposition", { text: a, selectionStart: a.length, selectionEnd: a.length });
    } else if (kind === "commit") {
      await cdp.send("Input.insertText", { text: a });
    } else if (kind === "key") {
      await page.keyboard.press(a);
    } else {
      await page.evaluate(([key, text]) => {
        const typing = document.getElementById("typing");
        typing.dispatchEvent(new KeyboardEvent("keydown", { key, bubbles: true, cancelable: true }));
        typing.dispatchEvent(new InputEvent("beforeinput", { inputType: "insertText", data: text, cancelable: true }));
      }, [a, b]);
    }
  }
  await page.evaluate(() => spiritLevel.act("tap saveConfirm"));
  await page.waitForFunction(() => spiritLevel.state().records === 1, null, { timeout: 5000 });
  const saved = JSON.parse(await h.storedValue(page, "local_save"));
  await context.close();
  return saved.records[0].text;
}

test("a composing keyboard stores exactly what it committed", async () => {
  const cases = [
    ["a word composed letter by letter", [["compose", "k"], ["compose", "ki"], ["compose", "kit"], ["commit", "kit"]], "kit"],
    ["a correction inside the word",
     [["commit", "shelf "], ["compose", "kot"], ["compose", "kat"], ["compose", "kit"], ["commit", "kit"]], "shelf kit"],
    ["a composition deleted letter by letter",
     [["commit", "a"], ["compose", "k"], ["compose", "ki"], ["compose", "k"], ["compose", ""], ["commit", ""]], "a"],
    ["Enter, then a digit, at once", [["commit", "1"], ["keys", "Enter", "2"]], "1\n2"],
  ];
  for (const [name, steps, want] of cases) {
    assert.equal(await noteTyped(steps), want, name);
  }
});

test("a sensor that answers late takes over from the simulated phone", async () => {
  const { context, page } = await h.phonePage(web.browser);
  await page.goto(web.site.url);
  await h.levelUp(page);
  await h.appSeconds(page, 1.2);
  await h.emulateAngles(context, page, 5, 0); // the first reading

  await page.waitForFunction(() => spiritLevel.state().texts.vertical === "5.0°", null, { timeout: 10000 }).catch(() => {});
  assert.equal(await page.evaluate(() => spiritLevel.state().texts.vertical), "5.0°", page.lines.join("\n"));
  assert.ok(page.lines.some((l) => l.includes("the level follows it")), page.lines.join("\n"));
  await context.close();
});

test("a page that becomes visible without a sensor reading asks for the sensor again", async () => {
  const { context, page } = await h.phonePage(web.browser);
  await page.addInitScript(() => {
    window.asked = 0;
    DeviceMotionEvent.requestPermission = () => { window.asked++; return Promise.resolve("granted"); };
  });
  await page.goto(web.site.url);
  await h.levelUp(page);
  assert.equal(await page.evaluate(() => window.asked), 1);
  await page.evaluate(() => document.dispatchEvent(new Event("visibilitychange")));
  await page.waitForFunction(() => window.asked === 2, null, { timeout: 3000 }).catch(() => {});
  assert.equal(await page.evaluate(() => window.asked), 2);
  await context.close();
});

test("back twice with no page before closes the level cleanly, and a tap brings it back", async () => {
  const { context, page } = await h.phonePage(web.browser, { locale: "de-DE" });
  // In place of the new tab's blank page, as a tab opened on the address has it.
  await page.evaluate((url) => location.replace(url), web.site.url);
  await h.levelUp(page);
  assert.equal(await page.evaluate(() => history.length), 2, "the page and its entry for the back key");
  const entries = await page.evaluate(() => history.length);
  await page.reload();
  await h.levelUp(page);
  assert.equal(await page.evaluate(() => history.length), entries, "a reload adds no history entry");
  await h.appSeconds(page, 1); // the level's cover clears
  await page.goBack();
  await page.waitForFunction(() => spiritLevel.state().popup !== null);
  await page.goBack();
  await page.locator("#closed button").waitFor({ state: "visible", timeout: 5000 });
  assert.equal(await page.locator("#level").isHidden(), true, "no frozen frame");
  assert.equal(await page.locator("#closed button").textContent(), "Die Wasserwaage ist geschlossen. Tippe, um sie wieder zu öffnen.");
  await page.locator("#closed button").tap();
  await h.levelUp(page);
  assert.equal(await page.locator("#closed").isHidden(), true);
  await context.close();
});

test("a first visit fetches each file once", async () => {
  const { context, page } = await h.phonePage(web.browser);
  web.site.sent.length = 0;
  await page.goto(web.site.url);
  await h.levelUp(page);
  await page.waitForFunction(() => navigator.serviceWorker.controller !== null, null, { timeout: 10000 });
  const counts = new Map();
  for (const [name] of web.site.sent) counts.set(name, (counts.get(name) || 0) + 1);
  const twice = [...counts].filter(([, n]) => n > 1).map(([name]) => name);
  assert.deepEqual(twice, [], [...counts].join(" "));
  await context.close();
});

// What a frame calls in the page's glue over a second, by name ("canvas.font", "style", …).
async function callsPerSecond(page) {
  await page.evaluate(() => {
    window.calls = {};
    const count = (name) => { calls[name] = (calls[name] || 0) + 1; };
    for (const [part, object] of [["canvas", SpiritWeb.canvas], ["input", SpiritWeb.input], ["motion", SpiritWeb.motion]]) {
      for (const [key, value] of Object.entries(object)) {
        if (typeof value === "function") object[key] = function (...a) { count(`${part}.${key}`); return value.apply(this, a); };
      }
    }
    const style = window.getComputedStyle;
    window.getComputedStyle = (...a) => { count("style"); return style(...a); };
    const frame = window.requestAnimationFrame;
    window.requestAnimationFrame = (...a) => { count("animationFrame"); return frame(...a); };
    window.ticksAt = spiritLevel.state().frame;
  });
  await page.waitForTimeout(1000);
  return page.evaluate(() => ({ ...window.calls, ticks: spiritLevel.state().frame - window.ticksAt }));
}

// Main-thread time in milliseconds per second of wall clock, from the DevTools metrics.
async function mainThreadMsPerSecond(context, page, seconds) {
  const cdp = await context.newCDPSession(page);
  await cdp.send("Performance.enable");
  const busy = async () => (await cdp.send("Performance.getMetrics")).metrics.find((m) => m.name === "TaskDuration").value;
  const start = await busy();
  await page.waitForTimeout(seconds * 1000);
  return (await busy() - start) / seconds * 1000;
}

test("at rest the page ticks 30 times a second, asks for no animation frame, sets no font, measures no text and reads no style", async () => {
  const { context, page } = await h.phonePage(web.browser);
  await h.emulateMotion(context, page, { x: 0, y: 0, z: G });
  await page.goto(web.site.url);
  await h.levelUp(page);
  await h.appSeconds(page, 2); // the cover has cleared and the bubbles rest
  const calls = await callsPerSecond(page);
  for (const name of ["canvas.font", "canvas.text", "style", "animationFrame"]) {
    assert.equal(calls[name], undefined, `${name}: ${JSON.stringify(calls)}`);
  }
  assert.ok(calls.ticks >= 10 && calls.ticks <= 31, JSON.stringify(calls));
  const level = await mainThreadMsPerSecond(context, page, 3);
  await context.close();
  // The same run's reference: an empty page that asks for every animation frame.
  const empty = await h.phonePage(web.browser);
  await empty.page.setContent("<script>requestAnimationFrame(function frame() { requestAnimationFrame(frame); });</script>");
  const reference = await mainThreadMsPerSecond(empty.context, empty.page, 3);
  console.log(`budget: main thread at rest ${level.toFixed(1)} ms/s, an empty page's animation loop ${reference.toFixed(1)} ms/s`);
  await empty.context.close();
});

test("a tap beside the save card while the keyboard is up closes the popup at once", async () => {
  const { context, page } = await h.phonePage(web.browser);
  // A phone's keyboard takes the lower half of the screen while the text area has the focus.
  const full = { width: 412, height: 915 };
  await page.exposeBinding("keyboard", (source, up) => page.setViewportSize(up ? { ...full, height: 500 } : full));
  await page.addInitScript(() => {
    document.addEventListener("focusin", (e) => { if (e.target.id === "typing") window.keyboard(true); });
    document.addEventListener("focusout", (e) => { if (e.target.id === "typing") window.keyboard(false); });
  });
  await page.goto(web.site.url);
  await h.levelUp(page);
  await h.openSavePopup(page);
  await page.waitForFunction(() => innerHeight === 500);
  await h.appSeconds(page, 0.5);
  // A finger's tap lasts a moment: long enough for the page to change under it.
  const cdp = await context.newCDPSession(page);
  const point = [{ x: 206, y: 480 }];
  await cdp.send("Input.dispatchTouchEvent", { type: "touchStart", touchPoints: point });
  await page.waitForTimeout(150);
  await cdp.send("Input.dispatchTouchEvent", { type: "touchEnd", touchPoints: [] });
  await page.waitForFunction(() => !spiritLevel.state().screens.includes("save"), null, { timeout: 3000 }).catch(() => {});
  assert.deepEqual(await page.evaluate(() => spiritLevel.state().screens), []);
  await context.close();
});

test("screen readers get the controls' names and states in the app's language, and none under an open screen", async () => {
  const { context, page } = await h.phonePage(web.browser, { locale: "de-DE" });
  await page.goto(web.site.url);
  await h.levelUp(page);
  await h.appSeconds(page, 1); // the level's cover clears
  const settings = page.getByRole("button", { name: "Einstellungen", exact: true });
  await settings.waitFor({ state: "attached", timeout: 5000 });
  assert.equal(await page.evaluate(() => document.documentElement.lang), "de");
  assert.equal(await page.getByRole("button", { name: "Messwert halten" }).getAttribute("aria-pressed"), "false");
  await page.evaluate(() => spiritLevel.act("tap menuButton"));
  const second = page.getByRole("switch", { name: /Zweite Kalibrierung/ });
  await second.waitFor({ state: "attached", timeout: 5000 });
  assert.equal(await second.getAttribute("aria-checked"), "false");
  assert.equal(await page.getByRole("slider").getAttribute("aria-valuetext"), "0.4 s");
  await page.waitForFunction(() => !document.querySelector('#controls [data-control="saveButton"]'), null, { timeout: 5000 });
  assert.equal(await settings.count(), 0, "the level's controls are under the settings");
  // Tab goes through the settings in their order, from the top.
  const order = await page.evaluate(() => [...document.querySelectorAll("#controls [data-control]")].map((e) => e.dataset.control));
  assert.equal(order[0], "settingsClose", order.join(" "));
  assert.ok(order.indexOf("unitButton") < order.indexOf("formatButton"), order.join(" "));
  await context.close();
});

test("motion readings rounded to 0.1 m/s², with no angles, show the truth within their ± and no finer digit", async () => {
  for (const degrees of [0.3, 1, 5]) {
    const { context, page } = await h.phonePage(web.browser);
    const tilt = degrees * Math.PI / 180;
    await h.emulateMotion(context, page, { x: 0, y: G * Math.sin(tilt), z: G * Math.cos(tilt) }); // Chromium rounds them
    await page.goto(web.site.url);
    await h.levelUp(page);
    await h.appSeconds(page, 1);
    // Two decimals asked for in the settings.
    for (const line of ["tap menuButton", "tap formatButton", "tap option.2", "tap pickerConfirm", "back"]) {
      await page.evaluate((l) => spiritLevel.act(l), line);
      await h.appSeconds(page, 0.7);
    }
    await page.waitForFunction(() => spiritLevel.state().format === "F2");
    const { texts, uncertainty } = await page.evaluate(() => spiritLevel.state());
    const shown = parseFloat(texts.vertical), within = parseFloat((uncertainty.vertical || "±0").slice(1));
    const about = `${degrees}°: shows ${texts.vertical} ${uncertainty.vertical}\n${page.lines.join("\n")}`;
    assert.ok(Math.abs(shown - degrees) <= within, about);
    assert.match(texts.vertical, /^\d+\.\d°$/, "±0.4° leaves one decimal at most: " + about);
    assert.ok(page.lines.some((l) => l.includes("no orientation angles")), page.lines.join("\n"));
    await context.close();
  }
});

test("the live region speaks with units, every two seconds at most, and not for jitter on the last digit", async () => {
  const { context, page } = await h.phonePage(web.browser);
  const cdp = await context.newCDPSession(page);
  const angles = (beta) => cdp.send("DeviceOrientation.setDeviceOrientationOverride", { alpha: 0, beta, gamma: 0 });
  await angles(2.04);
  await page.goto(web.site.url);
  await h.levelUp(page);
  await page.waitForFunction(() => document.getElementById("readouts").textContent.includes("Vertical 2."), null,
                             { timeout: 10000 });
  await page.evaluate(() => {
    window.spoken = [];
    new MutationObserver(() => spoken.push([performance.now(), document.getElementById("readouts").textContent]))
      .observe(document.getElementById("readouts"), { childList: true, characterData: true, subtree: true });
  });
  // Jitter across the last digit's rounding (2.0° and 2.1°) for four seconds, then a real move.
  for (let i = 0; i < 20; ++i) {
    await angles(i % 2 ? 2.04 : 2.07);
    await page.waitForTimeout(200);
  }
  assert.deepEqual(await page.evaluate(() => window.spoken), [], "jitter is not news");
  await angles(4);
  await page.waitForFunction(() => window.spoken.some(([, text]) => text.includes("Vertical 4.0°")), null, { timeout: 10000 });
  const spoken = await page.evaluate(() => window.spoken);
  for (let i = 1; i < spoken.length; ++i) assert.ok(spoken[i][0] - spoken[i - 1][0] >= 1900, JSON.stringify(spoken));
  await context.close();
});
