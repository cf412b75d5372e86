// Reads a tree as the wire carries it (platform/ui/WIRE.md, "Compact form") into the form the
// builders work with: every node with its full id, `on` mapping each event to its handler id,
// each repeated `p` and `s` object in place of its number, and each alert button with its
// `handler`. The tree is changed in place; shared objects are shared, and nothing changes them.

const bars = ['leading', 'trailing', 'search'];

export function readTree(root) {
  const props = [];
  const styles = [];
  const resolve = (value, seen, sharing) => {
    if (typeof value === 'number') return seen[value] ?? {};
    if (sharing && value && typeof value === 'object') seen.push(value);
    return value;
  };
  const visit = (node, parentId, position, sharing) => {
    if (!node || typeof node !== 'object') return;
    const id = parentId === null ? (node.id ?? position) : `${parentId}.${node.id ?? position}`;
    node.id = id;
    if (node.p !== undefined) {
      if (node.t === 'page' && typeof node.p === 'object') {
        // The top bar's nodes are written out in full: nothing in them is shared.
        for (const bar of bars) {
          const items = node.p[bar];
          if (Array.isArray(items)) items.forEach((item, i) => visit(item, id, `${bar}${i}`, false));
        }
      } else {
        node.p = resolve(node.p, props, sharing);
      }
    }
    if (node.s !== undefined) node.s = resolve(node.s, styles, sharing);
    if (Array.isArray(node.on)) {
      const handlers = {};
      for (const event of node.on) handlers[event] = `${id}:${event}`;
      node.on = handlers;
    }
    if (node.t === 'alert' && Array.isArray(node.p?.buttons)) {
      node.p = {
        ...node.p,
        buttons: node.p.buttons.map((button, i) => ({ ...button, handler: node.on?.[`button.${i}`] ?? null })),
      };
    }
    const kids = node.c;
    if (Array.isArray(kids)) for (let i = 0; i < kids.length; i++) visit(kids[i], id, String(i), sharing);
  };
  visit(root, null, '0', true);
  return root;
}

// Gives `next` (a tree just read) the objects of `prev` (the tree it replaces) wherever nothing
// changed: a subtree equal to the one with the same id in `prev` becomes that very object, and a
// node that changed keeps the unchanged ones beneath it. The renderer and the presence of
// entering and leaving views rely on that identity to skip what did not change. A `kept` node
// (content not shown now, which the app did not build) becomes what `prev` had in its place; it
// stays `kept`, and draws nothing, where `prev` had nothing.
export function keepUnchanged(next, prev) {
  const match = isNode(prev) && isNode(next) && next.id === prev.id ? prev : undefined;
  if (isNode(next) && next.t === 'kept') return match ?? next;
  if (next === prev || !match) return next;
  let same = next.t === prev.t && next.x === prev.x && sameValue(next.s, prev.s) &&
    sameValue(next.on, prev.on);
  if (next.t === 'page' && isObject(next.p) && isObject(prev.p)) {
    // The top bar's nodes are nodes too: keep theirs the same way.
    for (const bar of bars) {
      const items = next.p[bar];
      if (Array.isArray(items) && !keepChildren(items, prev.p[bar])) same = false;
    }
  }
  same &&= sameValue(next.p, prev.p);
  if (Array.isArray(next.c)) {
    if (!keepChildren(next.c, prev.c)) same = false;
  } else if (prev.c !== undefined) {
    same = false;
  }
  return same ? prev : next;
}

// Keeps the unchanged children of `items` (in place) from `old`, matching them by id. True when
// the two lists are now the same objects in the same order.
function keepChildren(items, old) {
  if (!Array.isArray(old)) return false;
  let byId = null;
  let same = items.length === old.length;
  for (let i = 0; i < items.length; i++) {
    const item = items[i];
    if (!isNode(item)) {
      same &&= item === old[i];
      continue;
    }
    let match = old[i];
    if (!isNode(match) || match.id !== item.id) {
      byId ??= new Map(old.filter(isNode).map((node) => [node.id, node]));
      match = byId.get(item.id);
    }
    items[i] = keepUnchanged(item, match);
    same &&= items[i] === old[i];
  }
  return same;
}

function isObject(value) {
  return value !== null && typeof value === 'object';
}

function isNode(value) {
  return isObject(value) && !Array.isArray(value) && typeof value.t === 'string';
}

// Objects already found equal in this tree to one of the tree before, by object. The compact
// form writes a repeated `p` or `s` once and shares it, so a thousand rows with the same look
// are compared once.
const equalTo = new WeakMap();

// Whether two values read from JSON are equal. Nodes inside (a page's top bar) compare by
// identity: keepChildren has already given the unchanged ones their old objects.
function sameValue(a, b) {
  if (a === b) return true;
  if (!isObject(a) || !isObject(b)) return false;
  if (equalTo.get(a) === b) return true;
  if (!equalValue(a, b)) return false;
  equalTo.set(a, b);
  return true;
}

function equalValue(a, b) {
  if (Array.isArray(a)) {
    if (!Array.isArray(b) || a.length !== b.length) return false;
    for (let i = 0; i < a.length; i++) if (!sameValue(a[i], b[i])) return false;
    return true;
  }
  if (Array.isArray(b) || isNode(a)) return false;
  // Counted rather than listed: no array of keys is made for each of thousands of objects.
  let count = 0;
  for (const key in a) {
    if (!(key in b) || !sameValue(a[key], b[key])) return false;
    count++;
  }
  for (const key in b) count--;
  return count === 0;
}
