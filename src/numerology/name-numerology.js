// Name numerology: soul (vowels), personality (consonants) and expression
// (all letters) of a full name, with the letter tables and the reduction
// that keeps 11, 22 and 33 of the numerology engine.
import { letterSums, reduce } from './numerology.js';

/** The three numbers of a name, or null for a name that is empty once its
 * outer white space is trimmed. Sums are kept for display and tests. */
export function nameNumbers(text) {
  const name = String(text == null ? '' : text).trim();
  if (!name) return null;
  const sums = letterSums(name);
  return {
    soul: reduce(sums.vowels, true),
    personality: reduce(sums.consonants, true),
    expression: reduce(sums.all, true),
    sums,
  };
}
