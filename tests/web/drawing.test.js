// The web build draws what the native build draws: the first day's screens
// (fixtures/first-day.json: the consent, the main menu coming in, the daily
// gift, the salon mid-treatment under each tutorial message, the level's
// result) captured in the browser at the frames of the script's
// screenshots, against the native headless run's own screenshots, compared
// with picture-match by the measure the drawing tests use. The browser draws
// with SDL's software renderer here, the native headless run's way of
// drawing (WebGL, the page's default, scales pictures on the GPU instead).
//
// SALON_WEB_DIR is the web build, SALON_NATIVE the native salon executable
// and SALON_PICTURE_MATCH the comparison tool.
'use strict';
const test = require('node:test');
const assert = require('node:assert/strict');
const { spawnSync } = require('node:child_process');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const { script, frameOf, playByTouch, heldGame, runNative, siteAndBrowser } = require('./lib/play');

const webDir = process.env.SALON_WEB_DIR;
const native = process.env.SALON_NATIVE;
const pictureMatch = process.env.SALON_PICTURE_MATCH;
for (const [name, file] of [['SALON_WEB_DIR', webDir && path.join(webDir, 'index.html')],
                            ['SALON_NATIVE', native], ['SALON_PICTURE_MATCH', pictureMatch]])
  if (!file || !fs.existsSync(file)) throw new Error(`${name} must name what it stands for (tests/web/run drawing sets it)`);

const work = fs.mkdtempSync(path.join(os.tmpdir(), 'snip-web-drawing-'));
const { server, browser } = siteAndBrowser(test, webDir);

test('the first day\'s screens drawn in the browser are the native drawings', async () => {
  const mine = runNative(native, path.join(work, 'native')).shots;
  const web = path.join(work, 'web');
  fs.mkdirSync(web, { recursive: true });
  const page = await heldGame(browser(), server().url, { renderer: 'software' });
  // The canvas alone: the loading screen fades out in the page's own time.
  await page.addStyleTag({ content: '#loading { display: none !important; }' });
  await playByTouch(page, { shotsDir: web });
  await page.close();

  const differing = [];
  for (const step of script.filter((s) => s.screenshot)) {
    const r = spawnSync(pictureMatch, [path.join(mine, step.screenshot), path.join(web, step.screenshot),
                                       path.join(work, 'diff-' + step.screenshot)], { encoding: 'utf8' });
    if (r.status !== 0) differing.push(`${step.screenshot} (frame ${frameOf(step.at)}): ${r.stdout.trim()}${r.stderr}`);
  }
  assert.deepEqual(differing, [], `pictures and where they differ in ${work}`);
  fs.rmSync(work, { recursive: true, force: true });
});
