// The four-pillars calculator bound to the generated solar-term table.
import { solarTermMs } from '../astro-tables/solar-terms.js';
import { createBaziCalculator } from './calculator.js';

export const BaziCalculator = createBaziCalculator(solarTermMs);
