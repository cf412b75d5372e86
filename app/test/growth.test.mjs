// verdeo end to end in Chromium: a real photo file picked for a plant's growth journal, framed
// in the picker's editing step, posted with a caption, seen in the feed's strip and the plant's
// full feed, and deleted from its photo page.

import assert from 'node:assert/strict';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { after, before, test } from 'node:test';
import { launchVerdeo, skipOnboarding } from './verdeo.mjs';
import { resultsDir, startBrowser } from '../../platform/ui/display/web/test/browser.mjs';

let dataDir;
let browser;

before(async () => {
  dataDir = fs.mkdtempSync(path.join(os.tmpdir(), 'verdeo-growth-'));
  browser = await startBrowser();
  fs.mkdirSync(resultsDir, { recursive: true });
});

after(async () => {
  await browser?.stop();
  fs.rmSync(dataDir, { recursive: true, force: true });
});

test('a photo is framed, posted, shown in the strip and the full feed, and deleted', async () => {
  skipOnboarding(dataDir);
  const app = await launchVerdeo(dataDir, ['--sample-data']);
  try {
    await walkThrough(app);
  } finally {
    await app.quit();
  }
});

async function walkThrough(app) {
  const page = await browser.context.newPage();
  const problems = [];
  page.on('pageerror', (error) => problems.push(error.message));
  const screen = page.locator('#screen');
  const shot = (name) => screen.screenshot({ path: path.join(resultsDir, `growth-${name}.png`) });
  await page.goto(app.address);
  await page.getByRole('tab', { name: 'Plants' }).click();
  await page.getByText('Growth Feed').click();
  await page.getByText('Add first photo of Basilico').waitFor();
  await shot('feed-empty');

  // A portrait photo made by the browser: its top third green, the rest dark.
  const photoPath = path.join(dataDir, 'basil.jpg');
  const dataURL = await page.evaluate(() => {
    const canvas = document.createElement('canvas');
    canvas.width = 600;
    canvas.height = 900;
    const g = canvas.getContext('2d');
    g.fillStyle = '#113311';
    g.fillRect(0, 0, 600, 900);
    g.fillStyle = '#1FC887';
    g.fillRect(0, 0, 600, 300);
    g.fillStyle = '#F9CF5C';
    g.beginPath();
    g.arc(300, 450, 120, 0, Math.PI * 2);
    g.fill();
    return canvas.toDataURL('image/jpeg', 0.9);
  });
  fs.writeFileSync(photoPath, Buffer.from(dataURL.split(',')[1], 'base64'));

  await page.getByRole('button', { name: 'Add photo of Basilico' }).click();
  await page.getByText('Adding photo to:').waitFor();
  await shot('new-post');
  const post = page.getByRole('button', { name: 'Post' });
  assert.ok(await post.isDisabled());

  // The editing step: the largest centred square at first; the photo is dragged down by 100
  // screen pixels, so the frame moves towards the photo's top.
  await page.locator('input[type=file]').setInputFiles(photoPath);
  const editor = page.getByRole('dialog', { name: 'Move and Scale' });
  await editor.waitFor();
  await page.getByRole('button', { name: 'Use Photo' }).and(page.locator(':enabled')).waitFor();
  await shot('editor');
  const stage = page.locator('.square-editor-stage');
  const box = await stage.boundingBox();
  await page.mouse.move(box.x + box.width / 2, box.y + box.height / 2);
  await page.mouse.down();
  await page.mouse.move(box.x + box.width / 2, box.y + box.height / 2 + 100, { steps: 5 });
  await page.mouse.up();
  await page.getByRole('button', { name: 'Use Photo' }).click();
  await editor.waitFor({ state: 'detached' });

  // The square comes back as the preview; Post is enabled.
  await page.waitForFunction(() => {
    const img = document.querySelector('img[src^="/picked/"]');
    return img && img.naturalWidth > 0 && img.naturalWidth === img.naturalHeight;
  });
  await page.getByPlaceholder("How's your plant doing?").fill('First true leaves');
  await shot('new-post-picked');
  await post.click();
  await page.getByText('Adding photo to:').waitFor({ state: 'detached' });

  // The strip shows the thumbnail, made small by the server.
  const thumb = page.locator('img[src*="side=300"]');
  await thumb.waitFor();
  await page.waitForFunction(() => document.querySelector('img[src*="side=300"]')?.naturalWidth === 300);
  await page.getByText('1 photos').waitFor();
  await shot('feed-one');
  assert.match(app.output(), /✅ Growth post saved for Basilico/);

  // The full feed, then the photo page.
  await thumb.click();
  await page.getByRole('button', { name: 'Add Photo', exact: true }).waitFor();
  await page.waitForTimeout(400);
  await shot('full-feed');
  await page.locator('img[src*="side=390"]').click();
  await page.getByText('First true leaves').waitFor();
  await page.waitForTimeout(500);
  await shot('photo-page');
  // The age in the user's language: "now" or a few seconds ago, as the wall clock has moved on.
  await page.getByText(/^(now|\d+ seconds? ago)$/).waitFor();
  await shot('photo-page');
  const full = page.locator('img[src^="/store/GrowthPost/"]:not([src*="side="])');
  await page.waitForFunction(() => {
    const img = [...document.querySelectorAll('img[src^="/store/GrowthPost/"]')].find((i) => !i.src.includes('side='));
    return img && img.naturalWidth > 0;
  });
  const size = await full.evaluate((img) => [img.naturalWidth, img.naturalHeight]);
  assert.equal(size[0], size[1], 'the stored photo is the framed square');
  assert.equal(size[0], 600, 'the largest square of a 600-pixel-wide portrait');

  await page.getByRole('button', { name: 'Delete Photo' }).click();
  await page.getByRole('alertdialog', { name: 'Delete Photo' }).waitFor();
  await shot('delete-alert');
  await page.getByRole('button', { name: 'Delete', exact: true }).click();
  await page.getByText('First true leaves').waitFor({ state: 'detached' });
  assert.match(app.output(), /✅ Photo deleted successfully/);
  await page.getByRole('button', { name: 'Done', exact: true }).click();
  await page.getByText('Add first photo of Basilico').waitFor();
  assert.equal(await page.locator('img[src*="side="]').count(), 0);

  assert.deepEqual(problems, []);
  assert.equal(await app.quit(), 0);
}
