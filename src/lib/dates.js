// Local calendar dates. A stored date "YYYY-MM-DD" is a calendar day in the
// user's own zone, never an instant at UTC midnight; "today" is the local day.

export const pad2 = (n) => String(n).padStart(2, '0');

export const isLeapYear = (y) => (y % 4 === 0 && y % 100 !== 0) || y % 400 === 0;

const DAYS_IN_MONTH = [31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31];
export const daysInMonth = (y, m) => (m === 2 && isLeapYear(y) ? 29 : DAYS_IN_MONTH[m - 1]);

/** Local day "YYYY-MM-DD" of a Date (now by default). */
export function dayKey(d = new Date()) {
  return `${d.getFullYear()}-${pad2(d.getMonth() + 1)}-${pad2(d.getDate())}`;
}

/**
 * The numbers of "YYYY-MM-DD" as written, without any check: [year, month,
 * day], NaN where a part is missing or not a number.
 */
export function dateParts(text) {
  const parts = String(text == null ? '' : text).split('-');
  return [0, 1, 2].map((i) => parseInt(parts[i], 10));
}

/**
 * A real calendar date written "YYYY-MM-DD" (four-digit year, two-digit
 * month and day) as { year, month, day }, or null.
 */
export function parseLocalDate(text) {
  const m = /^(\d{4})-(\d{2})-(\d{2})$/.exec(String(text == null ? '' : text));
  if (!m) return null;
  const year = Number(m[1]);
  const month = Number(m[2]);
  const day = Number(m[3]);
  if (month < 1 || month > 12 || day < 1 || day > daysInMonth(year, month)) return null;
  return { year, month, day };
}

/** Local midnight of a date "YYYY-MM-DD" as a Date, or null. */
export function localDate(text) {
  const d = parseLocalDate(text);
  if (!d) return null;
  const out = new Date(d.year, d.month - 1, d.day);
  // Years 0–99 would otherwise be read as 1900–1999.
  out.setFullYear(d.year);
  return out;
}

/** A real time of day "HH:MM" as { hour, minute }, or null. */
export function parseTime(text) {
  const m = /^(\d{1,2}):(\d{2})$/.exec(String(text == null ? '' : text));
  if (!m) return null;
  const hour = Number(m[1]);
  const minute = Number(m[2]);
  if (hour > 23 || minute > 59) return null;
  return { hour, minute };
}

/** Days from 1970-01-01 to the Gregorian date y-m-d (years 0–99 as written). */
export function daysFromEpoch(y, m, d) {
  const t = new Date(0);
  t.setUTCFullYear(y, m - 1, d);
  return Math.round(t.getTime() / 86400000);
}

/** Weekday of a Gregorian date y-m-d, 0 = Sunday (1970-01-01 was a Thursday). */
export const weekdayOf = (y, m, d) => (((daysFromEpoch(y, m, d) + 4) % 7) + 7) % 7;
