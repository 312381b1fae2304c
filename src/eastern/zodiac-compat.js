// Eastern zodiac compatibility of two birth years: the animals of the two
// years and their distance on the ring of twelve decide a verdict.
// The sign follows the Gregorian year number alone (no lunar new year).
import { branchOf, yearIndex } from '../sexagenary/cycle.js';

export const ANIMAL_COUNT = 12;

/** Earthly-branch (animal) index 0–11 of a year number. */
export const yearBranch = (year) => branchOf(yearIndex(year));

// Verdict by ring distance 0–6.
const VERDICT_BY_DISTANCE = ['harmony', 'neutral', 'harmony', 'harmony', 'trine', 'neutral', 'clash'];
export const PERCENT = { clash: 45, trine: 95, neutral: 70, harmony: 85 };

/** A year typed in a field as an integer, or null when missing, unreadable
 * or 0. */
export function readYear(text) {
  const n = parseInt(String(text == null ? '' : text).trim(), 10);
  return Number.isFinite(n) && n !== 0 ? n : null;
}

/** Distance of two animal indices on the ring, 0–6. */
export function ringDistance(a, b) {
  const d = Math.abs(a - b);
  return Math.min(d, ANIMAL_COUNT - d);
}

/** { first: { year, animal }, second: { … }, distance, verdict, percent }. */
export function zodiacCompat(year1, year2) {
  const first = { year: year1, animal: yearBranch(year1) };
  const second = { year: year2, animal: yearBranch(year2) };
  const distance = ringDistance(first.animal, second.animal);
  const verdict = VERDICT_BY_DISTANCE[distance];
  return { first, second, distance, verdict, percent: PERCENT[verdict] };
}
