// The web build's timing figures in Debian's headless chromium as a phone (bench/web_figures.sh):
// - navigation to the first game frame: from the start of the navigation (fresh context, empty
//   cache) to the end of the game's first frame (its loading screen drawn), median of 3; also
//   to the frame the game controller started in behind that screen, and to the frame the
//   loading screen is gone (it holds 2 s and fades for 0.4 s by design);
// - the bytes of the first visit over the wire (every response, headers included, as the
//   server sends them: compressed where the browser accepts it);
// - the same first visit on a 4G network (DevTools' preset: 9 Mbit/s, 165 ms) with the
//   processor slowed 4 times: navigation to the game playable (its loading screen gone);
// - main-thread time per frame of the game's own frame (wasm and its WebGL calls, between
//   emscripten's pre- and post-main-loop hooks) with ?combat-stage, median over 5 s.
// Prints one JSON line.
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { PredefinedNetworkConditions } from 'puppeteer-core';
import { serve, startBrowser, waitFor } from './chromium.mjs';

const root = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '..', '..');
const build = process.env.KORVANTA_WEB_BUILD_DIR || path.join(root, 'build-web');
const median = (xs) => [...xs].sort((a, b) => a - b)[Math.floor(xs.length / 2)];

// Runs in the page before its scripts: notes the first frame the game has started in, and
// the main-loop time of every frame.
function watchFrames() {
  window.korvantaFigures = { firstFrame: null, started: null, playable: null, frames: [] };
  let begun = 0;
  window.Module = window.Module || {};
  const hook = () => {
    if (!window.Module || window.Module.korvantaHooked) return;
    window.Module.korvantaHooked = true;
    window.Module.preMainLoop = () => { begun = performance.now(); };
    window.Module.postMainLoop = () => {
      const now = performance.now();
      if (korvantaFigures.firstFrame === null) korvantaFigures.firstFrame = now;
      korvantaFigures.frames.push(now - begun);
    };
  };
  const poll = () => {
    hook();
    const m = window.Module;
    if (m && m.calledRun && m._korvanta_web_status && korvantaFigures.playable === null) {
      const status = JSON.parse(m.UTF8ToString(m._korvanta_web_status()));
      if (status.started && korvantaFigures.started === null) korvantaFigures.started = performance.now();
      if (status.started && !status.loading) korvantaFigures.playable = performance.now();
    }
    requestAnimationFrame(poll);
  };
  requestAnimationFrame(poll);
}

// Each run in a context of its own: empty cache, empty storage.
async function inFreshPage(browser, url, body, prepare = async () => {}) {
  const context = await browser.createBrowserContext();
  try {
    const page = await context.newPage();
    await prepare(page);
    await page.evaluateOnNewDocument(watchFrames);
    await page.goto(url);
    return await body(page);
  } finally {
    await context.close();
  }
}

const firstFrame = async (page) => {
  await waitFor('the loading screen to go', () => page.evaluate(() => korvantaFigures.playable), 60);
  return page.evaluate(() => [korvantaFigures.firstFrame, korvantaFigures.started, korvantaFigures.playable,
    [...performance.getEntriesByType('navigation'), ...performance.getEntriesByType('resource')]
      .reduce((sum, e) => sum + e.transferSize, 0)]);
};
const onSlowPhone = async (page) => {
  await page.emulateNetworkConditions(PredefinedNetworkConditions['Fast 4G']);
  await page.emulateCPUThrottling(4);
};

async function combatFrames(page) {
  await waitFor('the combat stage', () => page.evaluate(() => Boolean(window.Module && Module.calledRun)), 60);
  await new Promise((r) => setTimeout(r, 2000));
  const from = await page.evaluate(() => korvantaFigures.frames.length);
  await new Promise((r) => setTimeout(r, 5000));
  const frames = await page.evaluate((n) => korvantaFigures.frames.slice(n), from);
  return { median: median(frames), count: frames.length };
}

const server = await serve(root, build);
const { browser, close } = await startBrowser();
try {
  const runs = [];
  for (let i = 0; i < 3; i++) runs.push(await inFreshPage(browser, server.url, firstFrame));
  const slow = await inFreshPage(browser, server.url, firstFrame, onSlowPhone);
  const combat = await inFreshPage(browser, server.url + '?combat-stage', combatFrames);
  console.log(JSON.stringify({ firstFrameMs: median(runs.map((r) => r[0])), startedMs: median(runs.map((r) => r[1])),
    playableMs: median(runs.map((r) => r[2])), wireBytes: median(runs.map((r) => r[3])), slowPlayableMs: slow[2],
    combatMedianMs: combat.median, combatFrames: combat.count }));
} finally {
  await close();
  server.stop();
}
