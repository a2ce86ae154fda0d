// The browser test of the web build: Debian's chromium, headless, as a phone (390 x 844 at
// pixel ratio 3, touch). It plays the page by touch and fails on any console error.
// Screenshots are kept in build-web/test-shots/, among them the game at four phone sizes.
// Run by scripts/test.sh --web.
import { mkdirSync, rmSync } from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { canvasPoint, gameStatus, phone, pictureStats, probe, serve, startBrowser, waitFor } from './chromium.mjs';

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

// A page of a browser context of its own (its own storage, so its own player and data
// folder lock), closed after body(page, context).
async function inFreshContext(browser, body) {
  const context = await browser.createBrowserContext();
  try {
    const page = await context.newPage();
    page.on('pageerror', (e) => errors.push(e.message));
    return await body(page, context);
  } finally {
    await context.close();
  }
}

// The game's status read with no user gesture (see probe), or null before the runtime is up.
const quietStatus = (page) => probe(page, `window.Module && Module.calledRun && Module._korvanta_web_status
  ? JSON.parse(Module.UTF8ToString(Module._korvanta_web_status())) : null`);
const started = (page) => waitFor('the game to start', () => gameStatus(page).then((s) => s && s.started && !s.loading), 60);
const shownById = (page, id) => page.evaluate((i) => getComputedStyle(document.getElementById(i)).display !== 'none', id);
// A page where the browser has no Web Locks (an older one, or a page not served over HTTPS).
const withoutWebLocks = () => Object.defineProperty(Navigator.prototype, 'locks', { get: () => undefined });

// Taps the button that buys a package until done(status); resolves to that status.
function buyUntil(page, what, done) {
  return waitFor(what, async () => {
    const s = await gameStatus(page);
    if (done(s)) return s;
    if (s.buyAt) {
      const p = await canvasPoint(page, s.buyAt);
      await page.touchscreen.tap(p.x, p.y);
    }
    await pause(300);
    return null;
  }, 120);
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

  await check('the game\'s files come compressed', async () => {
    const entries = await page.evaluate(() => performance.getEntriesByType('resource')
      .filter((e) => /index\.(wasm|data)$/.test(e.name)).map((e) => [e.name, e.encodedBodySize, e.decodedBodySize]));
    if (entries.length !== 2 || entries.some(([, encoded, decoded]) => !(encoded > 0 && encoded < decoded * 0.5))) {
      throw new Error(`sizes on the wire and unpacked: ${JSON.stringify(entries)}`);
    }
  });

  await check('the sound starts with the first tap, not before', async () => inFreshContext(browser, async (fresh) => {
    // Only probes without a user gesture until the tap.
    await fresh.goto(server.url);
    await waitFor('the game to start', () => quietStatus(fresh).then((s) => s && s.started && !s.loading), 60);
    const sound = () => probe(fresh, 'Module.SDL2 && Module.SDL2.audioContext ? Module.SDL2.audioContext.state : "none"');
    const before = await sound();
    if (before !== 'suspended') throw new Error(`before any tap the sound is ${before}`);
    const p = await canvasPoint(fresh, [0.5, 0.6]);
    await fresh.touchscreen.tap(p.x, p.y);
    await waitFor('the sound to run', async () => (await sound()) === 'running', 10);
  }));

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
    const status = await buyUntil(page, 'a package on a waiting slot', (s) => s.packages > 0 && s.gunsAt);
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

  await check('a purchase just before a reload is kept', async () => {
    const before = await gameStatus(page);
    const bought = await buyUntil(page, 'a package bought', (s) => s.packages > before.packages);
    // No save asked for: the page saves as it goes.
    await pause(500);
    await page.reload();
    const loaded = await waitFor('the board', () => gameStatus(page).then((s) => s && s.packages !== undefined && s), 60);
    if (loaded.packages !== bought.packages) {
      throw new Error(`${bought.packages} packages bought, ${loaded.packages} after the reload`);
    }
  });

  await check('a second tab is refused', async () => {
    const second = await browser.newPage();
    await second.goto(server.url);
    await waitFor('the refusal', () => second.evaluate(() =>
      getComputedStyle(document.getElementById('refused')).display !== 'none'), 30);
    await second.screenshot({ path: path.join(shots, '5-second-tab.png') });
    await second.close();
  });

  await check('a second tab is refused without Web Locks too, and a reload still starts', async () =>
    inFreshContext(browser, async (first, context) => {
      await first.evaluateOnNewDocument(withoutWebLocks);
      await first.goto(server.url);
      await started(first);
      const second = await context.newPage();
      await second.evaluateOnNewDocument(withoutWebLocks);
      await second.goto(server.url);
      await waitFor('the refusal', () => shownById(second, 'refused'), 30);
      await second.close();
      await first.reload();
      await started(first);
      if (await shownById(first, 'refused')) throw new Error('the reloaded tab was refused');
    }));

  await check('?frame-stats reports the frame times when the page hides', async () => inFreshContext(browser, async (fresh) => {
    const lines = [];
    fresh.on('console', (m) => lines.push(m.text()));
    await fresh.goto(server.url + '?frame-stats');
    await started(fresh);
    await probe(fresh, "window.dispatchEvent(new PageTransitionEvent('pagehide'))");
    if (!lines.some((l) => /^frame time: \d+ frames/.test(l))) throw new Error(`console: ${lines.join(' | ')}`);
  }));

  await check('a phone held sideways is asked to turn', async () => {
    await page.setViewport({ ...phone, width: phone.height, height: phone.width });
    await waitFor('the notice', () => shownById(page, 'turn'), 5);
    await page.screenshot({ path: path.join(shots, '6-sideways.png') });
    await page.setViewport(phone);
    await waitFor('the notice to go', async () => !(await shownById(page, 'turn')), 5);
  });

  await check('the game keeps inside the safe area of a phone with a notch', async () => {
    const session = await page.createCDPSession();
    await session.send('Emulation.setSafeAreaInsetsOverride', { insets: { top: 47, bottom: 34 } });
    await page.reload();
    await started(page);
    const r = await page.evaluate(() => document.getElementById('canvas').getBoundingClientRect().toJSON());
    await page.screenshot({ path: path.join(shots, '7-notch.png') });
    await session.send('Emulation.setSafeAreaInsetsOverride', { insets: {} });
    if (r.top !== 47 || r.bottom !== phone.height - 34) throw new Error(`the canvas is at ${JSON.stringify(r)}`);
  });

  await check('the game at four phone sizes', async () => {
    for (const [width, height] of [[320, 568], [375, 667], [390, 844], [820, 1180]]) {
      await page.setViewport({ ...phone, width, height, deviceScaleFactor: width > 600 ? 2 : 3 });
      await page.reload();
      await started(page);
      await page.evaluate(() => new Promise((r) => requestAnimationFrame(() => requestAnimationFrame(r))));
      const picture = await pictureStats(page, path.join(shots, `8-phone-${width}x${height}.png`));
      if (picture.colours < 64 || picture.magenta > 0.01) throw new Error(`${width} x ${height}: ${JSON.stringify(picture)}`);
    }
    await page.setViewport(phone);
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
