// The widget end to end: a daily plant added in the app is not due on its first day; a day
// later (the clock of verdeo and of the widget it runs moved by libfaketime) the medium widget on
// the home screen lists it, and marking its care done in the app empties the widget within a
// moment later.

import assert from 'node:assert/strict';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { after, before, test } from 'node:test';
import { resultsDir, startBrowser } from '../../platform/ui/display/web/test/browser.mjs';
import { launchVerdeo, skipOnboarding } from './verdeo.mjs';

const fakeTime = '/usr/lib/x86_64-linux-gnu/faketime/libfaketime.so.1';

let dataDir;
let browser;

before(async () => {
  dataDir = fs.mkdtempSync(path.join(os.tmpdir(), 'verdeo-widget-'));
  browser = await startBrowser();
  fs.mkdirSync(resultsDir, { recursive: true });
});

after(async () => {
  await browser?.stop();
  fs.rmSync(dataDir, { recursive: true, force: true });
});

const mediumWidget = (page) => page.locator('a.widget.systemMedium');

test('a daily plant shows on the medium widget a day after it was added', { skip: !fs.existsSync(fakeTime) && 'libfaketime is not installed' }, async () => {
  skipOnboarding(dataDir);
  // The wall clock of verdeo and of every widget run it starts is the real one moved by the
  // offset in this file. Timers keep the real monotonic clock.
  const offsetFile = path.join(dataDir, 'clock-offset');
  const launch = (offset) => {
    fs.writeFileSync(offsetFile, offset);
    return launchVerdeo(dataDir, [], {
      LD_PRELOAD: fakeTime,
      FAKETIME_TIMESTAMP_FILE: offsetFile,
      FAKETIME_DONT_FAKE_MONOTONIC: '1',
      // The sanitizer's runtime is not first in the link order once libfaketime is preloaded.
      ASAN_OPTIONS: 'detect_leaks=1:verify_asan_link_order=0',
    });
  };
  const problems = [];
  const open = async (address) => {
    const page = await browser.context.newPage();
    page.on('pageerror', (error) => problems.push(error.message));
    await page.goto(address);
    return page;
  };

  let app = await launch('+0');
  try {
    const page = await open(app.address);
    await page.getByRole('tab', { name: 'Activities' }).waitFor();
    await page.getByRole('button', { name: 'Add Plant' }).click();
    await page.getByPlaceholder('Plant Name (e.g. Kelly)').fill('Ivy');
    await page.getByText('Next', { exact: true }).click();
    await page.getByText('Tap to add a photo').waitFor();
    await page.getByText('Next', { exact: true }).click();
    await page.getByText('Care Frequency').waitFor();
    await page.getByRole('dialog').getByText('Daily', { exact: true }).click();
    await page.getByText('Next', { exact: true }).click();
    await page.getByText('Next', { exact: true }).click();
    await page.getByRole('button', { name: 'Save Plant' }).click();
    await page.getByText('All caught up!').waitFor();
    // A plant added today is not due today.
    const home = await open(app.address.replace('/#token=', '/home#token='));
    await mediumWidget(home).getByText('All caught up!').waitFor();
    assert.equal(await mediumWidget(home).getAttribute('data-kind'), 'VerdeoWidget');
    await page.close();
    await home.close();
    assert.equal(await app.quit(), 0);
  } finally {
    await app.quit();
  }
  assert.match(app.output(), /^Updating widget data with 1 plants$/m);
  assert.match(app.output(), /^Widget timelines reloaded$/m);

  // A day later the app is opened again.
  app = await launch('+1d');
  try {
    const page = await open(app.address);
    // The app's clock moved: the plant is due on its today screen.
    await page.getByRole('region', { name: 'Activities' }).getByText('Ivy', { exact: true }).waitFor();
    const home = await open(app.address.replace('/#token=', '/home#token='));
    await mediumWidget(home).getByText('Ivy', { exact: true }).waitFor();
    await mediumWidget(home).getByText('Today', { exact: true }).waitFor();
    // The widget's clock moved too: its date line is tomorrow's.
    const tomorrow = new Date(Date.now() + 86400000)
      .toLocaleDateString('en-GB', { day: 'numeric', month: 'long' });
    await mediumWidget(home).getByText(tomorrow, { exact: true }).waitFor();
    await home.screenshot({ path: path.join(resultsDir, 'widget-home-due.png') });

    // Care marked done in the app reaches the widget a moment later.
    await page.getByRole('button', { name: 'Done' }).click();
    const tapped = Date.now();
    await mediumWidget(home).getByText('All caught up!').waitFor({ timeout: 5000 });
    // A figure to read, not a limit: the machine's load decides it.
    console.log(`the widget followed care marked done in ${Date.now() - tapped} ms`);
    assert.deepEqual(problems, []);
    assert.equal(await app.quit(), 0);
  } finally {
    await app.quit();
  }
});
