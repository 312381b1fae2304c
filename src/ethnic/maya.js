// Maya Tzolkin: the kin (1–260) of a date in the continuous 260-day count,
// with its solar seal (one of 20) and galactic tone (one of 13).
//
// Every calendar day counts, 29 February included. The count is anchored at
// 1980-01-01 = kin 119 (so 1979-09-05 is kin 1); days are whole days between
// the two dates on the proleptic Gregorian calendar, which does not depend
// on any time zone.
import { mod } from '../sexagenary/elements.js';
import { dayNumber } from '../lib/dates.js';

export const KIN_COUNT = 260;
export const SEAL_COUNT = 20;
export const TONE_COUNT = 13;

const EPOCH = { year: 1980, month: 1, day: 1 };
const EPOCH_KIN_OFFSET = 118; // kin − 1 of the epoch

const civilDay = ({ year, month, day }) => dayNumber(year, month, day);

/** { days, kin, seal, tone }: days since the epoch, kin 1–260, seal index 0–19, tone index 0–12. */
export function tzolkin(date) {
  const days = civilDay(date) - civilDay(EPOCH);
  const kin = mod(days + EPOCH_KIN_OFFSET, KIN_COUNT) + 1;
  return { days, kin, seal: (kin - 1) % SEAL_COUNT, tone: (kin - 1) % TONE_COUNT };
}

// Accent colours of the four seal colours, which repeat red, white, blue, yellow.
const ACCENTS = [
  [/^(red|красн)/, '#ff4d4d'],
  [/^(white|бел)/, '#e6e6e6'],
  [/^(blue|син)/, '#3366ff'],
  [/^(yellow|желт|жёлт)/, '#ffcc00'],
];
const DEFAULT_ACCENT = '#ffcc00';

/**
 * The accent colour of a seal's colour: "#rrggbb" as it stands; a colour
 * word by its beginning (English or Russian); anything else yellow.
 */
export function sealAccent(colour) {
  const c = String(colour == null ? '' : colour).trim();
  if (c.startsWith('#')) return c;
  const hit = ACCENTS.find(([re]) => re.test(c.toLowerCase()));
  return hit ? hit[1] : DEFAULT_ACCENT;
}
