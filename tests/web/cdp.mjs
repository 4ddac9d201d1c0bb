// The system's Chromium, headless, driven over its DevTools pipe: nothing of a test driver's own
// is added to the page. A look-up by a test carries no user activation (a phone's sound waits for
// one), no focus emulation keeps a page visible (a second tab hides the first, as on a phone),
// and the browser runs with only the flags below.
import { spawn, execFileSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';

// CHROMIUM, or chromium on the PATH.
export function chromiumPath() {
  if (process.env.CHROMIUM) return process.env.CHROMIUM;
  for (const name of ['chromium', 'chromium-browser', 'google-chrome']) {
    try {
      return execFileSync('sh', ['-c', `command -v ${name}`], { encoding: 'utf8' }).trim();
    } catch { /* next */ }
  }
  throw new Error('no Chromium found (install Debian\'s chromium, or set CHROMIUM)');
}

export class Chromium {
  static async launch(extraArgs = []) {
    const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'mk-chromium-'));
    const args = [
      '--headless', '--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
      '--disable-component-update', '--disable-sync', `--user-data-dir=${profile}`, '--remote-debugging-pipe',
      ...extraArgs,
    ];
    // Chromium's sandbox cannot start as root; every other user keeps it.
    if (process.getuid?.() === 0) args.push('--no-sandbox');
    const child = spawn(chromiumPath(), [...args, 'about:blank'], { stdio: ['ignore', 'ignore', 'pipe', 'pipe', 'pipe'] });
    child.stderr.resume();  // its chatter (no D-Bus here, and so on)
    const browser = new Chromium(child, profile);
    await browser.send('Target.setDiscoverTargets', { discover: true });
    return browser;
  }

  constructor(child, profile) {
    this.child = child;
    this.profile = profile;
    this.nextId = 0;
    this.pending = new Map();
    this.listeners = new Set();
    let buffer = '';
    child.stdio[4].setEncoding('utf8');
    child.stdio[4].on('data', (chunk) => {
      buffer += chunk;
      for (let end; (end = buffer.indexOf('\0')) >= 0;) {
        const message = JSON.parse(buffer.slice(0, end));
        buffer = buffer.slice(end + 1);
        this.receive(message);
      }
    });
    this.exited = new Promise((resolve) => child.on('exit', resolve));
    this.exited.then(() => {
      for (const { reject, method } of this.pending.values()) reject(new Error(`Chromium stopped during ${method}`));
    });
  }

  receive(message) {
    if (message.id !== undefined) {
      const call = this.pending.get(message.id);
      if (!call) return;
      this.pending.delete(message.id);
      if (message.error) call.reject(new Error(`${call.method}: ${message.error.message}`));
      else call.resolve(message.result);
      return;
    }
    for (const listener of this.listeners) listener(message);
  }

  send(method, params = {}, sessionId = undefined) {
    const id = ++this.nextId;
    return new Promise((resolve, reject) => {
      this.pending.set(id, { resolve, reject, method });
      this.child.stdio[3].write(JSON.stringify({ id, method, params, sessionId }) + '\0');
    });
  }

  // Calls listener(params) for each `method` event of the session; returns the unsubscribe.
  on(method, sessionId, listener) {
    const wrapped = (m) => { if (m.method === method && m.sessionId === sessionId) listener(m.params); };
    this.listeners.add(wrapped);
    return () => this.listeners.delete(wrapped);
  }

  // The next `method` event of the session that passes `test`.
  next(method, sessionId, test = () => true, timeout = 30000) {
    return new Promise((resolve, reject) => {
      const timer = setTimeout(() => { off(); reject(new Error(`no ${method} in ${timeout} ms`)); }, timeout);
      const off = this.on(method, sessionId, (params) => {
        if (!test(params)) return;
        clearTimeout(timer);
        off();
        resolve(params);
      });
    });
  }

  async close() {
    await Promise.race([this.send('Browser.close').catch(() => {}), this.exited]);
    const stopped = await Promise.race([this.exited.then(() => true), new Promise((r) => setTimeout(r, 5000, false))]);
    if (!stopped) this.child.kill('SIGKILL');
    // (Its helpers may still be writing there for a moment; a leftover folder in /tmp is no failure.)
    try {
      fs.rmSync(this.profile, { recursive: true, force: true, maxRetries: 10, retryDelay: 100 });
    } catch { /* left behind */ }
  }
}
