// The compact tree of the wire read back into full ids, handler ids and shared objects.

import assert from 'node:assert/strict';
import { test } from 'node:test';
import { keepUnchanged, readTree } from '../wire.js';

test('ids, handlers and repeated objects come back as the display uses them', () => {
  const root = readTree({
    t: 'vstack',
    c: [
      { t: 'text', p: { text: 'Done' }, s: { color: 'white' } },
      { t: 'button', id: '@a', on: ['tap'], c: [{ t: 'text', p: 0, s: 0 }] },
      { t: 'text', id: '2', p: { text: 'tail' }, s: 0 },
      {
        t: 'page', p: { title: 'Plants', trailing: [{ t: 'button', on: ['tap'], p: { label: 'Add' } }] },
        c: [{ t: 'alert', p: { title: 'Gone', buttons: [{ label: 'OK', role: 'cancel' }] }, on: ['dismiss', 'button.0'] }],
      },
    ],
  });
  assert.equal(root.id, '0');
  assert.deepEqual(root.c[1].c[0], {
    t: 'text', id: '0.@a.0', p: { text: 'Done' }, s: { color: 'white' },
  });
  assert.deepEqual(root.c[1].on, { tap: '0.@a:tap' });
  assert.equal(root.c[2].id, '0.2');
  assert.deepEqual(root.c[2].s, { color: 'white' });
  const page = root.c[3];
  assert.equal(page.p.trailing[0].id, '0.3.trailing0');
  assert.deepEqual(page.p.trailing[0].on, { tap: '0.3.trailing0:tap' });
  assert.deepEqual(page.c[0].p.buttons, [{ label: 'OK', role: 'cancel', handler: '0.3.0:button.0' }]);
  assert.equal(readTree({ t: 'text', id: '@root' }).id, '@root');
});

test('a new tree keeps the objects of the one before wherever nothing changed', () => {
  const tree = () => readTree({
    t: 'tabview', p: { selection: 0 }, on: ['select'],
    c: [
      { t: 'vstack', c: [
        { t: 'text', id: '@a', p: { text: 'Kelly' }, s: { color: 'white' } },
        { t: 'text', id: '@b', p: { text: 'Zed' }, s: 0 },
      ] },
      { t: 'list', c: [{ t: 'section', p: { header: 'Plants' }, c: [{ t: 'text', p: { text: 'Lily' } }] }] },
    ],
  });
  const first = tree();
  const same = keepUnchanged(tree(), first);
  assert.equal(same, first, 'an equal tree is the old one');

  const second = tree();
  second.c[0].c[1].p = { text: 'Zed 2' };
  const kept = keepUnchanged(second, first);
  assert.notEqual(kept, first);
  assert.notEqual(kept.c[0], first.c[0], 'a node above a change is new');
  assert.equal(kept.c[0].c[0], first.c[0].c[0], 'its unchanged children are the old ones');
  assert.notEqual(kept.c[0].c[1], first.c[0].c[1]);
  assert.equal(kept.c[1], first.c[1], 'an unchanged sibling subtree is the old one');

  // A row that moved is found by its id; a row with another kind of view is new.
  const third = tree();
  third.c[0].c.reverse();
  third.c[1].c[0].c[0].t = 'symbol';
  const moved = keepUnchanged(third, first);
  assert.equal(moved.c[0].c[1], first.c[0].c[0]);
  assert.notEqual(moved.c[1].c[0].c[0], first.c[1].c[0].c[0]);
});

test('a property shared across rows tells apart the rows whose own copy changed', () => {
  const first = readTree({ t: 'vstack', c: [0, 1, 2].map((i) => ({ t: 'text', id: `@${i}`, p: { text: 'same' } })) });
  // Rows 0 and 2 share one object in the new tree, as the compact form writes them; row 1 has
  // its own. Each is compared with its own object of the tree before.
  const second = readTree({ t: 'vstack', c: [{ t: 'text', id: '@0', p: { text: 'same' } }, { t: 'text', id: '@1', p: { text: 'other' } }, { t: 'text', id: '@2', p: 0 }] });
  const kept = keepUnchanged(second, first);
  assert.equal(kept.c[0], first.c[0]);
  assert.notEqual(kept.c[1], first.c[1]);
  assert.equal(kept.c[2], first.c[2]);
  const third = readTree({ t: 'vstack', c: [{ t: 'text', id: '@0', p: { text: 'same' } }, { t: 'text', id: '@1', p: 0 }, { t: 'text', id: '@2', p: { text: 'last' } }] });
  const again = keepUnchanged(third, kept);
  assert.equal(again.c[0], first.c[0]);
  assert.equal(again.c[1].p.text, 'same');
  assert.notEqual(again.c[1], kept.c[1], 'equal to the shared object, not to what this row had');
  assert.notEqual(again.c[2], kept.c[2]);
});

test('content the app did not send is what the display drew there before', () => {
  const shown = readTree({ t: 'tabview', p: { selection: 0 }, c: [{ t: 'text', p: { text: 'Today' } }, { t: 'kept' }] });
  assert.equal(keepUnchanged(shown, undefined).c[1].t, 'kept', 'never drawn: nothing to keep');
  const other = keepUnchanged(readTree({ t: 'tabview', p: { selection: 1 }, c: [{ t: 'kept' }, { t: 'text', p: { text: 'Plants' } }] }), shown);
  assert.equal(other.c[0], shown.c[0], 'the hidden tab keeps what it showed');
  const back = keepUnchanged(readTree({ t: 'tabview', p: { selection: 0 }, c: [{ t: 'text', p: { text: 'Today' } }, { t: 'kept' }] }), other);
  assert.equal(back.c[0], shown.c[0]);
  assert.equal(back.c[1], other.c[1]);
});
