// The calendar bound to the generated new-moon and solar-term tables.
import { NEW_MOON_MS } from '../astro-tables/new-moons.js';
import { SOLAR_TERM_FIRST_YEAR, SOLAR_TERM_LAST_YEAR, solarTermMs } from '../astro-tables/solar-terms.js';
import { createCalendar } from './calendar.js';

export const { Solar, Lunar } = createCalendar({
  newMoonsMs: NEW_MOON_MS,
  solarTermMs,
  firstYear: SOLAR_TERM_FIRST_YEAR,
  lastYear: SOLAR_TERM_LAST_YEAR,
});
