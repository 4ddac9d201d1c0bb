// The web build's figures on two phone screens in headless Chromium, with the CPU throttled 1x,
// 4x and 6x: frames a second in the menu and while stirring, the game's own work on the main
// thread per frame (median), the longest frame, and the bytes of a cold and a warm visit with the
// warm visit's first frame. A benchmark, not a test: it reports, it fails only when the page does.
//   node bench/web/bench.mjs   (bench/web/run.sh builds first)
import os from 'node:os';
import { Game, launch, phone, serve, sleep } from '../../tests/web/browser.mjs';
import { upToTheSpoon } from '../../tests/web/recipe.mjs';

const SCREENS = [{ width: 390, height: 844, scale: 3 }, { width: 360, height: 640, scale: 2 }];
const THROTTLES = [1, 4, 6];
const SECONDS = Number(process.env.WEB_BENCH_SECONDS || 4);

// Frames begun in the window: their rate, the median of the game's work in them, the longest gap
// from one frame's start to the next.
async function measure(page, seconds) {
  const from = await page.eval(() => performance.now());
  await sleep(seconds * 1000);
  return page.eval((t0) => {
    const s = Module.mkStats, starts = [], work = [];
    for (let i = 0; i < s.starts.length; i++) if (s.starts[i] >= t0) { starts.push(s.starts[i]); work.push(s.work[i]); }
    const span = performance.now() - t0;
    let longest = 0;
    for (let i = 1; i < starts.length; i++) longest = Math.max(longest, starts[i] - starts[i - 1]);
    work.sort((a, b) => a - b);
    return { fps: starts.length / (span / 1000), work: work[Math.floor(work.length / 2)] ?? NaN, longest };
  }, from);
}

async function throttled(page, rate) {
  await page.send('Emulation.setCPUThrottlingRate', { rate });
  await sleep(500);  // the first frames under the new rate
}

async function bench(browser, screen) {
  const server = await serve();
  const ph = await phone(browser, screen);
  const row = { screen: `${screen.width}x${screen.height} @${screen.scale}x`, menu: {}, stir: {} };

  // Cold: a first visit, until the service worker has the build; warm: the next visit.
  let page = await ph.newPage(server.url + '?scene=MainMenu');
  let game = new Game(page);
  await game.started();
  await page.waitFor(() => navigator.serviceWorker.controller, null, { timeout: 30000 });
  await sleep(500);
  row.cold = server.sent();
  await page.close();
  const before = server.sent();
  page = await ph.newPage(server.url + '?scene=MainMenu');
  game = new Game(page);
  await game.started();
  row.warmFirstFrame = await page.eval(() => Module.mkStats.firstFrameAt);
  await sleep(500);
  row.warm = server.sent() - before;

  await game.untilScene('MainMenu');
  for (const rate of THROTTLES) {
    await throttled(page, rate);
    row.menu[rate] = await measure(page, SECONDS);
  }
  await throttled(page, 1);
  await page.goto(server.url + '?scene=Blushon_Making');
  await game.started();
  await upToTheSpoon(game);
  // A finger swinging the spoon while the frames are counted.
  const spoon = await game.until('Spoon', (r) => r.draggable);
  const x0 = spoon.x + spoon.w / 2, y0 = spoon.y + spoon.h / 2, reach = Math.max(spoon.w, 60);
  await page.touch('touchStart', x0, y0);
  let swinging = true;
  const swing = (async () => {
    for (let i = 0; swinging; i++) {
      await page.touch('touchMove', x0 + reach * Math.sin(i / 3), y0);
      await sleep(20);
    }
  })();
  for (const rate of THROTTLES) {
    await throttled(page, rate);
    row.stir[rate] = await measure(page, SECONDS * 0.75);
  }
  swinging = false;
  await swing;
  await page.touch('touchEnd');
  await throttled(page, 1);
  await ph.close();
  await server.close();
  return row;
}

const browser = await launch();
const rows = [];
try {
  for (const screen of SCREENS) rows.push(await bench(browser, screen));
} finally {
  await browser.close();
}

const f = (n, d = 1) => (Number.isFinite(n) ? n.toFixed(d) : '-');
console.log('| screen | CPU | menu fps | stirring fps | work/frame median (menu, stirring) | longest frame (menu, stirring) |');
console.log('|---|---|---|---|---|---|');
for (const r of rows)
  for (const rate of THROTTLES) {
    const m = r.menu[rate], s = r.stir[rate];
    console.log(`| ${r.screen} | ${rate}x | ${f(m.fps)} | ${f(s.fps)} | ${f(m.work, 2)} ms, ${f(s.work, 2)} ms | ` +
                `${f(m.longest, 0)} ms, ${f(s.longest, 0)} ms |`);
  }
console.log('');
console.log('| screen | cold visit | warm visit | warm first frame (1x) |');
console.log('|---|---|---|---|');
for (const r of rows)
  console.log(`| ${r.screen} | ${(r.cold / 1e6).toFixed(2)} MB | ${r.warm} bytes | ${f(r.warmFirstFrame / 1000, 2)} s |`);
console.log(`\n(load average ${os.loadavg().map((l) => l.toFixed(1)).join(', ')} on ${os.cpus().length} cores)`);
