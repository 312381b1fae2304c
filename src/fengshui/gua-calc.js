// The Gua calculator: the Gua number of a birth year and gender with its
// group and eight directions, for the years the calculator accepts.
import { computeGua, guaDirections, isEastGroup } from './gua.js';

export const GUA_YEAR_MIN = 1920;
export const GUA_YEAR_MAX = 2035;

/** A year typed into the form as an integer within the accepted years, or null. */
export function acceptedYear(value) {
  const s = String(value == null ? '' : value).trim();
  const year = /^\d{4}$/.test(s) ? Number(s) : NaN;
  return year >= GUA_YEAR_MIN && year <= GUA_YEAR_MAX ? year : null;
}

/**
 * { gua, east, directions } for a birth year (1920–2035), gender 'm' or 'f'
 * (anything but 'f' counts as male) and whether the birth came before the
 * start of the Chinese year (then the previous year counts); null for a year
 * the calculator does not accept.
 */
export function guaReading(yearValue, gender, beforeNewYear) {
  const year = acceptedYear(yearValue);
  if (year === null) return null;
  const { gua } = computeGua(year, gender === 'f' ? 'f' : 'm', !!beforeNewYear);
  return { gua, east: isEastGroup(gua), directions: guaDirections(gua) };
}
