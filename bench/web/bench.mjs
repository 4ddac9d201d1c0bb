// The web build in headless Chromium (WebGL on SwiftShader, a 390x844 phone at 3x): the time
// from the page's start to its first drawn frame, cold and from the service worker's cache,
// and the milliseconds per frame on the main menu and in the blush-on while stirring: the
// frame interval (SwiftShader drawing the pixels sets it) and the time in the game's own frame
// function (events, the engine step, sound and the drawing calls).
//   node bench/web/bench.mjs [--runs N] [--json FILE]     (build first: ./web --build-only)
import fs from 'node:fs';
import { Game, launch, phone, serve } from '../../tests/web/browser.mjs';
import { stir, upToTheSpoon } from '../../tests/web/recipe.mjs';

const args = process.argv.slice(2);
const option = (name, fallback) => {
  const i = args.indexOf(name);
  return i >= 0 ? args[i + 1] : fallback;
};
const runs = Number(option('--runs', 3));

const median = (xs) => { const s = [...xs].sort((a, b) => a - b); return s[Math.floor(s.length / 2)]; };
const mean = (xs) => xs.reduce((a, b) => a + b, 0) / xs.length;
const pct = (xs, p) => { const s = [...xs].sort((a, b) => a - b); return s[Math.min(s.length - 1, Math.floor(s.length * p))]; };

async function open(context, query) {
  const page = await context.newPage();
  await page.goto(server.url + query);
  const game = new Game(page);
  await game.started(60000);
  return { page, game };
}

// Work per frame (the frame function, from the page's own counters) and frames per second,
// over `seconds` while `during` runs.
async function measure(page, seconds, during = async () => {}) {
  await page.evaluate(() => { Module.mkStats.work.length = 0; window.mkBenchFrames = Module.mkStats.frames; window.mkBenchAt = performance.now(); });
  await during(seconds);
  const s = await page.evaluate(() => ({ work: Module.mkStats.work.slice(),
                                         frames: Module.mkStats.frames - window.mkBenchFrames,
                                         ms: performance.now() - window.mkBenchAt }));
  return { frames: s.frames, fps: s.frames / (s.ms / 1000), mean: mean(s.work), median: median(s.work), p95: pct(s.work, 0.95) };
}

const server = await serve();
const browser = await launch();
const result = { load: { cold: [], cached: [] } };
try {
  for (let i = 0; i < runs; i++) {
    const context = await phone(browser);
    let { page } = await open(context, '');
    result.load.cold.push(await page.evaluate(() => Module.mkStats.firstFrameAt));
    await page.evaluate(() => navigator.serviceWorker.ready);
    await page.close();
    ({ page } = await open(context, ''));
    result.load.cached.push(await page.evaluate(() => Module.mkStats.firstFrameAt));
    await context.close();
  }

  {
    const context = await phone(browser);
    const { page, game } = await open(context, '?scene=MainMenu');
    await game.until('Play_Button', (r) => r.tappable);
    result.menu = await measure(page, 5, (s) => page.waitForTimeout(s * 1000));
    await context.close();
  }

  {
    const context = await phone(browser);
    const { page, game } = await open(context, '?scene=Blushon_Making');
    await upToTheSpoon(game);
    result.stirring = await measure(page, 6, (s) => stir(game, { seconds: s }));
    await context.close();
  }
} finally {
  await browser.close();
  await server.close();
}

const f = (x) => x.toFixed(2);
console.log('web build, headless Chromium (SwiftShader WebGL), 390x844 at 3x (1170x2532 pixels)');
console.log(`load to first frame   cold  ${result.load.cold.map((x) => x.toFixed(0)).join(' / ')} ms (median ${median(result.load.cold).toFixed(0)})`);
console.log(`                      cached ${result.load.cached.map((x) => x.toFixed(0)).join(' / ')} ms (median ${median(result.load.cached).toFixed(0)})`);
for (const [name, r] of [['main menu', result.menu], ['blush-on, stirring', result.stirring]])
  console.log(`${name.padEnd(20)}  ${f(1000 / r.fps)} ms per frame (${f(r.fps)} frames/s over ${r.frames} frames); ` +
              `the game's frame function: mean ${f(r.mean)} ms, median ${f(r.median)}, p95 ${f(r.p95)}`);
const out = option('--json');
if (out) fs.writeFileSync(out, JSON.stringify(result, null, 2) + '\n');
