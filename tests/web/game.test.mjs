// The web build in headless Chromium with a phone's screen and touch: the first launch by
// touch, the blush-on's first step and then the whole blush-on, the settings kept across a
// reload, the page hidden and shown, offline play, and touch points at two pixel ratios.
import { after, before, describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { Console, Game, launch, phone, serve } from './browser.mjs';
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

async function open(context, query = '?trace=-') {
  const page = await context.newPage();
  const log = new Console(page);
  await page.goto(server.url + query);
  const game = new Game(page);
  await game.started();
  return { page, log, game };
}

describe('a first launch by touch, then a reload', () => {
  let context;
  before(async () => { context = await phone(browser); });
  after(async () => { await context.close(); });

  test('the consent is accepted by a tap, the menu\'s play button opens the hub', async () => {
    const { page, log, game } = await open(context);
    await game.untilScene('Splash');
    await game.tap('Accept_Button');
    await game.untilScene('MainMenu', 20000);
    assert.ok(log.events('key').some((e) => e.key === 'accept' && e.value === 1), 'accept=1 was saved');
    await game.tap('Play_Button');
    await game.untilScene('Selection', 10000);
    assert.deepEqual(log.events('tap').map((e) => e.obj), ['Accept_Button', 'Play_Button']);
    assert.deepEqual(log.errors, []);
    await page.close();
  });

  test('a reload skips the consent: the setting came back from IndexedDB', async () => {
    const { page, log, game } = await open(context);
    await game.untilScene('Splash');
    assert.equal(await game.rect('Accept_Button'), null, 'no consent panel');
    await game.untilScene('MainMenu', 20000);
    assert.deepEqual(log.events('tap'), []);
    assert.deepEqual(log.events('key'), []);
    await page.close();
  });

  test('offline, the page still loads from the service worker', async () => {
    const first = await context.newPage();
    await first.goto(server.url);
    await first.evaluate(() => navigator.serviceWorker.ready);
    await first.waitForFunction(() => !!navigator.serviceWorker.controller || true);
    await first.close();
    await context.setOffline(true);
    try {
      const { page, game } = await open(context, '');
      await game.untilScene('MainMenu', 20000);
      await page.close();
    } finally {
      await context.setOffline(false);
    }
  });
});

test('the page can go on a home screen: its manifest and icons', async () => {
  const context = await phone(browser);
  const page = await context.newPage();
  await page.goto(server.url);
  const found = await page.evaluate(async () => {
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
  await context.close();
});

test('the blush-on\'s wax dragged into the bowl is a drop on the bowl', async () => {
  const context = await phone(browser);
  const { log, game } = await open(context, '?trace=-&scene=Blushon_Making');
  const wax = await game.until('Wax', (r) => r.draggable, 20000);
  const bowl = await game.until('Bowl');
  // The finger moves the wax by as much as it moves: the wax's own position lands on the bowl's.
  const from = { x: wax.x + wax.w / 2, y: wax.y + wax.h / 2 };
  const to = { x: from.x + (bowl.px - wax.px), y: from.y + (bowl.py - wax.py) };
  await game.drag(from, to);
  await game.page.waitForFunction(() => true);
  const deadline = Date.now() + 5000;
  while (!log.events('drop').length && Date.now() < deadline) await game.page.waitForTimeout(50);
  const drops = log.events('drop');
  assert.equal(drops.length, 1, `drops: ${JSON.stringify(drops)}`);
  assert.equal(drops[0].obj, 'Wax');
  assert.equal(drops[0].result, 'hit');
  assert.equal((await game.rect('Wax'))?.draggable ?? false, false, 'the wax is used up');
  await context.close();
});

test('the whole blush-on made by touch unlocks the eye shadow', async () => {
  const context = await phone(browser);
  const { log, game } = await open(context, '?trace=-&scene=Blushon_Making');
  await upToTheSpoon(game);
  await stir(game, { seconds: 120, done: async () => !!(await game.rect('Close'))?.tappable });
  await finish(game);
  await game.untilScene('Loading', 10000);
  assert.deepEqual(log.events('key').filter((e) => e.key === 'eyeshade').map((e) => e.value), [1]);
  assert.ok(log.events('drop').every((e) => e.result === 'hit'), JSON.stringify(log.events('drop')));
  // Every sound was found and decoded (the player warns in the trace about one that is not).
  assert.ok(!log.lines.some((l) => l.includes('without sound')), 'the page has sound');
  assert.deepEqual(log.events('warning'), []);
  assert.ok(log.events('sound').length > 10);
  assert.deepEqual(log.errors, []);
  await context.close();
});

test('hidden, the game stops and goes silent; shown again, it goes on', async () => {
  const context = await phone(browser);
  const { page, game } = await open(context, '?scene=MainMenu');
  await page.touchscreen.tap(5, 5);  // the first touch starts the sound
  await page.waitForFunction(() => Module.SDL2?.audioContext?.state === 'running', null, { timeout: 5000 });
  const setHidden = (hidden) => page.evaluate((h) => {
    Object.defineProperty(document, 'hidden', { configurable: true, get: () => h });
    Object.defineProperty(document, 'visibilityState', { configurable: true, get: () => (h ? 'hidden' : 'visible') });
    document.dispatchEvent(new Event('visibilitychange'));
  }, hidden);

  await setHidden(true);
  await page.waitForTimeout(100);
  const stoppedAt = await game.time();
  await page.waitForTimeout(700);
  assert.equal(await game.time(), stoppedAt, 'no game time passes while hidden');
  assert.equal(await page.evaluate(() => Module.SDL2.audioContext.state), 'suspended');

  await setHidden(false);
  await page.waitForTimeout(700);
  const resumed = await game.time();
  assert.ok(resumed > stoppedAt, `game time goes on (${stoppedAt} -> ${resumed})`);
  // The time away is not game time: at most one capped frame step more than the time shown.
  assert.ok(resumed - stoppedAt < 700 + 150, `no jump after the pause (${resumed - stoppedAt} ms)`);
  assert.equal(await page.evaluate(() => Module.SDL2.audioContext.state), 'running');
  await context.close();
});

// The touch point is the drawn point: the canvas is drawn at full device resolution, and a
// touch at an object's drawn centre lands on that object, while one on a black bar lands on
// nothing. Two phones: a tall one at 3x (bars above and below) and a wide one at 2x (bars at
// the sides).
for (const screen of [{ scale: 3, width: 390, height: 844 }, { scale: 2, width: 600, height: 800 }]) {
  test(`touch lands where the game drew it at ${screen.scale}x on ${screen.width}x${screen.height}`, async () => {
    const context = await phone(browser, screen);
    const { page, log, game } = await open(context, '?trace=-&scene=MainMenu');
    const canvas = await page.evaluate(() => ({ w: Module.canvas.width, h: Module.canvas.height,
                                                cw: Module.canvas.clientWidth, ch: Module.canvas.clientHeight }));
    assert.deepEqual(canvas, { w: screen.width * screen.scale, h: screen.height * screen.scale,
                               cw: screen.width, ch: screen.height });
    const play = await game.until('Play_Button', (r) => r.tappable);
    // The letterbox: a 9:16 view centred on the screen.
    const viewW = Math.min(screen.width, screen.height * 9 / 16);
    const viewX = (screen.width - viewW) / 2;
    assert.ok(play.x >= viewX - 1 && play.x + play.w <= viewX + viewW + 1, JSON.stringify(play));

    if (viewX > 2) {
      await page.touchscreen.tap(viewX / 2, play.y + play.h / 2);  // a black bar, at the button's height
      await page.waitForTimeout(200);
      assert.deepEqual(log.events('tap'), []);
    }
    // Nothing under a finger scrolls, zooms or selects.
    await game.drag({ x: screen.width / 2, y: screen.height * 0.8 }, { x: screen.width / 2, y: screen.height * 0.2 });
    assert.deepEqual(await page.evaluate(() => ({
      scroll: [window.scrollX, window.scrollY], zoom: window.visualViewport.scale,
      select: getComputedStyle(document.body).userSelect, touch: getComputedStyle(Module.canvas).touchAction,
      selected: String(window.getSelection()),
    })), { scroll: [0, 0], zoom: 1, select: 'none', touch: 'none', selected: '' });

    // Near the edge of the button, inside by a few pixels: still the button.
    await page.touchscreen.tap(play.x + 6, play.y + play.h / 2);
    await game.untilScene('Selection', 10000);
    assert.deepEqual(log.events('tap').map((e) => e.obj), ['Play_Button']);
    await context.close();
  });
}
