// Debian's chromium, headless, driven through puppeteer-core: a fresh
// profile per launch (or a given one, to start again after a kill), no
// network of its own, phone emulation and touch through the DevTools
// protocol's Input.dispatchTouchEvent.
'use strict';
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const puppeteer = require('puppeteer-core');

function chromiumPath() {
  for (const p of [process.env.CHROMIUM, '/usr/bin/chromium', '/usr/bin/chromium-browser'])
    if (p && fs.existsSync(p)) return p;
  return null;
}

function freshProfile() {
  return fs.mkdtempSync(path.join(os.tmpdir(), 'snip-chromium-'));
}

// `unpaced`: animation frames as fast as the page draws them, not at the
// display's 60 a second (a game on a fixed step then plays faster than real
// time).
async function launch({ profile = null, unpaced = false } = {}) {
  const own = !profile;  // a fresh profile of its own goes with the browser
  if (own) profile = freshProfile();
  const args = [
    '--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
    '--disable-component-update', '--disable-sync', '--no-default-browser-check',
    '--disable-features=Translate,MediaRouter,OptimizationHints',
    // Frames and timers of a page without a visible window are not throttled.
    '--disable-renderer-backgrounding', '--disable-background-timer-throttling',
    '--disable-backgrounding-occluded-windows',
    // WebGL without a graphics card: SwiftShader, asked for by name.
    '--enable-unsafe-swiftshader'
  ];
  if (unpaced) args.push('--disable-frame-rate-limit', '--disable-gpu-vsync');
  if (process.getuid && process.getuid() === 0) args.push('--no-sandbox');
  const browser = await puppeteer.launch({
    executablePath: chromiumPath(), headless: true, userDataDir: profile, args,
    ignoreDefaultArgs: ['--enable-automation'], protocolTimeout: 120000
  });
  browser.profile = profile;
  if (own && browser.process()) {
    // Once every process of it is gone (a helper may still write there).
    browser.process().once('exit', () => {
      try { fs.rmSync(profile, { recursive: true, force: true, maxRetries: 5 }); } catch { /* left in the temp folder */ }
    });
  }
  return browser;
}

// Kills the browser outright (SIGKILL), as a phone ends a tab or a crash does.
function kill(browser) {
  const p = browser.process();
  if (p && p.exitCode === null) {
    try { process.kill(-p.pid, 'SIGKILL'); } catch { /* not a group leader */ }
    try { p.kill('SIGKILL'); } catch { /* already gone */ }
  }
  return new Promise((done) => { if (!p || p.exitCode !== null) done(); else p.once('exit', () => done()); });
}

// A phone in landscape (844 x 390 CSS pixels at 3 device pixels each) or the
// same held upright; or a desktop window of the given size.
const PHONE_LANDSCAPE = { width: 844, height: 390, deviceScaleFactor: 3, isMobile: true, hasTouch: true, isLandscape: true };
const PHONE_PORTRAIT = { width: 390, height: 844, deviceScaleFactor: 3, isMobile: true, hasTouch: true, isLandscape: false };
const PHONE_UA = 'Mozilla/5.0 (Linux; Android 14; Pixel 8) AppleWebKit/537.36 (KHTML, like Gecko) Chrome/156.0 Mobile Safari/537.36';

// `where` is the browser or one of its contexts (a context of its own has
// its own service workers and storage).
async function phonePage(where, viewport = PHONE_LANDSCAPE) {
  const page = await where.newPage();
  await page.setUserAgent(PHONE_UA);
  await page.setViewport(viewport);
  const cdp = await page.createCDPSession();
  await cdp.send('Emulation.setTouchEmulationEnabled', { enabled: true, maxTouchPoints: 5 });
  page.cdp = cdp;
  return page;
}

// One finger: down at a point, moved through points, up; CSS pixels of the page.
class Finger {
  constructor(cdp) { this.cdp = cdp; this.at = null; }
  async send(type, points) {
    await this.cdp.send('Input.dispatchTouchEvent', {
      type, touchPoints: points.map(([x, y]) => ({ x, y, id: 0, radiusX: 4, radiusY: 4, force: 1 }))
    });
  }
  async down(x, y) { this.at = [x, y]; await this.send('touchStart', [this.at]); }
  async move(x, y) { this.at = [x, y]; await this.send('touchMove', [this.at]); }
  async up() { await this.send('touchEnd', []); this.at = null; }
  async tap(x, y, holdMs = 60) { await this.down(x, y); await sleep(holdMs); await this.up(); }
  // A drag through the points, `stepMs` between moves.
  async drag(points, stepMs = 16) {
    await this.down(...points[0]);
    for (const p of points.slice(1)) { await sleep(stepMs); await this.move(...p); }
    await sleep(stepMs);
    await this.up();
  }
}

const sleep = (ms) => new Promise((r) => setTimeout(r, ms));

// Waits until fn() (run in the page) is truthy; its value, or an error naming
// what was awaited.
async function waitInPage(page, fn, what, timeoutMs = 60000, ...args) {
  try {
    const handle = await page.waitForFunction(fn, { timeout: timeoutMs, polling: 50 }, ...args);
    return await handle.jsonValue();
  } catch (e) {
    const state = await page.evaluate(() => {
      const p = window.snipPage;
      return p ? { errors: p.errors, lastLines: p.lines.slice(-15), progress: p.progress } : 'no snipPage';
    }).catch(() => 'page gone');
    throw new Error(`waited ${timeoutMs} ms for ${what}: ${e.message}\n${JSON.stringify(state, null, 1)}`);
  }
}

module.exports = { chromiumPath, freshProfile, launch, kill, phonePage, Finger, sleep, waitInPage,
                   PHONE_LANDSCAPE, PHONE_PORTRAIT };
