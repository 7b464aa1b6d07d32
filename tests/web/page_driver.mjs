// Drives the game's page in headless Chromium for the browser tests: serves build-web/page,
// opens it, and reaches the running game as a player does (clicks and taps at the controls'
// places; the game tells where a control is through Module.ccall, see
// engine/backends/web/page_queries.cpp).
import { spawn } from 'node:child_process';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

const here = path.dirname(fileURLToPath(import.meta.url));
const root = path.resolve(here, '../..');

export async function serve(pageDir) {
  const server = spawn(process.execPath, [path.join(root, 'scripts/web/serve.mjs'), pageDir, '127.0.0.1', '0'],
    { stdio: ['ignore', 'pipe', 'inherit'] });
  const url = await new Promise((resolve, reject) => {
    let text = '';
    server.stdout.on('data', (chunk) => {
      text += chunk;
      const m = /serving (http:\/\/\S+)/.exec(text);
      if (m) resolve(m[1]);
    });
    server.on('exit', (code) => reject(new Error('the server stopped: ' + code)));
  });
  return { url, stop: () => server.kill() };
}

export async function launch(playwright, executablePath) {
  return playwright.chromium.launch({
    executablePath,
    args: ['--use-angle=swiftshader', '--enable-unsafe-swiftshader', '--ignore-gpu-blocklist', '--mute-audio'],
  });
}

// A page of the game with its console kept (the game prints there).
export async function open(context, url) {
  const page = await context.newPage();
  const lines = [];
  page.on('console', (m) => lines.push(m.text()));
  page.on('pageerror', (e) => lines.push('page error: ' + e.message));
  await page.goto(url);
  return { page, lines };
}

export async function firstFrame(page, seconds = 30) {
  await page.waitForFunction(() => window.Module && Module.mdFirstFrame > 0, null, { timeout: seconds * 1000 });
  return page.evaluate(() => Module.mdFirstFrame);
}

// Where the named control can be pressed now (CSS pixels), or null.
export async function placeOf(page, query, name) {
  return page.evaluate(([q, n]) => {
    if (!Module.ccall(q, 'number', ['string'], [n])) return null;
    return { x: Module.ccall('md_point_x', 'number', [], []) * innerWidth,
      y: Module.ccall('md_point_y', 'number', [], []) * innerHeight };
  }, [query, name]);
}

export async function until(page, test, seconds, what) {
  const end = Date.now() + seconds * 1000;
  for (;;) {
    const value = await test();
    if (value) return value;
    if (Date.now() > end) throw new Error(what + ' did not happen within ' + seconds + ' s');
    await page.waitForTimeout(100);
  }
}

export async function waitForControl(page, name, seconds = 15, query = 'md_control') {
  return until(page, () => placeOf(page, query, name), seconds, name + ' coming up');
}

// Presses the named button where it is drawn: a click of the mouse, or a tap of a finger.
export async function press(page, name, how) {
  const at = await waitForControl(page, name);
  if (how === 'tap') await page.touchscreen.tap(at.x, at.y);
  else await page.mouse.click(at.x, at.y);
  await page.waitForTimeout(100);
}

export function active(page, name) {
  return page.evaluate((n) => Module.ccall('md_active', 'number', ['string'], [n]) === 1, name);
}

export function stored(page, key, fallback = 0) {
  return page.evaluate(([k, f]) => Module.ccall('md_stored', 'number', ['string', 'number'], [k, f]), [key, fallback]);
}

export function held(page, name) {
  return page.evaluate((n) => Module.ccall('md_held', 'number', ['string'], [n]) === 1, name);
}

export async function closeAd(page, how) {
  const at = await page.evaluate(() => {
    if (!Module.ccall('md_ad_close', 'number', [], [])) return null;
    return { x: Module.ccall('md_point_x', 'number', [], []) * innerWidth,
      y: Module.ccall('md_point_y', 'number', [], []) * innerHeight };
  });
  if (!at) return false;
  if (how === 'tap') await page.touchscreen.tap(at.x, at.y);
  else await page.mouse.click(at.x, at.y);
  return true;
}

// Until the page's store has been written to IndexedDB (nothing pending for a moment).
export async function saved(page) {
  let calm = 0;
  await until(page, async () => {
    calm = (await page.evaluate(() => !Module.mdSaving)) ? calm + 1 : 0;
    return calm >= 5;
  }, 10, 'the save');
}

export function frameReport(page) {
  return page.evaluate(() => ({ frameMs: Module.mdFrameMs, fps: Module.mdFps }));
}
