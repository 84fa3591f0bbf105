// A scripted play of the game's web build by touch, frame by frame: the page
// holds the game before each frame a touch belongs to (snipPage.holdAt), so
// the touches land in the same frames as the script's steps in a native run.
'use strict';
const assert = require('node:assert/strict');
const { spawnSync } = require('node:child_process');
const fs = require('node:fs');
const path = require('node:path');
const { launch, phonePage, waitInPage } = require('./browser');
const { serve } = require('./server');

const FPS = 60;
const REFERENCE = { width: 1920, height: 1080 };  // the script's coordinates
const WINDOW = { width: 1280, height: 720 };      // where the game draws in the tests
const SEED = 7;
const VIEWPORT = { ...WINDOW, deviceScaleFactor: 1, isMobile: true, hasTouch: true, isLandscape: true };

// A new player's first day (the consent accepted, the daily gift, level 1 of
// Wash & Dry played to the end, its reward doubled by the video), recorded
// from the native in-process play of the same day.
const script = JSON.parse(fs.readFileSync(path.join(__dirname, '..', 'fixtures', 'first-day.json'), 'utf8'));

// The frame a script step runs in: a step due at k/fps runs in the game's
// k-th frame.
const frameOf = (at) => Math.round(at * FPS);

// The script's touches, at their frames, by one finger on the canvas, up to
// the frame `until` (held before it); screenshots into `shotsDir`.
async function playByTouch(page, { shotsDir = null, until = Infinity } = {}) {
  const box = await page.evaluate(() => {
    const b = document.getElementById('canvas').getBoundingClientRect();
    return { x: b.x, y: b.y, w: b.width, h: b.height };
  });
  const css = ([x, y]) => ({ x: box.x + (x * box.w) / REFERENCE.width, y: box.y + (y * box.h) / REFERENCE.height,
                             id: 0, radiusX: 2, radiusY: 2, force: 1 });
  const touch = (type, points) => page.cdp.send('Input.dispatchTouchEvent', { type, touchPoints: points });
  const holdBefore = async (k) => {
    // Held before the k-th frame: k-1 frames have run.
    await page.evaluate((n) => { window.snipPage.holdAt = n; }, k - 1);
    await waitInPage(page, (n) => window.snipPage.frames === n, `frame ${k - 1} of the play`, 60000, k - 1);
  };
  for (const step of script) {
    const k = frameOf(step.at);
    if (k >= until) break;
    // A touch goes in before the k-th frame; a screenshot shows the k-th
    // frame drawn, as the native run's does.
    await holdBefore(step.screenshot ? k + 1 : k);
    if (step.press) await touch('touchStart', [css(step.press)]);
    else if (step.move) await touch('touchMove', [css(step.move)]);
    else if (step.release) await touch('touchEnd', []);
    else if (step.screenshot && shotsDir) {
      // Not beyond the viewport: that resizes the page, and SDL wipes the
      // canvas at a resize, with the game held and unable to draw it again.
      await page.screenshot({ path: path.join(shotsDir, step.screenshot), captureBeyondViewport: false,
                              clip: { x: box.x, y: box.y, width: box.w, height: box.h } });
    } else if (step.quit) break;
  }
  if (until !== Infinity) await holdBefore(until);
  else await page.evaluate(() => { window.snipPage.holdAt = null; });
}

// A page of the game held before its first frame, so a play starts on
// frame 0 as the native run's does.
// `options.renderer`: 'software' for SDL's software renderer, the native
// headless run's way of drawing; by default the page's (WebGL).
// `options.script`: the address of a script the game plays itself.
async function heldGame(where, siteUrl, options = {}) {
  const page = await phonePage(where, VIEWPORT);
  await page.evaluateOnNewDocument(() => {
    if (!location.search.includes('fixed-step')) return;
    const hold = () => { if (window.snipPage) window.snipPage.holdAt = 0; else setTimeout(hold, 0); };
    hold();
  });
  const renderer = options.renderer ? `&renderer=${options.renderer}` : '';
  const script = options.script ? `&script=${encodeURIComponent(options.script)}` : '';
  await page.goto(`${siteUrl}?fixed-step&fps=${FPS}&seed=${SEED}&trace=-${renderer}${script}`);
  await waitInPage(page, () => window.snipPage.gameStartedAt !== null && window.snipPage.module &&
                               window.snipPage.module.calledRun, 'the game started');
  return page;
}

// The files of the data folder but the log, as text.
const dataFiles = (page) => page.evaluate(() => {
  const out = {};
  for (const f of window.FS.readdir('/data'))
    if (f !== '.' && f !== '..' && f !== 'log.txt') out[f] = window.FS.readFile('/data/' + f, { encoding: 'utf8' });
  return out;
});

// The saves of the data folder, told to the test as they happen (at once:
// the page may be killed right after). `writes`: each file the game replaced
// whole in memory (a rename into the folder), with its new content, in
// order. `flushed`: the folder as it was when each flush to IndexedDB that
// completed began (what it wrote, or an older state of it when more was
// saved while it ran).
async function recordSaves(page) {
  const saves = { writes: [], flushed: [] };
  await page.exposeFunction('snipWrote', (file, text) => { saves.writes.push({ file, text }); });
  await page.exposeFunction('snipFlushed', (files) => { saves.flushed.push(files); });
  await page.evaluate(() => {
    const FS = window.FS;
    const folder = () => {
      const out = {};
      for (const f of FS.readdir('/data'))
        if (f !== '.' && f !== '..' && f !== 'log.txt') out[f] = FS.readFile('/data/' + f, { encoding: 'utf8' });
      return out;
    };
    const rename = FS.rename;
    FS.rename = function (from, to) {
      const r = rename.apply(FS, arguments);
      if (/^\/data\/[^/]+$/.test(to) && !to.endsWith('/log.txt'))
        window.snipWrote(to.slice(6), FS.readFile(to, { encoding: 'utf8' }));
      return r;
    };
    const syncfs = FS.syncfs;
    FS.syncfs = function (populate, callback) {
      if (typeof populate === 'function') { callback = populate; populate = false; }
      if (populate) return syncfs.call(FS, populate, callback);
      const before = folder();
      return syncfs.call(FS, false, (err) => {
        if (!err) window.snipFlushed(before);
        if (callback) callback(err);
      });
    };
  });
  return saves;
}

// The script played by the native salon, headless, at the tests' size, in
// `dir`: its screenshots in dir/shots, its trace, its saved progress.
function runNative(executable, dir, steps0 = script) {
  const shots = path.join(dir, 'shots');
  fs.mkdirSync(shots, { recursive: true });
  const steps = steps0.map((s) => (s.screenshot ? { ...s, screenshot: path.join(shots, s.screenshot) } : s));
  fs.writeFileSync(path.join(dir, 'script.json'), JSON.stringify(steps));
  const r = spawnSync(executable, ['--headless', '--fps', String(FPS), '--window', `${WINDOW.width}x${WINDOW.height}`,
                                   '--seed', String(SEED), '--script', path.join(dir, 'script.json'),
                                   '--data-dir', path.join(dir, 'data'), '--trace', path.join(dir, 'trace.jsonl')],
                      { encoding: 'utf8', timeout: 120000 });
  assert.equal(r.status, 0, `the native run: ${r.stderr}`);
  const trace = fs.readFileSync(path.join(dir, 'trace.jsonl'), 'utf8').trim().split('\n').map((l) => JSON.parse(l));
  return { dir, shots, trace, saved: fs.readFileSync(path.join(dir, 'data', 'SavedGame.json'), 'utf8') };
}

// The site (and other folders under their URL prefixes) served and a
// browser for every test of a file: getters, filled in before the first test.
function siteAndBrowser(test, site, mounts = {}) {
  let server, browser;
  test.before(async () => {
    server = await serve({ '/': site, ...mounts });
    browser = await launch();
  });
  test.after(async () => {
    if (browser) await browser.close();
    if (server) await server.close();
  });
  return { server: () => server, browser: () => browser };
}

module.exports = { FPS, WINDOW, SEED, VIEWPORT, script, frameOf, playByTouch, heldGame, dataFiles, recordSaves,
                   runNative, siteAndBrowser };
