// Kabbalah tree: the last digit of day + month + full year picks the leading
// sephira. Index i is the sephira numbered i on the tree, except 0, which is
// Malkuth, number 10.
import { dateSum } from './common.js';

export const SEPHIRA_COUNT = 10;

/** Number on the tree of each sephira index, as shown. */
export const SEPHIRA_NUMBERS = Object.freeze(['10', '1', '2', '3', '4', '5', '6', '7', '8', '9']);

/** { sum, index, number } of a local date. */
export function leadingSephira(date) {
  const sum = dateSum(date);
  const index = sum % SEPHIRA_COUNT;
  return { sum, index, number: SEPHIRA_NUMBERS[index] };
}
