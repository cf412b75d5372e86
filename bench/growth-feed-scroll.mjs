// Scrolls the whole growth feed in Chromium over the journal that verdeo-bench builds (500 plants,
// 20,000 posts of ~1 MB photos) and prints how long the scroll took and the release verdeo's
// resident memory meanwhile (sampled from /proc, and its high-water mark). The first pass makes
// the thumbnails the strips show (kept beside the store); a second pass reads them back. Run after
// build/release/bench/verdeo-bench --benchmark_filter=GrowthFeed has built the journal:
//   node bench/growth-feed-scroll.mjs [data folder]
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
const opened = performance.now();
await page.getByText('Growth Feed').click();
await page.getByText(/^\d+ photos$/).first().waitFor({ timeout: 180000 });
console.log(`feed on screen after ${(performance.now() - opened).toFixed(0)} ms; verdeo at ${(kb('VmRSS') / 1024).toFixed(0)} MB`);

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
      const box = img.getBoundingClientRect();
      return box.bottom < 0 || box.top > innerHeight || img.complete;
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
