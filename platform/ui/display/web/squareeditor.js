// The picker's editing step: the chosen photo under a fixed square frame, at first scaled so the
// frame holds the largest centred square. The person drags the photo to move it and scales it
// with the slider, the wheel or two fingers; the photo always covers the frame. It answers the
// framed square in pixels of the upright photo (browsers draw a photo by its EXIF orientation,
// as the decoder behind the picker reads it), or that the step was skipped or cancelled.

const MAX_ZOOM = 5;

export function editSquare(src) {
  return new Promise((resolve) => {
    const host = document.getElementById('screen') ?? document.body;
    const layer = document.createElement('div');
    layer.className = 'square-editor';
    layer.setAttribute('role', 'dialog');
    layer.setAttribute('aria-modal', 'true');
    layer.setAttribute('aria-label', 'Move and Scale');

    const title = document.createElement('div');
    title.className = 'square-editor-title';
    title.textContent = 'Move and Scale';
    const stage = document.createElement('div');
    stage.className = 'square-editor-stage';
    const img = document.createElement('img');
    img.alt = 'Chosen photo';
    img.draggable = false;
    const frame = document.createElement('div');
    frame.className = 'square-editor-frame';
    frame.setAttribute('aria-hidden', 'true');
    stage.append(img, frame);

    const zoom = document.createElement('input');
    zoom.type = 'range';
    zoom.min = '1';
    zoom.max = String(MAX_ZOOM);
    zoom.step = '0.01';
    zoom.value = '1';
    zoom.className = 'square-editor-zoom';
    zoom.setAttribute('aria-label', 'Scale');

    const bar = document.createElement('div');
    bar.className = 'square-editor-bar';
    const button = (label, cls) => {
      const b = document.createElement('button');
      b.type = 'button';
      b.textContent = label;
      b.className = cls;
      bar.append(b);
      return b;
    };
    const cancel = button('Cancel', 'square-editor-cancel');
    const skip = button('Skip Editing', 'square-editor-skip');
    const use = button('Use Photo', 'square-editor-use');
    use.disabled = true;
    layer.append(title, stage, zoom, bar);
    host.append(layer);

    // The frame's side F and its top-left corner in the stage; the photo's natural size (w, h),
    // its scale s (screen pixels per photo pixel) and its top-left corner (x, y) in the stage.
    let F = 0, fx = 0, fy = 0, w = 0, h = 0, base = 1, s = 1, x = 0, y = 0;
    const place = () => {
      // The photo keeps covering the frame.
      x = Math.min(fx, Math.max(fx + F - w * s, x));
      y = Math.min(fy, Math.max(fy + F - h * s, y));
      img.style.width = `${w * s}px`;
      img.style.height = `${h * s}px`;
      img.style.transform = `translate(${x}px, ${y}px)`;
    };
    const scaleTo = (next, cx = fx + F / 2, cy = fy + F / 2) => {
      next = Math.min(base * MAX_ZOOM, Math.max(base, next));
      // The point under (cx, cy) stays there.
      x = cx - ((cx - x) * next) / s;
      y = cy - ((cy - y) * next) / s;
      s = next;
      zoom.value = String(s / base);
      place();
    };
    img.onload = () => {
      const box = stage.getBoundingClientRect();
      F = Math.min(box.width, box.height);
      fx = (box.width - F) / 2;
      fy = (box.height - F) / 2;
      frame.style.cssText = `left:${fx}px;top:${fy}px;width:${F}px;height:${F}px`;
      w = img.naturalWidth;
      h = img.naturalHeight;
      base = F / Math.min(w, h);
      s = base;
      x = fx + (F - w * s) / 2;
      y = fy + (F - h * s) / 2;
      place();
      use.disabled = false;
    };
    // A photo the browser cannot show may still be one the app can read; it decides.
    img.onerror = () => finish({});
    img.src = src;

    const pointers = new Map();
    let pinch = null;
    stage.addEventListener('pointerdown', (event) => {
      stage.setPointerCapture(event.pointerId);
      pointers.set(event.pointerId, { x: event.clientX, y: event.clientY });
    });
    stage.addEventListener('pointermove', (event) => {
      const last = pointers.get(event.pointerId);
      if (!last) return;
      const now = { x: event.clientX, y: event.clientY };
      pointers.set(event.pointerId, now);
      if (pointers.size === 1) {
        x += now.x - last.x;
        y += now.y - last.y;
        place();
      } else if (pointers.size === 2) {
        const [a, b] = [...pointers.values()];
        const distance = Math.hypot(a.x - b.x, a.y - b.y);
        if (pinch) scaleTo((s * distance) / pinch);
        pinch = distance;
      }
    });
    const lift = (event) => {
      pointers.delete(event.pointerId);
      pinch = null;
    };
    stage.addEventListener('pointerup', lift);
    stage.addEventListener('pointercancel', lift);
    stage.addEventListener('wheel', (event) => {
      event.preventDefault();
      const box = stage.getBoundingClientRect();
      scaleTo(s * Math.exp(-event.deltaY / 500), event.clientX - box.left, event.clientY - box.top);
    }, { passive: false });
    zoom.addEventListener('input', () => scaleTo(base * Number(zoom.value)));

    const finish = (answer) => {
      layer.remove();
      document.removeEventListener('keydown', onKey, true);
      resolve(answer);
    };
    const onKey = (event) => {
      if (event.key === 'Escape') {
        event.stopPropagation();
        finish({ cancelled: true });
      }
    };
    document.addEventListener('keydown', onKey, true);
    cancel.onclick = () => finish({ cancelled: true });
    skip.onclick = () => finish({});
    use.onclick = () => {
      const side = Math.round(F / s);
      const crop = {
        x: Math.round((fx - x) / s), y: Math.round((fy - y) / s), width: side, height: side,
      };
      finish({ crop });
    };
  });
}
