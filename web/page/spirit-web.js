// The page's half of the web backend (src/platform/backends/web): the 2D contexts the canvas
// draws on, the event and sensor queues each frame drains, the settings in IndexedDB, the
// phone's platform (back key, wake lock, full screen, theme colour, links, tones, vibration,
// quitting), the readouts for screen readers, and window.spiritLevel for tests and tools.
"use strict";

(() => {
  const page = document.getElementById("level");
  const FONT = 'Inter, system-ui, -apple-system, "Segoe UI", Roboto, sans-serif';
  const WEIGHTS = [400, 500, 700];
  const ALIGNS = ["left", "center", "right"];
  const BASELINES = ["alphabetic", "top", "middle", "bottom"];
  const KEYS = { Escape: 0, ArrowLeft: 1, ArrowRight: 2, ArrowUp: 3, ArrowDown: 4, Enter: 5, Backspace: 6,
                 Delete: 7, Home: 8, End: 9, " ": 11, r: 12, l: 13 };
  const BACK = 0;
  const log = (message) => console.log("spirit-level: " + message);

  const css = (r, g, b, a) =>
    `rgba(${Math.round(r * 255)},${Math.round(g * 255)},${Math.round(b * 255)},${a})`;

  // Handle 0 is the page's canvas; the others are offscreen images.
  const contexts = [page.getContext("2d", { alpha: false })];
  const metrics = new Map(); // font → [ascent, descent], as Cairo's font extents place text

  function fontMetrics(ctx) {
    let m = metrics.get(ctx.font);
    if (!m) {
      const t = ctx.measureText("Hg");
      m = [t.fontBoundingBoxAscent ?? t.actualBoundingBoxAscent, t.fontBoundingBoxDescent ?? t.actualBoundingBoxDescent];
      metrics.set(ctx.font, m);
    }
    return m;
  }

  function roundRect(ctx, x, y, w, h, radius) {
    const r = Math.min(Math.max(radius, 0), Math.min(Math.abs(w), Math.abs(h)) / 2);
    if (!(r > 0) || w < 0 || h < 0) {
      ctx.rect(x, y, w, h);
      return;
    }
    ctx.moveTo(x + r, y);
    ctx.arcTo(x + w, y, x + w, y + h, r);
    ctx.arcTo(x + w, y + h, x, y + h, r);
    ctx.arcTo(x, y + h, x, y, r);
    ctx.arcTo(x, y, x + w, y, r);
    ctx.closePath();
  }

  const canvas = {
    // An opaque canvas (alpha: false) starts black and is copied rather than blended.
    create(w, h, opaque) {
      const element = typeof OffscreenCanvas === "function" ? new OffscreenCanvas(Math.max(w, 1), Math.max(h, 1))
                                                            : Object.assign(document.createElement("canvas"), { width: w, height: h });
      let handle = contexts.indexOf(null, 1);
      if (handle < 0) {
        handle = contexts.length;
        contexts.push(null);
      }
      contexts[handle] = element.getContext("2d", { alpha: !opaque });
      return handle;
    },
    free(c) { contexts[c] = null; },
    resize(c, w, h) {
      const element = contexts[c].canvas;
      if (element.width !== w || element.height !== h) {
        element.width = w;
        element.height = h;
      }
    },
    call(c, op, a, b, d, e, f, g) {
      const ctx = contexts[c];
      switch (op) {
        case 0: ctx.save(); break;
        case 1: ctx.restore(); break;
        case 2: ctx.translate(a, b); break;
        case 3: ctx.rotate(a); break;
        case 4: ctx.scale(a, b); break;
        case 5: ctx.transform(a, b, d, e, f, g); break;
        case 6: ctx.setTransform(a, b, d, e, f, g); break;
        case 7: ctx.globalAlpha = a; break;
        case 8: ctx.beginPath(); break;
        case 9: ctx.moveTo(a, b); break;
        case 10: ctx.lineTo(a, b); break;
        case 11: ctx.bezierCurveTo(a, b, d, e, f, g); break;
        case 12: ctx.quadraticCurveTo(a, b, d, e); break;
        case 13: if (d >= 0) ctx.arc(a, b, d, e, f, g !== 0); break;
        case 14:
          if (d > 0 && e > 0) {
            ctx.moveTo(a + d, b);
            ctx.ellipse(a, b, d, e, 0, 0, 2 * Math.PI);
            ctx.closePath();
          }
          break;
        case 15: ctx.rect(a, b, d, e); break;
        case 16: roundRect(ctx, a, b, d, e, f); break;
        case 17: ctx.closePath(); break;
        case 18: if (a > 0) ctx.lineWidth = a; break;
        case 19: ctx.fill(); break;
        case 20: ctx.stroke(); break;
        case 21: ctx.clip(); break;
        case 22:
          ctx.save();
          ctx.setTransform(1, 0, 0, 1, 0, 0);
          ctx.globalAlpha = 1;
          ctx.globalCompositeOperation = "copy";
          ctx.fillStyle = css(a, b, d, e);
          ctx.fillRect(0, 0, ctx.canvas.width, ctx.canvas.height);
          ctx.restore();
          break;
      }
    },
    clearRect(c, x, y, w, h, r, g, b, a) {
      const ctx = contexts[c];
      ctx.save();
      ctx.setTransform(1, 0, 0, 1, 0, 0);
      ctx.globalAlpha = 1;
      ctx.globalCompositeOperation = "copy";
      ctx.beginPath();
      ctx.rect(x, y, w, h);
      ctx.clip();
      ctx.fillStyle = css(r, g, b, a);
      ctx.fillRect(x, y, w, h);
      ctx.restore();
    },
    style(c, fill, r, g, b, a) {
      contexts[c][fill ? "fillStyle" : "strokeStyle"] = css(r, g, b, a);
    },
    gradient(c, fill, data) {
      const ctx = contexts[c];
      const [kind, x0, y0, r0, x1, y1, r1] = data;
      const gradient = kind === 1 ? ctx.createRadialGradient(x0, y0, Math.max(r0, 0), x1, y1, Math.max(r1, 0))
                                  : ctx.createLinearGradient(x0, y0, x1, y1);
      for (let i = 7; i + 4 < data.length; i += 5) {
        gradient.addColorStop(Math.min(Math.max(data[i], 0), 1), css(data[i + 1], data[i + 2], data[i + 3], data[i + 4]));
      }
      ctx[fill ? "fillStyle" : "strokeStyle"] = gradient;
    },
    image(c, image, sx, sy, sw, sh, x, y, w, h) {
      const source = contexts[image];
      if (source && sw > 0 && sh > 0 && w !== 0 && h !== 0) {
        contexts[c].drawImage(source.canvas, sx, sy, sw, sh, x, y, w, h);
      }
    },
    font(c, size, weight, align, baseline) {
      const ctx = contexts[c];
      if (weight >= 0 && size > 0) ctx.font = `${WEIGHTS[weight] ?? 400} ${size}px ${FONT}`;
      if (align >= 0) ctx.textAlign = ALIGNS[align];
      if (baseline >= 0) ctx.textBaseline = BASELINES[baseline];
    },
    // Draws (or only measures) text; the baselines follow the font's ascent and descent.
    text(c, text, x, y, draw) {
      const ctx = contexts[c];
      if (!draw) return ctx.measureText(text).width;
      const baseline = ctx.textBaseline;
      ctx.textBaseline = "alphabetic"; // the metrics are measured from the baseline in force
      const [ascent, descent] = fontMetrics(ctx);
      const dy = { top: ascent, middle: (ascent - descent) / 2, bottom: -descent }[baseline] ?? 0;
      ctx.fillText(text, x, y + dy);
      ctx.textBaseline = baseline;
      return 0;
    },
    // Multiplies each pixel's colour by the tint, keeping its alpha.
    tint(c, image, r, g, b) {
      const ctx = contexts[c];
      const w = ctx.canvas.width, h = ctx.canvas.height;
      ctx.drawImage(contexts[image].canvas, 0, 0);
      const pixels = ctx.getImageData(0, 0, w, h);
      const data = pixels.data;
      for (let i = 0; i < data.length; i += 4) {
        data[i] *= r;
        data[i + 1] *= g;
        data[i + 2] *= b;
      }
      ctx.putImageData(pixels, 0, 0);
    },
  };

  // Pointers, keys, focus and typing, queued as [kind, a, b, c] in the order they came until
  // the next frame drains them. Typed text (kind 4) and the text being composed (kind 5) give
  // their length in UTF-8 bytes; the frame takes the bytes themselves as it meets them.
  const encoder = new TextEncoder();
  const input = {
    queue: [],
    pieces: [],
    drain(out) {
      const n = Math.min(this.queue.length, out.length) / 4;
      out.set(this.queue.splice(0, n * 4));
      return n;
    },
    key(code) { this.queue.push(2, code, 0, 0); },
    focus(on) { this.queue.push(3, on ? 1 : 0, 0, 0); },
    text(kind, text) {
      const bytes = encoder.encode(text);
      this.pieces.push(bytes);
      this.queue.push(kind, bytes.length, 0, 0);
    },
    type(text) { if (text) this.text(4, text); },
    compose(text) { this.text(5, text); },
    takeText(out) { out.set(this.pieces.shift()); },
  };

  // While a text field of the app has the focus, a hidden text area holds the browser's
  // keyboard focus, so that a phone shows its keyboard and typed text reaches the app. Phone
  // keyboards compose a word in the area before they commit it: the app shows the composition
  // and keeps only what is committed. Outside a composition the area stays empty.
  const typing = document.getElementById("typing");
  const EDITS = { deleteContentBackward: KEYS.Backspace, deleteContentForward: KEYS.Delete,
                  insertLineBreak: KEYS.Enter, insertParagraph: KEYS.Enter };
  let composing = false;
  typing.addEventListener("compositionstart", () => { composing = true; });
  typing.addEventListener("compositionupdate", (e) => input.compose(e.data));
  typing.addEventListener("compositionend", (e) => {
    composing = false;
    input.compose("");
    input.type(e.data);
    typing.value = "";
  });
  typing.addEventListener("beforeinput", (e) => {
    if (composing || e.isComposing) return;
    const code = EDITS[e.inputType];
    if (code !== undefined) input.key(code);
    else if (e.inputType.startsWith("insert") && e.data) input.type(e.data);
    else return; // a paste, say: taken from the area once it is in
    e.preventDefault();
  });
  typing.addEventListener("input", () => {
    if (composing || !typing.value) return;
    input.type(typing.value);
    typing.value = "";
  });
  // A tap beside a text field ends its editing while the finger is still down; the keyboard
  // goes when the finger lifts, so that the page does not resize under the tap and the app
  // takes it as a tap, not as one that only closed the keyboard.
  const keyboard = {
    shown: false,
    request(on) {
      if (on === this.shown || (!on && down.size > 0)) return;
      this.shown = on;
      if (on) typing.focus({ preventScroll: true });
      else typing.blur();
    },
  };

  function pointer(event, phase) {
    const rect = page.getBoundingClientRect();
    const sx = page.width / Math.max(rect.width, 1), sy = page.height / Math.max(rect.height, 1);
    const id = event.pointerType === "mouse" ? 0 : event.pointerId + 1;
    input.queue.push(1, id * 4 + phase, (event.clientX - rect.left) * sx, (event.clientY - rect.top) * sy);
  }
  const down = new Set();
  page.addEventListener("pointerdown", (e) => {
    down.add(e.pointerId);
    page.setPointerCapture(e.pointerId);
    pointer(e, 0);
    e.preventDefault();
  });
  page.addEventListener("pointermove", (e) => { if (down.has(e.pointerId)) pointer(e, 1); });
  page.addEventListener("pointerup", (e) => { if (down.delete(e.pointerId)) pointer(e, 2); });
  page.addEventListener("pointercancel", (e) => { if (down.delete(e.pointerId)) pointer(e, 3); });
  page.addEventListener("contextmenu", (e) => e.preventDefault());
  document.addEventListener("touchmove", (e) => e.preventDefault(), { passive: false });
  window.addEventListener("keydown", (e) => {
    // Characters typed into a field come as text, and a composing keyboard's keys are its
    // own; only the editing keys go as keys.
    if (e.target === typing && (e.key.length === 1 || e.isComposing || e.keyCode === 229)) return;
    const onControl = e.target instanceof HTMLButtonElement;
    const code = KEYS[e.key.length === 1 ? e.key.toLowerCase() : e.key];
    if (code === undefined || e.ctrlKey || e.metaKey || e.altKey || (onControl && (e.key === "Enter" || e.key === " "))) {
      return;
    }
    input.key(code);
    e.preventDefault();
  });
  window.addEventListener("focus", () => input.focus(true));
  window.addEventListener("blur", () => input.focus(false));

  // The screen as the frame reads it: [width, height, pixel ratio, safe left, top, right,
  // bottom (device pixels), full screen].
  // Measured again only when the page's size or full screen changes: reading styles and
  // sizes in every frame costs a phone at rest more than the frame itself.
  const safeArea = document.getElementById("safe-area");
  let measured = null, turn = null;
  const remeasure = () => { measured = turn = null; };
  for (const [target, change] of [[window, "resize"], [window, "orientationchange"], [document, "fullscreenchange"],
                                  [window.visualViewport, "resize"]]) {
    if (target) target.addEventListener(change, remeasure);
  }
  function screen(out) {
    if (!measured) {
      const ratio = window.devicePixelRatio || 1;
      const style = getComputedStyle(safeArea);
      const inset = (side) => (parseFloat(style["padding" + side]) || 0) * ratio;
      measured = [Math.round(page.clientWidth * ratio), Math.round(page.clientHeight * ratio), ratio,
                  inset("Left"), inset("Top"), inset("Right"), inset("Bottom"), document.fullscreenElement ? 1 : 0];
    }
    out.set(measured);
  }

  // Motion readings queued as [kind, seconds, x, y, z]: 1 with m/s² as the browser gives them
  // (BrowserMotion settles their sign), 2 with beta, gamma and 0 in degrees.
  const motion = {
    queue: [],
    seen: false,
    // How far the browser has turned the page from the device's natural orientation (window's
    // screen: the page's own screen() above is the frame's measure), read again when it turns.
    screenTurn() {
      if (turn === null) turn = window.screen.orientation ? window.screen.orientation.angle : Number(window.orientation) || 0;
      return turn;
    },
    drain(out) {
      const n = Math.min(this.queue.length, out.length) / 5;
      out.set(this.queue.splice(0, n * 5));
      return n;
    },
  };
  let sensorSeen = () => {};
  // An empty reading says there is no such sensor; a real one may still follow it shortly.
  const noSensor = () => setTimeout(() => sensorSeen(), 100);
  window.addEventListener("devicemotion", (e) => {
    const a = e.accelerationIncludingGravity;
    if (!a || a.x === null || a.y === null || a.z === null) return noSensor();
    motion.seen = true;
    motion.queue.push(1, e.timeStamp / 1000, a.x, a.y, a.z);
    sensorSeen();
  });
  window.addEventListener("deviceorientation", (e) => {
    if (e.beta === null || e.gamma === null) return noSensor();
    motion.seen = true;
    motion.queue.push(2, e.timeStamp / 1000, e.beta, e.gamma, 0);
    sensorSeen();
  });
  // A phone's sensors answer within a few frames; a browser without them answers with an
  // empty reading, or not at all.
  const waitForSensor = (ms) => new Promise((resolve) => {
    if (motion.seen) return resolve();
    sensorSeen = resolve;
    setTimeout(resolve, ms);
  });

  // The page's own cards, in every language the app ships (assets/locales), in the app's
  // language: before the app starts, the one it will choose (the stored choice, else the
  // browser's language, else English); once it runs, the one it shows.
  const CARDS = {
    en: ["Spirit level", "The level reads your phone's motion sensor to find which way is down. Your browser asks " +
         "once whether it may; nothing leaves your phone.", "Start the level", "The level is closed. Tap to open it again."],
    de: ["Wasserwaage", "Die Wasserwaage liest den Bewegungssensor deines Telefons, um zu erkennen, wo unten ist. " +
         "Dein Browser fragt einmal, ob sie das darf; nichts verlässt dein Telefon.", "Wasserwaage starten",
         "Die Wasserwaage ist geschlossen. Tippe, um sie wieder zu öffnen."],
    es: ["Nivel", "El nivel lee el sensor de movimiento de tu teléfono para saber dónde está abajo. Tu navegador " +
         "pregunta una vez si puede; nada sale de tu teléfono.", "Iniciar el nivel",
         "El nivel está cerrado. Toca para abrirlo de nuevo."],
    fr: ["Niveau à bulle", "Le niveau lit le capteur de mouvement de votre téléphone pour savoir où est le bas. " +
         "Votre navigateur demande une seule fois s'il le peut ; rien ne quitte votre téléphone.", "Démarrer le niveau",
         "Le niveau est fermé. Touchez pour le rouvrir."],
    pl: ["Poziomica", "Poziomica odczytuje czujnik ruchu telefonu, aby ustalić, gdzie jest dół. Przeglądarka " +
         "zapyta raz, czy może; nic nie opuszcza telefonu.", "Uruchom poziomicę",
         "Poziomica jest zamknięta. Dotknij, aby otworzyć ją ponownie."],
    "pt-BR": ["Nível", "O nível lê o sensor de movimento do seu celular para saber onde fica o chão. Seu navegador " +
              "pergunta uma vez se pode; nada sai do seu celular.", "Iniciar o nível",
              "O nível está fechado. Toque para abri-lo de novo."],
    uk: ["Рівень", "Рівень зчитує датчик руху телефона, щоб визначити, де низ. Браузер один раз запитає, чи " +
         "можна; ніщо не залишає ваш телефон.", "Запустити рівень", "Рівень закрито. Торкніться, щоб відкрити знову."],
  };
  // As the app matches a language: the whole tag first, then the language alone.
  function cardLanguage(wanted) {
    const codes = Object.keys(CARDS);
    const tag = String(wanted || "").toLowerCase().replace("_", "-");
    return codes.find((code) => code.toLowerCase() === tag) ||
           codes.find((code) => code.split("-")[0].toLowerCase() === tag.split("-")[0]);
  }
  function localizeCards(locale) {
    const stored = store.rows.find((row) => row.key === "selected-locale");
    const code = cardLanguage(locale) || cardLanguage(stored && stored.value) || cardLanguage(navigator.language) || "en";
    const [title, why, start, closedText] = CARDS[code];
    const card = document.getElementById("start");
    card.querySelector("h1").textContent = title;
    card.querySelector("p").textContent = why;
    card.querySelector("button").textContent = start;
    closed.querySelector("button").textContent = closedText;
    document.documentElement.lang = code;
  }

  const notice = document.getElementById("notice");
  function say(message) {
    notice.querySelector("p").textContent = message;
    notice.hidden = false;
  }
  notice.querySelector("button").addEventListener("click", () => { notice.hidden = true; });

  // The settings: every row read before the app starts, each change written through with
  // strict durability. A database that cannot be read is kept as it is and a new one named in
  // localStorage takes its place; without storage at all the settings live in memory. A write's
  // outcome is known only when its transaction completes or aborts: the app takes it from done.
  // Committed changes go to the other tabs on the same database, which take them from incoming.
  const store = {
    rows: [],
    db: null,
    warned: false,
    channel: null,
    ticket: 0,
    done: [],
    incoming: [],
    taken: "",
    rowsJson() { return JSON.stringify(this.rows); },
    takeDone() { return JSON.stringify(this.done.splice(0)); },
    takeIncoming() { return JSON.stringify(this.incoming.splice(0)); },
    memoryOnly(reason) {
      if (!this.warned) {
        this.warned = true;
        log("settings kept in memory only: " + reason);
        say("This browser keeps no data for this page (private browsing or storage turned off): " +
            "the level works, but your settings will not be kept.");
      }
    },
    // Writes changes ([{key, type, value} or {key, deleted: true}]) in one transaction and
    // returns its ticket; [ticket, 1] or [ticket, 0, cause] lands in done when it is over.
    commit(json) {
      const ticket = ++this.ticket;
      const finish = (ok, cause) => this.done.push(ok ? [ticket, 1] : [ticket, 0, cause]);
      const changes = JSON.parse(json);
      if (!this.db) {
        this.memoryOnly("no database");
        finish(false, "no database: settings are kept in memory only");
        return ticket;
      }
      try {
        const tx = this.db.transaction("settings", "readwrite", { durability: "strict" });
        const rows = tx.objectStore("settings");
        for (const change of changes) {
          if (change.deleted) rows.delete(change.key);
          else rows.put(change);
        }
        tx.oncomplete = () => {
          finish(true);
          if (this.channel) this.channel.postMessage(changes);
        };
        // A quota error or any failed request aborts the whole transaction.
        tx.onabort = () => {
          const error = tx.error;
          finish(false, error ? `${error.name}: ${error.message}` : "the transaction was aborted");
        };
      } catch (error) {
        finish(false, `${error.name}: ${error.message}`);
      }
      return ticket;
    },
    listen(name) {
      if (typeof BroadcastChannel === "undefined") return log("no BroadcastChannel: other tabs' changes show after a reload");
      this.channel = new BroadcastChannel("spirit-level-settings:" + name);
      this.channel.onmessage = (event) => this.incoming.push(...event.data);
    },
    open(name) {
      return new Promise((resolve, reject) => {
        const request = indexedDB.open(name, 1);
        request.onupgradeneeded = () => request.result.createObjectStore("settings", { keyPath: "key" });
        request.onsuccess = () => {
          const db = request.result;
          // Another tab upgrading the database: let it, and keep on in memory.
          db.onversionchange = () => {
            db.close();
            if (this.db === db) this.db = null;
          };
          resolve(db);
        };
        request.onerror = () => reject(request.error);
        request.onblocked = () => reject(new Error("blocked by another tab"));
      });
    },
    readAll(db) {
      return new Promise((resolve, reject) => {
        const request = db.transaction("settings", "readonly").objectStore("settings").getAll();
        request.onsuccess = () => resolve(request.result);
        request.onerror = () => reject(request.error);
      });
    },
    async load() {
      let pointer = null, name = "spirit-level";
      try {
        pointer = window.localStorage;
        name = pointer.getItem("spirit-level-db") || name;
      } catch (error) {
        pointer = null;
      }
      if (typeof indexedDB === "undefined") return this.memoryOnly("no IndexedDB");
      let db;
      try {
        db = await this.open(name);
      } catch (error) {
        if (!error || ["InvalidStateError", "SecurityError", "UnknownError"].includes(error.name)) {
          return this.memoryOnly(error ? error.message : "IndexedDB refused");
        }
        return this.setAside(name, pointer, error);
      }
      try {
        this.rows = await this.readAll(db);
        this.db = db;
        this.listen(name);
      } catch (error) {
        db.close();
        return this.setAside(name, pointer, error);
      }
    },
    async setAside(name, pointer, error) {
      if (!pointer) return this.memoryOnly(`database ${name} unreadable (${error.message}) and nowhere to name another`);
      const fresh = "spirit-level-" + Date.now();
      log(`settings database ${name} cannot be read (${error && error.message}); it is kept, and ${fresh} is used`);
      try {
        this.db = await this.open(fresh);
        pointer.setItem("spirit-level-db", fresh);
        this.listen(fresh);
      } catch (second) {
        this.memoryOnly(second.message);
      }
    },
  };

  // Browsers keep audio silent until the user has tapped or pressed a key: the audio context is
  // made (or woken, after a phone call suspended it) in the first such gesture.
  const sound = {
    context: null,
    told: new Set(),
    tell(message) {
      if (!sound.told.has(message)) log(message);
      sound.told.add(message);
    },
    wake() {
      const Context = window.AudioContext || window.webkitAudioContext;
      if (!Context) return sound.tell("no Web Audio: tones stay silent");
      if (!sound.context) sound.context = new Context();
      if (sound.context.state !== "running") sound.context.resume().catch((e) => sound.tell("no sound: " + e.message));
    },
  };
  for (const gesture of ["pointerdown", "keydown"]) {
    window.addEventListener(gesture, () => {
      if (!sound.context || sound.context.state !== "running") sound.wake();
    }, true);
  }

  // The phone's platform.
  let wakeLock = null, keepAwake = false, quitting = false;
  const platform = {
    async keepAwake(on) {
      keepAwake = on;
      if (!on) {
        if (wakeLock) wakeLock.release();
        wakeLock = null;
        return;
      }
      if (!("wakeLock" in navigator) || document.visibilityState !== "visible" || wakeLock) return;
      try {
        wakeLock = await navigator.wakeLock.request("screen");
        wakeLock.addEventListener("release", () => { wakeLock = null; });
      } catch (error) {
        log("no wake lock: " + error.message);
      }
    },
    fullScreen(on) {
      if (on && !document.fullscreenElement && document.documentElement.requestFullscreen) {
        document.documentElement.requestFullscreen({ navigationUI: "hide" }).catch((e) => log("no full screen: " + e.message));
      } else if (!on && document.fullscreenElement) {
        document.exitFullscreen();
      }
    },
    // The device's colour scheme, kept by the browser's notice of a change rather than asked each
    // frame; and the app's, which the page's own cards and browser bar take.
    prefersLight: false,
    colorScheme(light) {
      document.documentElement.dataset.theme = light ? "light" : "dark";
      document.querySelector('meta[name="theme-color"]').content = light ? "#fbfbf8" : "#23282f";
    },
    themeColor(r, g, b) {
      document.querySelector('meta[name="theme-color"]').content = css(r, g, b, 1);
    },
    openLink(url) { window.open(url, "_blank", "noopener"); },
    copyText(text) {
      if (!navigator.clipboard) return log("no clipboard on this page");
      navigator.clipboard.writeText(text).catch((error) => log("not copied: " + error.message));
    },
    // The phone's share sheet where it takes files, a download elsewhere (or when sharing fails).
    shareFile(name, type, bytes) {
      const file = new File([bytes], name, { type });
      const download = () => {
        const link = document.createElement("a");
        link.href = URL.createObjectURL(file);
        link.download = name;
        document.body.appendChild(link);
        link.click();
        link.remove();
        setTimeout(() => URL.revokeObjectURL(link.href), 60000);
      };
      try {
        if (navigator.canShare && navigator.canShare({ files: [file] })) {
          navigator.share({ files: [file] }).catch((error) => {
            if (error.name !== "AbortError") download();
          });
          return 1;
        }
        download();
        return 2;
      } catch (error) {
        log("no file shared: " + error.message);
        return 0;
      }
    },
    // A short sine tone that rises and falls over 10 ms, so it does not click.
    tone(frequency, seconds, volume) {
      const context = sound.context;
      if (!context || context.state !== "running") {
        sound.tell("no sound before the first tap");
        return;
      }
      const start = context.currentTime, end = start + seconds, edge = Math.min(0.01, seconds / 2);
      const gain = context.createGain();
      gain.gain.setValueAtTime(0, start);
      gain.gain.linearRampToValueAtTime(volume, start + edge);
      gain.gain.setValueAtTime(volume, end - edge);
      gain.gain.linearRampToValueAtTime(0, end);
      gain.connect(context.destination);
      const oscillator = context.createOscillator();
      oscillator.type = "sine";
      oscillator.frequency.value = frequency;
      oscillator.connect(gain);
      oscillator.onended = () => gain.disconnect();
      oscillator.start(start);
      oscillator.stop(end);
    },
    vibrate(milliseconds) {
      if (typeof navigator.vibrate === "function") navigator.vibrate(milliseconds);
    },
    // Quitting returns to the page before. With none, the installed app's window closes where
    // the browser lets it, and otherwise the page says the level is closed; a tap brings it back.
    quit() {
      quitting = true;
      platform.keepAwake(false);
      history.go(-2);
      setTimeout(() => {
        if (document.visibilityState !== "visible") return;
        if (window.matchMedia("(display-mode: standalone)").matches) window.close();
        localizeCards(api.state().locale);
        page.hidden = true;
        closed.hidden = false;
        log("closed");
      }, 300);
    },
  };
  const lightScheme = window.matchMedia("(prefers-color-scheme: light)");
  platform.prefersLight = lightScheme.matches;
  lightScheme.addEventListener("change", (event) => { platform.prefersLight = event.matches; });
  const closed = document.getElementById("closed");
  closed.addEventListener("click", () => location.reload());
  document.addEventListener("visibilitychange", () => {
    const visible = document.visibilityState === "visible";
    input.focus(visible);
    if (visible && keepAwake) platform.keepAwake(true);
    // A sensor the browser held back in the background may answer now.
    if (visible && running && !motion.seen) askForMotion();
  });
  // The browser's back is the back key: an entry above the page's own catches each press. A
  // reload finds that entry in place.
  if (!history.state || history.state.spiritLevel !== "back") {
    history.replaceState({ spiritLevel: "page" }, "");
    history.pushState({ spiritLevel: "back" }, "");
  }
  window.addEventListener("popstate", () => {
    if (quitting) return;
    history.pushState({ spiritLevel: "back" }, "");
    input.key(BACK);
  });

  // Screen readers hear the three readouts, with their unit, every two seconds at most, and
  // only when one of them has moved by more than a step of its last digit: sensor jitter on
  // that digit is not news.
  const readouts = document.getElementById("readouts");
  const UNITS = { Percent: " %", MillimeterPerMeter: " mm/m", InchPerFeet: " in/ft" };
  const READOUTS = [["vertical", "Vertical"], ["horizontal", "Horizontal"], ["center", "Surface"]];
  let announced = { at: -Infinity, texts: {} };
  const step = (text) => { const d = /[.,](\d+)/.exec(text); return d ? 10 ** -d[1].length : 1; };
  const number = (text) => parseFloat(text.replace(",", ".").replace(/[^\d.+-]/g, ""));
  const moved = (before, now) => !before || step(now) !== step(before) ||
    !(Math.abs(number(now) - number(before)) <= step(now) * 1.001);
  function announce() {
    const state = api.state();
    const texts = state.texts || {};
    if (state.locale) document.documentElement.lang = state.locale;
    const now = performance.now();
    if (now - announced.at < 2000 || !READOUTS.some(([key]) => texts[key] && moved(announced.texts[key], texts[key]))) return;
    const unit = UNITS[state.unit] || "";
    readouts.textContent = READOUTS.filter(([key]) => texts[key])
      .map(([key, label]) => `${words[key] || label} ${texts[key]}${unit}`).join(", ");
    announced = { at: now, texts };
  }

  // The controls a finger can reach, for keyboards and screen readers, kept in step with the
  // screens once a second: buttons (a switch says whether it is on, the hold button whether it
  // holds), the averaging time as a slider, and the note field as the text area that holds
  // the keyboard, each with the app's name for it and in the screen's reading order. What a
  // screen covers is not there.
  const nav = document.getElementById("controls");
  nav.append(typing);
  const elements = new Map(); // control name → element
  function elementFor(control) {
    if (control.role === "textbox") return typing;
    let element = elements.get(control.name);
    const kind = control.role === "slider" ? "div" : "button";
    if (!element || element.localName !== kind) {
      element = document.createElement(kind);
      if (kind === "button") element.type = "button";
      else element.tabIndex = 0;
      element.dataset.control = control.name;
      element.addEventListener("click", () => api.act("tap " + control.name));
      elements.set(control.name, element);
    }
    return element;
  }
  function describe(element, control, state) {
    const set = (name, value) => {
      if (value === undefined) element.removeAttribute(name);
      else if (element.getAttribute(name) !== String(value)) element.setAttribute(name, value);
    };
    if (control.role === "textbox") {
      set("aria-label", control.label);
      element.tabIndex = 0;
      return;
    }
    if (element.textContent !== control.label) element.textContent = control.label;
    set("role", control.role === "button" ? undefined : control.role);
    set("aria-checked", control.role === "switch" ? control.checked : undefined);
    set("aria-pressed", control.name === "holdButton" ? Boolean(state.held) : undefined);
    set("aria-label", control.role === "slider" ? control.label : undefined);
    set("aria-valuenow", control.value);
    set("aria-valuemin", control.min);
    set("aria-valuemax", control.max);
    set("aria-valuetext", control.role === "slider" ? `${control.value.toFixed(1)} s` : undefined);
  }
  // Puts the elements in order without moving the one that has the focus, which would lose it.
  function arrange(order) {
    if (nav.children.length === order.length && order.every((element, i) => nav.children[i] === element)) return;
    const fixed = order.includes(document.activeElement) ? document.activeElement : null;
    const at = fixed ? order.indexOf(fixed) : order.length;
    for (const element of order.slice(0, at)) nav.insertBefore(element, fixed);
    for (const element of order.slice(at + 1)) nav.append(element);
  }
  let words = {};
  function syncControls() {
    const reply = JSON.parse(Module.ccall("spirit_controls", "string", [], []));
    const state = api.state();
    words = reply.readouts || {};
    const order = [];
    for (const control of reply.controls || []) {
      const element = elementFor(control);
      describe(element, control, state);
      order.push(element);
    }
    if (!order.includes(typing)) {
      typing.tabIndex = -1;
      order.push(typing);
    }
    for (const [name, element] of elements) {
      if (!order.includes(element)) {
        element.remove();
        elements.delete(name);
      }
    }
    arrange(order);
  }

  let firstFrame;
  const drawn = new Promise((resolve) => { firstFrame = resolve; });
  let running = false; // the program's runtime is up and may be called
  const api = {
    // The latest trace line: the headless trace's fields ({} before the app has started).
    state() { return running ? JSON.parse(Module.ccall("spirit_state", "string", [], [])) : {}; },
    // Performs a script action in the next frame, as the headless runner's scripts name it.
    act(line) {
      if (!running) throw new Error("the app has not started");
      const error = Module.ccall("spirit_act", "string", ["string"], [String(line)]);
      if (error) throw new Error(error);
    },
    // Resolves with the page's clock (ms since navigation) at the first drawn frame.
    firstFrame: drawn,
  };

  // Where the browser asks before it gives motion and orientation readings, ask at once (the
  // orientation settles the motion readings' sign); a browser that wants a tap for it (iOS)
  // gets one on a start card that says why.
  const askers = [window.DeviceMotionEvent, window.DeviceOrientationEvent]
    .filter((type) => type && typeof type.requestPermission === "function");
  const ask = () => Promise.all(askers.map((type) => type.requestPermission()))
    .then((answers) => log("motion permission: " + answers.join(", ")));
  async function askForMotion(loading) {
    if (askers.length === 0) return;
    try {
      return await ask();
    } catch (error) {
      log("motion permission wants a tap: " + error.message);
    }
    await loading; // the stored language
    localizeCards(running && api.state().locale);
    const card = document.getElementById("start");
    card.hidden = false;
    await new Promise((resolve) => card.querySelector("button").addEventListener("click", () => {
      card.hidden = true;
      ask().catch((error) => log("motion permission refused: " + error.message)).finally(resolve);
    }, { once: true }));
  }

  // Before the app starts: the settings, and the sensors' first readings.
  async function prepare() {
    const loading = store.load();
    await askForMotion(loading);
    await Promise.all([loading, waitForSensor(300)]);
  }

  window.SpiritWeb = { canvas, input, keyboard, screen, motion, store, platform,
                       frameDrawn() { firstFrame(performance.now()); } };
  window.spiritLevel = api;
  window.Module = {
    preRun: [() => {
      Module.addRunDependency("spirit-prepare");
      prepare().finally(() => Module.removeRunDependency("spirit-prepare"));
    }],
    onRuntimeInitialized() {
      running = true;
      setInterval(() => {
        syncControls();
        announce();
      }, 1000);
    },
    // The app's log goes to stderr, informational lines included; warnings and errors start so.
    print: (text) => console.log(text),
    printErr: (text) => (/^(warning|error): /.test(text) ? console.warn : console.log)(text),
  };

  // The offline copy is made once the page has loaded, from what it fetched.
  if ("serviceWorker" in navigator && window.isSecureContext) {
    const register = () => navigator.serviceWorker.register("sw.js").catch((error) => log("no offline copy: " + error.message));
    if (document.readyState === "complete") register();
    else window.addEventListener("load", register, { once: true });
  }
})();
