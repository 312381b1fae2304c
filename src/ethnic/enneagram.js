// Enneagram by birth date, a playful archetype: the sum of day, month and
// full year modulo 9 picks the type; a remainder of 0 is type 1.
import { dateSum } from './common.js';

export const TYPE_COUNT = 9;

/** { sum, index, type } of a local date: `index` 0–8, `type` 1–9. */
export function enneagramType(date) {
  const sum = dateSum(date);
  const index = sum % TYPE_COUNT;
  return { sum, index, type: index + 1 };
}
