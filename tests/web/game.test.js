// The game's web build in a real chromium, against the native build.
//
// A new player's first day (fixtures/first-day.json: the consent accepted,
// the daily gift, level 1 of Wash & Dry played to the end with its reward
// doubled by the video) is played twice: by the native salon, headless, from
// the script, and in the browser by a finger (Input.dispatchTouchEvent) at
// the same frames: the page holds the game before each frame a touch belongs
// to, so both runs get the same input at the same frame. Both go through the
// same screens at the same frames, write the same saved file, and draw the
// same pictures at each of the script's screenshots (compared with
// picture-match, by the measure the drawing tests use). Then the coins are
// still there after a reload, read back from IndexedDB.
//
// SALON_WEB_DIR is the web build, SALON_NATIVE the native salon executable
// and SALON_PICTURE_MATCH the comparison tool.
'use strict';
const test = require('node:test');
const assert = require('node:assert/strict');
const { execFileSync, spawnSync } = require('node:child_process');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const { serve } = require('./lib/server');
const { launch, phonePage, waitInPage } = require('./lib/browser');

const FPS = 60;
const REFERENCE = { width: 1920, height: 1080 };  // the script's coordinates
const WINDOW = { width: 1280, height: 720 };      // both runs draw at this size
const SEED = 7;

const webDir = process.env.SALON_WEB_DIR;
const native = process.env.SALON_NATIVE;
const pictureMatch = process.env.SALON_PICTURE_MATCH;
for (const [name, file] of [['SALON_WEB_DIR', webDir && path.join(webDir, 'index.html')],
                            ['SALON_NATIVE', native], ['SALON_PICTURE_MATCH', pictureMatch]])
  if (!file || !fs.existsSync(file)) throw new Error(`${name} must name what it stands for (tests/web/run game sets it)`);

const script = JSON.parse(fs.readFileSync(path.join(__dirname, 'fixtures', 'first-day.json'), 'utf8'));
const work = fs.mkdtempSync(path.join(os.tmpdir(), 'snip-web-game-'));

// The frame a script step runs in: a step due at k/fps runs in the game's
// k-th frame.
const frameOf = (at) => Math.round(at * FPS);

function runNative() {
  const dir = path.join(work, 'native');
  fs.mkdirSync(path.join(dir, 'shots'), { recursive: true });
  const steps = script.map((s) => (s.screenshot ? { ...s, screenshot: path.join(dir, 'shots', s.screenshot) } : s));
  fs.writeFileSync(path.join(dir, 'script.json'), JSON.stringify(steps));
  const r = spawnSync(native, ['--headless', '--fps', String(FPS), '--window', `${WINDOW.width}x${WINDOW.height}`,
                               '--seed', String(SEED), '--script', path.join(dir, 'script.json'),
                               '--data-dir', path.join(dir, 'data'), '--trace', path.join(dir, 'trace.jsonl')],
                      { encoding: 'utf8', timeout: 120000 });
  assert.equal(r.status, 0, `the native run: ${r.stderr}`);
  const trace = fs.readFileSync(path.join(dir, 'trace.jsonl'), 'utf8').trim().split('\n').map((l) => JSON.parse(l));
  return { dir, trace, saved: fs.readFileSync(path.join(dir, 'data', 'SavedGame.json'), 'utf8') };
}

const scenes = (trace) => trace.filter((t) => t.event === 'scene').map((t) => `${t.name}@${t.frame}`);
const clicks = (trace) => trace.filter((t) => t.event === 'click').map((t) => `${t.target}@${t.frame}`);

const readData = (page, file) => page.evaluate((f) => {
  try { return window.FS.readFile('/data/' + f, { encoding: 'utf8' }); } catch (e) { return null; }
}, file);

// The script's touches, at their frames, by one finger on the canvas.
async function playByTouch(page, shotsDir) {
  const box = await page.evaluate(() => {
    const b = document.getElementById('canvas').getBoundingClientRect();
    return { x: b.x, y: b.y, w: b.width, h: b.height };
  });
  const css = ([x, y]) => ({ x: box.x + (x * box.w) / REFERENCE.width, y: box.y + (y * box.h) / REFERENCE.height,
                             id: 0, radiusX: 2, radiusY: 2, force: 1 });
  const touch = (type, points) => page.cdp.send('Input.dispatchTouchEvent', { type, touchPoints: points });
  let down = null;
  for (const step of script) {
    const k = frameOf(step.at);
    // Held before the k-th frame: k-1 frames have run.
    await page.evaluate((n) => { window.snipPage.holdAt = n; }, k - 1);
    await waitInPage(page, (n) => window.snipPage.frames === n, `frame ${k - 1} of the play`, 60000, k - 1);
    if (step.press) { down = step.press; await touch('touchStart', [css(down)]); }
    else if (step.move) { down = step.move; await touch('touchMove', [css(down)]); }
    else if (step.release) { await touch('touchEnd', []); down = null; }
    else if (step.screenshot) {
      // Not beyond the viewport: that resizes the page, and SDL wipes the
      // canvas at a resize, with the game held and unable to draw it again.
      await page.screenshot({ path: path.join(shotsDir, step.screenshot), captureBeyondViewport: false,
                              clip: { x: box.x, y: box.y, width: box.w, height: box.h } });
    } else if (step.quit) break;
  }
  await page.evaluate(() => { window.snipPage.holdAt = null; });
}

let server, browser;
test.before(async () => {
  server = await serve({ '/': webDir });
  browser = await launch();
});
test.after(async () => {
  if (browser) await browser.close();
  if (server) await server.close();
});

test('a first day played by touch in the browser is the native play: screens, clicks, pictures, saved file; the coins stay after a reload', async () => {
  const nat = runNative();
  const shots = path.join(work, 'web-shots');
  fs.mkdirSync(shots, { recursive: true });

  const page = await phonePage(browser, { ...WINDOW, deviceScaleFactor: 1, isMobile: true, hasTouch: true, isLandscape: true });
  // Held before its first frame, so the play starts on frame 0 of both runs.
  await page.evaluateOnNewDocument(() => {
    if (!location.search.includes('fixed-step')) return;
    const hold = () => { if (window.snipPage) window.snipPage.holdAt = 0; else setTimeout(hold, 0); };
    hold();
  });
  // SDL's software renderer: the native headless run's way of drawing.
  await page.goto(`${server.url}?fixed-step&fps=${FPS}&seed=${SEED}&trace=-&renderer=software`);
  await waitInPage(page, () => window.snipPage.gameStartedAt !== null && window.snipPage.module &&
                               window.snipPage.module.calledRun, 'the game started');
  // The pictures are of the canvas alone (the loading screen fades out in
  // the page's own time, not the game's).
  await page.addStyleTag({ content: '#loading { display: none !important; }' });
  await playByTouch(page, shots);
  const trace = await page.evaluate(() => window.snipPage.trace);

  assert.deepEqual(scenes(trace), scenes(nat.trace), 'the same screens at the same frames');
  assert.deepEqual(clicks(trace), clicks(nat.trace), 'the same buttons pressed at the same frames');
  const errors = trace.filter((t) => t.event === 'error' || (t.event === 'log' && t.level === 'error'));
  assert.deepEqual(errors, [], 'nothing went wrong in the browser');

  // The level paid: the saved coins are those of the native play, gift and
  // doubled reward included, and the next level is open.
  await waitInPage(page, () => window.snipPage.flushes > 0, 'the saves flushed');
  const saved = await readData(page, 'SavedGame.json');
  assert.equal(saved, nat.saved, 'the saved file of the native play');
  const progress = JSON.parse(saved);
  assert.ok(progress.Coins > 800 && progress.LevelsUnlocked === 2, `paid: ${progress.Coins} coins`);

  for (const step of script.filter((s) => s.screenshot)) {
    const web = path.join(shots, step.screenshot), mine = path.join(nat.dir, 'shots', step.screenshot);
    const r = spawnSync(pictureMatch, [mine, web, path.join(shots, 'diff-' + step.screenshot)], { encoding: 'utf8' });
    assert.equal(r.status, 0, `${step.screenshot} at frame ${frameOf(step.at)}: ${r.stdout}${r.stderr} (pictures in ${work})`);
  }

  // A reload: the game starts from what IndexedDB kept.
  const flushedBefore = await page.evaluate(() => window.snipPage.flushes);
  assert.ok(flushedBefore > 0);
  await page.goto(`${server.url}?trace=-`);
  await waitInPage(page, () => window.snipPage.trace.some((t) => t.event === 'scene' && t.name === 'MyMainMenu'),
                   'the main menu after the reload');
  assert.equal(await readData(page, 'SavedGame.json'), saved, 'the progress read back from IndexedDB');
  const after = await page.evaluate(() => window.snipPage.trace.filter((t) => t.event === 'scene').map((t) => t.name));
  assert.ok(!after.includes('Consent'), `the consent is remembered too: ${after}`);
  await page.close();
});
