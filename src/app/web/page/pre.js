// Runs inside the game's module before main: the settings folder on IndexedDB, the options from
// the page's address, and the page's life (hidden, shown) around the frame loop.
(function () {
  const SETTINGS = '/settings';

  // ?trace=-&seed=4&scene=MainMenu becomes --trace - --seed 4 --scene MainMenu.
  const args = [];
  // (No destructuring in this file: Emscripten's JavaScript optimiser mangles it.)
  new URLSearchParams(location.search).forEach((value, key) => {
    args.push('--' + key);
    if (value !== '') args.push(value);
  });
  Module['arguments'] = args;

  // The settings store writes a temporary file and renames it over the old one: each rename
  // into the folder is a save, copied to IndexedDB at once.
  let syncing = false, again = false;
  function persist() {
    if (syncing) { again = true; return; }
    syncing = true;
    FS.syncfs(false, (err) => {
      syncing = false;
      if (err) console.warn('makeup_kitchen: cannot keep the settings:', err);
      if (again) { again = false; persist(); }
    });
  }
  Module['mkPersist'] = persist;

  Module['preRun'] = Module['preRun'] || [];
  Module['preRun'].push(() => {
    FS.mkdir(SETTINGS);
    FS.mount(IDBFS, {}, SETTINGS);
    const inSettings = (p) => typeof p === 'string' && p.startsWith(SETTINGS + '/');
    const rename = FS.rename, unlink = FS.unlink;
    FS.rename = function (from, to) {
      const r = rename.apply(this, arguments);
      if (inSettings(to)) persist();
      return r;
    };
    FS.unlink = function (p) {
      const r = unlink.apply(this, arguments);
      if (inSettings(p)) persist();
      return r;
    };
    // The game starts only once the kept settings are back.
    addRunDependency('settings');
    FS.syncfs(true, (err) => {
      if (err) console.warn('makeup_kitchen: cannot read the kept settings:', err);
      removeRunDependency('settings');
    });
  });

  // Hidden: no frames (no game time), no sound; shown again: on from where it was.
  let hidden = document.hidden;
  let resumeAudio = false;
  function audio() { return Module['SDL2'] && Module['SDL2'].audioContext; }
  document.addEventListener('visibilitychange', () => {
    hidden = document.hidden;
    const ctx = audio();
    if (hidden) {
      persist();
      resumeAudio = !!ctx && ctx.state === 'running';
      if (ctx) ctx.suspend();
    } else if (ctx && resumeAudio) {
      ctx.resume();
    }
    Module['mkPaused'] = hidden;
  });
  Module['mkPaused'] = hidden;
  // Closing the tab or going to another page: what is not yet in IndexedDB goes now.
  window.addEventListener('pagehide', persist);

  // Frame counts and times, for the page's tests and benchmark.
  const stats = { frames: 0, firstFrameAt: 0, work: [] };
  Module['mkStats'] = stats;
  let started = 0;
  Module['preMainLoop'] = () => {
    if (hidden) return false;
    started = performance.now();
    return true;
  };
  Module['postMainLoop'] = () => {
    const now = performance.now();
    stats.frames++;
    if (stats.frames === 1) stats.firstFrameAt = now;
    stats.work.push(now - started);
    if (stats.work.length > 600) stats.work.splice(0, stats.work.length - 600);
  };
})();
