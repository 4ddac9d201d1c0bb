// The blush-on made by touch, step by step as a player does it (the same steps as the recipe
// scenario, tests/scenarios/game/blushon_recipe.scenario), from the start of "Blushon_Making".
import { sleep } from './browser.mjs';

const BOWL = [-0.9, 0.2];  // where the ingredients are dropped

export async function upToTheSpoon(game) {
  await game.dragTo('Wax', ...BOWL, 20000);
  await game.dragTo('Glycerine', ...BOWL);
  await game.tap('Oven_Door');
  await game.dragTo('Bowl', -0.16, 0.1);
  await game.tap('Oven_Door');
  await game.tap('Oven_Button');
  await game.tap('Oven_Door', 20000);  // after the bake
  await game.dragTo('Olive_Oil', ...BOWL);
  await game.dragTo('Coconut_Oil', ...BOWL);
  await game.tap('Blue_Button', 20000);
  await game.dragTo('Blue_Bottle', ...BOWL);
  await game.until('Spoon', (r) => r.draggable, 15000);
}

// A finger on the spoon swinging left and right, one swing every 0.25 s, until `done()` or
// `seconds` have passed; returns the number of swings.
export async function stir(game, { seconds = 60, done = async () => false } = {}) {
  const spoon = await game.until('Spoon', (r) => r.draggable);
  const page = game.page;
  const x0 = spoon.x + spoon.w / 2, y0 = spoon.y + spoon.h / 2;
  const reach = Math.max(spoon.w, 60);
  await page.touch('touchStart', x0, y0);
  const end = Date.now() + seconds * 1000;
  let swings = 0, x = x0, side = 1;
  while (Date.now() < end && !(await done())) {
    const from = x, to = x0 + side * reach;
    for (let i = 1; i <= 4; i++) {
      x = from + (to - from) * (i / 4);
      await page.touch('touchMove', x, y0);
      await sleep(55);
    }
    side = -side;
    swings++;
  }
  await page.touch('touchEnd');
  return swings;
}

// After the stirring: the kit closed, the bowl away, and "Next".
export async function finish(game) {
  await game.tap('Close', 10000);
  await game.dragTo('Bowl', 0, -0.5);
  await game.tap('Next', 15000);
}
