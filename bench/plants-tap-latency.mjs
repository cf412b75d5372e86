// Tap to new frame on the plants tab in Chromium, with 1,000 plants: the release verdeo over a
// store seeded with 1,000 plants (a third each daily, weekly and monthly), so that the rings carry
// 1,000 icons above 1,000 cards. The taps alternate between the "Weekly" pill (333 cards stay)
// and "All" (all 1,000 come back; the display draws those near the screen), each at a random
// moment within a frame, as a person's does; the figures are until the new tree arrives, until it
// is in the DOM, until the frame that shows it starts and until that frame is painted. Run after
// scripts/run has built the release preset:
//   node bench/plants-tap-latency.mjs [taps]
import { report, startWithPlants, storeNow } from './tap-latency.mjs';

const taps = Number(process.argv[2] ?? 100);
const plants = 1000;
const frequencies = ['Daily', 'Weekly', 'Monthly'];
const name = (i) => `Plant ${String(i).padStart(4, '0')}`;
const twoDaysAgo = storeNow() - 2 * 86400;
const { page, stop } = await startWithPlants(Array.from({ length: plants }, (_, i) => ({
  name: name(i), frequency: frequencies[i % 3], cared: twoDaysAgo,
})));
await page.getByRole('tab', { name: 'Plants' }).click();
await page.getByRole('button', { name: 'Weekly', exact: true }).waitFor({ timeout: 120000 });
await page.getByText(name(0), { exact: true }).locator('visible=true').first().waitFor({ timeout: 120000 });
const timings = await page.evaluate(async (count) => {
  const frame = () => new Promise((resolve) => requestAnimationFrame(() => resolve()));
  // The first task after a frame's callbacks runs once that frame's style, layout and paint are
  // done.
  const frameDone = () => new Promise((resolve) => {
    const channel = new MessageChannel();
    channel.port1.onmessage = () => resolve();
    channel.port2.postMessage(null);
  });
  const pause = (ms) => new Promise((resolve) => setTimeout(resolve, ms));
  const pill = (title) => [...document.querySelectorAll('button')].find((b) => b.textContent === title);
  const screen = document.getElementById('screen');
  const dom = [];
  const shown = [];
  const painted = [];
  const arrived = [];
  for (let i = 0; i < count; i++) {
    await frame();
    await pause(Math.random() * 14);
    // A tree is drawn in one synchronous pass, so the first change seen after the display's
    // revision moved is the whole new tree. Other changes come earlier (the particle backdrop
    // marks its canvas on every frame) and are not it.
    let updated = 0;
    const revision = window.verdeoDisplay.rev;
    const changed = new Promise((resolve) => {
      const observer = new MutationObserver(() => {
        if (window.verdeoDisplay.rev === revision) return;
        updated = performance.now();
        observer.disconnect();
        resolve();
      });
      observer.observe(screen, { attributes: true, characterData: true, childList: true, subtree: true });
    });
    const start = performance.now();
    pill(i % 2 ? 'All' : 'Weekly').click();
    await changed;
    await frame();
    shown.push(performance.now() - start);
    await frameDone();
    painted.push(performance.now() - start);
    dom.push(updated - start);
    arrived.push(window.treeArrivals.findLast((t) => t >= start) - start);
  }
  return { dom, shown, painted, arrived, cards: document.querySelectorAll('[data-symbol="chevron.forward"]').length };
}, taps);
console.log(`${plants} plants; ${taps} taps alternating "Weekly" and "All" (${timings.cards} cards drawn at the end)`);
report(timings);
await stop();
