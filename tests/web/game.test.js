// The game's web build in a real chromium, against the native build.
//
// A new player's first day (fixtures/first-day.json: the consent accepted,
// the daily gift, level 1 of Wash & Dry played to the end with its reward
// doubled by the video) is played twice: by the native salon, headless, from
// the script, and in the browser by a finger (Input.dispatchTouchEvent) at
// the same frames: the page holds the game before each frame a touch belongs
// to, so both runs get the same input at the same frame. Both go through the
// same screens at the same frames, press the same buttons and write the same
// saved file. Then the coins are still there after a reload, read back from
// IndexedDB.
//
// SALON_WEB_DIR is the web build, SALON_NATIVE the native salon executable.
'use strict';
const test = require('node:test');
const assert = require('node:assert/strict');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const { waitInPage } = require('./lib/browser');
const { playByTouch, heldGame, runNative, siteAndBrowser } = require('./lib/play');

const webDir = process.env.SALON_WEB_DIR;
const native = process.env.SALON_NATIVE;
for (const [name, file] of [['SALON_WEB_DIR', webDir && path.join(webDir, 'index.html')], ['SALON_NATIVE', native]])
  if (!file || !fs.existsSync(file)) throw new Error(`${name} must name what it stands for (tests/web/run game sets it)`);

const work = fs.mkdtempSync(path.join(os.tmpdir(), 'snip-web-game-'));

const scenes = (trace) => trace.filter((t) => t.event === 'scene').map((t) => `${t.name}@${t.frame}`);
const clicks = (trace) => trace.filter((t) => t.event === 'click').map((t) => `${t.target}@${t.frame}`);

const readData = (page, file) => page.evaluate((f) => {
  try { return window.FS.readFile('/data/' + f, { encoding: 'utf8' }); } catch (e) { return null; }
}, file);

const { server, browser } = siteAndBrowser(test, webDir);

test('a first day played by touch in the browser is the native play: screens, clicks, saved file; the coins stay after a reload', async () => {
  const nat = runNative(native, path.join(work, 'native'));

  const page = await heldGame(browser(), server().url);
  await playByTouch(page);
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

  // A reload: the game starts from what IndexedDB kept.
  const flushedBefore = await page.evaluate(() => window.snipPage.flushes);
  assert.ok(flushedBefore > 0);
  await page.goto(`${server().url}?trace=-`);
  // No touch now: the consent's answer was kept too.
  await waitInPage(page, () => window.snipPage.trace.some((t) => t.event === 'scene' && t.name === 'MyMainMenu'),
                   'the main menu after the reload');
  assert.equal(await readData(page, 'SavedGame.json'), saved, 'the progress read back from IndexedDB');
  await page.close();
  fs.rmSync(work, { recursive: true, force: true });  // kept to look at when something failed
});

