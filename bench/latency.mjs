// What the tap latency scripts share: the release verdeo on a data folder seeded with plants, and
// Chromium at the phone's size pointed at it.
import { execFileSync, spawn } from 'node:child_process';
import { randomUUID } from 'node:crypto';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

const root = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '..');
const { chromium } = await import(path.join(root, 'platform/ui/display/web/node_modules/playwright-core/index.mjs'));
const program = path.join(root, 'build/release/app/verdeo');

function start(dataDir) {
  const child = spawn(program, ['--data-dir', dataDir, '--no-open', '--port', '0'], { stdio: ['ignore', 'pipe', 'inherit'] });
  return new Promise((resolve) => {
    let seen = '';
    child.stdout.on('data', (chunk) => {
      seen += chunk;
      const found = /running at (http:\S+)/.exec(seen);
      if (found) resolve({ child, address: found[1] });
    });
  });
}

// Past the onboarding, with `plants` ({name, frequency}) cared for two days ago, opened in
// Chromium at 390 × 844. A first run creates the store; then the plants go in with the store's
// own column forms.
export async function launchWithPlants(plants) {
  const dataDir = fs.mkdtempSync(path.join(os.tmpdir(), 'verdeo-latency-'));
  fs.mkdirSync(path.join(dataDir, 'app'), { recursive: true });
  fs.writeFileSync(path.join(dataDir, 'app', 'defaults.json'),
    JSON.stringify({ hasCompletedOnboarding: { bool: true } }));
  const first = await start(dataDir);
  first.child.kill('SIGTERM');
  await new Promise((resolve) => first.child.on('exit', resolve));
  const twoDaysAgo = Date.now() / 1000 - 978307200 - 2 * 86400;
  const rows = plants.map(({ name, frequency }) =>
    `('${randomUUID().toUpperCase()}','${name}','Monstera',${twoDaysAgo},${twoDaysAgo},'${frequency}','Medium','Moderate','',NULL,'Living Room',0,${twoDaysAgo})`);
  execFileSync('sqlite3', [path.join(dataDir, 'app', 'Verdeo.store'), `INSERT INTO Plant VALUES ${rows.join(',')};`]);

  const app = await start(dataDir);
  const browser = await chromium.launch({ executablePath: '/usr/bin/chromium', args: ['--no-sandbox'] });
  const page = await browser.newPage({ viewport: { width: 390, height: 844 } });
  await page.goto(app.address);
  return {
    page,
    async close() {
      await browser.close();
      app.child.kill('SIGTERM');
      await new Promise((resolve) => app.child.on('exit', resolve));
      fs.rmSync(dataDir, { recursive: true, force: true });
    },
  };
}

// The median, the 95th percentile and the largest of `values`, in milliseconds.
export function summary(values) {
  const sorted = [...values].sort((a, b) => a - b);
  const at = (p) => sorted[Math.min(sorted.length - 1, Math.floor((p / 100) * sorted.length))].toFixed(2);
  return { p50: at(50), p95: at(95), max: sorted[sorted.length - 1].toFixed(2) };
}
