// The signal when level in headless Chromium: the page's Web Audio and navigator.vibrate are
// stubbed before the page loads, so the test sees exactly what the page asks of them.
"use strict";
const { test } = require("node:test");
const assert = require("node:assert/strict");
const h = require("./harness.js");

const web = h.servedInBrowser();

// Records the audio graph the page builds: each oscillator started, with its gain's envelope.
function stubAudioAndVibration() {
  const fake = { contexts: 0, tones: [], vibrations: [] };
  window.fakeFeedback = fake;
  const param = () => ({ value: 0, events: [],
    setValueAtTime(v, t) { this.events.push(["set", v, t]); },
    linearRampToValueAtTime(v, t) { this.events.push(["ramp", v, t]); } });
  window.AudioContext = class {
    constructor() { fake.contexts++; this.state = "suspended"; this.currentTime = 5; this.destination = {}; }
    resume() { this.state = "running"; return Promise.resolve(); }
    createGain() { return { gain: param(), connect() {}, disconnect() {} }; }
    createOscillator() {
      const o = { type: "", frequency: param(), connect(node) { o.out = node; },
        start(t) { fake.tones.push({ type: o.type, frequency: o.frequency.value, start: t,
                                     envelope: o.out.gain.events }); },
        stop(t) { fake.tones.at(-1).stop = t; } };
      return o;
    }
  };
  Object.defineProperty(navigator, "vibrate", { configurable: true,
    value: (ms) => { fake.vibrations.push(ms); return true; } });
}

async function act(page, line, seconds = 0.2) {
  await page.evaluate((l) => spiritLevel.act(l), line);
  await h.appSeconds(page, seconds);
}

// Tilted by a degree, then flat: one arrival at level.
async function arriveAtLevel(page) {
  await act(page, "pose 0 -0.01745 -0.99985", 1.0);
  await act(page, "pose 0 0 -1", 1.0);
}

test("an arrival at level sounds a soft tone once a key has woken the audio, and vibrates", async () => {
  const { context, page } = await h.phonePage(web.browser);
  await context.addInitScript(stubAudioAndVibration);
  await page.goto(web.site.url);
  await h.levelUp(page);
  await h.appSeconds(page, 1.0);
  for (const line of ["tap menuButton", "tap feedbackRow", "tap option.2", "tap pickerConfirm", "back"]) {
    await act(page, line, 0.7);
  }
  await arriveAtLevel(page);
  let fake = await page.evaluate(() => window.fakeFeedback);
  assert.deepEqual(fake.vibrations, [40], page.lines.join("\n"));
  assert.deepEqual(fake.tones, [], "no sound before a gesture");
  assert.ok(page.lines.some((l) => l.includes("no sound before the first tap")), page.lines.join("\n"));

  await page.keyboard.press("Shift");
  await arriveAtLevel(page);
  fake = await page.evaluate(() => window.fakeFeedback);
  assert.equal(fake.contexts, 1);
  assert.deepEqual(fake.vibrations, [40, 40]);
  assert.equal(fake.tones.length, 1, JSON.stringify(fake.tones));
  const [tone] = fake.tones;
  assert.equal(tone.type, "sine");
  assert.equal(tone.frequency, 880);
  const near = (a, b) => Math.abs(a - b) < 1e-6;
  assert.ok(near(tone.stop - tone.start, 0.12), JSON.stringify(tone));
  // Silent at both ends, rising to the volume and falling again within 10 ms.
  const [first, rise, hold, fall] = tone.envelope;
  assert.deepEqual([first[0], first[1]], ["set", 0]);
  assert.ok(rise[0] === "ramp" && near(rise[1], 0.25) && near(rise[2], tone.start + 0.01), JSON.stringify(rise));
  assert.ok(hold[0] === "set" && near(hold[2], tone.stop - 0.01), JSON.stringify(hold));
  assert.ok(fall[0] === "ramp" && fall[1] === 0 && near(fall[2], tone.stop), JSON.stringify(fall));
  await context.close();
});
