// The web page's figures in headless Chromium on its software renderer: the bytes the browser
// fetches (gzipped, as scripts/web/serve.mjs sends them), the time to the first frame over a few
// fresh loads, and the frame time on the menu and in level 1 (the work of a frame in the page,
// and the frames a second, which include the GPU's drawing).
//   node bench/web/page_bench.mjs [--loads N] [--width W --height H]
// after scripts/web.sh --build-only. Nothing asserts these; run on an idle machine.
import fs from 'node:fs';
import path from 'node:path';
import zlib from 'node:zlib';
import { fileURLToPath, pathToFileURL } from 'node:url';
import { parseArgs } from 'node:util';
import * as driver from '../../tests/web/page_driver.mjs';

const root = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../..');
const { values } = parseArgs({ options: { loads: { type: 'string', default: '5' }, width: { type: 'string', default: '1280' },
  height: { type: 'string', default: '720' } } });
const pageDir = path.join(root, 'build-web/page');
const playwright = await import(pathToFileURL(path.join(root, 'build-web-deps/node/node_modules/playwright-core/index.mjs')).href);
const viewport = { width: Number(values.width), height: Number(values.height) };

let total = 0, packed = 0;
for (const name of fs.readdirSync(pageDir)) {
  const body = fs.readFileSync(path.join(pageDir, name));
  const gz = zlib.gzipSync(body, { level: 9 }).length;
  total += body.length;
  packed += gz;
  console.log(`${name.padEnd(20)} ${(body.length / 1048576).toFixed(2).padStart(6)} MB  gzipped ${(gz / 1048576).toFixed(2).padStart(6)} MB`);
}
console.log(`${'the page'.padEnd(20)} ${(total / 1048576).toFixed(2).padStart(6)} MB  gzipped ${(packed / 1048576).toFixed(2).padStart(6)} MB`);

const server = await driver.serve(pageDir);
const browser = await driver.launch(playwright, '/usr/bin/chromium');
const firsts = [];
for (let i = 0; i < Number(values.loads); ++i) {
  const context = await browser.newContext({ viewport });
  const { page } = await driver.open(context, server.url);
  firsts.push(await driver.firstFrame(page));
  await context.close();
}
firsts.sort((a, b) => a - b);
console.log(`first frame: median ${firsts[firsts.length >> 1].toFixed(0)} ms, ${firsts[0].toFixed(0)} to ${firsts.at(-1).toFixed(0)} ms over ${firsts.length} loads (${viewport.width}x${viewport.height})`);

async function sample(page, what) {
  const seen = [];
  for (let i = 0; i < 5; ++i) {
    await page.waitForTimeout(1100);
    seen.push(await driver.frameReport(page));
  }
  const mean = (k) => seen.reduce((a, s) => a + s[k], 0) / seen.length;
  console.log(`${what}: ${mean('frameMs').toFixed(2)} ms of work a frame, ${mean('fps').toFixed(1)} frames a second`);
}

const context = await browser.newContext({ viewport });
const { page } = await driver.open(context, server.url);
await driver.firstFrame(page);
for (const control of ['Yes', 'ClaimReward']) await driver.press(page, control, 'click');
await driver.waitForControl(page, 'PlayButton');
await sample(page, 'menu');
for (const control of ['PlayButton', 'StartLevel_button', 'LoadLevel1', 'HintOk']) await driver.press(page, control, 'click');
await driver.until(page, () => driver.active(page, 'InGameUI'), 20, 'level 1 starting');
await page.keyboard.down('w');
await sample(page, 'level 1, driving');
await page.keyboard.up('w');
await browser.close();
server.stop();
