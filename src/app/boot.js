// Start-up: draw the first screen once the four-pillars engine is there
// (at once when it already is, otherwise when the window has loaded).
import { render } from './screens.js';
import { scheduleMorningPush } from './morning-push.js';

let booted = false;

export function boot() {
  if (booted) return;
  booted = true;
  render();
  scheduleMorningPush();
}

export function start() {
  if (globalThis.BaziLib) {
    boot();
  } else if (globalThis.document && globalThis.document.readyState === 'complete') {
    boot();
  } else {
    globalThis.addEventListener('load', boot, { once: true });
  }
}
