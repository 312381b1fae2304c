// Compact text form of an ascending series of integer instants, used by the
// generated tables in this folder: the first value is kept as a number and
// every following one as its gap from the previous value, minus a fixed
// minimum, written as GAP_WIDTH base-64 digits (most significant first).

export const DIGITS = '0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz-_';
export const GAP_WIDTH = 5; // digits per gap: 64^5 ms ≈ 12.4 days of spread

/** Gaps of `values` (after the first) as text; throws when a gap does not fit. */
export function encodeGaps(values, minGapMs) {
  const limit = DIGITS.length ** GAP_WIDTH;
  let text = '';
  for (let i = 1; i < values.length; i++) {
    let g = values[i] - values[i - 1] - minGapMs;
    if (!Number.isInteger(g) || g < 0 || g >= limit) throw new Error(`gap ${i} out of range: ${g}`);
    let digits = '';
    for (let k = 0; k < GAP_WIDTH; k++) {
      digits = DIGITS[g % 64] + digits;
      g = Math.floor(g / 64);
    }
    text += digits;
  }
  return text;
}

/** The series back: `first` followed by one value per GAP_WIDTH digits of `text`. */
export function decodeGaps(first, minGapMs, text) {
  const out = [first];
  let v = first;
  for (let i = 0; i < text.length; i += GAP_WIDTH) {
    let g = 0;
    for (let k = 0; k < GAP_WIDTH; k++) g = g * 64 + DIGITS.indexOf(text[i + k]);
    v += minGapMs + g;
    out.push(v);
  }
  return out;
}
