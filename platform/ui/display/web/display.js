// The display: keeps a WebSocket to the app, draws every tree it sends, sends back what the
// person does, plays haptics, opens addresses, shows the share sheet, and tells the app when the page is shown or hidden.

import { Fragment, h, render } from 'preact';
import { animationTiming, growLazyStacks, Presence, renderNode, renderOverlay } from './render.js';
import { keepUnchanged, readTree } from './wire.js';
import { notify } from './notify.js';
import { showShareSheet } from './share.js';

const hapticPatterns = {
  'impact:light': 10,
  'impact:medium': 20,
  'impact:heavy': 35,
  selection: 5,
  'notification:success': [12, 60, 24],
};

export function start({ token, screen }) {
  let socket = null;
  let latest = null;
  let retry = 250;
  let animatingTimer = 0;
  const presence = new Presence(() => latest && draw(latest));
  // Long lazy stacks draw more rows as they come near the screen: looked at in the frame after
  // each drawing and after each scroll.
  let growFrame = 0;
  const growSoon = () => {
    growFrame ||= requestAnimationFrame(() => {
      growFrame = 0;
      if (latest && growLazyStacks()) draw(latest);
    });
  };
  // What tests and measurements read: the revision on screen and the haptics played.
  const state = { rev: 0, haptics: [], opened: [], shared: [], connected: false };
  window.verdeoDisplay = state;

  const send = (handler, value) => {
    if (!socket || socket.readyState !== WebSocket.OPEN) return;
    const message = { type: 'event', handler };
    if (value !== undefined) message.value = value;
    socket.send(JSON.stringify(message));
  };

  const sendVisibility = () => {
    if (socket?.readyState === WebSocket.OPEN) {
      socket.send(JSON.stringify({ type: 'visibility', visible: document.visibilityState === 'visible' }));
    }
  };

  // Draws `message`; `previous`, when given, is the tree it follows (a new tree arrived), and
  // views new since then enter, those gone leave.
  function draw(message, previous) {
    const fresh = previous !== undefined;
    const timing = fresh ? animationTiming(message.animation) : null;
    if (fresh) presence.begin(message.root, previous?.root, timing);
    if (timing) {
      screen.style.setProperty('--d', `${timing.duration}s`);
      screen.style.setProperty('--e', timing.easing);
      screen.classList.add('animating');
      clearTimeout(animatingTimer);
      animatingTimer = setTimeout(() => screen.classList.remove('animating'), timing.duration * 1000 + 50);
    }
    const ctx = {
      send, overlays: [], fresh: fresh ? presence.fresh : new Set(), timing, leaving: presence, scope: '',
    };
    const content = renderNode(message.root, ctx, 'fill');
    // The platform's own presentations (the notification question, banners) are a tree of their
    // own above the application's; their alert joins the window layer like any other.
    const system = message.system ? renderNode(message.system, ctx, 'fill') : null;

    const overlays = presence.windowLayer(withNested(ctx.overlays)).map(renderOverlay);
    render(h(Fragment, null, [
      h('main', { key: 'root', class: 'root' }, content),
      system && h('div', { key: 'system', class: 'system-layer' }, system),
      h('div', { key: 'window', id: 'window' }, overlays),
      state.connected ? null : h('div', { key: 'offline', class: 'offline', role: 'status' }, 'Reconnecting…'),
    ]), screen);
    state.rev = message.rev;
    growSoon();
  }

  function haptic(message) {
    const key = message.style ? `${message.kind}:${message.style}` : message.kind;
    state.haptics.push(key);
    const pattern = hapticPatterns[key] ?? 10;
    if (typeof navigator.vibrate === 'function' && navigator.vibrate(pattern)) return;
    console.log(`Haptic ${key}`);
  }

  // Web pages open in a new tab that gets no handle back to this page; a mailto address goes to
  // the browser, which hands it to the mail client. Nothing else leaves the page.
  function openURL(url) {
    let parsed;
    try {
      parsed = new URL(url);
    } catch {
      console.warn(`Refused to open ${url}: not an address`);
      return;
    }
    const mail = parsed.protocol === 'mailto:';
    if (!mail && !['http:', 'https:'].includes(parsed.protocol)) {
      console.warn(`Refused to open ${url}`);
      return;
    }
    state.opened.push(url);
    const link = document.createElement('a');
    link.href = parsed.href;
    if (mail) {
      link.click();
      return;
    }
    link.target = '_blank';
    link.rel = 'noopener noreferrer';
    // A new tab needs the person's recent tap; without one a popup blocker would step in, so
    // the address is offered to click instead.
    if (!navigator.userActivation || navigator.userActivation.isActive) {
      link.click();
      return;
    }
    const toast = document.createElement('div');
    toast.className = 'toast';
    toast.append('Open ');
    link.textContent = parsed.href;
    link.addEventListener('click', () => toast.remove());
    toast.append(link);
    screen.append(toast);
    setTimeout(() => toast.remove(), 8000);
  }

  function receive(event) {
    let message;
    try {
      message = JSON.parse(event.data);
    } catch {
      console.warn('Display message is not JSON');
      return;
    }
    if (message.type === 'tree') {
      const previous = latest;
      // A delta keeps nodes of the tree it follows; without that tree, ask for the whole one.
      if (message.base !== undefined && previous?.rev !== message.base) {
        socket.send(JSON.stringify({ type: 'resend' }));
        return;
      }
      message.root = keepUnchanged(readTree(message.root), previous?.root);
      if (message.system) message.system = keepUnchanged(readTree(message.system), previous?.system);
      latest = message;
      draw(message, previous);
    } else if (message.type === 'haptic') {
      haptic(message);
    } else if (message.type === 'openURL') {
      openURL(message.url);
    } else if (message.type === 'share') {
      state.shared.push(message.items);
      showShareSheet(screen, message.items ?? []);
    } else if (message.type === 'notification') {
      notify(message);
    }
  }

  function connect() {
    // The session cookie does not open the socket; the token does, offered as a subprotocol.
    const url = `${location.protocol === 'https:' ? 'wss' : 'ws'}://${location.host}/socket`;
    socket = new WebSocket(url, ['verdeo', `verdeo-token.${token}`]);
    socket.addEventListener('open', () => {
      retry = 250;
      state.connected = true;
      sendVisibility();
      if (latest) draw(latest);
    });
    socket.addEventListener('message', receive);
    socket.addEventListener('close', () => {
      state.connected = false;
      if (latest) draw(latest);
      setTimeout(connect, retry);
      retry = Math.min(retry * 2, 5000);
    });
  }

  screen.addEventListener('click', (event) => presence.routeTap(event), true);
  screen.addEventListener('scroll', growSoon, { capture: true, passive: true });
  document.addEventListener('visibilitychange', sendVisibility);
  connect();
}

// The window layer's presentations with those presented from inside them (a sheet opened from a
// sheet, an alert of a sheet), each right above the one it comes from. A sheet's content is drawn
// later than the layer is put together, so they are gathered from the tree here.
function withNested(overlays) {
  const all = [];
  const add = (item) => {
    all.push(item);
    if (item.node.t === 'sheet') for (const child of item.node.c ?? []) collect(child, item.ctx);
  };
  const collect = (node, ctx) => {
    if (!node || typeof node !== 'object' || node.t === 'sheet' || node.t === 'alert') return;
    if (node.t === 'presenting') {
      const [content, ...presented] = node.c ?? [];
      collect(content, ctx);
      for (const item of presented) if (item.t === 'sheet' || item.t === 'alert') add({ node: item, ctx });
      return;
    }
    for (const child of node.c ?? []) collect(child, ctx);
    if (node.t !== 'page') return;
    for (const side of ['leading', 'trailing']) {
      const items = node.p?.[side];
      if (Array.isArray(items)) for (const item of items) collect(item, ctx);
    }
  };
  for (const item of overlays) add(item);
  return all;
}
