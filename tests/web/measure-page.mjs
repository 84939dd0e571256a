// Measures the page in headless chromium (not a test: figures for docs/web.md, printed as
// "name value" lines): the first frame and the title after navigation, the first frame again
// from the offline copy, and how busy the page's main thread is and how many WebGL draw calls
// it makes on the title, in play, and on a still page (the second tab's notice, whose draw
// list never changes). Usage: node measure-page.mjs SITE_DIR
import puppeteer from 'puppeteer-core';
import http from 'node:http';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';

const site = path.resolve(process.argv[2]);
const TYPES = { '.html': 'text/html', '.js': 'text/javascript', '.wasm': 'application/wasm', '.png': 'image/png' };
const sleep = (ms) => new Promise((r) => setTimeout(r, ms));
const server = http.createServer((req, res) => {
  const rel = decodeURIComponent(new URL(req.url, 'http://x').pathname).replace(/^\/+/, '') || 'index.html';
  const file = path.join(site, rel);
  if (!file.startsWith(site) || !fs.existsSync(file) || fs.statSync(file).isDirectory()) return res.writeHead(404).end();
  res.writeHead(200, { 'Content-Type': TYPES[path.extname(file)] || 'application/octet-stream' });
  fs.createReadStream(file).pipe(res);
});
await new Promise((r) => server.listen(0, '127.0.0.1', r));
const url = `http://127.0.0.1:${server.address().port}/`;
const args = ['--enable-unsafe-swiftshader', '--use-angle=swiftshader'];
if (process.getuid() === 0) args.push('--no-sandbox');
const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'barrage-measure-'));
const browser = await puppeteer.launch({ executablePath: '/usr/bin/chromium', headless: true, userDataDir: profile, args });
const state = (page) => page.evaluate(() => (typeof _barrage_state === 'function' && globalThis.barrageGame ? JSON.parse(UTF8ToString(_barrage_state(globalThis.barrageGame))) : {}));

async function until(page, test) {
  for (;;) {
    const s = await state(page).catch(() => ({}));
    if (s.frame !== undefined && test(s)) return page.evaluate(() => performance.now());
    await sleep(10);
  }
}

// Every WebGL draw call of the page is counted: none over a stretch means nothing was drawn.
function countDraws() {
  window.barrageDraws = 0;
  for (const gl of [WebGLRenderingContext, WebGL2RenderingContext]) {
    for (const name of ['drawArrays', 'drawElements']) {
      const draw = gl.prototype[name];
      gl.prototype[name] = function (...args) {
        window.barrageDraws++;
        return draw.apply(this, args);
      };
    }
  }
}

// Prints the share of wall time the page's main thread spent on tasks over `ms`, and its
// draw calls a second.
async function busy(page, name, ms) {
  const a = await page.metrics();
  const drawsBefore = await page.evaluate(() => window.barrageDraws);
  await sleep(ms);
  const b = await page.metrics();
  const draws = (await page.evaluate(() => window.barrageDraws)) - drawsBefore;
  console.log(`busy_${name}_percent`, (100 * (b.TaskDuration - a.TaskDuration) / (b.Timestamp - a.Timestamp)).toFixed(1));
  console.log(`draws_${name}_per_second`, (draws / (b.Timestamp - a.Timestamp)).toFixed(1));
}

async function openPage() {
  const page = await browser.newPage();
  await page.setViewport({ width: 576, height: 1024, isMobile: true, hasTouch: true });
  await page.evaluateOnNewDocument(countDraws);
  await page.goto(url);
  return page;
}

const page = await openPage();
const firstFrame = await until(page, (s) => s.frame >= 1);
console.log('runtime_ready_ms', Math.round(await page.evaluate(() => Module.barrage.readyAt)));
console.log('first_frame_ms', Math.round(firstFrame));
console.log('title_ms', Math.round(await until(page, (s) => s.ui.TitleTapButton && s.ui.TitleTapButton.active)));
await sleep(3000);
await busy(page, 'title', 5000);
await page.touchscreen.tap(288, 700);
await sleep(2000);
await busy(page, 'play', 5000);
await page.evaluate(() => navigator.serviceWorker.ready);
// Still: a second tab shows the notice and never changes; the first tab is closed before
// the count, so nothing else runs beside it.
const still = await openPage();
await still.waitForFunction(() => window.Module && Module.barrage && Module.barrage.lockHeld === false, { timeout: 20000 });
await page.goto('about:blank');
await sleep(3000);
await busy(still, 'still', 5000);
await still.close();
// Offline: the service worker serves every file once the server is gone.
await sleep(500);
server.close();
server.closeAllConnections();
await page.setOfflineMode(true);
await page.goto(url);
console.log('offline_first_frame_ms', Math.round(await until(page, (s) => s.frame >= 1)));
await browser.close();
fs.rmSync(profile, { recursive: true, force: true });
