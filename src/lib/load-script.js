// Loading a page script afresh: every load carries a cache-busting query, so
// an engine runs again (and draws its form again) on every opening.

export function noCache(path) {
  return String(path).split('?')[0] + '?t=' + Date.now();
}

/** Appends a fresh copy of the script at `src` to the document head; the
 * promise settles on load and on error alike (true when it loaded). */
export function loadScript(src) {
  return new Promise((resolve) => {
    const s = document.createElement('script');
    s.onload = () => resolve(true);
    s.onerror = () => resolve(false);
    s.src = noCache(src);
    document.head.appendChild(s);
  });
}
