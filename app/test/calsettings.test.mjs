// verdeo end to end in Chromium: the care calendar opened from the today screen, paged a month
// ahead with a day selected there, and the settings: a reminder switch that reaches the device's
// notification centre on disk, the privacy policy in a new tab, and feedback handed to the mail
// client.

import assert from 'node:assert/strict';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { after, before, test } from 'node:test';
import { resultsDir, startBrowser } from '../../platform/ui/display/web/test/browser.mjs';
import { launchVerdeo, skipOnboarding } from './verdeo.mjs';

let dataDir;
let browser;
let app;
let page;
const problems = [];

before(async () => {
  dataDir = fs.mkdtempSync(path.join(os.tmpdir(), 'verdeo-calsettings-'));
  browser = await startBrowser();
  fs.mkdirSync(resultsDir, { recursive: true });
  skipOnboarding(dataDir);
  app = await launchVerdeo(dataDir, ['--sample-data']);
  page = await browser.context.newPage();
  page.on('pageerror', (error) => problems.push(error.message));
  await page.goto(app.address);
  await page.getByText("Today's Care").waitFor();
});

after(async () => {
  await page?.close();
  if (app) assert.equal(await app.quit(), 0);
  await browser?.stop();
  fs.rmSync(dataDir, { recursive: true, force: true });
});

const monthTitle = (date) => date.toLocaleString('en-US', { month: 'long', year: 'numeric' });

test('the calendar pages a month ahead and lists the day selected there', async () => {
  await page.getByRole('button', { name: 'Calendar' }).click();
  await page.getByText('Plants need care').waitFor();
  const now = new Date();
  await page.getByText(monthTitle(now), { exact: true }).waitFor();

  await page.getByRole('button', { name: 'Next month' }).click();
  const next = new Date(now.getFullYear(), now.getMonth() + 1, 14);
  await page.getByText(monthTitle(next), { exact: true }).waitFor();
  const day = next.toLocaleString('en-US', { weekday: 'long', month: 'long', day: 'numeric', year: 'numeric' });
  await page.getByRole('button', { name: day, exact: true }).click();
  const medium = next.toLocaleString('en-US', { month: 'short', day: 'numeric', year: 'numeric' });

  // The legend counts the day's rows, or the empty card names the day.
  const legend = page.getByText(/^\d+ plants$/);
  await page.waitForFunction(
    (text) => document.body.innerText.includes(text) || !document.body.innerText.includes('No plants care'),
    `You have no plants on ${medium}`);
  const count = Number((await legend.textContent()).split(' ')[0]);
  if (count === 0) {
    await page.getByText(`You have no plants on ${medium}`).waitFor();
  } else {
    assert.equal(await page.getByText(/^(Daily|Weekly|Monthly)$/).filter({ visible: true }).count(), count);
  }
  assert.ok(await page.getByText(monthTitle(next), { exact: true }).isVisible(), 'selecting keeps the month');
  await page.screenshot({ path: path.join(resultsDir, 'calendar-next-month.png') });
  await page.getByRole('button', { name: 'Back' }).click();
  await page.getByText("Today's Care").waitFor();
});

test('the settings switch a reminder on and off and open the privacy policy in a new tab', async () => {
  await page.getByRole('button', { name: 'Settings' }).click();
  await page.getByText('Open Notification Settings').waitFor();
  const pending = () => JSON.parse(
    fs.readFileSync(path.join(dataDir, 'system', 'notifications.json'), 'utf8')).pending ?? [];
  const waitForPending = async (count) => {
    const start = Date.now();
    while (pending().length !== count && Date.now() - start < 5000) {
      await new Promise((resolve) => setTimeout(resolve, 50));
    }
    assert.equal(pending().length, count);
  };

  const kelly = page.getByRole('switch', { name: 'Kelly' });
  assert.equal(await kelly.getAttribute('aria-checked'), 'false');
  await kelly.click();
  await page.waitForFunction(() => document.querySelector('[role="switch"][aria-label="Kelly"]')
    ?.getAttribute('aria-checked') === 'true');
  await waitForPending(1);
  assert.match(pending()[0].identifier, /^plant-care-[0-9A-F-]{36}$/);
  assert.equal(pending()[0].body, 'Time to take care of your Kelly! 💚');
  await kelly.click();
  await waitForPending(0);

  // Nothing reaches the network: the policy page is answered here.
  await browser.context.route('https://verdeo.app/**', (route) => route.fulfill({
    contentType: 'text/html', body: '<title>Privacy Policy</title>',
  }));
  const [tab] = await Promise.all([
    page.waitForEvent('popup'),
    page.getByText('Privacy Policy').click(),
  ]);
  await tab.waitForLoadState();
  assert.equal(tab.url(), 'https://verdeo.app/privacy');
  assert.equal(await tab.evaluate(() => window.opener), null, 'no handle back to the app');
  assert.equal(await tab.evaluate(() => document.referrer), '');
  await tab.close();

  await page.getByText('Submit feedback').click();
  await page.waitForFunction(() => window.verdeoDisplay.opened.length > 0);
  assert.deepEqual(await page.evaluate(() => window.verdeoDisplay.opened),
    ['mailto:support@verdeo.app?subject=Verdeo%20Feedback']);
  assert.ok(app.output().includes('SettingsView appeared'));
  assert.ok(!app.output().includes("Couldn't open mail client"));
  await page.screenshot({ path: path.join(resultsDir, 'settings.png') });
  assert.deepEqual(problems, []);
});
