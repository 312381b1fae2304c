// Calendar dates, Julian dates and Unix milliseconds.
//
// All conversions use the proleptic Gregorian calendar. Julian dates are plain
// day counts; which time scale (TT or UT) they are on is up to the caller.

import { dayMs } from '../lib/units.js';

export const J2000 = 2451545.0;
export const DAYS_PER_JULIAN_CENTURY = 36525;
/** Julian date of 1970-01-01 00:00 (the Unix epoch). */
export const UNIX_EPOCH_JD = 2440587.5;

/**
 * Julian date of a Gregorian calendar date and time of day
 * (Meeus, Astronomical Algorithms, 2nd ed., ch. 7, eq. 7.1).
 */
export function julianDayFromCalendar(year, month, day, hour = 0, minute = 0, second = 0) {
  let y = year;
  let m = month;
  if (m <= 2) {
    y -= 1;
    m += 12;
  }
  const a = Math.floor(y / 100);
  const b = 2 - a + Math.floor(a / 4);
  const dayFraction = (hour + minute / 60 + second / 3600) / 24;
  return Math.floor(365.25 * (y + 4716)) + Math.floor(30.6001 * (m + 1)) + day + b - 1524.5 + dayFraction;
}

/** Julian date of a Unix millisecond count (the same time scale as the count). */
export function julianDayFromUnixMs(ms) {
  return ms / dayMs + UNIX_EPOCH_JD;
}

/** Unix milliseconds of a Julian date, rounded to the nearest millisecond. */
export function unixMsFromJulianDay(jd) {
  // Split the day count first so the large integer part does not eat the
  // fraction's precision.
  const whole = Math.floor(jd);
  const fraction = jd - whole;
  return Math.round((whole - UNIX_EPOCH_JD) * dayMs + fraction * dayMs);
}

/**
 * Gregorian calendar fields of a Julian date, to the whole millisecond
 * (Meeus ch. 7, inverse algorithm, done on integer milliseconds so that the
 * fields never show 60 seconds).
 */
export function calendarFromJulianDay(jd) {
  const ms = unixMsFromJulianDay(jd);
  const msOfDay = ((ms % dayMs) + dayMs) % dayMs;
  const dayNumber = (ms - msOfDay) / dayMs; // days since 1970-01-01
  const z = dayNumber + 2440588; // Julian day number at noon of that date
  const alpha = Math.floor((z - 1867216.25) / 36524.25);
  const a = z + 1 + alpha - Math.floor(alpha / 4);
  const b = a + 1524;
  const c = Math.floor((b - 122.1) / 365.25);
  const d = Math.floor(365.25 * c);
  const e = Math.floor((b - d) / 30.6001);
  const day = b - d - Math.floor(30.6001 * e);
  const month = e < 14 ? e - 1 : e - 13;
  const year = month > 2 ? c - 4716 : c - 4715;
  return {
    year,
    month,
    day,
    hour: Math.floor(msOfDay / 3600000),
    minute: Math.floor(msOfDay / 60000) % 60,
    second: Math.floor(msOfDay / 1000) % 60,
    millisecond: msOfDay % 1000,
  };
}

const pad = (n, width) => String(n).padStart(width, '0');

/** "YYYY-MM-DD HH:MM:SS" (with ".mmm" when `withMs`) of a Julian date. */
export function formatJulianDay(jd, withMs = false) {
  const c = calendarFromJulianDay(jd);
  const text =
    `${pad(c.year, 4)}-${pad(c.month, 2)}-${pad(c.day, 2)} ` +
    `${pad(c.hour, 2)}:${pad(c.minute, 2)}:${pad(c.second, 2)}`;
  return withMs ? `${text}.${pad(c.millisecond, 3)}` : text;
}
