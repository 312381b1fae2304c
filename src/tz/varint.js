// Unsigned integers as text: six-bit characters of the URL-safe base-64
// alphabet, five value bits each, least significant group first, the sixth
// bit set on every character but the last of a number. Used by the
// generated zone-offset table.

export const VARINT_ALPHABET = 'ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_';
const MORE = 32;
const GROUP = 32;

export function encodeVarints(values) {
  let out = '';
  for (const value of values) {
    if (!Number.isSafeInteger(value) || value < 0) throw new RangeError(`not a varint: ${value}`);
    let v = value;
    while (v >= GROUP) {
      out += VARINT_ALPHABET[(v % GROUP) + MORE];
      v = Math.floor(v / GROUP);
    }
    out += VARINT_ALPHABET[v];
  }
  return out;
}

const DIGIT = new Int8Array(128).fill(-1);
for (let i = 0; i < VARINT_ALPHABET.length; i++) DIGIT[VARINT_ALPHABET.charCodeAt(i)] = i;

export function decodeVarints(text) {
  const out = [];
  let value = 0;
  let scale = 1;
  for (let i = 0; i < text.length; i++) {
    const d = DIGIT[text.charCodeAt(i)];
    if (d < 0) throw new SyntaxError(`not a varint character: ${text[i]}`);
    value += (d % GROUP) * scale;
    if (d >= MORE) {
      scale *= GROUP;
    } else {
      out.push(value);
      value = 0;
      scale = 1;
    }
  }
  if (scale !== 1) throw new SyntaxError('varint text ends inside a number');
  return out;
}
