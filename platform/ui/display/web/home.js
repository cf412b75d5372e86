// The home screen: the widgets of the app in their families, the widget gallery's placeholder and
// the app's icon. Each widget's face is the view tree its extension drew, rendered by the same
// builders as the app's screens; the host pushes a new state whenever an entry changes.

import { h, render } from 'preact';
import { renderNode } from './render.js';
import { readTree } from './wire.js';

const familyTitles = { systemSmall: 'Small', systemMedium: 'Medium' };

function widgetFace(entry, key, width, height) {
  const ctx = { send: () => {}, overlays: [], fresh: new Set(), timing: null };
  const view = entry?.view ? renderNode(readTree(structuredClone(entry.view)), ctx, 'fill') : null;
  return h('div', {
    key, class: 'widget-face', style: { width: `${width}px`, height: `${height}px` },
  }, view);
}

// Tapping a widget opens its app, as the icon does.
function widget(item, state) {
  return h('a', {
    key: item.family,
    class: `widget ${item.family}`,
    href: '/',
    'data-family': item.family,
    'data-kind': state.kind,
    'aria-label': `${state.displayName}, ${familyTitles[item.family] ?? item.family}`,
  }, widgetFace(item.entry, item.family, item.width, item.height));
}

function appIcon(state) {
  return h('a', { key: 'icon', class: 'app-icon', href: '/', 'aria-label': `Open ${state.appName}` }, [
    h('img', { src: `/asset/${encodeURIComponent(state.appIcon)}`, alt: '', width: 60, height: 60 }),
    h('span', null, state.appName),
  ]);
}

function gallery(state) {
  const small = state.widgets?.find((w) => w.family === 'systemSmall');
  if (!state.placeholder || !small) return null;
  return h('section', { key: 'gallery', class: 'gallery', 'aria-label': 'Widget gallery' }, [
    h('h2', null, 'Widget gallery'),
    h('div', { class: 'gallery-item' }, [
      h('div', { class: 'widget placeholder' },
        widgetFace(state.placeholder, 'placeholder', small.width, small.height)),
      h('div', { class: 'gallery-text' }, [
        h('strong', null, state.displayName),
        h('span', null, state.description),
      ]),
    ]),
  ]);
}

function homeScreen(state) {
  const widgets = state.widgets ?? [];
  const medium = widgets.filter((w) => w.family === 'systemMedium');
  const small = widgets.filter((w) => w.family === 'systemSmall');
  return h('div', { class: 'home', 'data-revision': state.revision }, [
    h('div', { class: 'home-grid' }, [
      ...medium.map((item) => widget(item, state)),
      h('div', { class: 'home-row' }, [
        ...small.map((item) => widget(item, state)),
        h('div', { class: 'icons' }, appIcon(state)),
      ]),
    ]),
    gallery(state),
  ]);
}

export function startHome({ token, screen }) {
  let revision = -1;
  const status = { revision: -1, connected: false };
  window.verdeoHome = status;
  const show = (state) => {
    // An older answer (the state fetched while a push was on its way) never replaces a newer one.
    if (!state || state.revision < revision) return;
    revision = state.revision;
    render(homeScreen(state), screen);
    status.revision = revision;
  };

  const connect = (retry) => {
    const socket = new WebSocket(`ws://${location.host}/socket?role=home`, ['verdeo', `verdeo-token.${token}`]);
    socket.addEventListener('open', () => {
      status.connected = true;
      fetch('/widgetkit/state', { credentials: 'same-origin' })
        .then((reply) => (reply.ok ? reply.json() : null))
        .then(show, () => {});
    });
    socket.addEventListener('message', (event) => {
      let message;
      try {
        message = JSON.parse(event.data);
      } catch {
        return;
      }
      if (message.type === 'widgets') show(message.state);
    });
    socket.addEventListener('close', () => {
      status.connected = false;
      setTimeout(() => connect(Math.min(retry * 2, 5000)), retry);
    });
  };
  connect(250);
}
