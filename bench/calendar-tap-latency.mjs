// Tap to new frame on the care calendar in Chromium, with 1,000 plants: the release verdeo over a
// store seeded with a third each daily, weekly and monthly plants cared for 1 to 40 days ago, so
// that the grid carries markers on every day and today's list holds hundreds of rows. Each tap
// pages the month forward or back and lands at a random moment within a frame, as a person's
// does; the figures are until the new month title is in the DOM and until the frame that shows
// it. Run after scripts/run has built the release preset:
//   node bench/calendar-tap-latency.mjs [taps]
import { execFileSync, spawn } from 'node:child_process';
import { randomUUID } from 'node:crypto';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

const root = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '..');
const { chromium } = await import(path.join(root, 'platform/ui/display/web/node_modules/playwright-core/index.mjs'));
const program = path.join(root, 'build/release/app/verdeo');
const taps = Number(process.argv[2] ?? 200);

const dataDir = fs.mkdtempSync(path.join(os.tmpdir(), 'verdeo-calendar-latency-'));
fs.mkdirSync(path.join(dataDir, 'app'), { recursive: true });
fs.writeFileSync(path.join(dataDir, 'app', 'defaults.json'),
  JSON.stringify({ hasCompletedOnboarding: { bool: true } }));

async function start() {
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
}

// A first run creates the store; then the plants go in with the store's own column forms.
const first = await start();
first.child.kill('SIGTERM');
await new Promise((resolve) => first.child.on('exit', resolve));
const now = Date.now() / 1000 - 978307200;
const frequencies = ['Daily', 'Weekly', 'Monthly'];
const rows = Array.from({ length: 1000 }, (_, i) => {
  const cared = now - 86400 * (1 + (i % 40));
  return `('${randomUUID().toUpperCase()}','Plant ${i}','Monstera',${cared},${cared},'${frequencies[i % 3]}','Medium','Moderate','',NULL,'Living Room',0,${cared})`;
});
// On standard input: a thousand rows are longer than one argument may be.
execFileSync('sqlite3', [path.join(dataDir, 'app', 'Verdeo.store')], { input: `INSERT INTO Plant VALUES ${rows.join(',')};` });

const app = await start();
const browser = await chromium.launch({ executablePath: '/usr/bin/chromium', args: ['--no-sandbox'] });
const page = await browser.newPage({ viewport: { width: 390, height: 844 } });
// When each message arrives, so that a tap's time splits into the app's (tap to the new tree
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
await page.getByText("Today's Care").waitFor();
await page.getByRole('button', { name: 'Calendar' }).click();
await page.getByText('Plants need care').waitFor();
const month = (offset) => {
  const d = new Date();
  return new Date(d.getFullYear(), d.getMonth() + offset, 1).toLocaleString('en-US', { month: 'long', year: 'numeric' });
};
const timings = await page.evaluate(async ({ count, titles }) => {
  const frame = () => new Promise((resolve) => requestAnimationFrame(() => resolve()));
  const pause = (ms) => new Promise((resolve) => setTimeout(resolve, ms));
  // The month title keeps its element from tree to tree; only its text changes.
  const title = [...document.querySelectorAll('*')].find((e) => e.childElementCount === 0 && e.textContent === titles[0]);
  const dom = [];
  const shown = [];
  const arrived = [];
  for (let i = 0; i < count; i++) {
    await frame();
    await pause(Math.random() * 14);
    const button = document.querySelector(`[aria-label="${i % 2 ? 'Previous month' : 'Next month'}"]`);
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
    dom.push(updated - start);
    shown.push(performance.now() - start);
    arrived.push(window.treeArrivals.findLast((t) => t >= start) - start);
  }
  return { dom, shown, arrived };
}, { count: taps, titles: [month(0), month(1)] });
const summary = (values) => {
  const sorted = [...values].sort((a, b) => a - b);
  const at = (p) => sorted[Math.min(sorted.length - 1, Math.floor((p / 100) * sorted.length))].toFixed(2);
  return { p50: at(50), p95: at(95), max: sorted[sorted.length - 1].toFixed(2) };
};
console.log(`1000 plants; ${taps} taps paging the calendar's month`);
console.log(`tap to the new tree's arrival (ms): ${JSON.stringify(summary(timings.arrived))}`);
console.log(`tap to new tree in the DOM (ms): ${JSON.stringify(summary(timings.dom))}`);
console.log(`tap to the frame showing it (ms): ${JSON.stringify(summary(timings.shown))}`);
await browser.close();
app.child.kill('SIGTERM');
fs.rmSync(dataDir, { recursive: true, force: true });
