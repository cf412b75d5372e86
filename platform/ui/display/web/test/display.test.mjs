// The display end to end: the demo server (C++) and the renderer in Chromium.

import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { after, before, describe, test } from 'node:test';
import { accessibilityFaults, percentile, resultsDir, startBrowser, startDemo } from './browser.mjs';

let demo;
let browser;
let page;
const consoleLines = [];

before(async () => {
  demo = await startDemo();
  browser = await startBrowser();
  page = await browser.context.newPage();
  page.on('console', (message) => consoleLines.push(message.text()));
  page.on('pageerror', (error) => consoleLines.push(`pageerror: ${error.message}`));
  await page.goto(demo.address);
  await page.getByText('Tapped 0 times').waitFor();
});

after(async () => {
  await browser?.stop();
  await demo?.stop();
});

const counter = () => page.locator('.text').filter({ hasText: /^Tapped/ });

describe('the page', () => {
  test('draws the tree: texts, symbols by name, a switch, the tab bar', async () => {
    assert.equal(await counter().textContent(), 'Tapped 0 times');
    for (const name of ['leaf.fill', 'drop.fill', 'sun.max.fill', 'star.fill', 'bell.badge', 'gear', 'plus']) {
      assert.ok(await page.locator(`[data-symbol="${name}"]`).count() >= 1, name);
    }
    const known = page.locator('[data-symbol="leaf.fill"]').first();
    assert.match(await known.evaluate((e) => getComputedStyle(e).maskImage), /icons\/filled\/leaf\.svg/);

    const unknown = page.locator('[data-symbol="no.such.symbol"]');
    assert.equal(await unknown.getAttribute('class'), 'n symbol unknown');
    assert.ok(consoleLines.includes('Unknown symbol no.such.symbol'));

    const toggle = page.getByRole('switch', { name: 'Enable Weekly Reminders' });
    assert.equal(await toggle.getAttribute('aria-checked'), 'true');
    const tabs = page.getByRole('tab');
    assert.deepEqual(await tabs.allTextContents(), ['Activities', 'Plants', 'Expert']);
    assert.equal(await tabs.first().getAttribute('aria-selected'), 'true');
    assert.equal(await page.getByRole('heading', { name: 'Today' }).count(), 1);
    assert.equal(await page.getByRole('textbox', { name: 'Plant name' }).getAttribute('placeholder'), 'Plant name');
    assert.equal(await page.getByRole('button', { name: 'Settings' }).count(), 1, 'symbol-only button has a name');
    assert.equal(await page.getByRole('button', { name: 'plus' }).count(), 1, 'named after its symbol');
    assert.equal(await page.evaluate(() => getComputedStyle(document.body).fontFamily.split(',')[0]), 'Inter');
    assert.deepEqual(await accessibilityFaults(page), []);
  });

  test("the tree's forced dark scheme reaches the native controls beneath it, and only them", async () => {
    const scheme = (locator) => locator.evaluate((e) => getComputedStyle(e).colorScheme);
    assert.equal(await scheme(page.getByRole('textbox', { name: 'Plant name' })), 'dark');
    assert.equal(await scheme(page.locator('html')), 'normal');
  });

  test('leaves the address bar without the token', async () => {
    assert.ok(!page.url().includes(demo.token));
  });

  test('a tap reaches the handler and the new tree is shown', async () => {
    await page.getByRole('button', { name: 'Water now' }).click();
    await page.getByText('Tapped 1 time', { exact: true }).waitFor();
    assert.ok(await page.evaluate(() => window.verdeoDisplay.haptics.includes('impact:light')));

    const gesture = page.getByRole('button', { name: 'Tapped 1 time' });
    await gesture.click();
    await page.getByText('Tapped 2 times').waitFor();
    await page.getByRole('button', { name: 'Tapped 2 times' }).press('Enter');
    await page.getByText('Tapped 3 times').waitFor();

    const toggle = page.getByRole('switch', { name: 'Enable Weekly Reminders' });
    await toggle.click();
    await page.waitForFunction(() => document.querySelector('[role=switch]').getAttribute('aria-checked') === 'false');
    await toggle.click();
    await page.waitForFunction(() => document.querySelector('[role=switch]').getAttribute('aria-checked') === 'true');
  });

  test('a transition view fades in and out with the change that carries an animation', async () => {
    const badge = page.locator('[data-transition]');
    const toggle = page.getByRole('switch', { name: 'Enable Weekly Reminders' });
    await toggle.click();
    // Read in the same frame: the view is gone once its leaving animation ends.
    const leaving = await page.waitForFunction(() => {
      const e = document.querySelector('[data-transition]');
      return e?.classList.contains('leave-opacity') ? { text: e.textContent, inert: e.inert } : null;
    });
    const { text, inert } = await leaving.jsonValue();
    assert.equal(text, 'Reminders are on', 'still shown while it leaves');
    assert.ok(inert, 'and takes no input meanwhile');
    await badge.waitFor({ state: 'detached' });
    await toggle.click();
    await page.waitForFunction(() => document.querySelector('[data-transition]')?.classList.contains('enter-opacity'));
    await badge.evaluate((e) => Promise.all(e.getAnimations().map((a) => a.finished)));
    assert.equal(await badge.evaluate((e) => getComputedStyle(e).opacity), '1');
  });

  test('typing keeps focus and every key while trees arrive', async () => {
    const field = page.getByRole('textbox', { name: 'Plant name' });
    await field.click();
    const before = await page.evaluate(() => window.verdeoDisplay.rev);
    await field.pressSequentially('Monstera deliciosa', { delay: 15 });
    await page.getByText('Name: Monstera deliciosa').waitFor();
    assert.ok(await page.evaluate(() => window.verdeoDisplay.rev) >= before + 10, 'a tree per key');
    assert.equal(await field.inputValue(), 'Monstera deliciosa');
    assert.ok(await field.evaluate((e) => document.activeElement === e), 'still focused');
    await page.keyboard.press('Home');
    await page.keyboard.type('My ');
    await page.getByText('Name: My Monstera deliciosa').waitFor();
    assert.equal(await field.inputValue(), 'My Monstera deliciosa');
    assert.equal(await field.evaluate((e) => e.selectionStart), 3, 'caret stayed where it was typed');
  });

  test('a sheet slides up above everything and closes', async () => {
    await page.getByRole('button', { name: 'Show details' }).click();
    const sheet = page.getByRole('dialog');
    await sheet.getByText('A sheet above everything').waitFor();
    await sheet.evaluate((e) => Promise.all(e.getAnimations().map((a) => a.finished)));
    const box = await sheet.boundingBox();
    const screen = await page.locator('#screen').boundingBox();
    assert.ok(box.y > screen.y && box.y < screen.y + 100, 'below the status bar');
    assert.deepEqual(await accessibilityFaults(page), []);
    await sheet.getByRole('button', { name: 'Close' }).click();
    await page.waitForFunction(() => !document.querySelector('[role=dialog]'));
  });

  test('a sheet presented from a sheet comes up above it', async () => {
    await page.getByRole('button', { name: 'Show details' }).click();
    await page.getByText('More details').click();
    const inner = page.getByRole('dialog').filter({ hasText: 'A sheet above a sheet' });
    await inner.waitFor();
    await inner.evaluate((e) => Promise.all(e.getAnimations().map((a) => a.finished)));
    assert.equal(await page.getByRole('dialog').count(), 2);
    // The inner sheet is the one on top: a tap in its middle lands on it.
    const box = await inner.boundingBox();
    assert.ok(await inner.evaluate((e, [x, y]) => e.contains(document.elementFromPoint(x, y)),
      [box.x + box.width / 2, box.y + box.height / 2]));
    // Its shade, above it, closes it and only it.
    await page.locator('.sheet-shade').last().click({ position: { x: 20, y: 20 } });
    await page.waitForFunction(() => document.querySelectorAll('[role=dialog]').length === 1);
    await page.getByRole('dialog').getByRole('button', { name: 'Close' }).click();
    await page.waitForFunction(() => !document.querySelector('[role=dialog]'));
  });

  test('an alert is centred with its buttons', async () => {
    await page.getByRole('button', { name: 'Delete' }).click();
    const alert = page.getByRole('alertdialog', { name: 'Delete Plant' });
    await alert.waitFor();
    await alert.evaluate((e) => Promise.all(e.getAnimations().map((a) => a.finished)));
    assert.deepEqual(await alert.getByRole('button').allTextContents(), ['Cancel', 'Delete']);
    const box = await alert.boundingBox();
    const screen = await page.locator('#screen').boundingBox();
    assert.ok(Math.abs(box.x + box.width / 2 - (screen.x + screen.width / 2)) < 2);
    assert.deepEqual(await accessibilityFaults(page), []);
    await alert.getByRole('button', { name: 'Cancel' }).click();
    await page.waitForFunction(() => !document.querySelector('[role=alertdialog]'));
  });

  test('the backdrop draws the particles for its size on every frame', async () => {
    await page.getByRole('tab', { name: 'Plants' }).click();
    const canvas = page.locator('canvas.particles');
    await canvas.waitFor();
    await page.waitForFunction(() => Number(document.querySelector('canvas.particles').dataset.particles) > 0);
    const { w, h, drawn, t1 } = await canvas.evaluate((e) => {
      const box = e.getBoundingClientRect();
      return { w: box.width, h: box.height, drawn: Number(e.dataset.particles), t1: Number(e.dataset.t) };
    });
    assert.equal(drawn, Math.floor((w * h) / 600) + Math.floor((w * h) / 1500));
    await page.waitForTimeout(200);
    const t2 = Number(await canvas.getAttribute('data-t'));
    assert.ok(t2 !== t1 && t2 >= 0 && t2 < 6, `t moves within 0…6 (${t1} → ${t2})`);
    assert.deepEqual(await accessibilityFaults(page), []);
    fs.mkdirSync(resultsDir, { recursive: true });
    await page.screenshot({ path: path.join(resultsDir, 'display-backdrop.png') });
    await page.getByRole('tab', { name: 'Activities' }).click();
    await page.getByText(/^Tapped/).waitFor();
    await page.screenshot({ path: path.join(resultsDir, 'display-today.png') });
  });

  test('a second display gets the current tree and follows the first', async () => {
    const second = await browser.context.newPage();
    await second.goto(demo.address);
    const current = await counter().textContent();
    await second.getByText(current, { exact: true }).waitFor();
    await second.getByRole('button', { name: 'Water now' }).click();
    const next = `Tapped ${Number(/\d+/.exec(current)[0]) + 1} times`;
    await second.getByText(next).waitFor();
    await page.getByText(next).waitFor();
    await second.close();
  });
});

describe('the server', () => {
  test('refuses everything but the page shell without the token', async () => {
    assert.equal((await fetch(`${demo.origin}/`)).status, 200);
    for (const route of ['/web/display.js', '/npm/preact/dist/preact.mjs', '/session', '/socket']) {
      assert.equal((await fetch(`${demo.origin}${route}`)).status, 403, route);
    }
    const headers = { 'X-Verdeo-Token': demo.token };
    assert.equal((await fetch(`${demo.origin}/web/display.js`, { headers })).status, 200);
    assert.equal((await fetch(`${demo.origin}/web/display.js`, {
      headers: { ...headers, Origin: 'http://evil.example' },
    })).status, 403);
  });

  test('a page without the token shows how to get in and cannot open the socket', async () => {
    const context = await browser.context.browser()?.newContext() ?? null;
    const stranger = context ? await context.newPage() : await browser.context.newPage();
    await stranger.goto(`${demo.origin}/`);
    await stranger.getByText('Open the address Verdeo printed when it started.').waitFor();
    const socket = await stranger.evaluate(() => new Promise((resolve) => {
      const ws = new WebSocket(`ws://${location.host}/socket`);
      ws.onopen = () => resolve('open');
      ws.onerror = () => resolve('refused');
    }));
    assert.equal(socket, 'refused');
    await stranger.close();
  });
});

describe('speed', () => {
  test('a tap reaches the C++ handler and its tree is on screen: p95 over 200 taps', async () => {
    await page.bringToFront();
    // Each tap lands at a random moment within a frame, as a person's does. Two figures: until the
    // new tree is in the DOM, and until the frame that shows it (the next animation frame).
    const timings = await page.evaluate(async (count) => {
      const button = [...document.querySelectorAll('button')].find((b) => b.textContent === 'Water now');
      const label = [...document.querySelectorAll('.text')].find((e) => e.textContent.startsWith('Tapped'));
      const frame = () => new Promise((resolve) => requestAnimationFrame(() => resolve()));
      const pause = (ms) => new Promise((resolve) => setTimeout(resolve, ms));
      const dom = [];
      const shown = [];
      for (let i = 0; i < count; i++) {
        await frame();
        await pause(Math.random() * 14);
        const before = label.textContent;
        let updated = 0;
        const changed = new Promise((resolve) => {
          const observer = new MutationObserver(() => {
            if (label.textContent !== before) {
              updated = performance.now();
              observer.disconnect();
              resolve();
            }
          });
          observer.observe(label, { characterData: true, childList: true, subtree: true });
        });
        const start = performance.now();
        button.click();
        await changed;
        await frame();
        dom.push(updated - start);
        shown.push(performance.now() - start);
      }
      return { dom, shown };
    }, 200);
    const summary = (values) => {
      const sorted = [...values].sort((a, b) => a - b);
      return {
        p50: percentile(sorted, 50).toFixed(2),
        p95: percentile(sorted, 95).toFixed(2),
        max: sorted[sorted.length - 1].toFixed(2),
      };
    };
    console.log(`tap to new tree in the DOM (ms): ${JSON.stringify(summary(timings.dom))}`);
    console.log(`tap to the frame showing it (ms): ${JSON.stringify(summary(timings.shown))}`);
    const sorted = [...timings.shown].sort((a, b) => a - b);
    assert.equal(sorted.length, 200);
    assert.ok(percentile(sorted, 95) < 1000, 'sanity bound only');
  });
});
