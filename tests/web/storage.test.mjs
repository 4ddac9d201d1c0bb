// The page's settings in IndexedDB against what a browser can do to them: a second tab of the
// game, a store that is full, a store that is broken. The game plays on and loses no key.
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { Game, launch, phone, serve, sleep } from './browser.mjs';

let server, browser;
before(async () => {
  server = await serve();
  browser = await launch();
});
after(async () => {
  await browser?.close();
  await server?.close();
});

// (The page collects what it prints: it is its own log.)
async function open(context, query = '?trace=-') {
  const { page, game } = await Game.open(context, server.url + query);
  return { page, log: page, game };
}
const said = (log, text) => log.lines.filter((l) => l.includes(text)).length;

// What the settings store does on a save: a new file renamed over the old one.
async function saveFile(page, text) {
  await page.eval((t) => {
    Module.FS.writeFile('/settings/settings.txt.tmp-test', t);
    Module.FS.rename('/settings/settings.txt.tmp-test', '/settings/settings.txt');
  }, text);
}

test('a second tab keeps its settings in memory: it cannot write over the first one\'s keys', async () => {
  const context = await phone(browser);
  try {
    const first = await open(context);
    await first.game.untilScene('Splash');
    const second = await open(context);
    assert.equal(said(second.log, 'another tab is playing the game'), 1);
    await first.game.tap('Accept_Button');
    await first.game.untilScene('MainMenu', 20000);
    // The second tab saves its own view, which has no "accept".
    await saveFile(second.page, '# makeup-kitchen settings 1\nrate=1\n');
    await sleep(500);
    await first.page.close();
    await second.page.close();
    const third = await open(context);
    await third.game.untilScene('Splash');
    assert.equal(await third.game.rect('Accept_Button'), null, 'the first tab\'s accept was kept');
    await third.page.close();
  } finally {
    await context.close();
  }
});

test('a full store: the game plays on with its settings in memory and says so once', async () => {
  // Every write into IndexedDB is refused, as when the quota is used up.
  const context = await phone(browser, { initScript: `(() => {
    const put = IDBObjectStore.prototype.put;
    IDBObjectStore.prototype.put = function () {
      const request = put.apply(this, arguments);
      this.transaction.abort();
      return request;
    };
  })();` });
  try {
    const { page, log, game } = await open(context);
    await game.untilScene('Splash');
    await game.tap('Accept_Button');
    await game.untilScene('MainMenu', 20000);
    await sleep(6000);  // the store never answers an aborted write
    assert.equal(said(log, 'settings cannot be saved'), 1, log.lines.join('\n'));
    assert.ok(log.events('key').some((e) => e.key === 'accept' && e.value === 1));
    assert.deepEqual(log.errors, []);
    await page.close();
  } finally {
    await context.close();
  }
});

test('a broken store: the game starts as on a first launch and leaves the store as it was', async () => {
  const context = await phone(browser);
  try {
    // A kept entry no version of the page wrote.
    const setup = await context.newPage(server.url + 'manifest.webmanifest');
    await setup.eval(() => new Promise((resolve, reject) => {
      const req = indexedDB.open('/settings', 21);
      req.onupgradeneeded = () => {
        req.result.createObjectStore('FILE_DATA').createIndex('timestamp', 'timestamp', { unique: false });
      };
      req.onsuccess = () => {
        const tx = req.result.transaction(['FILE_DATA'], 'readwrite');
        tx.objectStore('FILE_DATA').put({ timestamp: new Date(), mode: 0, contents: 'x' }, '/settings/settings.txt');
        tx.oncomplete = () => { req.result.close(); resolve(); };
        tx.onerror = () => reject(tx.error);
      };
      req.onerror = () => reject(req.error);
    }));
    await setup.close();
    const { page, log, game } = await open(context);
    await game.untilScene('Splash');
    assert.equal(said(log, 'cannot read the kept settings'), 1, log.lines.join('\n'));
    await game.tap('Accept_Button');
    await game.untilScene('MainMenu', 20000);
    const kept = await page.eval(() => new Promise((resolve) => {
      const req = indexedDB.open('/settings', 21);
      req.onsuccess = () => {
        const get = req.result.transaction(['FILE_DATA']).objectStore('FILE_DATA').get('/settings/settings.txt');
        get.onsuccess = () => resolve(get.result && get.result.mode);
      };
    }));
    assert.equal(kept, 0, 'the broken entry is still there for whoever looks into it');
    await page.close();
  } finally {
    await context.close();
  }
});
