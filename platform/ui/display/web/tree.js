// What every builder shares: the walk from a node to its element, its children and its place in
// the parent. The builders themselves are registered by render.js, by node type.
//
// Rendering is one pass of plain functions over the tree; only the leaves that keep state of
// their own (text fields, menus, the particle canvas, sheets) are components. Every element is
// keyed by its node id, so preact keeps the same DOM element for the same node across trees: focus,
// caret, scroll position and CSS transitions follow identity.
//
// A tree keeps the objects of the one before wherever nothing changed (wire.js keepUnchanged), so a
// node's element is remembered on the node and used again while the node, its place in the parent
// and what it inherits stay the same. What a node draws for one tree only (entering or leaving,
// presenting a sheet, the tree's own animation) is never remembered, nor is anything above it.
// A remembered subtree of some size comes wrapped in a component that preact leaves alone, so
// neither building it nor comparing it costs anything while a large screen changes elsewhere.

import { h } from 'preact';
import { applyStyle } from './style.js';

export const builders = {};

const remembered = Symbol('remembered');
const size = Symbol('size');
// Drawings that hold for one tree only, counted so that renderNode knows whether what it just
// built may be remembered.
let oneTreeOnly = 0;

// Marks what is being drawn as holding for this tree only: nothing around it is remembered.
export function forThisTreeOnly() {
  oneTreeOnly++;
}

// Subtrees at least this large are wrapped so that preact skips them whole.
const wrapFrom = 8;

function subtreeSize(node) {
  let n = node[size];
  if (n === undefined) {
    n = 1;
    for (const child of node.c ?? []) if (child && typeof child === 'object') n += subtreeSize(child);
    node[size] = n;
  }
  return n;
}

function Kept({ vnode }) {
  return vnode;
}

// Nodes that handle their own `on.tap`; on any other node it is a tap gesture.
const controls = new Set(['button', 'link', 'toggle', 'menu', 'textfield', 'texteditor', 'searchfield']);

export function handler(node, event) {
  return node.on?.[event];
}

// Whether the node, a page, was not in the previous tree (or was another kind of view there).
export function isFresh(ctx, node) {
  const fresh = !!ctx.fresh?.has(`${node.id}|${node.t}`);
  if (fresh) forThisTreeOnly();
  return fresh;
}

// How the node sits in its parent: which axes it stretches on. Each stack is a flexbox; a child
// stretches along an axis only when its `x` flags say it wants the space offered on that axis
// (the flexible views), otherwise it keeps its own size and the stack centres it.
function place(node, axis, style) {
  const x = node.x ?? '';
  const wantsH = x.includes('h');
  const wantsV = x.includes('v');
  if (axis === 'v' || axis === 'single') {
    style.flex = wantsV ? '1 1 0' : '0 1 auto';
    if (wantsH) style.alignSelf = 'stretch';
  } else if (axis === 'h') {
    style.flex = wantsH ? '1 1 0' : '0 1 auto';
    if (wantsV) style.alignSelf = 'stretch';
  } else if (axis === 'z') {
    if (wantsH) style.justifySelf = 'stretch';
    if (wantsV) style.alignSelf = 'stretch';
  } else if (axis === 'fill') {
    style.flex = '1 1 0';
    style.alignSelf = 'stretch';
  }
}

export function renderNode(node, ctx, axis) {
  if (!node || typeof node !== 'object') return null;
  // A leaving view is drawn afresh: the display places and marks the element it gets.
  if (ctx.leavingNode) return draw(node, ctx, axis);
  const memo = node[remembered];
  if (memo && memo.axis === axis && memo.scope === ctx.scope) return memo.vnode;
  const before = oneTreeOnly;
  let vnode = draw(node, ctx, axis);
  if (oneTreeOnly !== before || !vnode) return vnode;
  if (subtreeSize(node) >= wrapFrom) vnode = h(Kept, { key: node.id, vnode });
  node[remembered] = { axis, scope: ctx.scope, vnode };
  return vnode;
}

function draw(node, ctx, axis) {
  const style = {};
  const inner = applyStyle(node, style, ctx);
  place(node, axis, style);
  const build = builders[node.t];
  if (!build) {
    console.warn(`Unknown node type ${node.t}`);
    return h('div', { key: node.id, class: 'n single', style, 'data-id': node.id },
      children(node, inner, 'single'));
  }
  const vnode = build(node, inner, style, axis);
  const tap = handler(node, 'tap');
  if (tap && !controls.has(node.t) && vnode && (typeof vnode.type === 'string' || vnode.type.passesProps)) {
    addTapGesture(vnode, tap, inner, node.p?.label);
  }
  if (axis === 'scroll' || axis === 'scroll-h') keepLengthInScroll(vnode, node, axis === 'scroll-h');
  return vnode;
}

// In a scroll area the content keeps its own length on the scrolling axis and takes the offered
// length across it when it is flexible there. Content of a horizontal one that is flexible along
// it is at least as wide as the area (a row centred in the area until it overflows).
function keepLengthInScroll(vnode, node, horizontal) {
  if (!vnode || !vnode.props) return;
  const style = vnode.props.style ?? (vnode.props.style = {});
  const x = node.x ?? '';
  style.flex = horizontal && x.includes('h') ? '1 0 auto' : '0 0 auto';
  if (horizontal ? x.includes('v') : x.includes('h')) style.alignSelf = 'stretch';
}

function addTapGesture(vnode, tap, ctx, label) {
  const fire = (event) => {
    event.stopPropagation();
    ctx.send(tap);
  };
  Object.assign(vnode.props, {
    onClick: fire,
    onKeyDown: (event) => {
      if (event.key === 'Enter' || event.key === ' ') {
        event.preventDefault();
        fire(event);
      }
    },
    role: vnode.props.role ?? 'button',
    tabIndex: 0,
  });
  if (typeof label === 'string' && !vnode.props['aria-label']) vnode.props['aria-label'] = label;
  vnode.props.style = { ...(vnode.props.style ?? {}), cursor: 'pointer' };
}

// The node's children from `from` up to `to`, with the views that are leaving it put back where
// they were.
export function children(node, ctx, axis, from = 0, to = undefined) {
  const list = (node.c ?? []).slice(from, to);
  const rendered = list.map((child) => renderNode(child, ctx, axis));
  if (!ctx.leaving) return rendered;
  const merged = ctx.leaving.merge(node.id, rendered, ctx, axis, renderNode);
  if (merged !== rendered) forThisTreeOnly();
  return merged;
}

export function element(tag, node, cls, style, kids, extra = {}) {
  return h(tag, { key: node.id, 'data-id': node.id, class: `n ${cls}`, style, ...extra }, kids);
}

export function single(node, ctx, style, cls = 'single') {
  return element('div', node, cls, style, children(node, ctx, 'single'));
}
