// The web build in headless Chromium with a phone's screen and touch, under a phone's rules: the
// first launch by touch, the settings kept across a reload, offline play, the blush-on by touch,
// sound from the first tap and after the page was away, the frame loop on a fast display, held
// sideways, a new build seen on reload, and touch points at two pixel ratios.
import { after, before, describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { Game, launch, phone, root, serve, siteDir, sleep } from './browser.mjs';
import { finish, stir, upToTheSpoon } from './recipe.mjs';

let server, browser;
before(async () => {
  server = await serve();
  browser = await launch();
});
after(async () => {
  await browser?.close();
  await server?.close();
});

const open = (ph, query = '?trace=-', url = server.url) => Game.open(ph, url + query);

const build = (page) => page.eval(() => document.documentElement.dataset.build);
const controlled = (page) => page.waitFor(() => !!navigator.serviceWorker.controller, null,
                                          { timeout: 20000, what: 'the service worker' });

describe('a first launch by touch, then a reload, then offline', () => {
  let ph, own;
  before(async () => {
    own = await serve();
    ph = await phone(browser);
  });
  after(async () => {
    await ph.close();
    await own.close();
  });

  test('the consent is accepted by a tap, the menu\'s play button opens the hub', async () => {
    const { page, game } = await open(ph, '?trace=-', own.url);
    await game.untilScene('Splash');
    await game.tap('Accept_Button');
    await game.untilScene('MainMenu', 20000);
    assert.ok(page.events('key').some((e) => e.key === 'accept' && e.value === 1), 'accept=1 was saved');
    await game.tap('Play_Button');
    await game.untilScene('Selection', 10000);
    assert.deepEqual(page.events('tap').map((e) => e.obj), ['Accept_Button', 'Play_Button']);
    assert.deepEqual(page.errors, []);
    await controlled(page);
    await page.close();
  });

  test('a reload skips the consent: the setting came back from IndexedDB', async () => {
    const { page, game } = await open(ph, '?trace=-', own.url);
    await game.untilScene('Splash');
    assert.equal(await game.rect('Accept_Button'), null, 'no consent panel');
    await game.untilScene('MainMenu', 20000);
    assert.deepEqual(page.events('tap'), []);
    assert.deepEqual(page.events('key'), []);
    await page.close();
  });

  test('with the server gone, the page still loads from the service worker and plays', async () => {
    await own.close();
    const { page, game } = await open(ph, '', own.url);
    await game.untilScene('MainMenu', 20000);
    await game.tap('Play_Button');
    await game.untilScene('Selection', 10000);
    await page.close();
  });
});

test('the page is sent compressed, and can go on a home screen: its manifest and icons', async (t) => {
  const ph = await phone(browser);
  t.after(() => ph.close());
  const page = await ph.newPage(server.url);
  const found = await page.eval(async () => {
    const link = document.querySelector('link[rel=manifest]');
    const manifest = await (await fetch(link.href)).json();
    const icons = [];
    for (const icon of manifest.icons) {
      const img = new Image();
      img.src = new URL(icon.src, link.href);
      await img.decode();
      icons.push({ sizes: icon.sizes, got: img.naturalWidth + 'x' + img.naturalHeight });
    }
    return { display: manifest.display, orientation: manifest.orientation, icons };
  });
  assert.equal(found.display, 'fullscreen');
  assert.equal(found.orientation, 'portrait');
  for (const icon of found.icons.filter((i) => i.sizes !== 'any')) assert.equal(icon.got, icon.sizes);
  assert.ok(found.icons.some((i) => i.sizes === '512x512') && found.icons.some((i) => i.sizes === '192x192'));
  await new Game(page).started();
  for (const name of ['makeup_kitchen.wasm', 'makeup_kitchen.data', 'makeup_kitchen.js', '']) {
    const sent = server.responses.find((r) => r.path === '/' + name && r.status === 200);
    assert.equal(sent?.encoding, 'br', `/${name}: ${JSON.stringify(sent)}`);
    const file = path.join(siteDir(), name || 'index.html');
    const br = fs.statSync(file + '.br').size, size = fs.statSync(file).size;
    assert.ok(br < size && sent.bytes >= br && sent.bytes < br + 1000, `/${name}: ${sent.bytes} bytes sent, ${br} as brotli`);
  }
});

test('the blush-on\'s wax dragged into the bowl is a drop on the bowl', async (t) => {
  const ph = await phone(browser);
  t.after(() => ph.close());
  const { page, game } = await open(ph, '?trace=-&scene=Blushon_Making');
  const wax = await game.until('Wax', (r) => r.draggable, 20000);
  const bowl = await game.until('Bowl');
  // The finger moves the wax by as much as it moves: the wax's own position lands on the bowl's.
  const from = { x: wax.x + wax.w / 2, y: wax.y + wax.h / 2 };
  const to = { x: from.x + (bowl.px - wax.px), y: from.y + (bowl.py - wax.py) };
  await game.drag(from, to);
  const deadline = Date.now() + 5000;
  while (!page.events('drop').length && Date.now() < deadline) await sleep(50);
  const drops = page.events('drop');
  assert.equal(drops.length, 1, `drops: ${JSON.stringify(drops)}`);
  assert.equal(drops[0].obj, 'Wax');
  assert.equal(drops[0].result, 'hit');
  assert.equal((await game.rect('Wax'))?.draggable ?? false, false, 'the wax is used up');
});

test('the whole blush-on made by touch unlocks the eye shadow', async (t) => {
  const ph = await phone(browser);
  t.after(() => ph.close());
  const { page, game } = await open(ph, '?trace=-&scene=Blushon_Making');
  await upToTheSpoon(game);
  await stir(game, { seconds: 120, done: async () => !!(await game.rect('Close'))?.tappable });
  await finish(game);
  await game.untilScene('Loading', 10000);
  assert.deepEqual(page.events('key').filter((e) => e.key === 'eyeshade').map((e) => e.value), [1]);
  assert.ok(page.events('drop').every((e) => e.result === 'hit'), JSON.stringify(page.events('drop')));
  // Every sound was found and decoded (the player warns in the trace about one that is not).
  assert.ok(!page.lines.some((l) => l.includes('without sound')), 'the page has sound');
  assert.deepEqual(page.events('warning'), []);
  assert.ok(page.events('sound').length > 10);
  assert.deepEqual(page.errors, []);
});

// Two phones' autoplay rules. Chromium's own, as on Android: a context starts suspended and
// resumes only once the page has had a user activation (touchstart gives none; touchend does).
// And the stricter one of iOS Safari, emulated: resume() works only inside the handler of an
// event that carries the activation.
const STRICT_AUDIO = `(() => {
  const resume = AudioContext.prototype.resume;
  AudioContext.prototype.resume = function () {
    return navigator.userActivation.isActive ? resume.call(this) : new Promise(() => {});
  };
})();`;

for (const rule of [{ name: 'Chromium\'s own', initScript: '' }, { name: 'a strict phone\'s', initScript: STRICT_AUDIO }]) {
  test(`under ${rule.name} autoplay rule the sound starts at the consent's one tap, and again after the page was away`, async (t) => {
    const ph = await phone(browser, { initScript: rule.initScript });
    t.after(() => ph.close());
    const { page, game } = await open(ph);
    await game.untilScene('Splash');
    await sleep(300);
    assert.equal(await game.audioState(), 'suspended', 'no sound before any touch');
    await game.tap('Accept_Button');
    await page.waitFor(() => Module.SDL2.audioContext.state === 'running', null, { timeout: 3000, what: 'the sound' });
    await game.untilScene('MainMenu', 20000);
    assert.ok(page.events('sound').some((e) => e.obj === 'Bg_Sound' && e.action === 'play'),
              JSON.stringify(page.events('sound')));

    // Another tab in front: no game time passes, no sound.
    const other = await page.coverWithAnotherTab();
    await sleep(200);
    assert.equal(await game.audioState(), 'suspended');
    const stoppedAt = await game.time();
    await sleep(700);
    assert.equal(await game.time(), stoppedAt, 'no game time passes while hidden');
    await other.close();
    await page.bringToFront();
    const shownAt = Date.now();
    if (rule.initScript) {
      // This phone wants a touch again: any touch, even on the bar above the game.
      await sleep(300);
      await page.tap(page.viewport.width / 2, 4);
    }
    await page.waitFor(() => Module.SDL2.audioContext.state === 'running', null, { timeout: 3000, what: 'the sound again' });
    await sleep(500);
    const resumed = await game.time(), shownFor = Date.now() - shownAt;
    assert.ok(resumed > stoppedAt, `game time goes on (${stoppedAt} -> ${resumed})`);
    // The time away is not game time: at most one capped frame step more than the time shown.
    assert.ok(resumed - stoppedAt < shownFor + 150, `${resumed - stoppedAt} ms of game time in ${shownFor} ms shown`);
    assert.deepEqual(page.events('tap').map((e) => e.obj), ['Accept_Button']);
    assert.deepEqual(page.errors, []);
  });
}

// A 120 Hz display (its frame callbacks emulated), and performance.now() counted: a frame loop
// that waited out a 60 Hz frame would spin on the clock, and one stepping fixed 1/60 s would
// run the game twice as fast.
const FAST_DISPLAY = `(() => {
  const period = 1000 / 120;
  let queue = [], timer = 0;
  window.mkDisplay = { ticks: 0, nowCalls: 0 };
  const now = performance.now.bind(performance);
  performance.now = () => { mkDisplay.nowCalls++; return now(); };
  window.requestAnimationFrame = (callback) => {
    queue.push(callback);
    if (!timer) timer = setTimeout(() => {
      timer = 0;
      mkDisplay.ticks++;
      const due = queue;
      queue = [];
      const t = now();
      for (const f of due) f(t);
    }, period - (now() % period));
    return queue.length;
  };
})();`;

test('on a 120 Hz display the game draws every frame at real speed, and never spins on the clock', async (t) => {
  const ph = await phone(browser, { scale: 1, width: 360, height: 640, initScript: FAST_DISPLAY });
  t.after(() => ph.close());
  const { page, game } = await open(ph, '?scene=MainMenu');
  await sleep(1000);
  const sample = () => page.eval(() => ({ ...mkDisplay, frames: Module.mkStats.frames, game: Module._mk_web_time(),
                                          wall: performance.now() }));
  const a = await sample();
  await sleep(2000);
  const b = await sample();
  const ticks = b.ticks - a.ticks, frames = b.frames - a.frames;
  assert.ok(ticks > 60, `the display ticked ${ticks} times in 2 s`);
  assert.ok(frames >= ticks * 0.9, `${frames} game frames for ${ticks} display frames`);
  const speed = (b.game - a.game) / (b.wall - a.wall);
  assert.ok(speed > 0.85 && speed < 1.15, `game time runs at ${speed.toFixed(2)} of real time`);
  const perFrame = (b.nowCalls - a.nowCalls) / frames;
  assert.ok(perFrame < 20, `${perFrame.toFixed(1)} clock reads a frame`);
});

test('held sideways the game pauses behind the "turn me" picture, and goes on when turned back', async (t) => {
  const ph = await phone(browser);
  t.after(() => ph.close());
  const { page, game } = await open(ph, '?scene=MainMenu');
  const turn = () => page.eval(() => ({ picture: getComputedStyle(document.getElementById('turn')).display,
                                        canvas: getComputedStyle(Module.canvas).visibility }));
  assert.deepEqual(await turn(), { picture: 'none', canvas: 'visible' });
  const rotate = (width, height) => page.send('Emulation.setDeviceMetricsOverride', {
    width, height, deviceScaleFactor: 3, mobile: true,
    screenOrientation: width > height ? { type: 'landscapePrimary', angle: 90 } : { type: 'portraitPrimary', angle: 0 },
  });
  await rotate(844, 390);
  await sleep(300);
  assert.deepEqual(await turn(), { picture: 'flex', canvas: 'hidden' });
  const stoppedAt = await game.time();
  await sleep(600);
  assert.equal(await game.time(), stoppedAt, 'no game time passes sideways');
  await rotate(390, 844);
  await sleep(600);
  assert.deepEqual(await turn(), { picture: 'none', canvas: 'visible' });
  assert.ok(await game.time() > stoppedAt, 'the game goes on');
});

test('a returning player gets the new build on the next reload, and keeps it offline', async (t) => {
  // Build A is the one built; build B is A with its game script changed, finished by the same
  // step as every build (tools/web/site.py).
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'mk-builds-'));
  t.after(() => fs.rmSync(dir, { recursive: true, force: true }));
  const a = path.join(dir, 'a'), b = path.join(dir, 'b');
  for (const d of [a, b]) fs.cpSync(siteDir(), d, { recursive: true });
  fs.appendFileSync(path.join(b, 'makeup_kitchen.js'), '\n// build B\n');
  execFileSync('python3', [path.join(root, 'tools/web/site.py'), path.join(root, 'src/app/web/page'), b],
               { stdio: 'ignore' });
  const versionOf = (d) => fs.readFileSync(path.join(d, 'index.html'), 'utf8').match(/data-build="(\w+)"/)[1];
  assert.notEqual(versionOf(a), versionOf(b));

  let host = await serve(a);
  const port = new URL(host.url).port;
  const ph = await phone(browser);
  t.after(async () => {
    await ph.close();
    await host.close();
  });
  const { page } = await open(ph, '?trace=-', host.url);
  await controlled(page);
  assert.equal(await build(page), versionOf(a));

  await host.close();
  host = await serve(b, port);
  let loads = 0;
  const off = page.browser.on('Page.loadEventFired', page.sessionId, () => loads++);
  await page.reload();
  await page.waitFor((v) => caches.has('makeup-kitchen-' + v).then(async (has) => {
    const r = await navigator.serviceWorker.getRegistration();
    return has && r && r.active && !r.installing && !r.waiting;
  }), versionOf(b), { timeout: 20000, what: 'build B installed' });
  await sleep(500);
  if (await build(page).catch(() => '') !== versionOf(b)) await page.reload();
  await new Game(page).started();
  assert.equal(await build(page), versionOf(b));
  assert.ok(loads <= 2, `${loads} loads`);
  off();

  await host.close();
  await page.reload();
  await new Game(page).started();
  assert.equal(await build(page), versionOf(b), 'offline, build B');
  assert.equal(await page.eval(async () => (await caches.keys()).filter((k) => k.startsWith('makeup-kitchen-')).length), 1,
               'only the newest build is kept');
});

// The touch point is the drawn point: the canvas is drawn at full device resolution, and a
// touch at an object's drawn centre lands on that object, while one on a black bar lands on
// nothing. Two phones: a tall one at 3x (bars above and below) and a wide one at 2x (bars at
// the sides).
for (const screen of [{ scale: 3, width: 390, height: 844 }, { scale: 2, width: 600, height: 800 }]) {
  test(`touch lands where the game drew it at ${screen.scale}x on ${screen.width}x${screen.height}`, async (t) => {
    const ph = await phone(browser, screen);
    t.after(() => ph.close());
    const { page, game } = await open(ph, '?trace=-&scene=MainMenu');
    const canvas = await page.eval(() => ({ w: Module.canvas.width, h: Module.canvas.height,
                                            cw: Module.canvas.clientWidth, ch: Module.canvas.clientHeight }));
    assert.deepEqual(canvas, { w: screen.width * screen.scale, h: screen.height * screen.scale,
                               cw: screen.width, ch: screen.height });
    const play = await game.until('Play_Button', (r) => r.tappable);
    // The letterbox: a 9:16 view in the middle of the screen's width.
    const viewW = Math.min(screen.width, screen.height * 9 / 16);
    const viewX = (screen.width - viewW) / 2;
    assert.ok(play.x >= viewX - 1 && play.x + play.w <= viewX + viewW + 1, JSON.stringify(play));

    if (viewX > 2) {
      await page.tap(viewX / 2, play.y + play.h / 2);  // a black bar, at the button's height
      await sleep(200);
      assert.deepEqual(page.events('tap'), []);
    }
    // Nothing under a finger scrolls, zooms or selects.
    await game.drag({ x: screen.width / 2, y: screen.height * 0.8 }, { x: screen.width / 2, y: screen.height * 0.2 });
    assert.deepEqual(await page.eval(() => ({
      scroll: [window.scrollX, window.scrollY], zoom: window.visualViewport.scale,
      select: getComputedStyle(document.body).userSelect, touch: getComputedStyle(Module.canvas).touchAction,
      selected: String(window.getSelection()),
    })), { scroll: [0, 0], zoom: 1, select: 'none', touch: 'none', selected: '' });

    // Near the edge of the button, inside by a few pixels: still the button.
    await page.tap(play.x + 6, play.y + play.h / 2);
    await game.untilScene('Selection', 10000);
    assert.deepEqual(page.events('tap').map((e) => e.obj), ['Play_Button']);
  });
}
