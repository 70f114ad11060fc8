// Prints the browser version's figures: the download (raw and gzip), the time from navigation
// to the first frame in headless chromium (first visit and a visit served by the service
// worker), and the main thread's time per frame during a swipe's animation and at rest.
//   node tests/web/measure.mjs         (after scripts/web --no-serve): a 390 x 844 phone at
//   DPR=1 node tests/web/measure.mjs   pixel ratio 3, or at the ratio DPR names
import {readdirSync, readFileSync, statSync} from 'node:fs';
import {join} from 'node:path';
import {gzipSync} from 'node:zlib';
import {PHONE, passFirstTip, probe, siteDir, start, swipe, until, waitForGame} from './browser.mjs';

function downloadFigures() {
  const rows = [];
  for (const name of readdirSync(siteDir)) {
    const path = join(siteDir, name);
    if (!statSync(path).isFile()) continue;
    const bytes = readFileSync(path);
    rows.push({name, raw: bytes.length, gzip: gzipSync(bytes, {level: 9}).length});
  }
  rows.sort((a, b) => b.raw - a.raw);
  const total = rows.reduce((t, r) => ({raw: t.raw + r.raw, gzip: t.gzip + r.gzip}), {raw: 0, gzip: 0});
  console.log('download (bytes)       raw      gzip');
  for (const r of [...rows, {name: 'total', ...total}]) {
    console.log(`${r.name.padEnd(20)} ${String(r.raw).padStart(9)} ${String(r.gzip).padStart(9)}`);
  }
}

async function firstFrameMs(page) {
  return page.evaluate(() => performance.getEntriesByName('qarnel-first-frame')[0].startTime);
}

// Main-thread task time (CDP Performance metrics) and our frames over `ms`.
async function window(page, cdp, ms) {
  const metric = async () => Object.fromEntries((await cdp.send('Performance.getMetrics')).metrics
    .map((m) => [m.name, m.value]));
  const frames = () => page.evaluate(() => [qarnelStats.frames, qarnelStats.busyMs]);
  const [m0, f0] = [await metric(), await frames()];
  await page.waitForTimeout(ms);
  const [m1, f1] = [await metric(), await frames()];
  const n = f1[0] - f0[0];
  return {frames: n, perSecond: n / (ms / 1000),
          taskMsPerFrame: ((m1.TaskDuration - m0.TaskDuration) * 1000) / Math.max(1, n),
          gameMsPerFrame: (f1[1] - f0[1]) / Math.max(1, n),
          taskMsPerSecond: ((m1.TaskDuration - m0.TaskDuration) * 1000) / (ms / 1000)};
}

function show(label, w) {
  console.log(`${label}: ${w.frames} frames (${w.perSecond.toFixed(1)}/s), main thread ` +
    `${w.taskMsPerFrame.toFixed(2)} ms per frame (game ${w.gameMsPerFrame.toFixed(2)} ms), ` +
    `${w.taskMsPerSecond.toFixed(1)} ms per second`);
}

downloadFigures();
const env = await start();
try {
  const context = await env.browser.newContext(process.env.DPR ? {...PHONE, deviceScaleFactor: Number(process.env.DPR)} : PHONE);
  const page = await context.newPage();
  await page.goto(env.url);
  await waitForGame(page);
  console.log(`first frame, first visit: ${(await firstFrameMs(page)).toFixed(0)} ms after navigation`);
  await page.evaluate(() => navigator.serviceWorker.ready.then(() => true));
  await page.reload();
  await waitForGame(page);
  console.log(`first frame, from the service worker: ${(await firstFrameMs(page)).toFixed(0)} ms`);

  // The title screen: its logo never rests.
  const cdp = await context.newCDPSession(page);
  await cdp.send('Performance.enable');
  await page.waitForTimeout(1000);
  show('title screen, its logo moving (1 s)', await window(page, cdp, 1000));

  // Level 1 as a fresh player meets it, then at rest and during its winning swipe.
  await page.goto(env.url + '?level=1');
  await waitForGame(page);
  await until(() => probe(page, 'bool:ISSTART'), (v) => v === 1);
  await passFirstTip(page);
  await page.waitForTimeout(1000);
  show('level at rest (1 s)', await window(page, cdp, 1000));
  const during = window(page, cdp, 2000);
  await swipe(page, 'up');
  show('swipe and win animation (2 s)', await during);
  await context.close();
} finally {
  await env.close();
}
