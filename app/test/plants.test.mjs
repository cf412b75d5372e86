// The plants tab end to end in Chromium: the sample plants filtered by a tap on a ring, a plant's
// page opened from its card, its name edited with a weekly reminder turned on, and the plant
// deleted; the store on disk and the notification centre's file follow.

import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { after, before, test } from 'node:test';
import { launchVerdeo, skipOnboarding } from './verdeo.mjs';
import { resultsDir, startBrowser } from '../../platform/ui/display/web/test/browser.mjs';

let dataDir;
let browser;

before(async () => {
  dataDir = fs.mkdtempSync(path.join(os.tmpdir(), 'verdeo-plants-'));
  browser = await startBrowser();
  fs.mkdirSync(resultsDir, { recursive: true });
});

after(async () => {
  await browser?.stop();
  fs.rmSync(dataDir, { recursive: true, force: true });
});

const sql = (query) => execFileSync('sqlite3', ['-separator', '|', path.join(dataDir, 'app', 'Verdeo.store'), query],
  { encoding: 'utf8' }).trim();
const pending = () => JSON.parse(fs.readFileSync(path.join(dataDir, 'system', 'notifications.json'), 'utf8')).pending;

test('a plant opened from the list is renamed with a reminder and then deleted', async () => {
  skipOnboarding(dataDir);
  fs.mkdirSync(path.join(dataDir, 'system'), { recursive: true });
  fs.writeFileSync(path.join(dataDir, 'system', 'notifications.json'),
    JSON.stringify({ authorization: 'authorized', pending: [] }));
  const app = await launchVerdeo(dataDir, ['--sample-data']);
  const page = await browser.context.newPage();
  const problems = [];
  page.on('pageerror', (error) => problems.push(error.message));
  await page.goto(app.address);
  await page.getByRole('tab', { name: 'Plants' }).click();

  const cards = page.getByRole('button').filter({ has: page.locator('[data-symbol="chevron.forward"]') });
  await cards.first().waitFor();
  assert.equal(await cards.count(), 4);
  await page.screenshot({ path: path.join(resultsDir, 'plants-list.png') });

  // Each ring takes taps on its line only (the hole in the middle and the gaps between the lines
  // belong to none); the middle one, tapped at 12 o'clock, leaves only the weekly plants.
  const rings = await page.getByRole('button', { name: 'Monthly ring' }).boundingBox();
  const cx = rings.x + rings.width / 2;
  const cy = rings.y + rings.height / 2;
  const ringAt = (dx, dy) => page.evaluate(([x, y]) =>
    document.elementFromPoint(x, y)?.closest('[aria-label$=" ring"]')?.getAttribute('aria-label') ?? null,
  [cx + dx, cy + dy]);
  assert.deepEqual(
    [await ringAt(0, 0), await ringAt(0, -80), await ringAt(0, -120), await ringAt(0, -160), await ringAt(-100, 0)],
    [null, 'Daily ring', 'Weekly ring', 'Monthly ring', null]);
  await page.mouse.click(cx, cy - 120);
  await page.waitForFunction(() => document.querySelectorAll('[data-symbol="chevron.forward"]').length === 2);
  assert.match(await cards.first().textContent(), /^Kelly/);
  await page.screenshot({ path: path.join(resultsDir, 'plants-weekly.png') });
  await page.getByRole('button', { name: 'All', exact: true }).click();
  await page.waitForFunction(() => document.querySelectorAll('[data-symbol="chevron.forward"]').length === 4);

  await cards.filter({ hasText: 'Kelly' }).click();
  await page.getByText('Last Care Date').waitFor();
  await page.getByText('Turn a quarter every week.').waitFor();
  await page.screenshot({ path: path.join(resultsDir, 'plant-detail.png') });

  // Edit: a new name and a weekly reminder.
  await page.getByRole('button', { name: 'More' }).click();
  await page.getByRole('menu').getByText('Edit').click();
  await page.getByRole('menu').waitFor({ state: 'detached' });
  const name = page.getByPlaceholder('Plant Name (e.g. Kelly)');
  await name.fill('Kelly Green');
  for (let i = 0; i < 3; ++i) await page.getByText('Next', { exact: true }).click();
  await page.getByRole('switch', { name: 'Enable Weekly Reminders' }).click();
  await page.getByText('Next', { exact: true }).click();
  await page.getByRole('button', { name: 'Save Plant' }).click();
  await name.waitFor({ state: 'detached' });
  await page.getByText('Kelly Green', { exact: true }).waitFor();
  await page.getByText('Last Care Date').waitFor();
  const id = sql("SELECT id FROM Plant WHERE name = 'Kelly Green'");
  assert.ok(id, 'the new name is on disk');
  assert.deepEqual(pending().map((r) => r.identifier), [`plant-care-${id.toUpperCase()}`]);

  // Delete: the alert, then the list without the plant.
  await page.getByRole('button', { name: 'More' }).click();
  await page.getByRole('menu').getByText('Delete').click();
  await page.getByRole('menu').waitFor({ state: 'detached' });
  const alert = page.getByRole('alertdialog', { name: 'Delete Plant' });
  await alert.getByText('Are you sure you want to delete this plant? This action cannot be undone.').waitFor();
  await page.screenshot({ path: path.join(resultsDir, 'plant-delete-alert.png') });
  await alert.getByRole('button', { name: 'Delete' }).click();
  await page.getByText('Last Care Date').waitFor({ state: 'detached' });
  await page.waitForFunction(() => document.querySelectorAll('[data-symbol="chevron.forward"]').length === 3);
  assert.equal(await page.getByText('Kelly Green').count(), 0);
  assert.deepEqual(pending(), [], 'the reminder is gone at once');

  assert.deepEqual(problems, []);
  await page.close();
  assert.equal(await app.quit(), 0);
  assert.equal(sql('SELECT count(*) FROM Plant'), '3');
  assert.equal(sql("SELECT count(*) FROM Plant WHERE name LIKE 'Kelly%'"), '0');
});
