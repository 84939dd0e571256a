// Measures the page in headless chromium (not a test: figures for docs/web.md, printed as
// "name value" lines): the first frame and the title after navigation, the first frame again
// from the offline copy, and how busy the page's main thread is while the screen is still
// and while the game plays. Usage: node measure-page.mjs SITE_DIR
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
const state = (page) => page.evaluate(() => (typeof _barrage_state === 'function' ? JSON.parse(UTF8ToString(_barrage_state())) : {}));

async function until(page, test) {
  for (;;) {
    const s = await state(page).catch(() => ({}));
    if (s.frame !== undefined && test(s)) return page.evaluate(() => performance.now());
    await sleep(10);
  }
}

// Share of wall time the page's main thread spent on tasks over `ms`.
async function busy(page, ms) {
  const a = await page.metrics();
  await sleep(ms);
  const b = await page.metrics();
  return (b.TaskDuration - a.TaskDuration) / (b.Timestamp - a.Timestamp);
}

const page = await browser.newPage();
await page.setViewport({ width: 576, height: 1024, isMobile: true, hasTouch: true });
await page.goto(url);
const firstFrame = await until(page, (s) => s.frame >= 1);
console.log('runtime_ready_ms', Math.round(await page.evaluate(() => Module.barrage.readyAt)));
console.log('first_frame_ms', Math.round(firstFrame));
console.log('title_ms', Math.round(await until(page, (s) => s.ui.TitleTapButton && s.ui.TitleTapButton.active)));
await sleep(3000);
console.log('busy_title_percent', (100 * (await busy(page, 5000))).toFixed(1));
await page.touchscreen.tap(288, 700);
await sleep(2000);
console.log('busy_play_percent', (100 * (await busy(page, 5000))).toFixed(1));
// Offline: the service worker serves every file once the server is gone.
await page.evaluate(() => navigator.serviceWorker.ready);
await sleep(500);
server.close();
server.closeAllConnections();
await page.setOfflineMode(true);
await page.reload();
console.log('offline_first_frame_ms', Math.round(await until(page, (s) => s.frame >= 1)));
await browser.close();
fs.rmSync(profile, { recursive: true, force: true });
