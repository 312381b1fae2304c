// The one escaping function: every stored or typed value passes through it
// before it is placed into HTML, as text or inside a double-quoted attribute.
const ENTITY = { '&': '&amp;', '<': '&lt;', '>': '&gt;', '"': '&quot;' };

export function esc(value) {
  if (value === null || value === undefined) return '';
  return String(value).replace(/[&<>"]/g, (ch) => ENTITY[ch]);
}
