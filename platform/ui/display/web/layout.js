// Stacks, grids, lists and the wrappers of one child (padding, frame, background, clip, …), on
// flexbox and grid. Wrappers of one child are flex columns that centre their child as the stacks
// do.

import { h } from 'preact';
import { children, element, forThisTreeOnly, renderNode, single } from './tree.js';
import { applyStyle, isNumber, px } from './style.js';

// Alignment names to the two flex positions (horizontal, vertical).
export function alignmentParts(alignment) {
  const horizontal = /leading|Leading/.test(alignment ?? '') ? 'flex-start'
    : /trailing|Trailing/.test(alignment ?? '') ? 'flex-end' : 'center';
  const vertical = /^top/.test(alignment ?? '') ? 'flex-start'
    : /^bottom/.test(alignment ?? '') ? 'flex-end' : 'center';
  return [horizontal, vertical];
}

function alignChild(style, alignment) {
  const [horizontal, vertical] = alignmentParts(alignment);
  style.alignItems = horizontal;
  style.justifyContent = vertical;
}

export function cornerRadius(p) {
  if (p.shape === 'circle' || p.shape === 'capsule') return '9999px';
  if (p.shape === 'ellipse') return '50%';
  if (p.shape === 'roundedRect') return px(p.radius ?? 0);
  if (p.shape === 'corners') {
    const r = px(p.radius ?? 0);
    const on = new Set(p.corners ?? []);
    return ['topLeft', 'topRight', 'bottomRight', 'bottomLeft']
      .map((c) => (on.has(c) ? r : '0')).join(' ');
  }
  return '0';
}

// How many rows of each long lazy stack are drawn, by the stack's id. Such a stack draws its first
// batch of rows, and more as the person scrolls towards its end, so that a list of a thousand rows
// shows at once and a change to it builds only what is near the screen.
const drawnRows = new Map();
// The lazy stacks with rows still to draw.
const growing = new Set();
// A batch covers a phone's screen about three times over with cards of about 110 points: what a
// filter change builds at the top of a list. Shorter rows grow the stack again in the next frame.
const rowBatch = 24;
// A column of more rows than this is long: its rows away from the screen are skipped too.
const longColumn = 60;

// Draws another batch of each lazy stack on screen whose drawn rows end within two screens of
// the bottom of the area that scrolls it. True when any grew: the tree must be drawn again.
export function growLazyStacks() {
  let grew = false;
  for (const id of growing) {
    const element = document.querySelector(`[data-id="${CSS.escape(id)}"]`);
    if (!element) {
      growing.delete(id);
      continue;
    }
    if (!element.checkVisibility()) continue;
    const scroller = element.closest('.scroll');
    const bottom = scroller ? scroller.getBoundingClientRect().bottom : window.innerHeight;
    const screen = scroller ? scroller.clientHeight : window.innerHeight;
    if (element.getBoundingClientRect().bottom > bottom + 2 * screen) continue;
    drawnRows.set(id, drawnRows.get(id) + rowBatch);
    grew = true;
  }
  return grew;
}

// A lazy stack's class adds `lazy`, and any column of more than `longColumn` rows adds `long`: the
// browser lays out and paints only the rows near the screen. A page that moves such a column (a
// calendar growing by a week above a day's list of hundreds) then repaints what is on screen, not
// every row.
export function stack(direction, lazy = false) {
  return (node, ctx, style) => {
    const p = node.p ?? {};
    const spacing = p.spacing ?? 8;
    const [horizontal, vertical] = alignmentParts(p.alignment);
    style.gap = px(spacing);
    if (direction === 'v') style.alignItems = horizontal;
    else style.alignItems = vertical;
    const total = node.c?.length ?? 0;
    let cls = direction === 'v' ? 'vstack' : 'hstack';
    if (lazy) cls += ' lazy';
    else if (direction === 'v' && total > longColumn) cls += ' long';
    let drawn = total;
    if (lazy && total > rowBatch) {
      drawn = Math.min(total, drawnRows.get(node.id) ?? rowBatch);
      drawnRows.set(node.id, drawn);
      if (drawn < total) {
        // What is drawn changes as the person scrolls.
        forThisTreeOnly();
        growing.add(node.id);
      } else {
        growing.delete(node.id);
      }
    }
    return element('div', node, cls, style, children(node, ctx, direction, 0, drawn));
  };
}

export function renderZStack(node, ctx, style) {
  const [horizontal, vertical] = alignmentParts(node.p?.alignment);
  const map = { 'flex-start': 'start', 'flex-end': 'end', center: 'center' };
  style.justifyItems = map[horizontal];
  style.alignItems = map[vertical];
  return element('div', node, 'zstack', style, children(node, ctx, 'z'));
}

export function renderGrid(node, ctx, style) {
  const p = node.p ?? {};
  const columns = Array.isArray(p.columns) && p.columns.length ? p.columns : [{}];
  style.display = 'grid';
  style.gridTemplateColumns = columns.map((c) => {
    const min = isNumber(c.min) ? px(c.min) : '0px';
    const max = isNumber(c.max) ? px(c.max) : '1fr';
    return `minmax(${min}, ${max})`;
  }).join(' ');
  style.columnGap = px(columns[0].spacing ?? 8);
  style.rowGap = px(p.spacing ?? 8);
  const [horizontal] = alignmentParts(p.alignment);
  style.justifyItems = { 'flex-start': 'start', 'flex-end': 'end', center: 'center' }[horizontal];
  style.alignItems = 'start';
  return element('div', node, 'grid', style, children(node, ctx, 'z'));
}

export function renderSpacer(node, ctx, style, axisName) {
  const min = node.p?.minLength ?? 8;
  if (axisName === 'v') Object.assign(style, { flex: '1 1 0', minHeight: px(min), alignSelf: 'auto' });
  else if (axisName === 'h') Object.assign(style, { flex: '1 1 0', minWidth: px(min), alignSelf: 'auto' });
  return element('div', node, 'spacer', style, null, { 'aria-hidden': 'true' });
}

// Whether a node lets taps through where it draws nothing: a layer's empty space, a shape drawn
// only as a centred line, and a frame or padding around such content.
export function passesTaps(node) {
  if (!node || node.on?.tap) return false;
  if (node.t === 'zstack') return true;
  if (node.t === 'shape') return !!node.p?.stroke?.centred && !node.p?.fill;
  if (node.t === 'frame' || node.t === 'padding') return passesTaps(node.c?.[0]);
  return false;
}

export function renderFrame(node, ctx, style) {
  const p = node.p ?? {};
  if (passesTaps(node)) style.pointerEvents = 'none';
  for (const key of ['width', 'height', 'minWidth', 'maxWidth', 'minHeight', 'maxHeight']) {
    if (isNumber(p[key])) style[key] = px(p[key]);
  }
  if (isNumber(p.width) || isNumber(p.height)) style.flexShrink = 0;
  if (isNumber(p.height) && !isNumber(p.minHeight)) style.minHeight = px(p.height);
  if (isNumber(p.width) && !isNumber(p.minWidth)) style.minWidth = px(p.width);
  if (isNumber(p.aspectRatio)) style.aspectRatio = String(p.aspectRatio);
  if (isNumber(p.heightFraction)) Object.assign(style, { height: `${p.heightFraction * 100}%`, flexShrink: 0 });
  alignChild(style, p.alignment);
  return single(node, ctx, style);
}

export function renderPadding(node, ctx, style) {
  const p = node.p ?? {};
  if (passesTaps(node)) style.pointerEvents = 'none';
  style.padding = [p.top, p.trailing, p.bottom, p.leading].map((v) => px(v ?? 0)).join(' ');
  return single(node, ctx, style);
}

// background and overlay: the content sets the size; the other view is laid over the same box
// (behind or in front), placed by `alignment`, and stretched where it is flexible.
export function renderLayered(behind) {
  return (node, ctx, style) => {
    const [content, layer] = node.c ?? [];
    const layerStyle = {};
    alignChild(layerStyle, node.p?.alignment);
    const layerElement = layer && h('div', {
      key: 'layer', class: `layer${behind ? '' : ' front'}`, style: layerStyle,
    }, renderNode(layer, ctx, 'single'));
    const contentElement = content && renderNode(content, ctx, 'single');
    return element('div', node, 'single', style,
      behind ? [layerElement, contentElement] : [contentElement, layerElement]);
  };
}

export function renderClip(node, ctx, style) {
  style.borderRadius = cornerRadius(node.p ?? {});
  style.overflow = 'hidden';
  if (node.p?.shape === 'circle') style.borderRadius = '50%';
  return single(node, ctx, style);
}

export function renderOpacity(node, ctx, style) {
  style.opacity = node.p?.value ?? 1;
  return single(node, ctx, style);
}

export function renderOffset(node, ctx, style) {
  style.transform = `translate(${node.p?.x ?? 0}px, ${node.p?.y ?? 0}px)`;
  return single(node, ctx, style);
}

export function renderSafeArea(node, ctx, style) {
  const edges = node.p?.edges ?? ['top', 'leading', 'bottom', 'trailing'];
  const list = Array.isArray(edges) ? edges : [edges];
  if (list.includes('top') || list.includes('all')) style.marginTop = 'calc(-1 * var(--it))';
  if (list.includes('bottom') || list.includes('all')) style.marginBottom = 'calc(-1 * var(--ib))';
  return single(node, ctx, style);
}

export function renderScroll(node, ctx, style) {
  const p = node.p ?? {};
  const horizontal = p.axis === 'horizontal';
  const cls = `scroll${horizontal ? ' horizontal' : ''}${p.indicators === false ? ' hide-indicators' : ''}`;
  // A scroll area takes keyboard focus, so that it scrolls from the keyboard even when nothing in
  // it does.
  return element('div', node, cls, style,
    h('div', { class: 'scroll-content' },
      (node.c ?? []).map((child) => renderNode(child, ctx, horizontal ? 'scroll-h' : 'scroll'))),
    { tabIndex: 0 });
}

export function renderList(node, ctx, style) {
  const p = node.p ?? {};
  const cls = `list ${p.style === 'plain' ? 'plain' : 'insetGrouped'}${p.hideBackground ? ' no-background' : ''}`;
  if (isNumber(p.top)) style.paddingTop = px(p.top);
  return element('div', node, cls, style, (node.c ?? []).map((section) => {
    if (section.t !== 'section') {
      return h('div', { key: section.id, class: 'rows' },
        h('div', { class: 'row' }, renderNode(section, ctx, 'single')));
    }
    return renderSection(section, ctx);
  }));
}

function renderSection(section, ctx) {
  const style = {};
  const inner = applyStyle(section, style, ctx);
  const header = section.p?.header;
  return h('div', { key: section.id, class: 'n section', 'data-id': section.id, style }, [
    header ? h('div', { class: 'section-header', key: 'h' }, header) : null,
    h('div', { class: 'rows', key: 'r' }, (section.c ?? []).map((row) => {
      const rowStyle = {};
      const rowCtx = applyStyle(row, rowStyle, inner);
      return h('div', { key: row.id, class: 'row', style: rowStyle['--row'] ? { '--row': rowStyle['--row'] } : undefined },
        renderNode(row, rowCtx, 'single'));
    })),
  ]);
}

export function renderLooseSection(node, ctx, style) {
  return element('div', node, 'section vstack', style, children(node, ctx, 'v'));
}
