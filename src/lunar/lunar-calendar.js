// Lunar calendar: the Chinese lunar day of a date, the moon's phase, lit part
// and next key phase on that day, and the animal of the lunar year.
import { lunarDayOf, moonOnDay, phaseOfDay } from './moon-day.js';
import { animalRu } from './animals.js';

/**
 * @param {{ year: number, month: number, day: number }} date
 * @param {object} [Solar] the calendar engine's Solar; without it (or where
 *   it fails) the day comes from the mean cycle and no animal is known
 * @returns {{ day, animal: string|null, symbol, phaseKey, waxing, fraction,
 *   percent, next: 'full'|'new', nextDays }}
 */
export function lunarCalendarDay(date, Solar) {
  const { day, animal } = lunarDayOf(date, Solar);
  const phase = phaseOfDay(day);
  const moon = moonOnDay(day);
  return {
    day,
    animal: animal ? animalRu(animal) : null,
    symbol: phase.symbol,
    phaseKey: phase.key,
    waxing: moon.waxing,
    fraction: moon.fraction,
    percent: moon.percent,
    next: moon.next,
    nextDays: moon.nextDays,
  };
}
