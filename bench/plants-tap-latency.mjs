// Tap to new frame on the plants tab in Chromium, with 1,000 plants: the release verdeo over a
// store seeded with 1,000 plants (a third each daily, weekly and monthly), so that the rings carry
// 1,000 icons above 1,000 cards. The taps alternate between the "Weekly" pill (333 cards stay)
// and "All" (all 1,000 come back; the display draws those near the screen), each at a random
// moment within a frame, as a person's does;
// the figures are until the new tree is in the DOM and until the frame that shows it. Run after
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
  const pause = (ms) => new Promise((resolve) => setTimeout(resolve, ms));
  const pill = (title) => [...document.querySelectorAll('button')].find((b) => b.textContent === title);
  const screen = document.getElementById('screen');
  const dom = [];
  const shown = [];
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
    dom.push(updated - start);
    shown.push(performance.now() - start);
  }
  return { dom, shown, cards: document.querySelectorAll('[data-symbol="chevron.forward"]').length };
}, taps);
console.log(`${plants} plants; ${taps} taps alternating "Weekly" and "All" (${timings.cards} cards drawn at the end)`);
report(timings);
await stop();
