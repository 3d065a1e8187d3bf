// The page around the game: loads the program and its pictures and sounds, keeps the player's save
// files in the browser's storage, fits the picture to the window and offers full screen.
//
// The program (lcq.js, lcq.wasm.gz) and the game's data (game-data.js, game.data.gz) are fetched
// compressed and unpacked here, so the download stays small whatever the web server does. The player's
// folder (/save: DATA/ with the save files, comfort.txt) is the browser's IndexedDB through Emscripten's
// IDBFS: loaded before the game starts, and written back by the game after every save it makes.
'use strict';

(function () {
  const canvas = document.getElementById('canvas');
  const message = document.getElementById('message');
  const fullScreenButton = document.getElementById('fullscreen');
  const kWidth = 768, kHeight = 480;
  const kLockName = 'luminous-card-quest';

  function say(text) {
    message.textContent = text;
  }

  // The picture fills the window with its proportions kept (black bars beside or below it). The
  // canvas itself holds the picture at the smallest whole multiple of 768x480 that covers the screen
  // pixels it is shown on; the game draws each pixel as a square block there, and the browser only
  // shrinks it a little, so the picture stays crisp at any size.
  function fitness() {
    return Math.min(window.innerWidth / kWidth, window.innerHeight / kHeight);
  }
  function fit() {
    const s = fitness();
    canvas.style.width = Math.floor(kWidth * s) + 'px';
    canvas.style.height = Math.floor(kHeight * s) + 'px';
  }
  window.addEventListener('resize', fit);
  fit();

  function toggleFullScreen() {
    if (document.fullscreenElement) {
      document.exitFullscreen().catch(() => {});
    } else if (document.documentElement.requestFullscreen) {
      document.documentElement.requestFullscreen().catch(() => {});
    }
  }
  fullScreenButton.addEventListener('click', () => {
    toggleFullScreen();
    canvas.focus();
  });

  // Browsers let a page make sound only after a click, a tap or a key: the game's sound starts then.
  function resumeSound() {
    const sdl = window.Module && Module.SDL2;
    if (sdl && sdl.audioContext && sdl.audioContext.state === 'suspended') sdl.audioContext.resume();
  }
  for (const event of ['pointerdown', 'pointerup', 'touchend', 'keydown', 'click'])
    document.addEventListener(event, resumeSound, true);
  canvas.addEventListener('contextmenu', (e) => e.preventDefault());

  // A file of the game, unpacked when it came gzip-compressed (a server may already have unpacked it).
  async function fetchFile(url, share, done) {
    const response = await fetch(url);
    if (!response.ok) throw new Error(url + ': ' + response.status + ' ' + response.statusText);
    const total = Number(response.headers.get('Content-Length')) || 0;
    const reader = response.body.getReader();
    const parts = [];
    let got = 0;
    for (;;) {
      const { done: finished, value } = await reader.read();
      if (finished) break;
      parts.push(value);
      got += value.length;
      if (total) done(share * Math.min(1, got / total));
    }
    let bytes = new Uint8Array(got);
    let at = 0;
    for (const part of parts) {
      bytes.set(part, at);
      at += part.length;
    }
    if (bytes[0] === 0x1f && bytes[1] === 0x8b) {
      const stream = new Blob([bytes]).stream().pipeThrough(new DecompressionStream('gzip'));
      bytes = new Uint8Array(await new Response(stream).arrayBuffer());
    }
    done(share);
    return bytes;
  }

  function loadScript(src) {
    return new Promise((resolve, reject) => {
      const script = document.createElement('script');
      script.src = src;
      script.onload = resolve;
      script.onerror = () => reject(new Error(src + ' could not be loaded'));
      document.body.appendChild(script);
    });
  }

  // The player's folder: IndexedDB mounted at /save and read in before the game starts. Should the
  // browser refuse its storage (private browsing, storage switched off), the game still starts, and
  // each save then fails as on a full disk: the game says so and takes the action back.
  function mountSaves() {
    const FS = Module.FS;
    FS.mkdir('/save');
    FS.mount(FS.filesystems.IDBFS, {}, '/save');
    Module.addRunDependency('saves');
    FS.syncfs(true, (error) => {
      if (error) console.warn('lcq: the saves could not be read from the browser storage:', error);
      Module.lcqStorage = true; // from now on the game writes its saves back after each one
      Module.removeRunDependency('saves');
    });
  }

  async function start() {
    const progress = [0, 0];
    const show = () => say('読み込み中… ' + Math.floor(100 * (progress[0] + progress[1])) + '% (Loading)');
    const [wasm, data] = await Promise.all([
      fetchFile('lcq.wasm.gz', 0.2, (v) => { progress[0] = v; show(); }),
      fetchFile('game.data.gz', 0.8, (v) => { progress[1] = v; show(); }),
    ]);
    window.Module = {
      canvas: canvas,
      arguments: [],
      wasmBinary: wasm.buffer,
      getPreloadedPackage: (name) => (name.endsWith('game.data') ? data.buffer : null),
      preRun: [mountSaves],
      // The picture's multiple of 768x480 for the canvas (the game asks once a frame).
      lcqPictureScale: () => Math.max(1, Math.min(4, Math.ceil(fitness() * (window.devicePixelRatio || 1) - 0.01))),
      lcqToggleFullScreen: toggleFullScreen,
      onRuntimeInitialized: () => { say(''); canvas.focus(); },
      print: (text) => console.log(text),
      printErr: (text) => console.warn(text),
      onExit: () => say('ゲームを終了しました。もう一度遊ぶには、ページを再読み込みしてください。\n(The game has ended: reload the page to play again.)'),
      onAbort: (what) => say('ゲームが止まりました (The game stopped): ' + what),
    };
    await loadScript('game-data.js');
    await loadScript('lcq.js');
  }

  // One game at a time: a second tab would overwrite the first one's saves with its own.
  function begin() {
    start().catch((error) => say('読み込めませんでした (Could not load the game): ' + error.message));
  }
  if (navigator.locks) {
    navigator.locks.request(kLockName, { ifAvailable: true }, (lock) => {
      if (!lock) {
        say('このゲームは別のタブで開いています。(The game is already open in another tab.)');
        return undefined;
      }
      begin();
      return new Promise(() => {}); // held while the page is open
    });
  } else {
    begin();
  }
})();
