// The page around the game's canvas: it downloads the game with a progress
// bar, keeps the canvas at 16:9 inside the viewport, asks for landscape on a
// phone held upright, starts the sound at the first touch, keeps the
// browser's own touch gestures off the game and registers the service worker
// that lets the game start offline once it has been loaded.
//
// Options of the address reach the game as its command line, for tests and
// scripted plays (`?seed=7&scene=MainMenu` -> `--seed 7 --scene MainMenu`, a
// parameter without a value -> a bare flag). Only the options of a play are
// taken: a link cannot move the data folder or point the game's feed
// elsewhere. `script` and `ads` name files on the web server: the page
// downloads them first and hands the game their copies in its memory file
// system. `renderer=software` draws with SDL's software renderer, as the
// desktop does without a graphics card (the browser tests compare it with
// the native drawing); by default the game draws through WebGL.
//
// window.snipPage is what the browser tests read: the game's output lines, its
// trace lines, when the first frame was drawn and how long frames took.
(function () {
  'use strict';

  var ASPECT = 16 / 9;
  var FILE_OPTIONS = { script: '/tmp/options/script.json', ads: '/tmp/options/ads.json' };
  var PLAY_OPTIONS = ['seed', 'scene', 'fps', 'fixed-step', 'frames', 'seconds', 'trace', 'window', 'plain-drawing'];
  var RENDERERS = ['software', 'opengles2'];
  var MAX_LINES = 200000;  // the output kept for the tests; older lines go first

  var canvas = document.getElementById('canvas');
  var loading = document.getElementById('loading');
  var fill = document.getElementById('loading-fill');
  var loadingText = document.getElementById('loading-text');
  var retry = document.getElementById('loading-retry');

  var page = window.snipPage = {
    lines: [],          // everything the game printed, in order
    trace: [],          // the JSON lines among them (`--trace -`)
    errors: [],         // what went wrong on the page
    startedAt: performance.now(),
    downloadedAt: null, // performance.now() when every file was in
    firstFrameAt: null, // performance.now() after the first frame ran
    frames: 0,
    frameMs: [],        // the work of each of the last frames, in ms
    slowestFrameMs: 0,
    audioContexts: [],
    portrait: false,
    progress: 0,
    flushes: 0,         // saves flushed to IndexedDB
    openElsewhere: false,
    gameStartedAt: null
  };

  // ------------------------------------------------------------ layout

  // The stage is the largest 16:9 rectangle inside the visible viewport; the
  // canvas fills it. SDL reads the canvas's CSS size on the window's resize
  // event and sizes its pixels to that times devicePixelRatio, so the
  // picture stays sharp on high-density screens.
  var stage = document.getElementById('stage');
  function viewportSize() {
    var vv = window.visualViewport;
    // The visual viewport shrinks while pinch-zoomed; the layout viewport is
    // what the game may use.
    return { w: document.documentElement.clientWidth || window.innerWidth,
             h: document.documentElement.clientHeight || window.innerHeight,
             scale: vv ? vv.scale : 1 };
  }
  function layout() {
    var v = viewportSize();
    var w = v.w, h = Math.floor(v.w / ASPECT);
    if (h > v.h) { h = v.h; w = Math.floor(v.h * ASPECT); }
    // Whole device pixels, so the canvas's pixels land on the screen's.
    var dpr = window.devicePixelRatio || 1;
    w = Math.max(1, Math.floor(w * dpr) / dpr);
    h = Math.max(1, Math.floor(h * dpr) / dpr);
    stage.style.width = w + 'px';
    stage.style.height = h + 'px';
    stage.style.left = Math.floor((v.w - w) / 2) + 'px';
    stage.style.top = Math.floor((v.h - h) / 2) + 'px';
    canvas.style.width = w + 'px';
    canvas.style.height = h + 'px';
    page.layout = { cssWidth: w, cssHeight: h, dpr: dpr };
  }
  layout();
  // Registered before the game's own resize handler, so it reads the new size.
  window.addEventListener('resize', layout);
  // An orientation change or a new devicePixelRatio (the window moved to
  // another screen, browser zoom) does not always fire a resize: tell SDL.
  function relayout() {
    layout();
    window.dispatchEvent(new Event('resize'));
  }
  window.addEventListener('orientationchange', function () { setTimeout(relayout, 100); });
  (function watchPixelRatio() {
    if (!window.matchMedia) return;
    var mq = matchMedia('(resolution: ' + (window.devicePixelRatio || 1) + 'dppx)');
    var onChange = function () {
      mq.removeEventListener('change', onChange);
      relayout();
      watchPixelRatio();
    };
    mq.addEventListener('change', onChange);
  })();

  // ------------------------------------------------------------ portrait

  // A phone held upright shows the hint. The game is told the player looked
  // away (a blur), as when they leave the window: a salon level pauses and
  // waits for Resume instead of running on behind the hint.
  var portraitQuery = window.matchMedia && matchMedia('(orientation: portrait) and (pointer: coarse)');
  function updatePortrait() {
    var portrait = !!(portraitQuery && portraitQuery.matches);
    if (portrait === page.portrait) return;
    page.portrait = portrait;
    document.body.classList.toggle('portrait', portrait);
    if (page.firstFrameAt !== null) window.dispatchEvent(new FocusEvent(portrait ? 'blur' : 'focus'));
  }
  if (portraitQuery) portraitQuery.addEventListener('change', updatePortrait);
  updatePortrait();

  // ------------------------------------------------------------ touch

  // The canvas is the game's: no scrolling, zooming, pull-to-refresh, text
  // selection, long-press menu or mouse events made up from touches (SDL gets
  // the touches themselves). The CSS says touch-action: none as well; these
  // cover browsers that ignore it.
  function noDefault(e) { if (e.cancelable) e.preventDefault(); }
  ['touchstart', 'touchmove', 'touchend', 'touchcancel'].forEach(function (type) {
    canvas.addEventListener(type, noDefault, { passive: false });
  });
  document.addEventListener('touchmove', noDefault, { passive: false });
  ['contextmenu', 'gesturestart', 'gesturechange', 'dblclick', 'selectstart', 'dragstart'].forEach(function (type) {
    document.addEventListener(type, noDefault, { passive: false });
  });

  // ------------------------------------------------------------ sound

  // Browsers keep an AudioContext suspended until the player has touched the
  // page. Every context the game makes is remembered and resumed at the first
  // touch, click or key (touchend and pointerup are the events that count as
  // the player's activation on a touch screen; touchstart is not).
  var NativeAudioContext = window.AudioContext || window.webkitAudioContext;
  if (NativeAudioContext) {
    var Tracked = function (options) {
      var ctx = new NativeAudioContext(options);
      page.audioContexts.push(ctx);
      if (navigator.userActivation && navigator.userActivation.hasBeenActive) ctx.resume();
      return ctx;
    };
    Tracked.prototype = NativeAudioContext.prototype;
    window.AudioContext = Tracked;
    if (window.webkitAudioContext) window.webkitAudioContext = Tracked;
  }
  var unlockEvents = ['touchend', 'pointerup', 'mousedown', 'keydown', 'click'];
  function unlockAudio() {
    var waiting = page.audioContexts.filter(function (c) { return c.state !== 'running' && c.state !== 'closed'; });
    waiting.forEach(function (c) { c.resume(); });
    if (page.audioContexts.length && !waiting.length)
      unlockEvents.forEach(function (t) { window.removeEventListener(t, unlockAudio, true); });
  }
  unlockEvents.forEach(function (t) { window.addEventListener(t, unlockAudio, true); });

  // ------------------------------------------------------------ options

  function gameOptions() {
    var args = [], files = [], env = {};
    new URLSearchParams(location.search).forEach(function (value, name) {
      if (name === 'renderer' && RENDERERS.indexOf(value) >= 0) {
        env.SDL_RENDER_DRIVER = value;
      } else if (!FILE_OPTIONS[name] && PLAY_OPTIONS.indexOf(name) < 0) {
        page.errors.push('ignored query parameter ' + name);
      } else if (FILE_OPTIONS[name]) {
        files.push({ url: value, path: FILE_OPTIONS[name] });
        args.push('--' + name, FILE_OPTIONS[name]);
      } else if (value === '') {
        args.push('--' + name);
      } else {
        args.push('--' + name, value);
      }
    });
    return { args: args, files: files, env: env };
  }

  // ------------------------------------------------------------ download

  function setProgress(fraction, text) {
    if (page.failed) return;  // the failure's message stays
    fraction = Math.max(0, Math.min(1, fraction));
    page.progress = fraction;
    fill.style.width = (fraction * 100).toFixed(1) + '%';
    loading.setAttribute('aria-valuenow', Math.round(fraction * 100));
    if (text) loadingText.textContent = text;
  }

  function fail(message) {
    page.errors.push(message);
    page.failed = true;
    document.body.classList.add('failed');
    loading.classList.remove('done');
    loadingText.textContent = message;
    retry.hidden = false;
  }
  retry.addEventListener('click', function () { location.reload(); });

  // Downloads are counted as they stream in. A file's size is its
  // Content-Length when the server sent it uncompressed; a compressed one
  // counts as its compressed size until it is complete, so the bar never
  // runs past the end.
  var downloads = [];
  function updateDownloadProgress() {
    var loaded = 0, total = 0;
    downloads.forEach(function (d) {
      var size = d.done ? d.loaded : Math.max(d.total, d.loaded);
      loaded += d.done ? size : Math.min(d.loaded, size);
      total += size;
    });
    var mb = function (n) { return (n / 1048576).toFixed(1); };
    setProgress(total ? 0.95 * loaded / total : 0,
                total ? 'Loading… ' + mb(loaded) + ' of ' + mb(total) + ' MB' : 'Loading…');
  }

  function download(url, optional) {
    var d = { url: url, loaded: 0, total: 0, done: false };
    downloads.push(d);
    return fetch(url).then(function (response) {
      if (!response.ok) {
        if (optional && response.status === 404) { d.done = true; return null; }
        throw new Error(url + ': ' + response.status + ' ' + response.statusText);
      }
      var length = Number(response.headers.get('Content-Length')) || 0;
      d.total = length;
      if (!response.body || !response.body.getReader) {
        return response.arrayBuffer().then(function (b) { d.loaded = b.byteLength; d.done = true; return b; });
      }
      var reader = response.body.getReader(), chunks = [];
      return (function pump() {
        return reader.read().then(function (r) {
          if (r.done) {
            var all = new Uint8Array(d.loaded), at = 0;
            chunks.forEach(function (c) { all.set(c, at); at += c.length; });
            d.done = true;
            updateDownloadProgress();
            return all.buffer;
          }
          chunks.push(r.value);
          d.loaded += r.value.length;
          updateDownloadProgress();
          return pump();
        });
      })();
    });
  }

  // ------------------------------------------------------------ the game

  var template = document.getElementById('game-script');
  var gameScript = template.content.querySelector('script');
  var jsUrl = gameScript && gameScript.getAttribute('src');
  var base = jsUrl ? jsUrl.replace(/\.js$/, '') : null;

  // A test can hold the game before a frame (page.holdAt = its number, from
  // 0): the animation callbacks go on, the game does not step until holdAt
  // moves on, so input sent meanwhile lands in exactly that frame.
  page.holdAt = null;
  function frameStarted() {
    if (page.holdAt !== null && page.frames >= page.holdAt) return false;
    page.frameStart = performance.now();
  }
  function frameEnded() {
    var ms = performance.now() - page.frameStart;
    page.frames++;
    page.frameMs.push(ms);
    if (page.frameMs.length > 600) page.frameMs.shift();
    if (ms > page.slowestFrameMs) page.slowestFrameMs = ms;
    if (page.firstFrameAt === null) {
      page.firstFrameAt = performance.now();
      setProgress(1, '');
      loading.classList.add('done');
      // SDL sized the canvas from --window; from now on it follows the page.
      relayout();
      if (page.portrait) window.dispatchEvent(new FocusEvent('blur'));
    }
  }

  function print(line) {
    page.lines.push(line);
    if (page.lines.length > MAX_LINES) page.lines.shift();
    if (line.charAt(0) === '{') {
      try { page.trace.push(JSON.parse(line)); } catch (e) { /* a log line that looks like JSON */ }
    }
  }

  function start(options, wasm, data, files) {
    var Module = window.Module = {
      canvas: canvas,
      arguments: options.args,
      print: print,
      printErr: function (line) { print(line); if (window.console) console.warn(line); },
      wasmBinary: wasm,
      getPreloadedPackage: function (name) { return name === base + '.data' ? data : null; },
      preRun: [function () {
        var environment = Module.ENV || (typeof ENV !== 'undefined' ? ENV : null);
        Object.keys(options.env).forEach(function (k) {
          if (environment) environment[k] = options.env[k];
          else page.errors.push('no environment to set ' + k + ' in');
        });
        if (!files.length) return;
        (Module.FS || window.FS).mkdirTree('/tmp/options');
        files.forEach(function (f) { (Module.FS || window.FS).writeFile(f.path, new Uint8Array(f.bytes)); });
      }],
      preMainLoop: frameStarted,
      postMainLoop: frameEnded,
      setStatus: function () { /* the page draws its own progress */ },
      monitorRunDependencies: function () {},
      onAbort: function (what) { fail('The game stopped: ' + what); },
      // Called by the game: after each save reached IndexedDB; when another
      // tab of the game holds the data folder (this one then does not start);
      // when the first scene is loaded.
      onDataFlushed: function () {
        page.flushes++;
        if (page.onFlushed) page.onFlushed();
      },
      onOpenElsewhere: function () {
        page.openElsewhere = true;
        fail('Snip & Style is open in another tab. Close it there to play here.');
      },
      onGameStarted: function () { page.gameStartedAt = performance.now(); },
      quit: function (status) { page.exitStatus = status; }
    };
    page.module = Module;
    canvas.addEventListener('webglcontextlost', function (e) {
      e.preventDefault();
      fail('The graphics were lost. Reload the page to play on.');
    });
    var s = document.createElement('script');
    if (jsUrl) s.src = jsUrl;
    else s.textContent = gameScript ? gameScript.textContent : '';
    s.onerror = function () { fail('Could not load the game. Check the connection and try again.'); };
    document.body.appendChild(s);
  }

  window.addEventListener('error', function (e) { page.errors.push(String(e.message)); });

  var options = gameOptions();
  var wanted = [
    base ? download(base + '.wasm') : Promise.resolve(null),
    base ? download(base + '.data', true) : Promise.resolve(null)
  ].concat(options.files.map(function (f) {
    return download(new URL(f.url, location.href).href).then(function (b) { f.bytes = b; });
  }));
  Promise.all(wanted).then(function (got) {
    page.downloadedAt = performance.now();
    setProgress(0.97, 'Starting…');
    start(options, got[0], got[1], options.files);
  }, function (e) {
    fail('Could not download the game (' + e.message + '). Check the connection and try again.');
  });

  // ------------------------------------------------------------ offline

  if ('serviceWorker' in navigator && window.isSecureContext) {
    window.addEventListener('load', function () {
      navigator.serviceWorker.register('sw.js').catch(function (e) {
        page.errors.push('service worker: ' + e.message);
      });
    });
  }
})();
