// The platform's share sheet: the items the app shares, each with "Copy", and the browser's own
// sharing where it has one. It belongs to the display, not to the app's tree: the app only hands
// over the items and hears nothing back.

export function showShareSheet(screen, items) {
  screen.querySelector('.share-layer')?.remove();
  const layer = document.createElement('div');
  layer.className = 'share-layer';
  const close = () => layer.remove();
  const shade = document.createElement('div');
  shade.className = 'sheet-shade';
  shade.addEventListener('click', close);

  const sheet = document.createElement('div');
  sheet.className = 'share-sheet';
  sheet.setAttribute('role', 'dialog');
  sheet.setAttribute('aria-modal', 'true');
  sheet.setAttribute('aria-label', 'Share');

  for (const item of items) {
    const row = document.createElement('div');
    row.className = 'share-item';
    const text = document.createElement('span');
    text.textContent = item;
    const copy = document.createElement('button');
    copy.type = 'button';
    copy.textContent = 'Copy';
    copy.addEventListener('click', async () => {
      try {
        await navigator.clipboard.writeText(item);
        copy.textContent = 'Copied';
      } catch {
        // Without clipboard access the text is left selected for the person to copy.
        const range = document.createRange();
        range.selectNodeContents(text);
        getSelection().removeAllRanges();
        getSelection().addRange(range);
      }
    });
    row.append(text, copy);
    sheet.append(row);
  }

  const actions = document.createElement('div');
  actions.className = 'share-actions';
  if (typeof navigator.share === 'function') {
    const more = document.createElement('button');
    more.type = 'button';
    more.textContent = 'Share…';
    const first = items[0] ?? '';
    more.addEventListener('click', () => {
      const data = /^https?:\/\//i.test(first) ? { url: first } : { text: items.join('\n') };
      navigator.share(data).then(close, () => {});
    });
    actions.append(more);
  }
  const done = document.createElement('button');
  done.type = 'button';
  done.className = 'cancel';
  done.textContent = 'Close';
  done.addEventListener('click', close);
  actions.append(done);
  sheet.append(actions);

  layer.append(shade, sheet);
  screen.append(layer);
  sheet.querySelector('button')?.focus();
}
