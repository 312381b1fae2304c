// The annual flying stars: which of the nine stars stands in each sector of
// the Lo Shu square in a year, and the year's Tai Sui and Three Killings.
import { red } from './gua.js';
import { mod } from '../sexagenary/elements.js';
import { branchOf, yearIndex } from '../sexagenary/cycle.js';

export const YEAR_MIN = 1900;
export const YEAR_MAX = 2100;

// Sectors of the 3 × 3 grid in display order, rows top to bottom (south at
// the top), 'Ц' the centre; and the base Lo Shu square in the same order.
export const GRID_SECTORS = Object.freeze(['ЮВ', 'Ю', 'ЮЗ', 'В', 'Ц', 'З', 'СВ', 'С', 'СЗ']);
export const CENTRE = 'Ц';
export const LO_SHU = Object.freeze([4, 9, 2, 3, 5, 7, 8, 1, 6]);

// By year branch (子 … 亥): the direction of Tai Sui and of the Three Killings.
const TAI_SUI = ['С', 'СВ', 'СВ', 'В', 'ЮВ', 'ЮВ', 'Ю', 'ЮЗ', 'ЮЗ', 'З', 'СЗ', 'СЗ'];
const THREE_KILLINGS = ['Ю', 'В', 'С', 'З', 'Ю', 'В', 'С', 'З', 'Ю', 'В', 'С', 'З'];

/** A year typed into the form as an integer within 1900–2100, or null. */
export function chartYear(value) {
  const s = String(value == null ? '' : value).trim();
  const year = /^\d{4}$/.test(s) ? Number(s) : NaN;
  return year >= YEAR_MIN && year <= YEAR_MAX ? year : null;
}

/** Star in the centre in year `year`: 11 minus the year's digit root, kept within 1–9. */
export function centreStar(year) {
  let c = 11 - red(year);
  if (c > 9) c -= 9;
  if (c < 1) c += 9;
  return c;
}

/** The stars in GRID_SECTORS order: each base number moves by (centre − 5). */
export function flyingStars(year) {
  const c = centreStar(year);
  return LO_SHU.map((b) => mod(b - 1 + c - 5, 9) + 1);
}

/**
 * The chart of a year: { year, centre, cells: [{ sector, star }] in display
 * order, branch (子 = 0), taiSui, threeKillings (direction codes) }.
 */
export function annualChart(year) {
  const stars = flyingStars(year);
  const branch = branchOf(yearIndex(year));
  return {
    year,
    centre: centreStar(year),
    cells: GRID_SECTORS.map((sector, i) => ({ sector, star: stars[i] })),
    branch,
    taiSui: TAI_SUI[branch],
    threeKillings: THREE_KILLINGS[branch],
  };
}

/** The annual star standing in sector `code` of year `year`. */
export const starInSector = (year, code) => annualChart(year).cells.find((c) => c.sector === code).star;
