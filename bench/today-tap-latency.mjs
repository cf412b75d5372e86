// Tap to new frame on the today screen in Chromium, with 200 plants due: the release verdeo over a
// store seeded with 200 daily plants cared for two days ago, so that "Today" and "Tomorrow" both
// list all 200. Each tap on the day navigator lands at a random moment within a frame, as a
// person's does; the figures are until the new tree arrives, until the new title is in the DOM
// until the frame that shows it starts and until it is painted. Run after scripts/run has built
// the release preset:
//   node bench/today-tap-latency.mjs [taps]
import { report, startWithPlants, storeNow, tapTimings } from './tap-latency.mjs';

const taps = Number(process.argv[2] ?? 200);
const twoDaysAgo = storeNow() - 2 * 86400;
const { page, stop } = await startWithPlants(Array.from({ length: 200 }, (_, i) => ({
  name: `Plant ${i}`, frequency: 'Daily', cared: twoDaysAgo,
})));
await page.getByText('Plant 199').waitFor();
const timings = await tapTimings(page, taps,
  { labels: ['Next day', 'Previous day'], titles: ['Today', 'Tomorrow'] });
console.log(`200 rows due; ${taps} taps on the day navigator`);
report(timings);
await stop();
