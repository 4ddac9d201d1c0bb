// Headless Chromium on the built page, with a phone's screen and touch: the server, the
// browser, and the game's look-ups (objects by name, scene, game time) for the tests and the
// benchmark.
import { spawn, execFileSync } from 'node:child_process';
import { once } from 'node:events';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { chromium } from 'playwright-core';

const here = path.dirname(fileURLToPath(import.meta.url));
export const root = path.resolve(here, '../..');

export function siteDir() {
  return process.env.WEB_SITE_DIR || path.join(process.env.WEB_BUILD_DIR || path.join(root, 'build-web'), 'site');
}

// The page served on 127.0.0.1, on a free port.
export async function serve(site = siteDir()) {
  const child = spawn('python3', [path.join(root, 'tools/web/serve.py'), site, '--port', '0'],
                      { stdio: ['ignore', 'pipe', 'inherit'] });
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
  return { url, close: () => { child.kill(); return once(child, 'exit'); } };
}

// The system's Chromium: CHROMIUM, or chromium on the PATH.
export function chromiumPath() {
  if (process.env.CHROMIUM) return process.env.CHROMIUM;
  for (const name of ['chromium', 'chromium-browser', 'google-chrome']) {
    try {
      return execFileSync('sh', ['-c', `command -v ${name}`], { encoding: 'utf8' }).trim();
    } catch { /* next */ }
  }
  throw new Error('no Chromium found (install Debian\'s chromium, or set CHROMIUM)');
}

export async function launch() {
  const asRoot = process.getuid?.() === 0;
  return chromium.launch({
    executablePath: chromiumPath(),
    headless: true,
    // Chromium's sandbox cannot start as root; every other user keeps it.
    chromiumSandbox: !asRoot,
    args: [
      '--use-angle=swiftshader', '--enable-unsafe-swiftshader', '--ignore-gpu-blocklist',
      '--disable-background-networking', '--disable-component-update', '--disable-sync',
      '--no-first-run', '--disable-quic', '--autoplay-policy=no-user-gesture-required',
    ],
  });
}

// A phone in portrait: 390 x 844 CSS pixels at the given device pixel ratio, touch only.
export async function phone(browser, { scale = 3, width = 390, height = 844 } = {}) {
  return browser.newContext({
    viewport: { width, height }, deviceScaleFactor: scale, isMobile: true, hasTouch: true,
  });
}

// Collects what the page prints; trace events are parsed from it.
export class Console {
  constructor(page) {
    this.lines = [];
    this.errors = [];
    page.on('console', (m) => this.lines.push(m.text()));
    page.on('pageerror', (e) => this.errors.push(String(e)));
  }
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

  async started(timeout = 30000) {
    await this.page.waitForFunction(() => window.Module && Module.mkStats && Module.mkStats.frames > 0,
                                    null, { timeout });
  }
  scene() { return this.page.evaluate(() => Module.UTF8ToString(Module._mk_web_scene())); }
  time() { return this.page.evaluate(() => Module._mk_web_time()); }
  frames() { return this.page.evaluate(() => Module.mkStats.frames); }

  async untilScene(name, timeout = 30000) {
    await this.page.waitForFunction((n) => Module.UTF8ToString(Module._mk_web_scene()) === n, name,
                                    { timeout, polling: 50 });
  }

  // The named object's collider on the page in CSS pixels, its position (px, py) and whether
  // it can be dragged or tapped; null when it is not there.
  async rect(name) {
    return this.page.evaluate((n) => {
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
    return this.page.evaluate(([wx, wy]) => {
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
    const { width, height } = this.page.viewportSize();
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
      await this.page.waitForTimeout(200);
    }
  }

  async centre(name, ready, timeout) {
    const r = await this.until(name, ready, timeout);
    return { x: r.x + r.w / 2, y: r.y + r.h / 2 };
  }

  async tap(name, timeout) {
    const p = await this.centre(name, (r) => r.tappable, timeout);
    await this.page.touchscreen.tap(p.x, p.y);
    return p;
  }

  // A finger pressed on `from`, moved in steps to `to`, lifted there (DevTools touch events).
  async drag(from, to, { steps = 12, stepMs = 16 } = {}) {
    const cdp = await this.page.context().newCDPSession(this.page);
    const point = (p) => [{ x: p.x, y: p.y, id: 1, radiusX: 4, radiusY: 4, force: 1 }];
    await cdp.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: point(from) });
    for (let i = 1; i <= steps; i++) {
      const t = i / steps;
      await this.page.waitForTimeout(stepMs);
      await cdp.send('Input.dispatchTouchEvent',
                     { type: 'touchMove', touchPoints: point({ x: from.x + (to.x - from.x) * t, y: from.y + (to.y - from.y) * t }) });
    }
    await this.page.waitForTimeout(stepMs * 3);
    await cdp.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
    await cdp.detach();
  }
}
