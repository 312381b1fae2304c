// Biorhythms: the physical, emotional and intellectual sine cycles of 23, 28
// and 33 days counted from the day of birth, their phase and the day's
// verdict.
import { parseLocalDate, dayNumber } from '../lib/dates.js';

// In display order.
export const RHYTHMS = [
  { key: 'physical', periodDays: 23, color: '#c1121f' },
  { key: 'emotional', periodDays: 28, color: '#2a9d8f' },
  { key: 'intellectual', periodDays: 33, color: '#e76f51' },
];

// |value| below this (in percent) is a critical day.
export const CRITICAL_BELOW = 15;
// The mean of the three values that makes a day good (or, negated, low).
export const MEAN_GOOD = 15;
// The narrowest bar, so a value of −100 still shows.
export const MIN_BAR_PCT = 5;

/**
 * Days lived on the local day `today`: the difference of the two calendar
 * days, so the count steps at local midnight. Both are { year, month, day }.
 */
export function daysLived(birth, today) {
  return dayNumber(today.year, today.month, today.day) - dayNumber(birth.year, birth.month, birth.day);
}

// The day is reduced into its cycle first, so a whole number of cycles is
// exactly 0 (sin 2πk in floating point is a tiny number of either sign,
// which would make day 1 of a later cycle look like a zero crossing).
function wave(days, period) {
  const inCycle = ((days % period) + period) % period;
  return 100 * Math.sin((2 * Math.PI * inCycle) / period);
}

/** One rhythm on day `days`: rounded value, phase and bar width. */
export function rhythmOn(days, periodDays) {
  const t = wave(days, periodDays);
  const y = wave(days - 1, periodDays);
  // Halves go upward; "+ 0" turns −0 into 0.
  const value = Math.round(t) + 0;
  const crossed = t >= 0 !== y >= 0;
  let phase;
  if (Math.abs(value) < CRITICAL_BELOW || crossed) phase = 'critical';
  else phase = y < t ? 'rising' : 'falling';
  return { value, phase, barPct: Math.max(MIN_BAR_PCT, (value + 100) / 2) };
}

/**
 * The three rhythms and the verdict for day count `days`:
 * { days, rhythms: [{ key, periodDays, color, value, phase, barPct }],
 *   critical, mean, verdict: 'critical' | 'good' | 'low' | 'neutral' }.
 */
export function biorhythmsOn(days) {
  const rhythms = RHYTHMS.map((r) => ({ ...r, ...rhythmOn(days, r.periodDays) }));
  const critical = rhythms.filter((r) => r.phase === 'critical').length;
  const mean = rhythms.reduce((s, r) => s + r.value, 0) / rhythms.length;
  let verdict = 'neutral';
  if (critical > 0) verdict = 'critical';
  else if (mean >= MEAN_GOOD) verdict = 'good';
  else if (mean <= -MEAN_GOOD) verdict = 'low';
  return { days, rhythms, critical, mean, verdict };
}

/** Biorhythms of a birth date "YYYY-MM-DD" on the local day "YYYY-MM-DD"
 * `today`, or null when either is not a real date. */
export function biorhythms(birthText, todayText) {
  const birth = parseLocalDate(birthText);
  const today = parseLocalDate(todayText);
  if (!birth || !today) return null;
  return biorhythmsOn(daysLived(birth, today));
}
