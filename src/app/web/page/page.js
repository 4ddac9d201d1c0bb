// The page around the game: the module's settings, full screen on the first touch, and the
// service worker that keeps the game for offline play.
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

  if ('serviceWorker' in navigator && (location.protocol === 'https:' || location.hostname === '127.0.0.1' ||
                                       location.hostname === 'localhost')) {
    navigator.serviceWorker.register('sw.js').catch((err) => console.warn('makeup_kitchen: no offline play:', err));
  }
})();
