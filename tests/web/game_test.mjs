// The web build in a real browser (headless Chromium on the software renderer): the page loads
// and shows the game, a player reaches level 1 through the menus by clicks and by taps, the
// autoplay bot drives it to its end (?autoplay=1), and the coins and the unlocked level are still
// there after a reload; a second tab is refused; a phone's narrow screen takes two fingers at once;
// a gamepad works the screens.
// MD_WEB_PAGE is the built page's folder, MD_PLAYWRIGHT playwright-core's, MD_CHROMIUM the
// browser, MD_WEB_SHOTS where the screenshots go.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { pathToFileURL } from 'node:url';
import * as driver from './page_driver.mjs';
import { decodePng, distinctColours } from './png_pixels.mjs';

const shots = process.env.MD_WEB_SHOTS || '/tmp';
const playwright = await import(pathToFileURL(path.join(process.env.MD_PLAYWRIGHT, 'index.mjs')).href);
let server, browser;

before(async () => {
  fs.mkdirSync(shots, { recursive: true });
  server = await driver.serve(process.env.MD_WEB_PAGE);
  browser = await driver.launch(playwright, process.env.MD_CHROMIUM);
});

after(async () => {
  await browser?.close();
  server?.stop();
});

async function shot(page, name) {
  const file = path.join(shots, name);
  await page.screenshot({ path: file });
  return decodePng(fs.readFileSync(file));
}

test('a player plays level 1 in the page and finds the coins kept after a reload', async () => {
  const context = await browser.newContext({ viewport: { width: 1280, height: 720 } });
  const started = Date.now();
  const { page, lines } = await driver.open(context, server.url + '?autoplay=1');
  const first = await driver.firstFrame(page);
  console.log(`web: first frame ${first.toFixed(0)} ms after the page began (${Date.now() - started} ms here)`);

  await driver.waitForControl(page, 'Yes');
  const consent = await shot(page, 'web_consent.png');
  assert.ok(distinctColours(consent) > 8, 'the consent question is drawn');

  // A browser holds a page's sound until the person first touches it (headless Chromium does not,
  // so the sound is held here as a phone's browser would hold it); the first click starts it.
  await page.evaluate(() => Module.SDL2.audioContext.suspend());
  await driver.press(page, 'Yes', 'click');
  await driver.until(page, () => page.evaluate(() => Module.SDL2.audioContext.state === 'running'), 2,
    'the sound starting with the first click');
  await driver.press(page, 'ClaimReward', 'click');
  await driver.waitForControl(page, 'PlayButton');
  await page.waitForTimeout(1000);
  const menu = await shot(page, 'web_menu.png');
  assert.ok(distinctColours(menu) > 8, 'the menu is drawn, not a blank page');

  // An outside link opens in a tab of its own; the game's tab stays.
  await context.route('https://example.com/**', (route) => route.fulfill({ contentType: 'text/html', body: '<p>policy</p>' }));
  const [policy] = await Promise.all([context.waitForEvent('page'), driver.press(page, 'PrivacyPolicy', 'click')]);
  assert.match(policy.url(), /privacy-policy/);
  await policy.close();
  assert.equal(await driver.active(page, 'PlayButton'), true, 'the menu is still there');
  const coinsBefore = await driver.stored(page, 'GetCoins');

  for (const control of ['PlayButton', 'StartLevel_button', 'LoadLevel1', 'HintOk']) await driver.press(page, control, 'click');
  await driver.until(page, () => driver.active(page, 'InGameUI'), 20, 'level 1 starting');
  await page.waitForTimeout(3000);
  const level = await shot(page, 'web_level1.png');
  assert.ok(distinctColours(level) > 20, 'level 1 is drawn with its scene');
  const inLevel = await driver.frameReport(page);
  console.log(`web: level 1 at ${inLevel.frameMs.toFixed(2)} ms of work a frame, ${inLevel.fps.toFixed(1)} frames a second`);

  await driver.until(page, () => driver.active(page, 'LevelCompleteP'), 180, 'level 1 completed by the bot');
  await driver.until(page, () => lines.some((l) => /^level 1: complete/.test(l)), 10, 'the bot reporting level 1 complete');
  // An interstitial may cover the panel at the end: the player closes it.
  await driver.until(page, async () => {
    await driver.closeAd(page, 'click');
    return driver.placeOf(page, 'md_control', 'LoadNextLevel');
  }, 20, 'the completion panel\'s NEXT LEVEL').catch(async (error) => {
    await shot(page, 'web_level1_end.png');
    throw error;
  });
  await driver.waitForControl(page, 'LoadNextLevel');
  const coins = await driver.stored(page, 'GetCoins');
  const unlocked = await driver.stored(page, 'LevelsUnlocked', 1);
  assert.ok(coins > coinsBefore, `level 1 pays coins (${coinsBefore} before, ${coins} after)`);
  assert.ok(unlocked >= 2, 'level 2 is unlocked');

  await driver.saved(page);
  await page.reload();
  await driver.firstFrame(page);
  await driver.waitForControl(page, 'PlayButton', 20);
  assert.equal(await driver.stored(page, 'GetCoins'), coins, 'the coins are kept across the reload');
  assert.equal(await driver.stored(page, 'LevelsUnlocked', 1), unlocked, 'so is the unlocked level');
  assert.equal(await driver.active(page, 'Yes'), false, 'the consent question is not asked again');

  // A second tab on the same origin would write the same store: it is refused with a notice.
  const second = await context.newPage();
  await second.goto(server.url);
  await second.waitForFunction(() => !document.getElementById('notice').hidden, null, { timeout: 10000 });
  assert.match(await second.textContent('#notice'), /open in another tab/);
  assert.equal(await second.evaluate(() => window.Module === undefined), true, 'the second tab never starts the game');
  await context.close();
});

test('on a phone held upright the menus take taps, the garage swipes and the pedals two fingers at once', async () => {
  const context = await browser.newContext({ viewport: { width: 390, height: 844 }, hasTouch: true, isMobile: true,
    deviceScaleFactor: 1 });
  const { page } = await driver.open(context, server.url);
  await driver.firstFrame(page);
  const cdp = await context.newCDPSession(page);
  const touch = (type, points) => cdp.send('Input.dispatchTouchEvent', { type, touchPoints: points });
  // A finger drawn across the screen from `from` to `to` (fractions of the width) in a fifth of a second.
  const swipe = async (from, to) => {
    const w = 390, y = 844 * 0.45;
    await touch('touchStart', [{ x: w * from, y, id: 7 }]);
    for (let i = 1; i <= 8; ++i) {
      await page.waitForTimeout(25);
      await touch('touchMove', [{ x: w * (from + (to - from) * i / 8), y, id: 7 }]);
    }
    await touch('touchEnd', []);
  };
  for (const control of ['Yes', 'ClaimReward', 'PlayButton']) await driver.press(page, control, 'tap');
  // The garage: a swipe to the left shows the next vehicle (not bought yet), one to the right
  // comes back to the first.
  await driver.waitForControl(page, 'StartLevel_button');
  await swipe(0.85, 0.15);
  await driver.until(page, () => driver.active(page, 'Rightbutton'), 5, 'the next vehicle after a swipe');
  await swipe(0.15, 0.85);
  await driver.until(page, async () => !(await driver.active(page, 'Rightbutton')), 5, 'the first vehicle again');
  for (const control of ['StartLevel_button', 'LoadLevel1', 'HintOk']) await driver.press(page, control, 'tap');
  await driver.until(page, () => driver.active(page, 'InGameUI'), 20, 'level 1 starting');
  const pictured = await shot(page, 'web_phone_level1.png');
  assert.ok(distinctColours(pictured) > 20, 'level 1 is drawn on the narrow screen');

  // Throttle and steering held by two fingers at the same time.
  const gas = await driver.waitForControl(page, 'ThrottleControl', 10, 'md_hold_control');
  const left = await driver.waitForControl(page, 'LeftControl', 10, 'md_hold_control');
  await touch('touchStart', [{ x: gas.x, y: gas.y, id: 1 }]);
  await touch('touchStart', [{ x: gas.x, y: gas.y, id: 1 }, { x: left.x, y: left.y, id: 2 }]);
  await driver.until(page, async () => (await driver.held(page, 'ThrottleControl')) && driver.held(page, 'LeftControl'), 5,
    'both controls held');
  await touch('touchEnd', [{ x: left.x, y: left.y, id: 2 }]);
  await driver.until(page, async () => !(await driver.held(page, 'LeftControl')), 5, 'the steering let go');
  assert.equal(await driver.held(page, 'ThrottleControl'), true, 'the other finger still holds the throttle');
  await touch('touchEnd', []);

  // A keyboard works on the same page: P pauses and resumes.
  await page.keyboard.press('p');
  await driver.until(page, () => driver.active(page, 'PausePanel'), 5, 'the pause panel');
  // Pausing may bring an interstitial over the panel: the player closes it, then resumes.
  await page.waitForTimeout(500);
  await driver.until(page, async () => {
    if (await driver.closeAd(page, 'tap')) return false;
    await page.keyboard.press('p');
    await page.waitForTimeout(1000);
    return !(await driver.active(page, 'PausePanel'));
  }, 10, 'the game resuming');

  // Turned sideways, the canvas follows the window.
  await page.setViewportSize({ width: 844, height: 390 });
  await driver.until(page, () => page.evaluate(() => {
    const c = document.getElementById('canvas');
    return c.width === innerWidth && c.height === innerHeight;
  }), 5, 'the canvas taking the new size');
  const turned = await shot(page, 'web_phone_sideways.png');
  assert.ok(distinctColours(turned) > 20, 'the level is drawn sideways too');
  await driver.waitForControl(page, 'ThrottleControl', 5, 'md_hold_control');
  await context.close();
});

// A pad as the browser's Gamepad API shows one (standard mapping), put in before the page loads.
function fakeGamepad() {
  const buttons = Array.from({ length: 17 }, () => ({ pressed: false, touched: false, value: 0 }));
  const pad = { id: 'Test pad (STANDARD GAMEPAD)', index: 0, connected: true, mapping: 'standard', timestamp: 1,
    axes: [0, 0, 0, 0], buttons };
  navigator.getGamepads = () => [pad, null, null, null];
  window.testPad = {
    connect: () => window.dispatchEvent(Object.assign(new Event('gamepadconnected'), { gamepad: pad })),
    button: (i, down) => {
      buttons[i] = { pressed: down, touched: down, value: down ? 1 : 0 };
      pad.timestamp += 1;
    },
  };
}

test('a gamepad works the screens: the d-pad takes the focus and A presses it', async () => {
  const context = await browser.newContext({ viewport: { width: 960, height: 540 } });
  await context.addInitScript(fakeGamepad);
  const { page } = await driver.open(context, server.url);
  await driver.firstFrame(page);
  await driver.waitForControl(page, 'Yes');
  await page.evaluate(() => window.testPad.connect());
  const DPAD_RIGHT = 15, A = 0;
  for (const button of [DPAD_RIGHT, A]) {
    await page.waitForTimeout(300);
    await page.evaluate((b) => window.testPad.button(b, true), button);
    await page.waitForTimeout(300);
    await page.evaluate((b) => window.testPad.button(b, false), button);
  }
  // The focus starts at the top-left control, the consent's YES: answered, the menu comes.
  await driver.waitForControl(page, 'ClaimReward', 15);
  assert.equal(await driver.stored(page, 'setConsent'), 1, 'the consent was given');
  await context.close();
});

test('without Web Locks (a page over plain http to a phone) the second tab is refused all the same', async () => {
  const context = await browser.newContext({ viewport: { width: 640, height: 360 } });
  await context.addInitScript(() => Object.defineProperty(Navigator.prototype, 'locks', { get: () => undefined }));
  const { page } = await driver.open(context, server.url);
  await driver.firstFrame(page);
  const second = await context.newPage();
  await second.goto(server.url);
  await second.waitForFunction(() => !document.getElementById('notice').hidden, null, { timeout: 10000 });
  assert.match(await second.textContent('#notice'), /open in another tab/);
  assert.equal(await driver.active(page, 'Yes'), true, 'the first tab plays on');
  await context.close();
});

test('a reload while a save is being written finds a whole store, the old one or the new', async () => {
  const context = await browser.newContext({ viewport: { width: 640, height: 360 } });
  const { page, lines } = await driver.open(context, server.url);
  await driver.firstFrame(page);
  await driver.waitForControl(page, 'Yes');
  await driver.saved(page);  // what the start wrote (the analytics log) is in
  // The answer is stored at the end of the frame; the page reloads as soon as its write begins.
  await page.evaluate(() => {
    const watch = () => (Module.mdSaving ? location.reload() : requestAnimationFrame(watch));
    watch();
  });
  await driver.press(page, 'Yes', 'click').catch(() => {});  // the page may go while the press finishes
  await page.waitForLoadState('load');
  await driver.firstFrame(page);
  const answered = await driver.stored(page, 'showConsent');
  console.log(`web: after the reload in the middle of the save the consent reads ${answered ? 'answered' : 'unanswered'}`);
  assert.ok(answered === 0 || answered === 1, 'the store reads back');
  if (answered === 1) assert.equal(await driver.stored(page, 'setConsent'), 1, 'with the whole answer');
  await driver.waitForControl(page, answered === 1 ? 'ClaimReward' : 'Yes', 15);
  assert.ok(!lines.some((l) => /could not be read|cannot|damaged/i.test(l)), lines.join('\n'));
  await context.close();
});
