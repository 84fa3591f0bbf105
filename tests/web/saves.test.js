// The browser killed during saves, again and again: each time the game,
// started anew on the same profile, finds the last save that reached
// IndexedDB, or a later one, and never an older, broken or missing one.
//
// A round plays the first day (fixtures/first-day.json, by touch, frame by
// frame) up to a little before or after a frame whose save reached
// IndexedDB in a reference play, and kills the browser a few milliseconds
// into the next frame; the restarted game's data folder is then compared
// with the reference play's saves. SALON_WEB_DIR is the web build.
'use strict';
const test = require('node:test');
const assert = require('node:assert/strict');
const fs = require('node:fs');
const path = require('node:path');
const { serve } = require('./lib/server');
const { launch, kill, phonePage, sleep, waitInPage, freshProfile } = require('./lib/browser');
const { VIEWPORT, frameOf, playByTouch, heldGame, dataFiles, recordSaves } = require('./lib/play');

const webDir = process.env.SALON_WEB_DIR;
if (!webDir || !fs.existsSync(path.join(webDir, 'index.html')))
  throw new Error('SALON_WEB_DIR must name the web build (tests/web/run saves sets it)');

let server;
test.before(async () => { server = await serve({ '/': webDir }); });
test.after(async () => { if (server) await server.close(); });

// Where a file's content comes in the order of the reference play's writes
// of it: -1 for none (not written yet), null for a content it never had.
function writeIndex(writes, file, text) {
  if (text === undefined) return -1;
  const i = writes.filter((w) => w.file === file).map((w) => w.text).lastIndexOf(text);
  return i < 0 ? null : i;
}

test('the browser killed during saves, 50 times, never loses a completed save', async (t) => {
  const ROUNDS = 50;
  // The saves of the play's first seconds (the consent, the daily gift), and
  // the frames their flushes ended in.
  const reference = await launch({ unpaced: true });
  let writes, flushFrames;
  try {
    const page = await heldGame(reference, server.url);
    ({ writes } = await recordSaves(page));
    await page.evaluate(() => {
      window.snipPage.flushFrames = [];
      const counted = window.snipPage.onFlushed;
      window.snipPage.onFlushed = () => { window.snipPage.flushFrames.push(window.snipPage.frames); if (counted) counted(); };
    });
    await playByTouch(page, { until: frameOf(4.4) });
    await waitInPage(page, () => !(window.Module.salonFlush && window.Module.salonFlush.running),
                     'the last flush of the reference play', 20000);
    flushFrames = await page.evaluate(() => window.snipPage.flushFrames);
  } finally {
    await reference.close();
  }
  const files = [...new Set(writes.map((w) => w.file))];
  assert.ok(files.includes('SavedGame.json') && flushFrames.length >= 2,
            `the play saves: ${JSON.stringify(files)}, flushes ended in frames ${flushFrames}`);

  let landedDuring = 0, withASave = 0;
  for (let round = 0; round < ROUNDS; round++) {
    // Killed a little before, at or after the frame a flush ended in, a few
    // milliseconds into the next frame.
    const near = flushFrames[round % flushFrames.length];
    const killFrame = Math.max(1, near - 2 + (round % 4));
    const delayMs = (round * 7) % 23;
    const where = `round ${round} (killed in frame ${killFrame} + ${delayMs} ms)`;
    const profile = freshProfile();
    let browser = await launch({ profile, unpaced: true });
    let flushed;
    try {
      const page = await heldGame(browser, server.url);
      ({ flushed } = await recordSaves(page));
      await playByTouch(page, { until: killFrame });
      await page.evaluate((n) => { window.snipPage.holdAt = n; }, killFrame + 1);
      await sleep(delayMs);
    } finally {
      await kill(browser);
    }
    const last = flushed.length ? flushed[flushed.length - 1] : {};
    if (flushed.length) withASave++;

    browser = await launch({ profile });
    try {
      const page = await phonePage(browser, VIEWPORT);
      await page.goto(`${server.url}?trace=-`);
      await waitInPage(page, () => window.snipPage.gameStartedAt !== null, `${where}: the game started again`);
      const found = await dataFiles(page);
      for (const file of files) {
        const kept = writeIndex(writes, file, last[file]);
        const now = writeIndex(writes, file, found[file]);
        assert.notEqual(kept, null, `${where}: ${file} as flushed is none of the reference play's`);
        assert.notEqual(now, null, `${where}: ${file} after the restart is none of the reference play's: ${found[file]}`);
        assert.ok(now >= kept, `${where}: ${file} went back from write ${kept} to ${now}`);
        if (now > kept) landedDuring++;
      }
      await page.close();
    } finally {
      await browser.close();
      fs.rmSync(profile, { recursive: true, force: true });
    }
  }
  t.diagnostic(`${withASave} of ${ROUNDS} rounds killed after a completed save; ${landedDuring} files found newer ` +
               'than their last completed flush (killed during one)');
  assert.ok(withASave >= ROUNDS / 4, `only ${withASave} rounds had a completed save to keep`);
});
