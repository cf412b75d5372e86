// Who may talk to the display, from a real browser: the page that holds the token opens the
// socket; a page of the same browser that has only the session cookie cannot, and neither can a
// page of another origin that knows the port.

import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';
import { startBrowser, startDemo } from './browser.mjs';

let demo;
let browser;

before(async () => {
  demo = await startDemo();
  browser = await startBrowser();
});

after(async () => {
  await browser?.stop();
  await demo?.stop();
});

// Opens a WebSocket from `page` and answers 'open' or 'refused'.
const trySocket = (page, url, protocols) => page.evaluate(([u, p]) => new Promise((resolve) => {
  const ws = p ? new WebSocket(u, p) : new WebSocket(u);
  ws.onopen = () => { ws.close(); resolve('open'); };
  ws.onerror = () => resolve('refused');
}), [url, protocols]);

test('the session cookie alone never opens the socket; the token does', async () => {
  const page = await browser.context.newPage();
  await page.goto(demo.address);
  await page.getByText('Tapped 0 times').waitFor();
  // The cookie is set, HttpOnly, a session cookie, and not the token.
  const [cookie] = (await browser.context.cookies(demo.origin)).filter((c) => c.name.startsWith('verdeo-'));
  assert.equal(cookie.name, `verdeo-${new URL(demo.origin).port}`);
  assert.equal(cookie.httpOnly, true);
  assert.equal(cookie.expires, -1);
  assert.notEqual(cookie.value, demo.token);

  const socket = `ws://${new URL(demo.origin).host}/socket`;
  assert.equal(await trySocket(page, socket), 'refused', 'with the cookie only');
  assert.equal(await trySocket(page, `${socket}?token=${demo.token}`), 'refused', 'token in the query');
  assert.equal(await trySocket(page, socket, ['verdeo', 'verdeo-token.0000']), 'refused', 'a wrong token');
  assert.equal(await trySocket(page, socket, ['verdeo', `verdeo-token.${demo.token}`]), 'open');
  await page.getByText('Tapped 0 times').waitFor();
  await page.close();
});

test('a page of another origin that knows the port and the token still cannot', async () => {
  const page = await browser.context.newPage();
  // A page of an opaque origin (a data: address), which the browser announces as Origin "null".
  await page.goto('data:text/html,<title>elsewhere</title>');
  const socket = `ws://${new URL(demo.origin).host}/socket`;
  assert.equal(await trySocket(page, socket, ['verdeo', `verdeo-token.${demo.token}`]), 'refused');
  const status = await page.evaluate((url) => fetch(url).then((r) => r.status, () => 'blocked'),
    `${demo.origin}/web/display.js`);
  assert.ok(status === 403 || status === 'blocked', String(status));
  await page.close();
});
