// Starting Debian's chromium (never a downloaded browser) on the built site, and driving the
// game as a player would: touches through the DevTools protocol, reads through the page.
import {chromium} from 'playwright-core';
import {execFileSync} from 'node:child_process';
import {existsSync} from 'node:fs';
import {dirname, resolve} from 'node:path';
import {fileURLToPath} from 'node:url';
import {serve} from '../../app/web/serve.mjs';

const here = dirname(fileURLToPath(import.meta.url));
export const siteDir = process.env.QARNEL_WEB_SITE || resolve(here, '../../build/web');

function chromiumPath() {
  if (process.env.CHROMIUM) return process.env.CHROMIUM;
  for (const name of ['chromium', 'chromium-browser']) {
    try {
      return execFileSync('which', [name], {encoding: 'utf8'}).trim();
    } catch {
      // try the next name
    }
  }
  throw new Error('no chromium on PATH: run scripts/install-deps');
}

// The flags that work headless here; SwiftShader stands in for a GPU.
const FLAGS = ['--headless', '--disable-gpu', '--disable-background-networking',
  '--disable-component-update', '--disable-sync', '--no-first-run', '--disable-quic',
  '--enable-unsafe-swiftshader'];

export async function start() {
  if (!existsSync(resolve(siteDir, 'index.html'))) {
    throw new Error(`no site in ${siteDir}: run scripts/web --no-serve`);
  }
  const site = await serve(siteDir);
  const browser = await chromium.launch({executablePath: chromiumPath(), args: FLAGS});
  return {
    url: site.url,
    browser,
    async close() {
      await browser.close();
      site.close();
    },
  };
}

// A phone: 390 x 844 CSS pixels at device pixel ratio 3, with touch.
export const PHONE = {viewport: {width: 390, height: 844}, deviceScaleFactor: 3, hasTouch: true,
  isMobile: true};

// Collects console errors and uncaught exceptions of a page.
export function watchErrors(page) {
  const errors = [];
  page.on('console', (m) => {
    if (m.type() === 'error') errors.push(m.text());
  });
  page.on('pageerror', (e) => errors.push(String(e)));
  return errors;
}

export async function waitForGame(page) {
  await page.waitForFunction(() => document.documentElement.dataset.qarnel === 'running',
    null, {timeout: 60000});
}

export function probe(page, what) {
  return page.evaluate((w) => Module.ccall('qarnel_probe', 'number', ['string'], [w]), what);
}

export async function layout(page) {
  return JSON.parse(await page.evaluate(() => Module.ccall('qarnel_layout', 'string', [], [])));
}

// Waits until `read()` answers what `wanted` accepts; returns the last answer.
export async function until(read, wanted, timeoutMs = 15000) {
  const end = Date.now() + timeoutMs;
  let value = await read();
  while (!wanted(value) && Date.now() < end) {
    await new Promise((r) => setTimeout(r, 50));
    value = await read();
  }
  return value;
}

// One finger tap at a frame-pixel box's centre (the boxes qarnel_layout gives).
export async function tapBox(page, box) {
  const canvas = await page.locator('canvas').boundingBox();
  const {frame} = await layout(page);
  const x = canvas.x + ((box[0] + box[2]) / 2) * (canvas.width / frame[0]);
  const y = canvas.y + ((box[1] + box[3]) / 2) * (canvas.height / frame[1]);
  const cdp = await page.context().newCDPSession(page);
  await cdp.send('Input.dispatchTouchEvent', {type: 'touchStart', touchPoints: [{x, y, id: 1}]});
  await page.evaluate(() => new Promise((r) => requestAnimationFrame(() => r())));
  await cdp.send('Input.dispatchTouchEvent', {type: 'touchEnd', touchPoints: []});
  await cdp.detach();
}

// A fresh player meets level 1's tip page first: it is closed as a player closes it (tapped
// again if it is still sliding in), and the first-time guide's frames then blink before the
// swipe is let through. Throws when the page does not close or the guide never lets go.
export async function passFirstTip(page) {
  if (await until(() => probe(page, 'tipopen'), (v) => v === 1, 1500) === 1) {
    for (let tries = 0; tries < 5 && await probe(page, 'tipopen') === 1; ++tries) {
      await page.waitForTimeout(700);
      const {tipclose} = await layout(page);
      if (!tipclose) throw new Error('the open tip page has no close button');
      await tapBox(page, tipclose);
      await until(() => probe(page, 'tipopen'), (v) => v === 0, 1500);
    }
    if (await probe(page, 'tipopen') !== 0) throw new Error('the tip page did not close');
  }
  await page.waitForTimeout(500);
  if (await until(() => probe(page, 'guideframes'), (v) => v === 0, 10000) !== 0) {
    throw new Error('the first-time guide never let the swipe through');
  }
}

// One finger stroke from the canvas's centre, `length` CSS pixels in direction `dir`, a touch
// point per animation frame, as a finger moves.
export async function swipe(page, dir, length = 120) {
  const box = await page.locator('canvas').boundingBox();
  const x0 = box.x + box.width / 2, y0 = box.y + box.height / 2;
  const [dx, dy] = {up: [0, -1], down: [0, 1], left: [-1, 0], right: [1, 0]}[dir];
  const cdp = await page.context().newCDPSession(page);
  const at = (f) => [{x: x0 + dx * length * f, y: y0 + dy * length * f, id: 1}];
  await cdp.send('Input.dispatchTouchEvent', {type: 'touchStart', touchPoints: at(0)});
  for (const f of [0.25, 0.5, 0.75, 1]) {
    await page.evaluate(() => new Promise((r) => requestAnimationFrame(() => r())));
    await cdp.send('Input.dispatchTouchEvent', {type: 'touchMove', touchPoints: at(f)});
  }
  await cdp.send('Input.dispatchTouchEvent', {type: 'touchEnd', touchPoints: []});
  await cdp.detach();
}
