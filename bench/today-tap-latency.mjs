// Tap to new frame on the today screen in Chromium, with 200 plants due: the release verdeo over a
// store seeded with 200 daily plants cared for two days ago, so that "Today" and "Tomorrow" both
// list all 200. Each tap on the day navigator lands at a random moment within a frame, as a
// person's does; the figures are until the new title is in the DOM and until the frame that shows
// it. Run after scripts/run has built the release preset:
//   node bench/today-tap-latency.mjs [taps]
import { launchWithPlants, summary } from './latency.mjs';

const taps = Number(process.argv[2] ?? 200);
const { page, close } = await launchWithPlants(
  Array.from({ length: 200 }, (_, i) => ({ name: `Plant ${i}`, frequency: 'Daily' })));
await page.getByText('Plant 199').waitFor();
const timings = await page.evaluate(async (count) => {
  const frame = () => new Promise((resolve) => requestAnimationFrame(() => resolve()));
  const pause = (ms) => new Promise((resolve) => setTimeout(resolve, ms));
  // The day title keeps its element from tree to tree; only its text changes.
  const title = [...document.querySelectorAll('*')].find((e) => e.childElementCount === 0 && e.textContent === 'Today');
  const dom = [];
  const shown = [];
  for (let i = 0; i < count; i++) {
    await frame();
    await pause(Math.random() * 14);
    const button = document.querySelector(`[aria-label="${i % 2 ? 'Previous day' : 'Next day'}"]`);
    const expected = i % 2 ? 'Today' : 'Tomorrow';
    let updated = 0;
    const changed = new Promise((resolve) => {
      const observer = new MutationObserver(() => {
        if (title.textContent === expected) {
          updated = performance.now();
          observer.disconnect();
          resolve();
        }
      });
      observer.observe(title, { characterData: true, childList: true, subtree: true });
    });
    const start = performance.now();
    button.click();
    await changed;
    await frame();
    dom.push(updated - start);
    shown.push(performance.now() - start);
  }
  return { dom, shown };
}, taps);
console.log(`200 rows due; ${taps} taps on the day navigator`);
console.log(`tap to new tree in the DOM (ms): ${JSON.stringify(summary(timings.dom))}`);
console.log(`tap to the frame showing it (ms): ${JSON.stringify(summary(timings.shown))}`);
await close();
