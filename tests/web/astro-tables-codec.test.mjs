// The gap text of the generated tables: values survive the round trip at both
// ends of the gap range, and a gap that cannot be written is refused.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { DIGITS, GAP_WIDTH, encodeGaps, decodeGaps } from '../../src/astro-tables/gap-codec.js';

const limit = 64 ** GAP_WIDTH;

test('gaps round-trip from the minimum to the widest', () => {
  const minGapMs = 29 * 86400000;
  const values = [-2216609161333];
  for (const extra of [0, 1, 63, 64, limit - 1, 123456789]) values.push(values.at(-1) + minGapMs + extra);
  const text = encodeGaps(values, minGapMs);
  assert.equal(text.length, (values.length - 1) * GAP_WIDTH);
  assert.equal(text.slice(0, GAP_WIDTH), DIGITS[0].repeat(GAP_WIDTH));
  assert.equal(text.slice(4 * GAP_WIDTH, 5 * GAP_WIDTH), DIGITS[63].repeat(GAP_WIDTH));
  assert.deepEqual(decodeGaps(values[0], minGapMs, text), values);
});

test('a gap below the minimum, too wide or fractional is refused', () => {
  for (const second of [999, 1000 + 10 + limit, 1010.5]) {
    assert.throws(() => encodeGaps([1000, second], 10), /gap 1 out of range/, String(second));
  }
});
