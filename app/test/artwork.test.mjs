// verdeo's pictures in Chromium at a phone's size: every species in the picker's full list, every
// card of the expert grid and the learning sections show a picture that loads, each of its own,
// with a name for assistive technology or marked as decoration. The screenshots and a contact
// sheet of all pictures at 80 points go to test-results/ for a person to look at.

import assert from 'node:assert/strict';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { after, afterEach, before, beforeEach, test } from 'node:test';
import { launchVerdeo, skipOnboarding } from './verdeo.mjs';
import { accessibilityFaults, resultsDir, startBrowser } from '../../platform/ui/display/web/test/browser.mjs';

let dataDir;
let browser;
// One verdeo per test: every page shows the same app, so each test starts from a fresh one.
let app;
// Every asset picture seen on the way, by source, with the name it was shown under.
const seen = new Map();

before(async () => {
  dataDir = fs.mkdtempSync(path.join(os.tmpdir(), 'verdeo-artwork-'));
  skipOnboarding(dataDir);
  browser = await startBrowser();
  fs.mkdirSync(resultsDir, { recursive: true });
});

beforeEach(async () => {
  app = await launchVerdeo(dataDir);
});

afterEach(async () => {
  assert.equal(await app.quit(), 0);
});

after(async () => {
  await browser?.stop();
  fs.rmSync(dataDir, { recursive: true, force: true });
});

async function openPhone() {
  const page = await browser.context.newPage();
  await page.setViewportSize({ width: 390, height: 844 });
  const problems = [];
  page.on('pageerror', (error) => problems.push(error.message));
  await page.goto(app.address);
  await page.getByRole('tab', { name: 'Activities' }).waitFor();
  return { page, problems };
}

// The asset pictures on screen (other tabs keep theirs hidden) once every one has loaded: source,
// accessible name and drawn width.
async function loadedPictures(page) {
  await page.waitForFunction(() => {
    const imgs = [...document.querySelectorAll('img[src^="/asset/"]')].filter((img) => img.checkVisibility());
    return imgs.length > 0 && imgs.every((img) => img.complete && img.naturalWidth > 0);
  }, null, { timeout: 20000 });
  const found = await page.evaluate(() => [...document.querySelectorAll('img[src^="/asset/"]')]
    .filter((img) => img.checkVisibility())
    .map((img) => ({ src: img.getAttribute('src'), alt: img.getAttribute('alt'), width: img.naturalWidth })));
  for (const picture of found) {
    assert.ok(picture.width > 0, `${picture.src} drew nothing`);
    assert.equal(typeof picture.alt, 'string', `${picture.src} needs a name or an empty one`);
    if (!seen.has(picture.src) || picture.alt) seen.set(picture.src, picture.alt);
  }
  return found;
}

// Screenshots of a long list at phone size, scrolled one screen at a time through `rows`.
async function screenshotsThrough(page, rows, perScreen, stem) {
  const count = await rows.count();
  let shot = 0;
  for (let first = 0; first < count; first += perScreen) {
    await rows.nth(first).evaluate((row) => row.scrollIntoView({ block: 'start' }));
    await page.waitForTimeout(150);
    await page.screenshot({ path: path.join(resultsDir, `${stem}-${++shot}.png`) });
  }
}

test("the species picker's full list shows every species in its own picture", async () => {
  const { page, problems } = await openPhone();
  await page.getByRole('button', { name: 'Add Plant' }).click();
  await page.getByPlaceholder('Plant Name (e.g. Kelly)').waitFor();
  await page.waitForTimeout(600);  // the editor's sheet slides in
  await page.getByRole('button', { name: 'View All' }).click();
  await page.getByText('Select Species').waitFor();
  await page.waitForTimeout(600);

  await loadedPictures(page);
  const sheet = page.getByRole('dialog').last();
  const rows = await sheet.locator('img').evaluateAll((imgs) => imgs.map((img) => [img.alt, img.getAttribute('src')]));
  assert.equal(rows.length, 53);
  assert.equal(rows[0][0], 'Verdeo');
  assert.equal(rows.at(-1)[0], 'Other');
  const sources = new Map(rows);
  assert.equal(sources.size, 53, 'every picture named by its species');
  assert.equal(sources.get('Other'), sources.get('Verdeo'));
  assert.equal(new Set(sources.values()).size, 52, 'one picture per species, "Other" reusing one');
  assert.equal(sources.get('Rubber Tree'), '/asset/ficusrubber');

  assert.deepEqual(await accessibilityFaults(page), [], 'the species list');
  await screenshotsThrough(page, sheet.locator('img'), 9, 'artwork-species');
  assert.deepEqual(problems, []);
  await page.close();
});

test('the expert grid shows every catalogue record in its own picture', async () => {
  const { page, problems } = await openPhone();
  await page.getByRole('tab', { name: 'Expert' }).click();
  await page.getByPlaceholder('Search plants...').waitFor();

  const pictures = await loadedPictures(page);
  assert.equal(pictures.length, 52);
  assert.equal(new Set(pictures.map((p) => p.src)).size, 52);
  assert.deepEqual(await accessibilityFaults(page), [], 'the expert grid');
  await screenshotsThrough(page, page.locator('img[src^="/asset/"]:visible'), 8, 'artwork-expert');

  // A record's page: the wide header and the expert's portrait.
  await page.locator('img[src="/asset/monstera"]').click();
  await page.getByText('Real expert instructions').waitFor();
  await loadedPictures(page);
  await page.waitForTimeout(400);
  await page.screenshot({ path: path.join(resultsDir, 'artwork-expert-page.png') });
  assert.deepEqual(await accessibilityFaults(page), [], 'a record page');
  assert.deepEqual(problems, []);
  await page.close();
});

test('the learning sections, lists and pages show every banner', async () => {
  const { page, problems } = await openPhone();
  await page.getByText('Challenges 101').scrollIntoViewIfNeeded();
  const cards = await loadedPictures(page);
  assert.equal(new Set(cards.map((p) => p.src)).size, 4);
  await page.getByText('Plant Essentials').evaluate((title) => title.scrollIntoView({ block: 'start' }));
  await page.waitForTimeout(200);
  await page.screenshot({ path: path.join(resultsDir, 'artwork-learning-sections.png') });
  assert.deepEqual(await accessibilityFaults(page), [], 'the learning sections');

  const banners = new Set();
  // The challenges come first on the today screen, then the essentials.
  for (const [button, stem, count] of [[0, 'challenges', 4], [1, 'essentials', 6]]) {
    await page.getByRole('button', { name: 'See All' }).nth(button).click();
    const list = page.getByRole('dialog');
    await list.waitFor();
    await loadedPictures(page);
    const rows = await list.locator('img[src^="/asset/"]').evaluateAll((imgs) => imgs.map((img) => img.getAttribute('src')));
    assert.equal(rows.length, count);
    for (const row of rows) banners.add(row);
    await page.waitForTimeout(400);
    await page.screenshot({ path: path.join(resultsDir, `artwork-${stem}-list.png`) });
    assert.deepEqual(await accessibilityFaults(page), [], `the ${stem} list`);
    // The page of the first record, with its 250-high header.
    await list.locator(`img[src="${rows[0]}"]`).click();
    await page.getByRole('button', { name: 'Back' }).waitFor();
    await page.waitForTimeout(500);
    await loadedPictures(page);
    await page.screenshot({ path: path.join(resultsDir, `artwork-${stem}-page.png`) });
    await page.getByRole('button', { name: 'Back' }).click();
    await page.getByRole('button', { name: 'Close' }).click();
    await page.getByRole('dialog').waitFor({ state: 'detached' });
  }
  assert.equal(banners.size, 10);
  assert.deepEqual(problems, []);
  await page.close();
});

// Of the pictures the tests above saw, with the app's fixed ones.
test('a contact sheet of every picture at 80 points', async () => {
  const { page } = await openPhone();
  for (const name of ['AppLogo', 'AppIcon', 'OnboardingImage', 'expert-avatar', 'sx', 'dx'])
    seen.set(`/asset/${name}`, seen.get(`/asset/${name}`) ?? '');
  const cells = [...seen].sort(([a], [b]) => a.localeCompare(b)).map(([src, alt]) =>
    `<figure><img src="${src}" alt=""><figcaption>${alt || src.slice(7)}</figcaption></figure>`);
  // The same origin as the app, so that the pictures load with its access cookie.
  await page.setContent(`<style>
    body { background: #0A130A; color: #fff; font: 10px sans-serif; margin: 8px;
           display: flex; flex-wrap: wrap; gap: 6px; }
    figure { margin: 0; width: 88px; text-align: center; }
    img { width: 80px; height: 80px; border-radius: 50%; object-fit: cover; background: #161E13; }
    figcaption { height: 24px; overflow: hidden; }
  </style>${cells.join('')}`);
  await page.waitForFunction(() => [...document.images].every((img) => img.complete && img.naturalWidth > 0));
  assert.ok(seen.size >= 52 + 10 + 6, `only ${seen.size} pictures seen`);
  await page.screenshot({ path: path.join(resultsDir, 'artwork-contact-sheet.png'), fullPage: true });
  await page.close();
});
