// Cutting stored or typed text to a length in characters (code points, so a
// surrogate pair is never split).

/** The first `n` characters of `s`. */
export function cutChars(s, n) {
  const text = String(s == null ? '' : s);
  if (text.length <= n) return text;
  return Array.from(text.slice(0, 2 * n)).slice(0, n).join('');
}

/** `s` cut to `n` characters, with "…" when something was cut off. */
export function clipText(s, n) {
  const text = String(s == null ? '' : s);
  const cut = cutChars(text, n);
  return cut.length < text.length ? cut + '…' : cut;
}
