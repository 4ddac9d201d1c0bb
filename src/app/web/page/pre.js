// Runs inside the game's module before main: the settings folder on IndexedDB, the options from
// the page's address, the page's life (hidden, shown, sideways) around the frame loop, and
// the sound's start under a phone's autoplay rule.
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
  // into the folder is a save, copied to IndexedDB at once. A store that refuses it (full, or
  // broken) leaves the settings in memory: the game plays on, says so once, and the next save
  // tries again.
  let syncing = false, again = false, keeping = true, refused = false;
  function persist() {
    if (!keeping) return;
    if (syncing) { again = true; return; }
    syncing = true;
    // IndexedDB that aborts the write (a full quota) may never call back: waited for a while.
    let answered = false;
    const late = setTimeout(() => done(new Error('IndexedDB did not answer')), 5000);
    const done = (err) => {
      if (answered) return;
      answered = true;
      clearTimeout(late);
      syncing = false;
      if (err && !refused) {
        console.warn('makeup_kitchen: settings cannot be saved (' + err + '); playing on with them in memory');
      }
      refused = !!err;
      if (again) { again = false; persist(); }
    };
    try {
      FS.syncfs(false, done);
    } catch (e) {
      done(e);
    }
  }
  Module['mkPersist'] = persist;
  // Nothing kept is ever written over from here: this page plays with its settings in memory.
  function memoryOnly(why) {
    keeping = false;
    console.warn('makeup_kitchen: ' + why + '; this page keeps its settings in memory only and saves nothing');
  }

  // One page at a time keeps the settings, as one game per folder does on the desktop: a second
  // tab would write its own view of them over the first one's and lose its keys. A page being
  // reloaded lets go of the lock as it goes, so the wait is short.
  function withSettingsLock(then) {
    if (!navigator.locks) { then(); return; }
    const giveUp = new AbortController();
    const timer = setTimeout(() => giveUp.abort(), 1500);
    navigator.locks.request('makeup-kitchen-settings', { signal: giveUp.signal }, () => {
      clearTimeout(timer);
      then();
      return new Promise(() => {});  // held while the page lives
    }).catch(() => {
      memoryOnly('another tab is playing the game');
      then();
    });
  }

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
    // The game starts only once the kept settings are back. What cannot be read (a broken
    // store, or one that never answers) is left as it is, and the game starts as on a first
    // launch with its settings in memory.
    addRunDependency('settings');
    let started = false;
    const start = () => {
      if (!started) { started = true; removeRunDependency('settings'); }
    };
    const stuck = setTimeout(() => {
      if (!started) { memoryOnly('the kept settings did not come back from IndexedDB'); start(); }
    }, 8000);
    withSettingsLock(() => {
      try {
        FS.syncfs(true, (err) => {
          clearTimeout(stuck);
          if (err) memoryOnly('cannot read the kept settings (' + err + ')');
          start();
        });
      } catch (e) {
        memoryOnly('cannot read the kept settings (' + e + ')');
        start();
      }
    });
  });

  // Away (hidden, or a phone held sideways behind the "turn me" picture): no frames, so no
  // game time, and no sound; back again: on from where it was.
  function audio() { return Module['SDL2'] && Module['SDL2'].audioContext; }
  const sideways = window.matchMedia('(orientation: landscape) and (pointer: coarse)');
  let away = document.hidden || sideways.matches, wasPlaying = false;
  function checkAway() {
    const now = document.hidden || sideways.matches;
    if (now === away) return;
    away = now;
    const ctx = audio();
    if (now) {
      persist();
      wasPlaying = !!ctx && ctx.state === 'running';
      if (ctx) ctx.suspend();
    } else if (ctx && wasPlaying) {
      ctx.resume();  // a phone that refuses it without a touch gets it at the next one (below)
    }
  }
  document.addEventListener('visibilitychange', checkAway);
  sideways.addEventListener('change', checkAway);

  // A phone starts sound only from an event that carries a user activation: touchend,
  // pointerup, click or keydown (touchstart does not, and SDL's touch handling keeps the mouse
  // events from following). So every such event asks, until the context runs, and again after
  // the page was away.
  function wakeAudio() {
    const ctx = audio();
    if (ctx && ctx.state !== 'running' && !away) ctx.resume();
  }
  ['touchend', 'pointerup', 'click', 'keydown'].forEach(function (type) {
    window.addEventListener(type, wakeAudio, { capture: true, passive: true });
  });
  // Closing the tab or going to another page: what is not yet in IndexedDB goes now.
  window.addEventListener('pagehide', persist);

  // Frame counts and times, for the page's tests and benchmark: when each of the last frames
  // began, and how long the game worked in it (ms).
  const stats = { frames: 0, firstFrameAt: 0, starts: [], work: [] };
  Module['mkStats'] = stats;
  let started = 0;
  Module['preMainLoop'] = () => {
    if (away) return false;
    started = performance.now();
    return true;
  };
  Module['postMainLoop'] = () => {
    stats.frames++;
    if (stats.frames === 1) stats.firstFrameAt = started;
    stats.starts.push(started);
    stats.work.push(performance.now() - started);
    if (stats.work.length > 1200) {
      stats.starts.splice(0, 600);
      stats.work.splice(0, 600);
    }
  };
})();
