// Strokes as the shape builder draws them: inside the outline, or centred on it with the line
// alone taking taps.

import assert from 'node:assert/strict';
import { test } from 'node:test';
import { renderShape } from '../content.js';
import { passesTaps } from '../layout.js';

const shape = (p) => renderShape({ t: 'shape', id: '0', p }, {}, {});
// The first element beneath `vnode` (itself included) of `type`.
function find(vnode, type) {
  if (!vnode || typeof vnode !== 'object') return null;
  if (vnode.type === type) return vnode;
  const kids = [vnode.props?.children].flat();
  for (const kid of kids) {
    const found = find(kid, type);
    if (found) return found;
  }
  return null;
}

test('a centred stroke straddles the outline and only its line takes taps', () => {
  const ring = shape({ shape: 'circle', stroke: { color: 'rgba(130,135,255,0.5)', width: 30, dash: [], centred: true } });
  assert.equal(ring.props.style.pointerEvents, 'none');
  const circle = find(ring, 'circle');
  assert.deepEqual(
    { cx: circle.props.cx, cy: circle.props.cy, r: circle.props.r, width: circle.props['stroke-width'] },
    { cx: '50%', cy: '50%', r: '50%', width: 30 },
  );
  assert.equal(circle.props.stroke, 'rgba(130,135,255,0.5)');
  assert.equal(circle.props.fill, 'none');
  assert.equal(circle.props['stroke-linecap'], 'butt');
  assert.equal(circle.props['stroke-miterlimit'], 10);
  assert.equal(circle.props.style.pointerEvents, 'visibleStroke');
  assert.equal(find(ring, 'svg').props.class, 'stroke-svg', 'drawn beyond the box');
});

test('a filled shape with a centred stroke takes taps on all of it', () => {
  const disc = shape({ shape: 'roundedRect', radius: 8, fill: 'red', stroke: { color: 'white', width: 2, dash: [], centred: true } });
  assert.notEqual(disc.props.style.pointerEvents, 'none');
  const rect = find(disc, 'rect');
  assert.equal(rect.props.rx, 8);
  assert.equal(rect.props.style.pointerEvents, 'none');
});

test('a plain stroke stays inside the outline', () => {
  const box = shape({ shape: 'rect', stroke: { color: 'white', width: 2, dash: [] } });
  assert.equal(box.props.style.boxShadow, 'inset 0 0 0 2px white');
  assert.equal(find(box, 'svg'), null);
});

test('a frame or padding around a line-only shape or a layer lets taps through too', () => {
  const ring = { t: 'shape', p: { shape: 'circle', stroke: { color: 'white', width: 30, dash: [], centred: true } } };
  const framed = { t: 'frame', p: { width: 160, height: 160 }, c: [ring] };
  assert.equal(passesTaps(framed), true);
  assert.equal(passesTaps({ t: 'padding', c: [{ t: 'zstack', c: [] }] }), true);
  assert.equal(passesTaps({ ...framed, on: { tap: '0:tap' } }), false, 'a gesture of its own');
  assert.equal(passesTaps({ t: 'frame', c: [{ ...ring, p: { ...ring.p, fill: 'red' } }] }), false);
  assert.equal(passesTaps({ t: 'frame', c: [{ t: 'text', p: { text: 'a' } }] }), false);
});
