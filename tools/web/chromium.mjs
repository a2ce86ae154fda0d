// Starts Debian's chromium headless through puppeteer-core, as a phone: 390 x 844 CSS
// pixels at pixel ratio 3, with touch, and sound allowed only after a tap (as phones do).
// Shared by the browser test and the web figures.
import { spawn } from 'node:child_process';
import { existsSync, mkdtempSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import path from 'node:path';
import puppeteer from 'puppeteer-core';

export const phone = { width: 390, height: 844, deviceScaleFactor: 3, isMobile: true, hasTouch: true };

export async function startBrowser() {
  const profile = mkdtempSync(path.join(tmpdir(), 'korvanta-chromium-'));
  const args = ['--headless', '--disable-gpu', '--disable-quic', '--no-first-run',
    '--disable-background-networking', '--disable-component-update', '--disable-sync',
    '--enable-unsafe-swiftshader', '--autoplay-policy=document-user-activation-required', `--user-data-dir=${profile}`];
  // Chromium's sandbox cannot start as root (CI runs as root).
  if (process.getuid && process.getuid() === 0) args.push('--no-sandbox');
  const browser = await puppeteer.launch({
    executablePath: process.env.KORVANTA_CHROMIUM || '/usr/bin/chromium',
    headless: true, args, defaultViewport: phone,
  });
  const close = async () => {
    await browser.close();
    rmSync(profile, { recursive: true, force: true });
  };
  return { browser, close };
}

// The game's own status line (app/web_status.cpp), or null before the runtime is up.
export async function gameStatus(page) {
  return page.evaluate(() => {
    if (!window.Module || !Module.calledRun || !Module._korvanta_web_status) return null;
    return JSON.parse(Module.UTF8ToString(Module._korvanta_web_status()));
  });
}

// Evaluates an expression in the page as the page itself would, with no user gesture:
// puppeteer's page.evaluate counts as one, which lets a page start its sound.
export async function probe(page, expression) {
  const session = page.korvantaSession || (page.korvantaSession = await page.createCDPSession());
  const { result, exceptionDetails } = await session.send('Runtime.evaluate', { expression, returnByValue: true });
  if (exceptionDetails) throw new Error(`${expression}: ${exceptionDetails.text}`);
  return result.value;
}

export async function waitFor(what, check, seconds) {
  const end = Date.now() + seconds * 1000;
  for (;;) {
    const value = await check();
    if (value) return value;
    if (Date.now() > end) throw new Error(`timed out after ${seconds} s waiting for ${what}`);
    await new Promise((r) => setTimeout(r, 50));
  }
}

// Serves the build folder with web/serve.py on a free port of 127.0.0.1; resolves to
// { url, stop }. The server stops at the latest when this process ends.
export function serve(root, build) {
  return new Promise((resolve, reject) => {
    // A process group of its own: python3 may be a wrapper that starts the real one.
    const server = spawn(existsSync('/usr/bin/python3') ? '/usr/bin/python3' : 'python3', [path.join(root, 'web', 'serve.py'), build, '--port', '0'],
      { stdio: ['ignore', 'pipe', 'inherit'], detached: true });
    server.on('error', reject);
    server.on('exit', (code) => reject(new Error(`web/serve.py ended (${code})`)));
    server.stdout.on('data', (chunk) => {
      const found = /http:\/\/127\.0\.0\.1:\d+\//.exec(String(chunk));
      if (!found) return;
      let running = true;
      const stop = () => {
        if (running) process.kill(-server.pid);
        running = false;
      };
      process.on('exit', stop);
      resolve({ url: found[0], stop });
    });
  });
}

// The page's canvas in CSS pixels, to turn the game's canvas fractions into page points.
export async function canvasPoint(page, [fx, fy]) {
  const r = await page.evaluate(() => {
    const b = document.getElementById('canvas').getBoundingClientRect();
    return { x: b.left, y: b.top, w: b.width, h: b.height };
  });
  return { x: r.x + fx * r.w, y: r.y + fy * r.h };
}

// What the picture holds: distinct colours (4 bits a channel), and the share of placeholder
// magenta and of near-black pixels.
export async function pictureStats(page, file) {
  const png = await page.screenshot({ encoding: 'base64' });
  writeFileSync(file, Buffer.from(png, 'base64'));
  return page.evaluate(async (data) => {
    const img = new Image();
    img.src = 'data:image/png;base64,' + data;
    await img.decode();
    const c = document.createElement('canvas');
    c.width = img.width;
    c.height = img.height;
    const g = c.getContext('2d');
    g.drawImage(img, 0, 0);
    const px = g.getImageData(0, 0, c.width, c.height).data;
    let magenta = 0, dark = 0, n = 0;
    const colours = new Set();
    for (let i = 0; i < px.length; i += 4 * 7) {
      const r = px[i], gr = px[i + 1], b = px[i + 2];
      n++;
      if (r > 220 && gr < 50 && b > 220) magenta++;
      if (r + gr + b < 40) dark++;
      colours.add(((r >> 4) << 8) | ((gr >> 4) << 4) | (b >> 4));
    }
    return { colours: colours.size, magenta: magenta / n, dark: dark / n };
  }, png);
}
