// Where a tap's time goes in Chromium, with 1,000 plants: the taps of plants-tap-latency.mjs
// ("Weekly" and "All") or of calendar-tap-latency.mjs (paging the month), under Chromium's own
// trace. For each phase of the renderer's main thread (script, style, layout, pre-paint, paint,
// layerize, commit) it prints the time spent per tap, from the tap until the frame that shows
// the new tree is painted, and the figures of that span. Run after scripts/run has built the
// release preset:
//   node bench/tap-trace.mjs plants|calendar [taps]
import { startWithPlants, storeNow, summary } from './tap-latency.mjs';

const which = process.argv[2];
const taps = Number(process.argv[3] ?? 40);
if (!['plants', 'calendar'].includes(which)) throw new Error('usage: node bench/tap-trace.mjs plants|calendar [taps]');
const frequencies = ['Daily', 'Weekly', 'Monthly'];
const now = storeNow();
const { page, stop } = await startWithPlants(Array.from({ length: 1000 }, (_, i) => ({
  name: `Plant ${String(i).padStart(4, '0')}`, frequency: frequencies[i % 3], cared: now - 86400 * (1 + (i % 40)),
})));
let labels;
if (which === 'plants') {
  await page.getByRole('tab', { name: 'Plants' }).click();
  await page.getByRole('button', { name: 'Weekly', exact: true }).waitFor({ timeout: 120000 });
  await page.getByText('Plant 0000', { exact: true }).locator('visible=true').first().waitFor({ timeout: 120000 });
  labels = ['Weekly', 'All'];
} else {
  await page.getByText("Today's Care").waitFor();
  await page.getByRole('button', { name: 'Calendar' }).click();
  await page.getByText('Plants need care').waitFor();
  labels = ['Next month', 'Previous month'];
}

const browser = page.context().browser();
await browser.startTracing(page, { categories: ['devtools.timeline', 'disabled-by-default-devtools.timeline', 'blink.user_timing'] });
const spans = await page.evaluate(async ({ count, labels }) => {
  const frame = () => new Promise((resolve) => requestAnimationFrame(() => resolve()));
  const frameDone = () => new Promise((resolve) => {
    const channel = new MessageChannel();
    channel.port1.onmessage = () => resolve();
    channel.port2.postMessage(null);
  });
  const pause = (ms) => new Promise((resolve) => setTimeout(resolve, ms));
  const find = (label) => [...document.querySelectorAll('button')].find((b) => b.textContent === label)
    ?? document.querySelector(`[aria-label="${label}"]`);
  const screen = document.getElementById('screen');
  const spans = [];
  for (let i = 0; i < count; i++) {
    await frame();
    await pause(20 + Math.random() * 14);
    const revision = window.verdeoDisplay.rev;
    const changed = new Promise((resolve) => {
      const observer = new MutationObserver(() => {
        if (window.verdeoDisplay.rev === revision) return;
        observer.disconnect();
        resolve();
      });
      observer.observe(screen, { attributes: true, characterData: true, childList: true, subtree: true });
    });
    const start = performance.now();
    performance.mark(`tap${i}`);
    find(labels[i % 2]).click();
    await changed;
    await frame();
    await frameDone();
    performance.mark(`painted${i}`);
    spans.push(performance.now() - start);
  }
  return spans;
}, { count: taps, labels });
const trace = JSON.parse(await browser.stopTracing());
await stop();

const events = trace.traceEvents;
const main = events.find((e) => e.name === 'thread_name' && e.args?.name === 'CrRendererMain');
const marks = {};
for (const e of events) if (e.cat?.includes('blink.user_timing') && /^(tap|painted)\d+$/.test(e.name)) marks[e.name] = e.ts;
// Phases as the trace names them. Script is every task's script, the tree's reading and drawing
// included, and the animation frame callbacks are the lazy stacks' look at the screen and the
// particle backdrop, where the screen has one. A layout that script forces counts in both.
const phases = {
  script: 'FunctionCall', 'animation frame callbacks': 'FireAnimationFrame', style: 'UpdateLayoutTree',
  layout: 'Layout', 'pre-paint': 'PrePaint', paint: 'Paint', layerize: 'Layerize', commit: 'Commit',
};
const totals = Object.fromEntries(Object.keys(phases).map((name) => [name, 0]));
for (let i = 0; i < taps; i++) {
  const from = marks[`tap${i}`];
  const to = marks[`painted${i}`];
  for (const e of events) {
    if (e.pid !== main.pid || e.tid !== main.tid || e.ph !== 'X' || e.ts < from || e.ts > to) continue;
    for (const [name, event] of Object.entries(phases)) if (e.name === event) totals[name] += e.dur / 1000;
  }
}
console.log(`1000 plants; ${taps} taps on ${which === 'plants' ? 'the plants tab\'s pills' : 'the calendar\'s month pager'}`);
console.log(`tap to the frame painted (ms): ${summary(spans)}`);
console.log('main-thread time per tap (ms, mean), tap to the frame painted:');
for (const [name, total] of Object.entries(totals)) console.log(`  ${name.padEnd(26)} ${(total / taps).toFixed(2)}`);
