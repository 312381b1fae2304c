// The lunisolar month table, built once from the new-moon and solar-term
// instants.
//
// Rules: a month runs from the CST date of one new moon to the day before the
// next; the month holding the winter solstice is month 11; when 13 months lie
// between two such months, the first of them without a zhongqi is the leap
// month and repeats the number of the month before it. A lunar
// year starts with month 1; months 11 and 12 before it belong to the previous
// year.

import { SOLAR_TERM_COUNT, WINTER_SOLSTICE_INDEX, isZhongqi } from '../astro-tables/solar-terms.js';
import { CHINA_OFFSET_MS } from '../sexagenary/solar-months.js';
import { TROPICAL_YEAR_DAYS, dayMs } from '../lib/units.js';

// Mean tropical year, used only to place the zhongqi of the year after the
// last table year (see the end of buildLunarMonths).
const TROPICAL_YEAR_MS = TROPICAL_YEAR_DAYS * dayMs;
// An extrapolated term is trusted only this far from a month boundary.
const EXTRAPOLATION_MARGIN_MS = 2 * dayMs;

/** China Standard Time day number of a UTC instant: new moons and terms are dated in CST. */
const cstDayNumber = (utcMs) => Math.floor((utcMs + CHINA_OFFSET_MS) / dayMs);

/**
 * @param {number[]} newMoonsMs ascending UTC instants of new moons
 * @param {(year: number, index: number) => number} termMs UTC instant of term
 *   `index` (0 = minor cold … 23 = winter solstice) of a Gregorian year
 * @param {number} firstYear first year `termMs` knows
 * @param {number} lastYear last year `termMs` knows
 */
export function buildLunarMonths(newMoonsMs, termMs, firstYear, lastYear) {
  const starts = Int32Array.from(newMoonsMs, cstDayNumber);
  const monthCount = starts.length - 1; // the last new moon only closes a month

  // The zhongqi in time order across the years.
  const zhongqiMs = [];
  for (let y = firstYear; y <= lastYear; y++) {
    for (let i = 0; i < SOLAR_TERM_COUNT; i++) if (isZhongqi(i)) zhongqiMs.push(termMs(y, i));
  }
  const hasZhongqi = new Uint8Array(monthCount);
  for (let k = 0, j = 0; k < zhongqiMs.length; k++) {
    const day = cstDayNumber(zhongqiMs[k]);
    while (j < monthCount && starts[j + 1] <= day) j++;
    if (j < monthCount && starts[j] <= day) hasZhongqi[j] = 1;
  }
  const monthOfDay = (day) => {
    let lo = 0;
    let hi = monthCount - 1;
    if (day < starts[0] || day >= starts[monthCount]) return -1;
    while (lo < hi) {
      const mid = (lo + hi + 1) >> 1;
      if (starts[mid] <= day) lo = mid;
      else hi = mid - 1;
    }
    return lo;
  };

  const number = new Int8Array(monthCount); // 1–12, negative for a leap month
  const year = new Int16Array(monthCount);
  let first = -1;
  let prevM11 = -1;
  let prevYear = 0;
  for (let y = firstYear; y <= lastYear; y++) {
    const m11 = monthOfDay(cstDayNumber(termMs(y, WINTER_SOLSTICE_INDEX)));
    if (m11 < 0) continue;
    if (prevM11 >= 0) numberSui(prevM11, m11, prevYear);
    else first = m11;
    prevM11 = m11;
    prevYear = y;
  }
  if (prevM11 < 0) throw new Error('new-moon and solar-term tables do not overlap');

  // One sui: from the month holding the solstice of `y` to the month before
  // the one holding the next solstice.
  function numberSui(from, to, y) {
    const span = to - from;
    if (span !== 12 && span !== 13) throw new Error(`${span} months between the solstices of ${y} and ${y + 1}`);
    let leapDue = span === 13;
    let n = 11;
    let ly = y;
    number[from] = 11;
    year[from] = y;
    for (let j = from + 1; j < to; j++) {
      if (leapDue && !hasZhongqi[j]) {
        leapDue = false;
        number[j] = -n;
      } else {
        n = (n % 12) + 1;
        if (n === 1) ly = y + 1;
        number[j] = n;
      }
      year[j] = ly;
    }
    if (leapDue || n !== 10) throw new Error(`sui ${y}/${y + 1} does not close with month 10`);
  }

  // After the last solstice in the tables the next sui cannot be counted, but
  // a month that holds a zhongqi is never a leap month, so the months are
  // numbered on until the first one that might be. The zhongqi of the
  // following year are placed one tropical year after those of the last
  // table year: that is right to well within a day, and a term is only used
  // when it lies that far inside a month.
  const nextYearZhongqiCstMs = [];
  for (let i = 0; i < SOLAR_TERM_COUNT; i++) {
    if (isZhongqi(i)) nextYearZhongqiCstMs.push(termMs(prevYear, i) + TROPICAL_YEAR_MS + CHINA_OFFSET_MS);
  }
  number[prevM11] = 11;
  year[prevM11] = prevYear;
  let last = prevM11;
  for (let j = prevM11 + 1, n = 11, ly = prevYear; j < monthCount; j++) {
    const fromMs = starts[j] * dayMs + EXTRAPOLATION_MARGIN_MS;
    const toMs = starts[j + 1] * dayMs - EXTRAPOLATION_MARGIN_MS;
    if (!nextYearZhongqiCstMs.some((t) => t >= fromMs && t < toMs)) break;
    n = (n % 12) + 1;
    if (n === 1) ly = prevYear + 1;
    number[j] = n;
    year[j] = ly;
    last = j;
  }

  // Day → month index, so that a conversion is a single look-up.
  const firstDay = starts[first];
  const endDay = starts[last + 1];
  const monthIndexOfDay = new Uint16Array(endDay - firstDay);
  for (let j = first; j <= last; j++) monthIndexOfDay.fill(j, starts[j] - firstDay, starts[j + 1] - firstDay);

  return { starts, number, year, first, last, firstDay, endDay, monthIndexOfDay };
}
