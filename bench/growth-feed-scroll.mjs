// Scrolls the whole growth feed in Chromium over the journal that verdeo-bench builds (500 plants,
// 20,000 posts of ~1 MB photos) and prints how long the first card and the first screen's photos
// took to appear, how long the scroll took and the release verdeo's resident memory meanwhile
// (sampled from /proc, and its high-water mark). The first pass makes the thumbnails the strips
// show (kept beside the store); a second pass reads them back. Run after
// build/release/bench/verdeo-bench --benchmark_filter=GrowthFeed has built the journal:
//   node bench/growth-feed-scroll.mjs [data folder]
// verdeo writes to the folder: the store's list index on its first opening, the thumbnails, and
// the store's log files.
import { spawn } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

const root = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '..');
const { chromium } = await import(path.join(root, 'platform/ui/display/web/node_modules/playwright-core/index.mjs'));
const program = process.env.VERDEO_APP ?? path.join(root, 'build/release/app/verdeo');
const dataDir = process.argv[2] ?? process.env.VERDEO_GROWTH_JOURNAL ?? path.join(root, 'build/growth-journal');
if (!fs.existsSync(path.join(dataDir, 'complete'))) {
  console.error(`No journal in ${dataDir}: run verdeo-bench --benchmark_filter=GrowthFeed first.`);
  process.exit(1);
}

const child = spawn(program, ['--data-dir', dataDir, '--no-open', '--port', '0'], { stdio: ['ignore', 'pipe', 'inherit'] });
const address = await new Promise((resolve) => {
  let seen = '';
  child.stdout.on('data', (chunk) => {
    seen += chunk;
    const found = /running at (http:\S+)/.exec(seen);
    if (found) resolve(found[1]);
  });
});

const status = () => fs.readFileSync(`/proc/${child.pid}/status`, 'utf8');
const kb = (field) => Number(new RegExp(`${field}:\\s+(\\d+)`).exec(status())[1]);
let peak = 0;
const sampler = setInterval(() => { peak = Math.max(peak, kb('VmRSS')); }, 100);

const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'verdeo-chromium-'));
const context = await chromium.launchPersistentContext(profile, {
  executablePath: process.env.CHROMIUM ?? '/usr/bin/chromium',
  headless: true,
  viewport: { width: 600, height: 900 },
  args: ['--headless', '--no-sandbox', '--disable-gpu', '--no-first-run'],
});
const page = await context.newPage();
await page.goto(address);
await page.getByRole('tab', { name: 'Plants' }).click();
await page.getByText('Growth Feed').waitFor();
// Timed in the page, from the tap to the frame that draws the first card and then to the first
// screen's photos, so that the waiting itself costs the page nothing (a locator's polling of a
// page this large takes the main thread for hundreds of milliseconds).
const firstScreen = page.evaluate(() => new Promise((resolve) => {
  let tapped;
  document.addEventListener('click', () => { tapped = performance.now(); }, { capture: true, once: true });
  // Rows the browser skips as far from the screen are passed over without measuring them, which
  // would lay them out.
  const inView = () => [...document.querySelectorAll('img')].filter((img) => {
    if (!img.checkVisibility({ contentVisibilityAuto: true })) return false;
    const box = img.getBoundingClientRect();
    return box.bottom > 0 && box.top < innerHeight && box.width > 0;
  });
  const observer = new MutationObserver((records) => {
    const card = records.some((r) => [...r.addedNodes].some((n) => n.nodeType === 1 && / photos/.test(n.textContent)));
    if (!card) return;
    observer.disconnect();
    requestAnimationFrame(() => setTimeout(() => {
      const drawn = performance.now() - tapped;
      const poll = () => {
        const images = inView();
        if (images.length && images.every((img) => img.complete)) resolve({ drawn, photos: performance.now() - tapped, count: images.length });
        else setTimeout(poll, 20);
      };
      poll();
    }));
  });
  observer.observe(document.body, { subtree: true, childList: true });
}));
await page.getByText('Growth Feed').click();
const first = await firstScreen;
console.log(`first card drawn ${first.drawn.toFixed(0)} ms after the tap, its screen's ${first.count} photos ` +
  `${first.photos.toFixed(0)} ms; verdeo at ${(kb('VmRSS') / 1024).toFixed(0)} MB`);

const thumbnails = () => {
  const folder = path.join(dataDir, 'app', 'Thumbnails');
  return fs.existsSync(folder) ? fs.readdirSync(folder).length : 0;
};

// One screen at a time to the end, each time until the photos on screen have arrived.
async function scrollThrough(label) {
  const started = performance.now();
  let steps = 0;
  for (;;) {
    const done = await page.evaluate(() => {
      const scrollers = [...document.querySelectorAll('.n.scroll')].filter((e) => e.scrollHeight > e.clientHeight + 10);
      const feed = scrollers.sort((a, b) => b.scrollHeight - a.scrollHeight)[0];
      const before = feed.scrollTop;
      feed.scrollTop = before + feed.clientHeight * 0.9;
      return feed.scrollTop === before;
    });
    await page.waitForFunction(() => [...document.querySelectorAll('img')].every((img) => {
      if (img.complete || !img.checkVisibility({ contentVisibilityAuto: true })) return true;
      const box = img.getBoundingClientRect();
      return box.bottom < 0 || box.top > innerHeight;
    }), null, { timeout: 120000 });
    steps += 1;
    if (done) break;
  }
  const seconds = (performance.now() - started) / 1000;
  console.log(`${label}: ${steps} screens in ${seconds.toFixed(1)} s; ${thumbnails()} thumbnail files; ` +
    `verdeo peak ${(peak / 1024).toFixed(0)} MB resident (high-water ${(kb('VmHWM') / 1024).toFixed(0)} MB)`);
}

await scrollThrough('first pass');
await page.evaluate(() => {
  for (const e of document.querySelectorAll('.n.scroll')) e.scrollTop = 0;
});
await scrollThrough('second pass');

clearInterval(sampler);
await context.close();
fs.rmSync(profile, { recursive: true, force: true });
child.kill('SIGTERM');
await new Promise((resolve) => child.on('exit', resolve));
