// What the latency scripts share: the release verdeo over a store seeded with plants, Chromium at
// a phone's size, and taps that alternate between two buttons, each timed until a title shows
// its new text.
import { execFileSync, spawn } from 'node:child_process';
import { randomUUID } from 'node:crypto';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

const root = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '..');
const { chromium } = await import(path.join(root, 'platform/ui/display/web/node_modules/playwright-core/index.mjs'));
const program = path.join(root, 'build/release/app/verdeo');

// Seconds since 2001-01-01 UTC, as the store keeps dates.
export const storeNow = () => Date.now() / 1000 - 978307200;

// verdeo on a new data folder whose store holds one plant per entry of `plants` ({name,
// frequency, cared}), past the onboarding; and Chromium on its page.
export async function startWithPlants(plants) {
  const dataDir = fs.mkdtempSync(path.join(os.tmpdir(), 'verdeo-latency-'));
  fs.mkdirSync(path.join(dataDir, 'app'), { recursive: true });
  fs.writeFileSync(path.join(dataDir, 'app', 'defaults.json'),
    JSON.stringify({ hasCompletedOnboarding: { bool: true } }));
  const start = async () => {
    const child = spawn(program, ['--data-dir', dataDir, '--no-open', '--port', '0'], { stdio: ['ignore', 'pipe', 'inherit'] });
    const address = await new Promise((resolve) => {
      let seen = '';
      child.stdout.on('data', (chunk) => {
        seen += chunk;
        const found = /running at (http:\S+)/.exec(seen);
        if (found) resolve(found[1]);
      });
    });
    return { child, address };
  };
  // A first run creates the store; then the plants go in with the store's own column forms, on
  // standard input (a thousand rows are longer than one argument may be).
  const first = await start();
  first.child.kill('SIGTERM');
  await new Promise((resolve) => first.child.on('exit', resolve));
  const rows = plants.map(({ name, frequency, cared }) =>
    `('${randomUUID().toUpperCase()}','${name}','Monstera',${cared},${cared},'${frequency}','Medium','Moderate','',NULL,'Living Room',0,${cared})`);
  execFileSync('sqlite3', [path.join(dataDir, 'app', 'Verdeo.store')], { input: `INSERT INTO Plant VALUES ${rows.join(',')};` });

  const app = await start();
  const browser = await chromium.launch({ executablePath: '/usr/bin/chromium', args: ['--no-sandbox'] });
  const page = await browser.newPage({ viewport: { width: 390, height: 844 } });
  // When each tree arrives, so that a tap's time splits into the app's (tap to the new tree
  // arriving) and the renderer's (arrival to the DOM).
  await page.addInitScript(() => {
    window.treeArrivals = [];
    const add = WebSocket.prototype.addEventListener;
    WebSocket.prototype.addEventListener = function (type, listener, options) {
      if (type !== 'message') return add.call(this, type, listener, options);
      return add.call(this, type, (event) => {
        if (event.data.startsWith('{"type":"tree"')) window.treeArrivals.push(performance.now());
        listener(event);
      }, options);
    };
  });
  await page.goto(app.address);
  return {
    page,
    async stop() {
      await browser.close();
      app.child.kill('SIGTERM');
      fs.rmSync(dataDir, { recursive: true, force: true });
    },
  };
}

// `count` taps, alternately on the buttons labelled `labels[0]` and `labels[1]`, which turn the
// title's text to `titles[1]` and back to `titles[0]`. Each lands at a random moment within a
// frame, as a person's does.
export async function tapTimings(page, count, { labels, titles }) {
  return page.evaluate(async ({ count, labels, titles }) => {
    const frame = () => new Promise((resolve) => requestAnimationFrame(() => resolve()));
    // The first task after a frame's callbacks runs once that frame's style, layout and paint are
    // done.
    const frameDone = () => new Promise((resolve) => {
      const channel = new MessageChannel();
      channel.port1.onmessage = () => resolve();
      channel.port2.postMessage(null);
    });
    const pause = (ms) => new Promise((resolve) => setTimeout(resolve, ms));
    // The title keeps its element from tree to tree; only its text changes.
    const title = [...document.querySelectorAll('*')].find((e) => e.childElementCount === 0 && e.textContent === titles[0]);
    const dom = [];
    const shown = [];
    const painted = [];
    const arrived = [];
    for (let i = 0; i < count; i++) {
      await frame();
      await pause(Math.random() * 14);
      const button = document.querySelector(`[aria-label="${labels[i % 2]}"]`);
      const expected = titles[i % 2 ? 0 : 1];
      let updated = 0;
      const changed = new Promise((resolve) => {
        const observer = new MutationObserver(() => {
          if (title.textContent === expected) {
            updated = performance.now();
            observer.disconnect();
            resolve();
          }
        });
        observer.observe(title, { characterData: true, childList: true, subtree: true });
      });
      const start = performance.now();
      button.click();
      await changed;
      await frame();
      shown.push(performance.now() - start);
      await frameDone();
      painted.push(performance.now() - start);
      dom.push(updated - start);
      arrived.push(window.treeArrivals.findLast((t) => t >= start) - start);
    }
    return { dom, shown, painted, arrived };
  }, { count, labels, titles });
}

// The median, the 95th percentile and the largest of `values`, in milliseconds.
export function summary(values) {
  const sorted = [...values].sort((a, b) => a - b);
  const at = (p) => sorted[Math.min(sorted.length - 1, Math.floor((p / 100) * sorted.length))].toFixed(2);
  return JSON.stringify({ p50: at(50), p95: at(95), max: sorted[sorted.length - 1].toFixed(2) });
}

export function report(timings) {
  if (timings.arrived) console.log(`tap to the new tree's arrival (ms): ${summary(timings.arrived)}`);
  console.log(`tap to new tree in the DOM (ms): ${summary(timings.dom)}`);
  console.log(`tap to the frame showing it (ms): ${summary(timings.shown)}`);
  if (timings.painted) console.log(`tap to that frame painted (ms): ${summary(timings.painted)}`);
  // The display's own share, whatever the app and the socket took.
  if (timings.painted && timings.arrived) {
    console.log(`the new tree's arrival to that frame painted (ms): ${summary(timings.painted.map((t, i) => t - timings.arrived[i]))}`);
  }
}
