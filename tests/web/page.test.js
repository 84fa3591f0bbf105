// The page around the canvas, in a real chromium: the canvas at 16:9 and at
// the screen's own pixel density, the loading bar, the hint to turn a phone
// held upright, touches that reach the game alone (no scrolling, no mouse
// made up from them), the options of the
// address handed to the game, a failed download that says so, and a second
// start with the server gone (the service worker's copy).
//
// It runs against the folder in SALON_WEB_PAGE_DIR: the probe of probe/
// (built by ./run), a stand-in program that prints what it gets.
'use strict';
const test = require('node:test');
const assert = require('node:assert/strict');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const { serve } = require('./lib/server');
const { launch, phonePage, Finger, sleep, waitInPage, PHONE_LANDSCAPE, PHONE_PORTRAIT } = require('./lib/browser');

const dir = process.env.SALON_WEB_PAGE_DIR;
if (!dir || !fs.existsSync(path.join(dir, 'index.html')))
  throw new Error('SALON_WEB_PAGE_DIR must name a built page (tests/web/run builds the probe)');

let server, browser;
const fixtures = fs.mkdtempSync(path.join(os.tmpdir(), 'snip-page-fixtures-'));
test.before(async () => {
  server = await serve({ '/': dir, '/fixtures/': fixtures });
  browser = await launch();
});
test.after(async () => {
  if (browser) await browser.close();
  if (server) await server.close();
});

const firstFrame = (page) => waitInPage(page, () => window.snipPage && window.snipPage.firstFrameAt !== null, 'the first frame');
const events = (page, name) => page.evaluate((n) => window.snipPage.trace.filter((t) => t.event === n), name);

async function open(viewport, query = '') {
  const page = await phonePage(browser, viewport);
  await page.goto(server.url + query);
  await firstFrame(page);
  return page;
}

test('the canvas is the largest 16:9 rectangle in the middle of the viewport, at device pixels', async () => {
  const cases = [
    { name: 'phone in landscape', viewport: PHONE_LANDSCAPE },
    { name: 'desktop window', viewport: { width: 1280, height: 720, deviceScaleFactor: 1 } },
    { name: 'square tablet', viewport: { width: 1000, height: 1000, deviceScaleFactor: 2, hasTouch: true } },
    { name: 'very wide window', viewport: { width: 2000, height: 600, deviceScaleFactor: 1.5 } }
  ];
  for (const c of cases) {
    const page = await open(c.viewport);
    await sleep(100);  // the resize after the first frame
    const r = await page.evaluate(() => {
      const b = document.getElementById('canvas').getBoundingClientRect();
      const c = document.getElementById('canvas');
      return { x: b.x, y: b.y, w: b.width, h: b.height, pw: c.width, ph: c.height,
               vw: document.documentElement.clientWidth, vh: document.documentElement.clientHeight,
               dpr: devicePixelRatio };
    });
    const where = `${c.name}: ${JSON.stringify(r)}`;
    assert.ok(Math.abs(r.w / r.h - 16 / 9) < 0.01, `16:9, ${where}`);
    assert.ok(r.x >= 0 && r.y >= 0 && r.x + r.w <= r.vw + 0.5 && r.y + r.h <= r.vh + 0.5, `inside, ${where}`);
    assert.ok(r.vw - r.w <= 2 || r.vh - r.h <= 2, `as large as fits, ${where}`);
    assert.ok(Math.abs(r.x - (r.vw - r.w - r.x)) <= 1 && Math.abs(r.y - (r.vh - r.h - r.y)) <= 1, `centred, ${where}`);
    assert.ok(Math.abs(r.pw - r.w * r.dpr) <= 1 && Math.abs(r.ph - r.h * r.dpr) <= 1, `a pixel per device pixel, ${where}`);
    await page.close();
  }
});

test('the loading bar moves while the game downloads, and goes at the first frame', async () => {
  // No service worker of an earlier visit: the downloads go through the page.
  const context = await browser.createBrowserContext();
  const page = await phonePage(context);
  // About 2 MB/s: the probe's 6 MB take a few seconds.
  await page.cdp.send('Network.enable');
  await page.cdp.send('Network.emulateNetworkConditions',
                      { offline: false, latency: 20, downloadThroughput: 2e6, uploadThroughput: 1e6 });
  await page.goto(server.url, { waitUntil: 'domcontentloaded' });
  const seen = new Set();
  let shownBeforeFrame = false;
  for (let i = 0; i < 400; i++) {
    const s = await page.evaluate(() => ({
      p: window.snipPage.progress, frame: window.snipPage.firstFrameAt !== null,
      shown: !document.getElementById('loading').classList.contains('done'),
      width: document.getElementById('loading-fill').style.width
    }));
    if (s.frame) break;
    if (s.shown) shownBeforeFrame = true;
    seen.add(Math.round(s.p * 10));
    await sleep(25);
  }
  await page.cdp.send('Network.emulateNetworkConditions',
                      { offline: false, latency: 0, downloadThroughput: -1, uploadThroughput: -1 });
  await firstFrame(page);
  const between = [...seen].filter((tenth) => tenth >= 1 && tenth <= 8);
  assert.ok(shownBeforeFrame, 'the loading screen is up before the first frame');
  assert.ok(between.length >= 3, `the bar passes through intermediate values, saw tenths ${[...seen]}`);
  await sleep(400);
  const after = await page.evaluate(() => ({
    opacity: getComputedStyle(document.getElementById('loading')).opacity,
    progress: window.snipPage.progress
  }));
  assert.equal(after.progress, 1);
  assert.equal(after.opacity, '0');
  await context.close();
});

test('a phone held upright is asked to turn, and the game is told it is not being looked at', async () => {
  const cases = [
    { name: 'phone upright', viewport: PHONE_PORTRAIT, hint: true },
    { name: 'phone sideways', viewport: PHONE_LANDSCAPE, hint: false },
    { name: 'tall desktop window (no touch screen)', viewport: { width: 600, height: 900, deviceScaleFactor: 1 }, hint: false }
  ];
  for (const c of cases) {
    const page = c.viewport.hasTouch ? await phonePage(browser, c.viewport) : await browser.newPage();
    if (!c.viewport.hasTouch) await page.setViewport(c.viewport);
    await page.goto(server.url);
    await firstFrame(page);
    const shown = await page.evaluate(() => getComputedStyle(document.getElementById('turn')).display !== 'none');
    assert.equal(shown, c.hint, c.name);
    await page.close();
  }

  const page = await open(PHONE_PORTRAIT);
  await waitInPage(page, () => window.snipPage.trace.some((t) => t.event === 'blur'), 'the game told of the hint');
  await page.setViewport(PHONE_LANDSCAPE);
  await waitInPage(page, () => getComputedStyle(document.getElementById('turn')).display === 'none', 'the hint gone');
  await waitInPage(page, () => window.snipPage.trace.some((t) => t.event === 'focus'), 'the game told the player is back');
  await page.close();
});

test('touches reach the game at canvas pixels, with no mouse events and no scrolling or zoom', async () => {
  const page = await open(PHONE_LANDSCAPE);
  await page.evaluate(() => { window.stillHere = true; });
  const finger = new Finger(page.cdp);
  const box = await page.evaluate(() => {
    const b = document.getElementById('canvas').getBoundingClientRect();
    return { x: b.x, y: b.y, w: b.width, h: b.height };
  });
  await finger.tap(box.x + box.w / 4, box.y + box.h / 2);
  // A pull down from the top (pull-to-refresh), a swipe sideways (history),
  // a long press (the context menu).
  await finger.drag([[box.x + box.w / 2, box.y + 5], [box.x + box.w / 2, box.y + 150], [box.x + box.w / 2, box.y + box.h - 5]]);
  await finger.drag([[box.x + 5, box.y + box.h / 2], [box.x + box.w - 5, box.y + box.h / 2]]);
  await finger.tap(box.x + box.w / 2, box.y + box.h / 2, 900);
  // Two fingers apart (pinch zoom).
  const pinch = async (type, d) => page.cdp.send('Input.dispatchTouchEvent', {
    type, touchPoints: d === null ? [] : [{ x: box.x + box.w / 2 - d, y: box.y + box.h / 2, id: 1 },
                                          { x: box.x + box.w / 2 + d, y: box.y + box.h / 2, id: 2 }] });
  await pinch('touchStart', 20);
  for (const d of [60, 120, 200]) { await sleep(16); await pinch('touchMove', d); }
  await pinch('touchEnd', null);
  await sleep(300);

  const touches = await events(page, 'touch');
  const mice = await events(page, 'mouse');
  const state = await page.evaluate(() => ({
    stillHere: window.stillHere === true, scrollX, scrollY,
    scale: window.visualViewport ? window.visualViewport.scale : 1
  }));
  assert.ok(touches.length >= 6, `the touches arrived: ${JSON.stringify(touches.slice(0, 4))}`);
  const first = touches[0];
  assert.deepEqual(first.at, [Math.round(box.w / 4), Math.round(box.h / 2)], 'where the finger went down, in CSS pixels of the canvas');
  assert.deepEqual(mice, [], 'no mouse events made up from the touches');
  assert.deepEqual(state, { stillHere: true, scrollX: 0, scrollY: 0, scale: 1 });
  await page.close();
});

test('the address\'s options are the game\'s command line; files among them are handed over', async () => {
  const script = '[{"at": 1, "quit": true}]';
  fs.writeFileSync(path.join(fixtures, 'play.json'), script);
  const cases = [
    { query: '?seed=7&scene=MainMenu', args: ['--seed', '7', '--scene', 'MainMenu'] },
    { query: '?fixed-step&fps=30', args: ['--fixed-step', '--fps', '30'] },
    { query: '?script=fixtures/play.json&trace=-', args: ['--script', '/tmp/options/script.json', '--trace', '-'], script },
    { query: '?%3Cb%3E=1&seed=3', args: ['--seed', '3'], error: /ignored query parameter <b>/ },
    // Not the options of a play: where the files go, where the feed is.
    { query: '?data-dir=/tmp&feed-base=https://example.com/&scene=X', args: ['--scene', 'X'],
      error: /ignored query parameter data-dir\nignored query parameter feed-base/ },
    { query: '?renderer=software', args: [], env: { SDL_RENDER_DRIVER: 'software' } },
    { query: '?renderer=../x', args: [], error: /ignored query parameter renderer/ },
    { query: '', args: [] }
  ];
  for (const c of cases) {
    const page = await open(PHONE_LANDSCAPE, c.query);
    const args = (await events(page, 'arg')).map((a) => a.value).slice(1);
    assert.deepEqual(args, c.args, c.query);
    const lines = await page.evaluate(() => window.snipPage.lines);
    if (c.script) assert.ok(lines.includes('script ' + c.script), `the script's own bytes: ${lines.join('|')}`);
    const env = (await events(page, 'env')).map(({ event, ...rest }) => rest);
    assert.deepEqual(env, c.env ? [c.env] : [], `the environment: ${c.query}`);
    const errors = await page.evaluate(() => window.snipPage.errors);
    if (c.error) assert.match(errors.join('\n'), c.error);
    else assert.deepEqual(errors, [], c.query);
    await page.close();
  }
});

test('a download that fails says so and offers to try again', async () => {
  const broken = fs.mkdtempSync(path.join(os.tmpdir(), 'snip-page-broken-'));
  for (const f of fs.readdirSync(dir)) if (f !== 'index.wasm' && fs.statSync(path.join(dir, f)).isFile())
    fs.copyFileSync(path.join(dir, f), path.join(broken, f));
  const other = await serve({ '/': broken });
  try {
    const page = await phonePage(browser);
    await page.goto(other.url);
    await waitInPage(page, () => !document.getElementById('loading-retry').hidden, 'the retry button');
    const text = await page.evaluate(() => document.getElementById('loading-text').textContent);
    assert.match(text, /Could not download the game .*index\.wasm: 404/);
    assert.equal(await page.evaluate(() => window.snipPage.firstFrameAt), null);
    await page.close();
  } finally {
    await other.close();
  }
});

test('once loaded, the game starts again with the server gone', async () => {
  // A server of its own, so it can go away; the same port when it is back.
  const own = await serve({ '/': dir, '/fixtures/': fixtures });
  const page = await phonePage(browser);
  try {
    await page.goto(own.url + '?seed=5');
    await firstFrame(page);
    await waitInPage(page, () => !!navigator.serviceWorker.controller, 'the service worker in charge');
    await own.close();
    await page.reload();
    await firstFrame(page);
    const args = (await events(page, 'arg')).map((a) => a.value).slice(1);
    assert.deepEqual(args, ['--seed', '5'], 'the options of the new address, on the kept page');
    const data = await events(page, 'data');
    assert.equal(data[0] && data[0].bytes, 6000000, 'the content came along');

    const manifest = await page.evaluate(() => fetch('manifest.webmanifest').then((r) => r.json()));
    assert.equal(manifest.display, 'fullscreen');
    for (const icon of manifest.icons) {
      const size = await page.evaluate((src) => new Promise((ok, no) => {
        const img = new Image();
        img.onload = () => ok(img.naturalWidth + 'x' + img.naturalHeight);
        img.onerror = () => no(new Error(src));
        img.src = src;
      }), icon.src);
      assert.equal(size, icon.sizes, icon.src);
    }
  } finally {
    await page.close();
  }
});
