// Headless Chromium on the built page, with a phone's screen and touch: the server, the phone,
// its pages, and the game's look-ups (objects by name, scene, game time) for the tests and the
// benchmark.
import { spawn } from 'node:child_process';
import { once } from 'node:events';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { Chromium } from './cdp.mjs';

const here = path.dirname(fileURLToPath(import.meta.url));
export const root = path.resolve(here, '../..');

export function siteDir() {
  return process.env.WEB_SITE_DIR || path.join(process.env.WEB_BUILD_DIR || path.join(root, 'build-web'), 'site');
}

export const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

// The page served on 127.0.0.1 by tools/web/serve.py, on a free port (or `port`), with the bytes
// of each response counted (`sent()`).
export async function serve(site = siteDir(), port = 0) {
  const child = spawn('python3', [path.join(root, 'tools/web/serve.py'), site, '--port', String(port), '--log-bytes'],
                      { stdio: ['ignore', 'pipe', 'pipe'] });
  const responses = [];
  child.stderr.setEncoding('utf8');
  let partial = '';
  child.stderr.on('data', (chunk) => {
    partial += chunk;
    const lines = partial.split('\n');
    partial = lines.pop();
    for (const line of lines) {
      const m = line.match(/^(\S+) (\S+) (\d+) (\S+) (\d+)$/);
      if (m) responses.push({ method: m[1], path: m[2], status: +m[3], encoding: m[4], bytes: +m[5] });
      else process.stderr.write(line + '\n');
    }
  });
  const url = await new Promise((resolve, reject) => {
    let out = '';
    child.stdout.setEncoding('utf8');
    child.stdout.on('data', (chunk) => {
      out += chunk;
      const m = out.match(/http:\/\/127\.0\.0\.1:\d+\//);
      if (m) resolve(m[0]);
    });
    child.on('exit', (code) => reject(new Error(`the server stopped (${code}): ${out}`)));
  });
  return {
    url, responses,
    sent: () => responses.reduce((sum, r) => sum + r.bytes, 0),
    close: () => {
      if (child.exitCode !== null || child.signalCode !== null) return Promise.resolve();
      child.kill();
      return once(child, 'exit');
    },
  };
}

export function launch() { return Chromium.launch(); }

// A phone in portrait, 390 x 844 CSS pixels at 3x by default, touch only: a browser context of
// its own (its own storage and service workers), in one window whose tabs are its pages.
export async function phone(browser, { scale = 3, width = 390, height = 844, initScript = '' } = {}) {
  const { browserContextId } = await browser.send('Target.createBrowserContext');
  return {
    browser, browserContextId, screen: { scale, width, height }, initScript,
    newPage(url = 'about:blank') { return Page.open(this, url); },
    close: () => browser.send('Target.disposeBrowserContext', { browserContextId }),
  };
}

export class Page {
  static async open(phone, url, newWindow = true) {
    const { browser, browserContextId, screen } = phone;
    const { targetId } = await browser.send('Target.createTarget', { url: 'about:blank', browserContextId, newWindow });
    const { sessionId } = await browser.send('Target.attachToTarget', { targetId, flatten: true });
    const page = new Page(phone, targetId, sessionId);
    await Promise.all([
      page.send('Page.enable'), page.send('Runtime.enable'),
      page.send('Emulation.setDeviceMetricsOverride', {
        width: screen.width, height: screen.height, deviceScaleFactor: screen.scale, mobile: true,
        screenOrientation: screen.width > screen.height ? { type: 'landscapePrimary', angle: 90 }
                                                        : { type: 'portraitPrimary', angle: 0 },
      }),
      page.send('Emulation.setTouchEmulationEnabled', { enabled: true, maxTouchPoints: 5 }),
      phone.initScript ? page.send('Page.addScriptToEvaluateOnNewDocument', { source: phone.initScript }) : null,
    ]);
    if (url !== 'about:blank') await page.goto(url);
    return page;
  }

  constructor(phone, targetId, sessionId) {
    this.phone = phone;
    this.browser = phone.browser;
    this.targetId = targetId;
    this.sessionId = sessionId;
    this.lines = [];
    this.errors = [];
    this.browser.on('Runtime.consoleAPICalled', sessionId, (e) => {
      this.lines.push(e.args.map((a) => (a.value !== undefined ? String(a.value) : a.description ?? '')).join(' '));
    });
    this.browser.on('Runtime.exceptionThrown', sessionId, (e) => {
      this.errors.push(e.exceptionDetails.exception?.description ?? e.exceptionDetails.text);
    });
  }

  send(method, params) { return this.browser.send(method, params, this.sessionId); }
  get viewport() { return { width: this.phone.screen.width, height: this.phone.screen.height }; }

  async goto(url) {
    const loaded = this.browser.next('Page.loadEventFired', this.sessionId);
    await this.send('Page.navigate', { url });
    await loaded;
  }
  async reload() {
    const loaded = this.browser.next('Page.loadEventFired', this.sessionId);
    await this.send('Page.reload');
    await loaded;
  }

  // fn(arg) in the page, as the page's own code would run it: with no user activation.
  async eval(fn, arg) {
    const { result, exceptionDetails } = await this.send('Runtime.evaluate', {
      expression: `(${fn})(${JSON.stringify(arg)})`, returnByValue: true, awaitPromise: true,
    });
    if (exceptionDetails) throw new Error(exceptionDetails.exception?.description ?? exceptionDetails.text);
    return result.value;
  }

  // Until fn(arg) in the page is truthy; returns its value.
  async waitFor(fn, arg, { timeout = 30000, polling = 50, what = String(fn) } = {}) {
    const end = Date.now() + timeout;
    for (;;) {
      const value = await this.eval(fn, arg).catch(() => undefined);  // (a page between loads)
      if (value) return value;
      if (Date.now() > end) throw new Error(`timed out after ${timeout} ms waiting for ${what}`);
      await sleep(polling);
    }
  }

  // A finger: 'touchStart' | 'touchMove' at (x, y), or 'touchEnd' (DevTools touch input, which
  // the browser treats as a real touch, user activation included).
  touch(type, x, y) {
    const touchPoints = type === 'touchEnd' ? [] : [{ x, y, id: 1, radiusX: 4, radiusY: 4, force: 1 }];
    return this.send('Input.dispatchTouchEvent', { type, touchPoints });
  }
  async tap(x, y) {
    await this.touch('touchStart', x, y);
    await this.touch('touchEnd');
  }

  // Another tab of the phone in front of this one (this one is hidden, as a phone hides a page
  // that is switched away from); bringToFront shows this one again.
  async coverWithAnotherTab() {
    const other = await Page.open(this.phone, 'about:blank', false);
    await this.waitFor(() => document.visibilityState === 'hidden', null, { timeout: 5000 });
    return other;
  }
  async bringToFront() {
    await this.browser.send('Target.activateTarget', { targetId: this.targetId });
    await this.waitFor(() => document.visibilityState === 'visible', null, { timeout: 5000 });
  }

  close() { return this.browser.send('Target.closeTarget', { targetId: this.targetId }); }

  // Trace events the game printed (?trace=-), of one kind or all.
  events(ev) {
    const out = [];
    for (const line of this.lines) {
      if (!line.startsWith('{')) continue;
      try {
        const e = JSON.parse(line);
        if (!ev || e.ev === ev) out.push(e);
      } catch { /* not a trace line */ }
    }
    return out;
  }
}

export class Game {
  constructor(page) { this.page = page; }

  // A new page of `context` (a phone) at `url`, once the game has drawn its first frame.
  static async open(context, url) {
    const page = await context.newPage(url);
    const game = new Game(page);
    await game.started();
    return { page, game };
  }

  async started(timeout = 30000) {
    await this.page.waitFor(() => window.Module && Module.mkStats && Module.mkStats.frames > 0, null,
                            { timeout, what: 'the first frame' });
  }
  scene() { return this.page.eval(() => Module.UTF8ToString(Module._mk_web_scene())); }
  time() { return this.page.eval(() => Module._mk_web_time()); }
  frames() { return this.page.eval(() => Module.mkStats.frames); }
  audioState() { return this.page.eval(() => Module.SDL2?.audioContext?.state ?? 'none'); }

  async untilScene(name, timeout = 30000) {
    await this.page.waitFor((n) => Module.UTF8ToString(Module._mk_web_scene()) === n, name,
                            { timeout, what: `scene ${name}` });
  }

  // The named object's collider on the page in CSS pixels, its position (px, py) and whether
  // it can be dragged or tapped; null when it is not there.
  async rect(name) {
    return this.page.eval((n) => {
      const r = JSON.parse(Module.ccall('mk_web_rect', 'string', ['string'], [n]));
      if (!r) return null;
      const box = Module.canvas.getBoundingClientRect();
      const sx = box.width / r.canvas_w, sy = box.height / r.canvas_h;
      return { x: box.left + r.x * sx, y: box.top + r.y * sy, w: r.w * sx, h: r.h * sy,
               px: box.left + r.px * sx, py: box.top + r.py * sy, draggable: r.draggable, tappable: r.tappable };
    }, name);
  }

  // A world point on the page, in CSS pixels.
  async point(x, y) {
    return this.page.eval(([wx, wy]) => {
      const r = JSON.parse(Module.ccall('mk_web_point', 'string', ['number', 'number'], [wx, wy]));
      const box = Module.canvas.getBoundingClientRect();
      return { x: box.left + r.x * box.width / r.canvas_w, y: box.top + r.y * box.height / r.canvas_h };
    }, [x, y]);
  }

  // Drags the named object (once it can be dragged) so that its position reaches the world
  // point (x, y), as the scenario command `drag` does.
  async dragTo(name, x, y, timeout = 15000) {
    const r = await this.until(name, (o) => o.draggable, timeout);
    const target = await this.point(x, y);
    const from = { x: r.x + r.w / 2, y: r.y + r.h / 2 };
    await this.drag(from, { x: from.x + target.x - r.px, y: from.y + target.y - r.py }, { steps: 18 });
  }

  onScreen(r) {
    const { width, height } = this.page.viewport;
    const cx = r.x + r.w / 2, cy = r.y + r.h / 2;
    return cx >= 0 && cy >= 0 && cx < width && cy < height;
  }

  // Waits until the named object is on the screen, passes `ready` (a test of its rect) and
  // stands still there, as a person waits for a button to stop popping in before touching it.
  async until(name, ready = () => true, timeout = 15000) {
    const end = Date.now() + timeout;
    let last = null;
    for (;;) {
      const r = await this.rect(name);
      // (Its centre: a button may pulse in size where it stands.)
      const same = r && last && Math.abs(r.x + r.w / 2 - last.x - last.w / 2) < 0.5 &&
                   Math.abs(r.y + r.h / 2 - last.y - last.h / 2) < 0.5;
      if (r && ready(r) && same && this.onScreen(r)) return r;
      if (Date.now() > end) throw new Error(`'${name}' not ready in scene ${await this.scene()}: ${JSON.stringify(r)}`);
      last = r && ready(r) ? r : null;
      await sleep(200);
    }
  }

  async centre(name, ready, timeout) {
    const r = await this.until(name, ready, timeout);
    return { x: r.x + r.w / 2, y: r.y + r.h / 2 };
  }

  async tap(name, timeout) {
    const p = await this.centre(name, (r) => r.tappable, timeout);
    await this.page.tap(p.x, p.y);
    return p;
  }

  // A finger pressed on `from`, moved in steps to `to`, lifted there.
  async drag(from, to, { steps = 12, stepMs = 16 } = {}) {
    await this.page.touch('touchStart', from.x, from.y);
    for (let i = 1; i <= steps; i++) {
      const t = i / steps;
      await sleep(stepMs);
      await this.page.touch('touchMove', from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t);
    }
    await sleep(stepMs * 3);
    await this.page.touch('touchEnd');
  }
}
