// The browser test of the web build: Debian's chromium, headless, as a phone (390 x 844 at
// pixel ratio 3, touch). It plays the page by touch and fails on any console error.
// Screenshots are kept in build-web/test-shots/. Run by scripts/test.sh --web.
import { mkdirSync, rmSync } from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { canvasPoint, gameStatus, pictureStats, serve, startBrowser, waitFor } from './chromium.mjs';

const root = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '..', '..');
const build = process.env.KORVANTA_WEB_BUILD_DIR || path.join(root, 'build-web');
const shots = path.join(build, 'test-shots');
rmSync(shots, { recursive: true, force: true });
mkdirSync(shots, { recursive: true });

const results = [];
let shown = null;  // the page whose picture a failed check keeps
async function check(name, body) {
  const start = Date.now();
  try {
    await body();
    results.push([name, true]);
    console.log(`ok   ${name} (${((Date.now() - start) / 1000).toFixed(1)} s)`);
  } catch (error) {
    results.push([name, false]);
    console.log(`FAIL ${name}: ${error.message}`);
    if (shown) await shown.screenshot({ path: path.join(shots, `failed-${results.length}.png`) }).catch(() => {});
  }
}
const gold = (s) => s.goldMantissa * Math.pow(1000, s.goldExponent);
const pause = (ms) => new Promise((r) => setTimeout(r, ms));

// The page goes to the background as on a phone: no more frames, and what visibilitychange
// does (the game saves). Its data folder is written, and it loads again. Resolves to the game's status as
// it was saved and as it is after the load.
async function reloadAfterLeaving(page, url) {
  const saved = await page.evaluate(async () => {
    Module.pauseMainLoop();
    Module._korvanta_web_set_app_paused(1);
    const status = JSON.parse(Module.UTF8ToString(Module._korvanta_web_status()));
    await Module.korvantaDataWritten();
    return status;
  });
  await page.goto(url);
  const loaded = await waitFor('the game to start again', () => gameStatus(page).then((s) => s && s.started && !s.loading && s), 60);
  return { saved, loaded };
}

// A finger's drag, a few frames long at each end as a person's is.
async function touchDrag(page, from, to) {
  await page.touchscreen.touchStart(from.x, from.y);
  await pause(300);
  for (let i = 1; i <= 8; i++) {
    await page.touchscreen.touchMove(from.x + ((to.x - from.x) * i) / 8, from.y + ((to.y - from.y) * i) / 8);
    await pause(60);
  }
  await pause(300);
  await page.touchscreen.touchEnd();
}

const server = await serve(root, build);
const { browser, close } = await startBrowser();
const errors = [];
try {
  const page = await browser.newPage();
  shown = page;
  page.on('console', (m) => { if (m.type() === 'error') errors.push(m.text()); });
  page.on('pageerror', (e) => errors.push(e.message));

  await check('the page shows the game', async () => {
    await page.goto(server.url);
    await waitFor('the first game frame', () => gameStatus(page).then((s) => s && s.started && !s.loading), 60);
    await page.evaluate(() => new Promise((r) => requestAnimationFrame(() => requestAnimationFrame(r))));
    const picture = await pictureStats(page, path.join(shots, '1-first-frame.png'));
    if (picture.colours < 64 || picture.magenta > 0.01 || picture.dark > 0.5) {
      throw new Error(`the picture is not the game: ${JSON.stringify(picture)}`);
    }
  });

  await check('tapping the board fires the big gun and kills pay gold', async () => {
    const before = gold(await gameStatus(page));
    // Along the road, where the enemies walk.
    const road = [[0.5, 0.19], [0.3, 0.3], [0.6, 0.3], [0.4, 0.41], [0.7, 0.41], [0.5, 0.52]];
    let i = 0;
    await waitFor('gold to rise', async () => {
      const p = await canvasPoint(page, road[i++ % road.length]);
      await page.touchscreen.tap(p.x, p.y);
      return gold(await gameStatus(page)) > before;
    }, 120);
    await page.screenshot({ path: path.join(shots, '2-big-gun.png') });
  });

  await check('a package dragged onto a gun point becomes a gun', async () => {
    // The bot plays the first waves (and their lessons); then the player's finger.
    await reloadAfterLeaving(page, server.url + '?autoplay');
    await waitFor('the bot to reach wave 2', () => gameStatus(page).then((s) => s.wave >= 2), 240);
    await reloadAfterLeaving(page, server.url);
    const status = await waitFor('a package on a waiting slot', async () => {
      const s = await gameStatus(page);
      if (s.packages > 0 && s.gunsAt) return s;
      if (s.buyAt) {
        const p = await canvasPoint(page, s.buyAt);
        await page.touchscreen.tap(p.x, p.y);
      }
      await pause(300);
      return null;
    }, 120);
    await touchDrag(page, await canvasPoint(page, status.packagesAt), await canvasPoint(page, status.gunsAt));
    await waitFor('the gun on its point', () => gameStatus(page).then((s) => s.guns > status.guns), 10);
    await page.screenshot({ path: path.join(shots, '3-gun-placed.png') });
  });

  await check('a reload finds the same wave and gold', async () => {
    const { saved, loaded } = await reloadAfterLeaving(page, server.url);
    // The seconds between leaving and loading again earn a little offline gold, no more.
    const kept = gold(loaded) >= gold(saved) && gold(loaded) <= gold(saved) * 1.01;
    if (loaded.wave !== saved.wave || !kept) {
      throw new Error(`saved wave ${saved.wave} gold ${saved.gold}, loaded wave ${loaded.wave} gold ${loaded.gold}`);
    }
    await page.screenshot({ path: path.join(shots, '4-after-reload.png') });
  });

  await check('a second tab is refused', async () => {
    const second = await browser.newPage();
    await second.goto(server.url);
    await waitFor('the refusal', () => second.evaluate(() =>
      getComputedStyle(document.getElementById('refused')).display !== 'none'), 30);
    await second.screenshot({ path: path.join(shots, '5-second-tab.png') });
    await second.close();
  });

  await check('no console errors', async () => {
    if (errors.length > 0) throw new Error(errors.join(' | '));
  });
} finally {
  await close();
  server.stop();
}
const failed = results.filter(([, ok]) => !ok).length;
console.log(`${results.length - failed} passed, ${failed} failed`);
process.exit(failed === 0 ? 0 : 1);
