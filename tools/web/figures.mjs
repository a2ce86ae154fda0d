// The web build's timing figures in Debian's headless chromium as a phone (bench/web_figures.sh):
// - navigation to the first game frame: from the start of the navigation (fresh browser, empty
//   cache) to the first animation frame in which the game has started and the loading screen
//   is gone, median of 3;
// - main-thread time per frame of the game's own frame (wasm and its WebGL calls, between
//   emscripten's pre- and post-main-loop hooks) with ?combat-stage, median over 5 s.
// Prints one JSON line.
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { serve, startBrowser } from './chromium.mjs';

const root = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '..', '..');
const build = process.env.KORVANTA_WEB_BUILD_DIR || path.join(root, 'build-web');
const median = (xs) => [...xs].sort((a, b) => a - b)[Math.floor(xs.length / 2)];

// Runs in the page before its scripts: notes the first frame the game has started in, and
// the main-loop time of every frame.
function watchFrames() {
  window.korvantaFigures = { firstFrame: null, frames: [] };
  let begun = 0;
  window.Module = window.Module || {};
  const hook = () => {
    if (!window.Module || window.Module.korvantaHooked) return;
    window.Module.korvantaHooked = true;
    window.Module.preMainLoop = () => { begun = performance.now(); };
    window.Module.postMainLoop = () => { korvantaFigures.frames.push(performance.now() - begun); };
  };
  const poll = () => {
    hook();
    const m = window.Module;
    if (m && m.calledRun && m._korvanta_web_status && korvantaFigures.firstFrame === null) {
      const status = JSON.parse(m.UTF8ToString(m._korvanta_web_status()));
      if (status.started && !status.loading) korvantaFigures.firstFrame = performance.now();
    }
    requestAnimationFrame(poll);
  };
  requestAnimationFrame(poll);
}

async function firstFrame(url) {
  const { browser, close } = await startBrowser();
  try {
    const page = await browser.newPage();
    await page.evaluateOnNewDocument(watchFrames);
    await page.goto(url);
    await page.waitForFunction(() => window.korvantaFigures && korvantaFigures.firstFrame !== null, { timeout: 60000 });
    return page.evaluate(() => korvantaFigures.firstFrame);
  } finally {
    await close();
  }
}

async function combatFrames(url) {
  const { browser, close } = await startBrowser();
  try {
    const page = await browser.newPage();
    await page.evaluateOnNewDocument(watchFrames);
    await page.goto(url + '?combat-stage');
    await page.waitForFunction(() => window.Module && Module.calledRun, { timeout: 60000 });
    await new Promise((r) => setTimeout(r, 2000));
    const from = await page.evaluate(() => korvantaFigures.frames.length);
    await new Promise((r) => setTimeout(r, 5000));
    const frames = await page.evaluate((n) => korvantaFigures.frames.slice(n), from);
    return { median: median(frames), count: frames.length };
  } finally {
    await close();
  }
}

const server = await serve(root, build);
try {
  const starts = [];
  for (let i = 0; i < 3; i++) starts.push(await firstFrame(server.url));
  const combat = await combatFrames(server.url);
  console.log(JSON.stringify({ firstFrameMs: median(starts), firstFrames: starts, combatMedianMs: combat.median,
    combatFrames: combat.count }));
} finally {
  server.stop();
}
