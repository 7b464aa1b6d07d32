// Mission Drive's page: checks that no other tab holds the game, fetches the game's files with
// a loading bar, starts the game (missiondrive.js) on the canvas with the address's options, and
// starts its sound on the first touch or key, as browsers require.
'use strict';

(function () {
  const canvas = document.getElementById('canvas');
  const loading = document.getElementById('loading');
  const barFill = document.getElementById('bar-fill');
  const loadingText = document.getElementById('loading-text');
  const notice = document.getElementById('notice');
  const fullscreenButton = document.getElementById('fullscreen');
  const files = ['missiondrive.wasm', 'missiondrive.data'];

  function say(text) {
    loading.hidden = true;
    notice.textContent = text;
    notice.hidden = false;
  }

  // ?autoplay=1 is --autoplay 1, ?seed=5 is --seed 5, ?verbose=1 is --verbose.
  function argumentsFromAddress() {
    const query = new URLSearchParams(location.search);
    const args = ['--window', Math.max(1, innerWidth) + 'x' + Math.max(1, innerHeight)];
    if (query.has('autoplay')) args.push('--autoplay', query.get('autoplay'));
    if (query.has('seed')) args.push('--seed', query.get('seed'));
    if (query.get('verbose') === '1') args.push('--verbose');
    return args;
  }

  // One tab of the game per origin: the store is one folder in IndexedDB, and two tabs writing it
  // would tear it. Web Locks hold while the tab lives; where they are missing (a page served over
  // plain http to a phone), the tabs ask each other on a broadcast channel.
  function holdTheGame(start) {
    const elsewhere = () => say('Mission Drive is open in another tab. Play it there, or close that tab and reload this page.');
    if (navigator.locks && navigator.locks.request) {
      navigator.locks.request('missiondrive', { ifAvailable: true }, (lock) => {
        if (!lock) { elsewhere(); return; }
        start();
        return new Promise(() => {});  // held until the tab closes
      });
      return;
    }
    if (!('BroadcastChannel' in window)) { start(); return; }
    const channel = new BroadcastChannel('missiondrive');
    let answered = false;
    channel.onmessage = (event) => {
      if (event.data === 'here') answered = true;
    };
    channel.postMessage('anyone');
    setTimeout(() => {
      if (answered) { channel.close(); elsewhere(); return; }
      channel.onmessage = (event) => { if (event.data === 'anyone') channel.postMessage('here'); };
      start();
    }, 300);
  }

  // Both files with one bar; the server's X-Uncompressed-Length says how much a compressed answer
  // unpacks to, which is what the reader counts.
  async function fetchAll() {
    const responses = await Promise.all(files.map((name) => fetch(name)));
    for (const r of responses) if (!r.ok) throw new Error(r.url + ': ' + r.status + ' ' + r.statusText);
    const sizes = responses.map((r) => Number(r.headers.get('X-Uncompressed-Length') || r.headers.get('Content-Length') || 0));
    const total = sizes.reduce((a, b) => a + b, 0);
    const got = files.map(() => 0);
    const show = () => {
      const sum = got.reduce((a, b) => a + b, 0);
      const share = total > 0 ? Math.min(1, sum / total) : 0;
      barFill.style.width = (share * 100).toFixed(1) + '%';
      loadingText.textContent = 'Loading ' + (sum / 1048576).toFixed(1) + (total > 0 ? ' of ' + (total / 1048576).toFixed(1) : '') + ' MB';
    };
    return Promise.all(responses.map(async (r, i) => {
      const reader = r.body.getReader();
      const parts = [];
      for (;;) {
        const { done, value } = await reader.read();
        if (done) break;
        parts.push(value);
        got[i] += value.length;
        show();
      }
      const all = new Uint8Array(got[i]);
      let at = 0;
      for (const p of parts) { all.set(p, at); at += p.length; }
      return all.buffer;
    }));
  }

  // Browsers start sound only after the person touches or types: resume SDL's audio then.
  function soundOnFirstTouch() {
    const resume = () => {
      const sdl = window.Module && Module.SDL2;
      if (sdl && sdl.audioContext && sdl.audioContext.state === 'suspended') sdl.audioContext.resume();
    };
    for (const type of ['pointerdown', 'touchend', 'keydown', 'mousedown']) window.addEventListener(type, resume, { capture: true });
  }

  function fullscreenControl() {
    if (!document.fullscreenEnabled) return;
    fullscreenButton.addEventListener('click', () => {
      if (document.fullscreenElement) document.exitFullscreen();
      else document.documentElement.requestFullscreen({ navigationUI: 'hide' }).catch(() => {});
      canvas.focus();
    });
    fullscreenButton.hidden = false;
  }

  async function start() {
    let wasm, data;
    try {
      [wasm, data] = await fetchAll();
    } catch (error) {
      say('The game could not be loaded: ' + error.message);
      return;
    }
    loadingText.textContent = 'Starting';
    window.Module = {
      canvas: canvas,
      arguments: argumentsFromAddress(),
      wasmBinary: wasm,
      getPreloadedPackage: (name) => (name.endsWith('missiondrive.data') ? data : null),
      print: (text) => console.log(text),
      printErr: (text) => console.warn(text),
      mdShown: () => {
        loading.hidden = true;
        fullscreenControl();
        canvas.focus();
      },
      mdQuit: () => say('Thanks for playing. Reload the page to play again.'),
      onAbort: (what) => say('The game stopped: ' + what),
    };
    soundOnFirstTouch();
    const script = document.createElement('script');
    script.src = 'missiondrive.js';
    script.onerror = () => say('The game could not be loaded: missiondrive.js');
    document.body.appendChild(script);
  }

  holdTheGame(start);
})();
