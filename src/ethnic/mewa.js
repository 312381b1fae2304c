// Tibetan birth mewa (1–9) of the year of birth. The year turns at Losar,
// taken as the fixed date 5 February: a birth before it belongs to the year
// before. Mewa index = (10 − year mod 9) mod 9, the mewa number index + 1.
import { mod } from '../sexagenary/elements.js';

export const LOSAR = Object.freeze({ month: 2, day: 5 });
export const MEWA_COUNT = 9;

/** The Tibetan year of a local date: the calendar year from Losar on. */
export function tibetanYear({ year, month, day }) {
  const beforeLosar = month < LOSAR.month || (month === LOSAR.month && day < LOSAR.day);
  return beforeLosar ? year - 1 : year;
}

/** { year, index, mewa } of a local date: the Tibetan year, index 0–8, mewa 1–9. */
export function birthMewa(date) {
  const year = tibetanYear(date);
  const index = mod(10 - mod(year, MEWA_COUNT), MEWA_COUNT);
  return { year, index, mewa: index + 1 };
}
