// Which views enter when a new tree replaces the one before.

import assert from 'node:assert/strict';
import { test } from 'node:test';
import { keepUnchanged, readTree } from '../wire.js';
import { Presence } from '../motion.js';

const card = (id, text) => ({ t: 'transition', id, p: { kind: 'opacity' }, c: [{ t: 'text', p: { text } }] });

test('views enter only where the tree before had none with their id, wherever they moved', () => {
  const timing = { duration: 0.3, easing: 'linear' };
  const cases = [
    { name: 'one put in front', before: ['@a', '@b'], after: ['@c', '@a', '@b'], entering: ['@c'] },
    { name: 'one put at the end', before: ['@a', '@b'], after: ['@a', '@b', '@c'], entering: ['@c'] },
    { name: 'reordered, one gone', before: ['@a', '@b', '@c'], after: ['@c', '@a'], entering: [] },
    { name: 'all new', before: ['@a'], after: ['@b', '@c'], entering: ['@b', '@c'] },
  ];
  for (const { name, before, after, entering } of cases) {
    const prev = keepUnchanged(readTree({ t: 'vstack', c: before.map((id) => card(id, id)) }));
    // Every card's text changes too: a view that changed is not a new one.
    const next = keepUnchanged(readTree({ t: 'vstack', c: after.map((id) => card(id, `${id}!`)) }), prev);
    const presence = new Presence(() => {});
    presence.leave = () => {};
    presence.begin(next, prev, timing);
    for (const id of after) {
      assert.equal(presence.isEntering(`0.${id}`), entering.includes(id), `${name}: ${id}`);
    }
  }
});

test('a page pushed onto a stack is new, the one beneath is not', () => {
  const stack = (pages) => readTree({ t: 'navstack', id: '@nav', c: pages.map((title) => ({ t: 'page', p: { title }, c: [{ t: 'text', p: { text: title } }] })) });
  const prev = keepUnchanged(stack(['Plants']));
  const next = keepUnchanged(stack(['Plants', 'Kelly']), prev);
  const presence = new Presence(() => {});
  presence.begin(next, prev, null);
  assert.ok(presence.fresh.has('@nav.1|page'));
  assert.ok(!presence.fresh.has('@nav.0|page'));
});
