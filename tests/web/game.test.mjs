// The browser version in Debian's chromium: it loads cleanly, plays level 1 to its win by
// touch, keeps the progress over a reload, plays offline and fits a phone's screen.
import assert from 'node:assert/strict';
import {after, before, test} from 'node:test';
import {PHONE, layout, passFirstTip, probe, start, swipe, until, waitForGame, watchErrors} from './browser.mjs';

let env;
before(async () => {
  env = await start();
});
after(async () => {
  await env?.close();
});

// A fresh profile: every context starts with empty storage and no service worker.
async function openPhone(options = {}) {
  const context = await env.browser.newContext({...PHONE, ...options});
  const page = await context.newPage();
  const errors = watchErrors(page);
  return {context, page, errors};
}

// The board takes swipes once its start-up animation is over (browser.mjs: a fresh player's
// tip page is closed and the first-time guide waited out first).
async function waitForBoard(page, beforeFirstTouch = async () => {}) {
  const inPlay = await until(() => probe(page, 'bool:ISSTART'), (v) => v === 1);
  assert.equal(inPlay, 1, 'level 1 never became playable');
  await beforeFirstTouch();
  await passFirstTip(page);
}

// What a win shows today: the board leaves play and the win panel is asked for. Once the
// level flow draws its panel, this is the place to check that the stars are shown.
async function assertWon(page) {
  const won = await until(() => probe(page, 'showwin'), (v) => v >= 1, 10000);
  assert.ok(won >= 1, 'the win panel was never asked for');
  assert.equal(await probe(page, 'bool:ISSTART'), 0, 'the board is still in play after the win');
  // Level 1 is won in its one move: three stars saved and shown on the win panel.
  assert.equal(await probe(page, 'plain:LEVELSTARS1'), 3, 'the stars were not saved');
  const stars = await until(() => probe(page, 'winstars'), (v) => v === 3, 10000);
  assert.equal(stars, 3, 'the win panel does not show three stars');
}

test('the page opens on the title screen', async () => {
  const {context, page, errors} = await openPhone();
  await page.goto(env.url);
  await waitForGame(page);
  assert.equal(await until(() => probe(page, 'screen'), (v) => v === 0), 0);
  assert.equal(await probe(page, 'bool:ISSTART'), 0, 'a board is in play on the title screen');
  await page.waitForTimeout(500);
  assert.deepEqual(errors, []);
  await context.close();
});

test('the page loads and runs with no console errors', async () => {
  const {context, page, errors} = await openPhone();
  await page.goto(env.url + '?level=1');
  await waitForGame(page);
  await waitForBoard(page);
  await page.waitForTimeout(500);
  assert.deepEqual(errors, []);
  await context.close();
});

test('a touch swipe wins level 1 of a fresh profile, and a reload keeps the progress', async () => {
  const {context, page, errors} = await openPhone();
  await page.goto(env.url + '?level=1');
  await waitForGame(page);
  await waitForBoard(page);
  await swipe(page, 'up');
  await assertWon(page);

  // What was saved before the reload reads the same after it: level 1 cleared with its stars.
  const keys = ['int:FIRSTGAME', 'int:HINTSS', 'plain:CLEARLEVEL', 'plain:LEVELSTARS1'];
  const saved = {};
  for (const k of keys) saved[k] = await probe(page, k);
  assert.equal(saved['int:FIRSTGAME'], 1, 'the first start wrote no settings');
  assert.equal(saved['plain:CLEARLEVEL'], 1, 'the win was not saved');
  await page.reload();
  await waitForGame(page);
  for (const k of keys) assert.equal(await probe(page, k), saved[k], `${k} after the reload`);
  assert.deepEqual(errors, []);
  await context.close();
});

test('the up arrow key plays the same swipe as a finger and wins level 1', async () => {
  const {context, page, errors} = await openPhone();
  await page.goto(env.url + '?level=1');
  await waitForGame(page);
  await waitForBoard(page);
  await page.keyboard.press('ArrowUp');
  await assertWon(page);
  assert.deepEqual(errors, []);
  await context.close();
});

test('sound starts with the first touch: before it nothing sounds, then the swipe is heard', async () => {
  const {context, page, errors} = await openPhone();
  await page.goto(env.url + '?level=1');
  await waitForGame(page);
  await waitForBoard(page, async () => {
    assert.deepEqual(await page.evaluate(() => qarnelAudio()), {context: 'none', played: []});
  });
  await swipe(page, 'up');
  const audio = await until(() => page.evaluate(() => qarnelAudio()),
    (a) => a.context === 'running' && a.played.length > 0);
  assert.equal(audio.context, 'running');
  assert.ok(audio.played.length > 0, 'the swipe played no sound');
  assert.deepEqual(errors, []);
  await context.close();
});

test('a swipe that leaves no card equal to the goal does not win', async () => {
  const {context, page} = await openPhone();
  await page.goto(env.url + '?level=1');
  await waitForGame(page);
  await waitForBoard(page);
  await swipe(page, 'down');  // 1 - 1 leaves a 0
  await page.waitForTimeout(2500);
  assert.equal(await probe(page, 'showwin'), 0);
  await context.close();
});

test('a hidden page sends the game to the background, and it plays on when shown', async () => {
  const {context, page, errors} = await openPhone();
  await page.goto(env.url + '?level=1');
  await waitForGame(page);
  await waitForBoard(page);
  const setHidden = (hidden) => page.evaluate((h) => {
    Object.defineProperty(document, 'hidden', {value: h, configurable: true});
    Object.defineProperty(document, 'visibilityState', {value: h ? 'hidden' : 'visible',
                                                        configurable: true});
    document.dispatchEvent(new Event('visibilitychange'));
  }, hidden);
  await setHidden(true);
  // The game saves that it was stopped in the background ("STOPPEDGAME").
  assert.equal(await probe(page, 'int:STOPPEDGAME'), 5201314);
  await setHidden(false);
  await swipe(page, 'up');
  await assertWon(page);
  assert.deepEqual(errors, []);
  await context.close();
});

test('storage that refuses writes is reported once on the page and the game goes on', async () => {
  const {context, page, errors} = await openPhone();
  await context.addInitScript(() => {
    Storage.prototype.setItem = function() {
      throw new DOMException('full', 'QuotaExceededError');
    };
  });
  await page.goto(env.url + '?level=1');
  await waitForGame(page);
  // The first refused write is told on the page (for a few seconds) as the game starts.
  const notice = page.locator('#qarnel-notice');
  await notice.waitFor({state: 'visible', timeout: 10000});
  assert.match(await notice.textContent(), /cannot be saved/);
  await waitForBoard(page);
  await swipe(page, 'up');
  await assertWon(page);
  // Once: every later refused write leaves the notice as it was.
  const shown = await page.evaluate(() => window.qarnelNotices);
  assert.equal(shown, 1);
  assert.deepEqual(errors, []);
  await context.close();
});

test('after the first visit the game loads and plays offline', async () => {
  const {context, page, errors} = await openPhone();
  await page.goto(env.url + '?level=1');
  await waitForGame(page);
  // The service worker has cached every file once it is active.
  await page.evaluate(() => navigator.serviceWorker.ready.then(() => true));
  await context.setOffline(true);
  await page.reload();
  await waitForGame(page);
  await waitForBoard(page);
  await swipe(page, 'up');
  await assertWon(page);
  assert.deepEqual(errors, []);
  await context.close();
});

test('on a 390 x 844 phone at pixel ratio 3 the board and buttons are inside the screen', async () => {
  const {context, page, errors} = await openPhone();
  await page.goto(env.url + '?level=1');
  await waitForGame(page);
  await waitForBoard(page);
  const canvas = await page.locator('canvas').boundingBox();
  assert.deepEqual(canvas, {x: 0, y: 0, width: 390, height: 844});
  const boxes = await layout(page);
  assert.deepEqual(boxes.frame, [1170, 2532], 'the canvas is not drawn at device pixels');
  for (const name of ['board', 'home', 'undo', 'regame', 'hint', 'goal', 'step']) {
    const [left, top, right, bottom] = boxes[name] ?? [];
    assert.ok(left >= 0 && top >= 0 && right <= 1170 && bottom <= 2532 && right > left &&
              bottom > top, `${name} ${JSON.stringify(boxes[name])} is not inside the screen`);
  }
  assert.deepEqual(errors, []);
  await context.close();
});
