// The page around the game: the module's settings, full screen on the first touch, and the
// service worker that keeps the newest build for offline play.
'use strict';
(function () {
  const canvas = document.getElementById('canvas');
  const status = document.getElementById('status');

  window.Module = {
    canvas: canvas,
    print: (text) => console.log(text),
    printErr: (text) => console.warn(text),
    setStatus: (text) => { if (text) status.textContent = text; },
    mkStopped: (why) => { status.textContent = 'The game stopped: ' + why; status.classList.remove('gone'); },
    onRuntimeInitialized: () => status.classList.add('gone'),
  };

  // Full screen and portrait where the browser allows it; it asks for a user's touch first.
  function goFullScreen() {
    const root = document.documentElement;
    const request = root.requestFullscreen || root.webkitRequestFullscreen;
    if (!request || document.fullscreenElement || document.webkitFullscreenElement) return;
    Promise.resolve(request.call(root, { navigationUI: 'hide' }))
      .then(() => screen.orientation && screen.orientation.lock && screen.orientation.lock('portrait'))
      .catch(() => {});
  }
  document.addEventListener('touchend', goFullScreen, { once: true });

  document.addEventListener('contextmenu', (e) => e.preventDefault());
  // Double-tap zoom and pinch in browsers that ignore the viewport's user-scalable.
  document.addEventListener('gesturestart', (e) => e.preventDefault());
  document.addEventListener('dblclick', (e) => e.preventDefault());

  // The service worker keeps the newest build for offline play. It needs a secure origin
  // (https, or this machine's own address): over plain http on a network the game plays, but
  // nothing is kept.
  if ('serviceWorker' in navigator && window.isSecureContext) {
    const returning = !!navigator.serviceWorker.controller;
    navigator.serviceWorker.register('sw.js', { updateViaCache: 'all' }).then((registration) => {
      // (Offline, or the server away: the kept build plays on.)
      if (navigator.onLine) registration.update().catch(() => {});
    }, (err) => console.warn('makeup_kitchen: no offline play:', err));
    // A newer build took over while this one loaded: at the title nothing is lost yet, so the
    // page starts again in it; later on, the next visit runs it.
    navigator.serviceWorker.addEventListener('controllerchange', () => {
      if (!returning) return;  // the first install is of the build already running
      const scene = window.Module && Module._mk_web_scene ? Module.UTF8ToString(Module._mk_web_scene()) : '';
      if (scene === '' || scene === 'Title') location.reload();
    });
  }
})();
