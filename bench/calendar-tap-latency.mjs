// Tap to new frame on the care calendar in Chromium, with 1,000 plants: the release verdeo over a
// store seeded with a third each daily, weekly and monthly plants cared for 1 to 40 days ago, so
// that the grid carries markers on every day and today's list holds hundreds of rows. Each tap
// pages the month forward or back; the figures are until the new tree arrives, until the new
// month title is in the DOM, until the frame that shows it starts and until it is painted. Run
// after scripts/run has built the release preset:
//   node bench/calendar-tap-latency.mjs [taps]
import { report, startWithPlants, storeNow, tapTimings } from './tap-latency.mjs';

const taps = Number(process.argv[2] ?? 200);
const frequencies = ['Daily', 'Weekly', 'Monthly'];
const now = storeNow();
const { page, stop } = await startWithPlants(Array.from({ length: 1000 }, (_, i) => ({
  name: `Plant ${i}`, frequency: frequencies[i % 3], cared: now - 86400 * (1 + (i % 40)),
})));
await page.getByText("Today's Care").waitFor();
await page.getByRole('button', { name: 'Calendar' }).click();
await page.getByText('Plants need care').waitFor();
const month = (offset) => {
  const d = new Date();
  return new Date(d.getFullYear(), d.getMonth() + offset, 1).toLocaleString('en-US', { month: 'long', year: 'numeric' });
};
const timings = await tapTimings(page, taps,
  { labels: ['Next month', 'Previous month'], titles: [month(0), month(1)] });
console.log(`1000 plants; ${taps} taps paging the calendar's month`);
report(timings);
await stop();
