// The general calculator bundle, in the order its start-up visits them:
// tarot spread, eastern zodiac compatibility, biorhythms, name numerology,
// period-9 feng shui.
import { dayKey } from '../../lib/dates.js';
import { tarotCalc } from './tarot.js';
import { zodiacCompatCalc } from './zodiac-compat.js';
import { biorhythmCalc } from './biorhythms.js';
import { nameNumerologyCalc } from './name-numerology.js';
import { period9Calc } from './period9.js';

/**
 * The five calculators for the frame. `random` () → [0, 1) draws the tarot
 * cards (the page's own generator by default); `today` () → the local day
 * "YYYY-MM-DD" for the biorhythms.
 */
export function generalCalcs({ random = () => Math.random(), today = () => dayKey(new Date()) } = {}) {
  return [tarotCalc({ random }), zodiacCompatCalc(), biorhythmCalc({ today }), nameNumerologyCalc(), period9Calc()];
}
