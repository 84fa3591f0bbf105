// The web build draws what the native build draws: the first day's screens
// (fixtures/first-day.json: the consent, the main menu coming in, the daily
// gift, the salon mid-treatment under each tutorial message, the level's
// result) captured in the browser at the frames of the script's
// screenshots, against the native headless run's own screenshots, compared
// with picture-match by the measure the drawing tests use. The browser draws
// with SDL's software renderer here, the native headless run's way of
// drawing (WebGL, the page's default, scales pictures on the GPU instead).
//
// Then a dress-up studio and the contest, reached by the game's own scripts.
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
const { waitInPage } = require('./lib/browser');

const webDir = process.env.SALON_WEB_DIR;
const native = process.env.SALON_NATIVE;
const pictureMatch = process.env.SALON_PICTURE_MATCH;
for (const [name, file] of [['SALON_WEB_DIR', webDir && path.join(webDir, 'index.html')],
                            ['SALON_NATIVE', native], ['SALON_PICTURE_MATCH', pictureMatch]])
  if (!file || !fs.existsSync(file)) throw new Error(`${name} must name what it stands for (tests/web/run drawing sets it)`);

const work = fs.mkdtempSync(path.join(os.tmpdir(), 'snip-web-drawing-'));
let allMatched = true;  // else the pictures are kept to look at
const webScripts = path.join(work, 'web-scripts');
fs.mkdirSync(webScripts, { recursive: true });
const { server, browser } = siteAndBrowser(test, webDir, { '/scripts/': webScripts });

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
  if (differing.length) allMatched = false;
  assert.deepEqual(differing, [], `pictures and where they differ in ${work}`);
});

// A dress-up studio dressed and the contest's dressing, reached by scripts
// the game plays itself (fixtures/studio.json, contest.json: the selector
// plays of the native studio and contest tests, the consent accepted first):
// the web page is held at the frame of the script's screenshot and its
// canvas taken.
test('a studio and the contest drawn in the browser are the native drawings', async () => {
  const differing = [];
  fs.mkdirSync(path.join(work, 'web'), { recursive: true });
  for (const name of ['studio', 'contest']) {
    const steps = JSON.parse(fs.readFileSync(path.join(__dirname, 'fixtures', name + '.json'), 'utf8'));
    const shot = steps.find((s) => s.screenshot);
    const mine = runNative(native, path.join(work, 'native-' + name), steps).shots;
    fs.writeFileSync(path.join(webScripts, name + '.json'), JSON.stringify(steps.filter((s) => !s.screenshot)));

    // A context of its own: a fresh data folder, as the native run's.
    const context = await browser().createBrowserContext();
    const page = await heldGame(context, server().url, { renderer: 'software', script: `scripts/${name}.json` });
    await page.addStyleTag({ content: '#loading { display: none !important; }' });
    const k = frameOf(shot.at);
    await page.evaluate((n) => { window.snipPage.holdAt = n; }, k);
    await waitInPage(page, (n) => window.snipPage.frames === n, `${name}: frame ${k}`, 120000, k);
    const box = await page.evaluate(() => {
      const b = document.getElementById('canvas').getBoundingClientRect();
      return { x: b.x, y: b.y, width: b.width, height: b.height };
    });
    const web = path.join(work, 'web', shot.screenshot);
    await page.screenshot({ path: web, clip: box, captureBeyondViewport: false });
    const errors = await page.evaluate(() => window.snipPage.trace.filter((t) => t.event === 'error'));
    assert.deepEqual(errors, [], `${name}: the script played in the browser`);
    await context.close();

    const r = spawnSync(pictureMatch, [path.join(mine, shot.screenshot), web, path.join(work, 'diff-' + shot.screenshot)],
                        { encoding: 'utf8' });
    if (r.status !== 0) differing.push(`${name} (frame ${k}): ${r.stdout.trim()}${r.stderr}`);
  }
  if (differing.length) allMatched = false;
  assert.deepEqual(differing, [], `pictures and where they differ in ${work}`);
});

test.after(() => { if (allMatched) fs.rmSync(work, { recursive: true, force: true }); });
