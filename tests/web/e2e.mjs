// The page in Debian's chromium, headless, as a phone (touch, portrait): load and title, a
// tap into play, a purchase, a reload and a killed browser that keep the progress, a second
// tab told that the game runs already, a hidden page whose game time stands still, a page
// without storage that plays in memory and says so, the
// canvas at the device's pixel ratio, and the title and shop in three languages against the
// desktop build's renders of the same states.
// Usage: node e2e.mjs SITE_DIR NATIVE_SHOTS_DIR OUT_DIR
import puppeteer from 'puppeteer-core';
import http from 'node:http';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';

const [site, nativeShots, outDir] = process.argv.slice(2);
const PHONE = { width: 576, height: 1024, deviceScaleFactor: 1, isMobile: true, hasTouch: true };
const TYPES = { '.html': 'text/html', '.js': 'text/javascript', '.wasm': 'application/wasm', '.png': 'image/png',
                '.webmanifest': 'application/manifest+json', '.data': 'application/octet-stream' };
const sleep = (ms) => new Promise((r) => setTimeout(r, ms));
let failures = 0;

function check(ok, what, detail = '') {
  console.log(`${ok ? 'ok  ' : 'FAIL'} ${what}${detail ? ': ' + detail : ''}`);
  if (!ok) failures++;
}

// The site on the loopback address only.
function serve(dir) {
  const server = http.createServer((req, res) => {
    const rel = decodeURIComponent(new URL(req.url, 'http://x').pathname).replace(/^\/+/, '') || 'index.html';
    const file = path.join(dir, rel);
    if (!file.startsWith(dir) || !fs.existsSync(file) || fs.statSync(file).isDirectory()) {
      res.writeHead(404);
      return res.end();
    }
    res.writeHead(200, { 'Content-Type': TYPES[path.extname(file)] || 'application/octet-stream' });
    fs.createReadStream(file).pipe(res);
  });
  return new Promise((resolve) => server.listen(0, '127.0.0.1', () => resolve(server)));
}

function launch(profile) {
  const args = ['--enable-unsafe-swiftshader', '--use-angle=swiftshader', '--autoplay-policy=no-user-gesture-required'];
  if (process.getuid && process.getuid() === 0) args.push('--no-sandbox');
  return puppeteer.launch({ executablePath: '/usr/bin/chromium', headless: true, userDataDir: profile, args });
}

async function open(browser, url, { lang = 'en', viewport = PHONE, init = null } = {}) {
  const page = await browser.newPage();
  page.logs = [];
  page.on('console', (m) => page.logs.push(m.text()));
  page.on('pageerror', (e) => page.logs.push('pageerror: ' + e.message));
  await page.setViewport(viewport);
  await page.evaluateOnNewDocument((l) => {
    Object.defineProperty(navigator, 'languages', { get: () => [l] });
    Object.defineProperty(navigator, 'language', { get: () => l });
  }, lang);
  if (init) await page.evaluateOnNewDocument(init);
  await page.goto(url);
  return page;
}

async function state(page) {
  return page.evaluate(() => (typeof _barrage_state === 'function' && globalThis.barrageGame ? JSON.parse(UTF8ToString(_barrage_state(globalThis.barrageGame))) : {}));
}

async function waitFor(page, what, test, ms = 20000) {
  const end = Date.now() + ms;
  let s = {};
  while (Date.now() < end) {
    s = await state(page).catch(() => ({}));
    if (s.frame !== undefined && test(s)) return s;
    await sleep(100);
  }
  throw new Error(`timed out waiting for ${what}; last logs: ${page.logs.slice(-5).join(' | ')}`);
}

const onTitle = (s) => s.ui && s.ui.TitleTapButton && s.ui.TitleTapButton.active;
const inPlay = (s) => s.ui && s.ui.TitleTapButton && !s.ui.TitleTapButton.active && s.ui.ShopButton && s.ui.ShopButton.active;

// The save is in IndexedDB once the page's last copy ended.
async function saved(page) {
  await page.waitForFunction(() => Module.barrage.syncs > 0 && !Module.barrage.syncing && !Module.barrage.again,
                             { timeout: 10000 });
}

async function startPlay(page) {
  await waitFor(page, 'the title', onTitle);
  await sleep(500);
  await page.touchscreen.tap(288, 700);
  return waitFor(page, 'play after a tap', inPlay);
}

// Buys the tank's next level through the shop with taps; returns the level after.
async function buyTank(page) {
  await waitFor(page, 'play', inPlay);
  await page.touchscreen.tap(72, 950);
  const before = await waitFor(page, 'coins for the tank in the shop', (s) =>
    s.ui.ShopSlot0Button && s.ui.ShopSlot0Button.active && s.game.coin >= Number(s.ui.ShopSlot0Price.text), 90000);
  await page.touchscreen.tap(450, 325);
  const after = await waitFor(page, 'the purchase', (s) => s.game.lvTank === before.game.lvTank + 1, 5000);
  await page.touchscreen.tap(537, 92);
  return after.game.lvTank;
}

async function setHidden(page, hidden) {
  await page.evaluate((h) => {
    Object.defineProperty(document, 'hidden', { get: () => h, configurable: true });
    Object.defineProperty(document, 'visibilityState', { get: () => (h ? 'hidden' : 'visible'), configurable: true });
    document.dispatchEvent(new Event('visibilitychange'));
  }, hidden);
}

// Share of pixels whose channels differ by more than 40 of 255, after both pictures are
// drawn at the same size; computed in the page's canvas (no image library needed).
async function difference(page, pngA, pngB) {
  const a = 'data:image/png;base64,' + fs.readFileSync(pngA).toString('base64');
  const b = 'data:image/png;base64,' + fs.readFileSync(pngB).toString('base64');
  return page.evaluate(async (a, b) => {
    const load = (src) => new Promise((ok, bad) => { const i = new Image(); i.onload = () => ok(i); i.onerror = bad; i.src = src; });
    const pixels = (img) => {
      const c = new OffscreenCanvas(576, 1024);
      const g = c.getContext('2d');
      g.drawImage(img, 0, 0, 576, 1024);
      return g.getImageData(0, 0, 576, 1024).data;
    };
    const [pa, pb] = [pixels(await load(a)), pixels(await load(b))];
    let off = 0;
    for (let i = 0; i < pa.length; i += 4)
      if (Math.abs(pa[i] - pb[i]) > 40 || Math.abs(pa[i + 1] - pb[i + 1]) > 40 || Math.abs(pa[i + 2] - pb[i + 2]) > 40) off++;
    return off / (pa.length / 4);
  }, a, b);
}

const server = await serve(path.resolve(site));
const url = `http://127.0.0.1:${server.address().port}/`;
const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'barrage-e2e-'));
fs.mkdirSync(outDir, { recursive: true });
let browser;
try {
  browser = await launch(profile);
  let page = await open(browser, url);
  await waitFor(page, 'the first frame', (s) => s.frame >= 1, 20000);
  const firstFrame = await page.evaluate(() => performance.now());
  const title = await waitFor(page, 'the title', onTitle);
  const titleAt = await page.evaluate(() => performance.now());
  check(true, 'the page loads and shows the title',
        `first frame ${Math.round(firstFrame)} ms, title ${Math.round(titleAt)} ms after navigation`);
  const canvas = await page.evaluate(() => [canvas.width, canvas.height]);
  check(canvas[0] === 576 && canvas[1] === 1024, 'the canvas fills a 576x1024 viewport', canvas.join('x'));
  check(!page.logs.some((l) => /error|abort/i.test(l) && !/ScriptProcessorNode/.test(l)), 'no error at start',
        page.logs.filter((l) => /error|abort/i.test(l)).join(' | '));

  await startPlay(page);
  check(true, 'a tap on the title starts play');
  const level = await buyTank(page);
  check(level === 2, 'a purchase in the shop by taps', `tank level ${level}`);

  await saved(page);
  await page.reload();
  let s = await waitFor(page, 'the title after a reload', onTitle);
  check(s.game.lvTank === level, 'a reload keeps the progress', `tank level ${s.game.lvTank}`);

  // A second tab of the same game: told so, and the first keeps playing.
  const second = await open(browser, url);
  await second.waitForFunction(() => window.Module && Module.barrage && Module.barrage.lockHeld === false, { timeout: 20000 });
  await sleep(1500);
  const notice = second.logs.find((l) => l.includes('already running'));
  check(!!notice && (await state(second)).frame === undefined, 'a second tab gets the second-copy notice', notice || 'no notice');
  await second.screenshot({ path: path.join(outDir, 'second-tab.png') });
  await second.close();

  // Hidden: game time stands still, then goes on from where it was.
  await startPlay(page);
  await setHidden(page, true);
  await sleep(300);
  const hiddenAt = (await state(page)).time;
  await sleep(2000);
  const stillAt = (await state(page)).time;
  const sound = await page.evaluate(() => (Module.SDL2 && Module.SDL2.audioContext ? Module.SDL2.audioContext.state : 'none'));
  check(stillAt === hiddenAt, 'a hidden page keeps its game time', `${hiddenAt} then ${stillAt}; sound ${sound}`);
  await setHidden(page, false);
  await sleep(1000);
  const backAt = (await state(page)).time;
  check(backAt > stillAt && backAt - stillAt < 1.5, 'shown again, the game goes on where it was', `${stillAt} -> ${backAt}`);

  // A browser killed outright keeps what was saved.
  const level2 = await buyTank(page);
  await saved(page);
  browser.process().kill('SIGKILL');
  await sleep(500);
  browser = await launch(profile);
  page = await open(browser, url);
  s = await waitFor(page, 'the title after a kill', onTitle);
  check(s.game.lvTank === level2, 'a killed browser keeps the progress', `tank level ${s.game.lvTank}, bought ${level2}`);
  await browser.close();

  // No storage for the page (a private window that refuses IndexedDB): play in memory, told so.
  browser = await launch(fs.mkdtempSync(path.join(os.tmpdir(), 'barrage-e2e-')));
  page = await open(browser, url, { init: () => {
    indexedDB.open = () => { throw new DOMException('The user denied permission to access the database.', 'SecurityError'); };
  } });
  s = await waitFor(page, 'the title without storage', onTitle);
  const caution = s.ui.TitleCautionText ? s.ui.TitleCautionText.text : '';
  check(/not be kept/.test(caution) && (await page.evaluate(() => Module.barrage.storage)) === false,
        'no storage: the game plays in memory and says so', caution);
  await startPlay(page);
  await browser.close();

  // The canvas at the device's pixel ratio, letterboxed in a viewport of another shape.
  browser = await launch(fs.mkdtempSync(path.join(os.tmpdir(), 'barrage-e2e-')));
  page = await open(browser, url, { viewport: { width: 400, height: 860, deviceScaleFactor: 2, isMobile: true, hasTouch: true } });
  await waitFor(page, 'the title at 2x', onTitle);
  const hiDpi = await page.evaluate(() => [canvas.width, canvas.height]);
  check(hiDpi[0] === 800 && hiDpi[1] === 1720, 'the canvas has the device pixels of its viewport', hiDpi.join('x'));
  await browser.close();

  // Title and shop in three languages against the desktop build's renders.
  for (const lang of ['ko', 'ja', 'en']) {
    browser = await launch(fs.mkdtempSync(path.join(os.tmpdir(), 'barrage-e2e-')));
    page = await open(browser, url, { lang });
    await waitFor(page, 'the title', onTitle);
    await sleep(2500);
    const titleShot = path.join(outDir, `web-title-${lang}.png`);
    await page.screenshot({ path: titleShot });
    await startPlay(page);
    await sleep(1000);
    await page.touchscreen.tap(72, 950);
    await waitFor(page, 'the shop', (s) => s.ui.ShopSlot0Button && s.ui.ShopSlot0Button.active);
    await sleep(1000);
    const shopShot = path.join(outDir, `web-shop-${lang}.png`);
    await page.screenshot({ path: shopShot });
    for (const [name, shot] of [['title', titleShot], ['shop', shopShot]]) {
      const d = await difference(page, shot, path.join(nativeShots, `${name}-${lang}.png`));
      check(d < 0.03, `the ${name} in ${lang} as on the desktop`, `${(d * 100).toFixed(2)} % of pixels differ`);
    }
    await browser.close();
  }
  browser = null;
} catch (e) {
  check(false, 'the run', e.message);
} finally {
  if (browser) await browser.close().catch(() => {});
  server.close();
  fs.rmSync(profile, { recursive: true, force: true });
}
process.exit(failures ? 1 : 0);
