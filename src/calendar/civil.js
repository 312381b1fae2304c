// Proleptic Gregorian civil dates as day numbers (days since 1970-01-01).

export const dayMs = 86400000;
export const hourMs = 3600000;
// China Standard Time, the clock in which new moons and terms are dated.
export const CST_OFFSET_MS = 8 * hourMs;

const DAYS_IN_MONTH = [31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31];

export const isLeapYear = (y) => (y % 4 === 0 && y % 100 !== 0) || y % 400 === 0;
export const daysInMonth = (y, m) => (m === 2 && isLeapYear(y) ? 29 : DAYS_IN_MONTH[m - 1]);

// days_from_civil / civil_from_days after H. Hinnant, "chrono-Compatible
// Low-Level Date Algorithms" (eras of 400 years starting on March 1).
export function dayNumber(y, m, d) {
  const yy = m <= 2 ? y - 1 : y;
  const era = Math.floor(yy / 400);
  const yoe = yy - era * 400;
  const doy = Math.floor((153 * (m + (m > 2 ? -3 : 9)) + 2) / 5) + d - 1;
  const doe = yoe * 365 + Math.floor(yoe / 4) - Math.floor(yoe / 100) + doy;
  return era * 146097 + doe - 719468;
}

export function civilFromDayNumber(n) {
  const z = n + 719468;
  const era = Math.floor(z / 146097);
  const doe = z - era * 146097;
  const yoe = Math.floor((doe - Math.floor(doe / 1460) + Math.floor(doe / 36524) - Math.floor(doe / 146096)) / 365);
  const doy = doe - (365 * yoe + Math.floor(yoe / 4) - Math.floor(yoe / 100));
  const mp = Math.floor((5 * doy + 2) / 153);
  const d = doy - Math.floor((153 * mp + 2) / 5) + 1;
  const m = mp < 10 ? mp + 3 : mp - 9;
  return { year: yoe + era * 400 + (m <= 2 ? 1 : 0), month: m, day: d };
}

/** Weekday of a day number, 0 = Sunday (1970-01-01 was a Thursday). */
export const weekday = (n) => (((n + 4) % 7) + 7) % 7;

/** Civil (CST wall-clock) day number of a UTC instant. */
export const cstDayNumber = (utcMs) => Math.floor((utcMs + CST_OFFSET_MS) / dayMs);
