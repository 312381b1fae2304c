// The horoscope engine: Natal.Origin and Natal.Horoscope over one ephemeris
// core.

import { createEphemerisCore } from '../astro/ephemeris-core.js';
import { Origin } from './origin.js';
import { createHoroscope } from './horoscope.js';

export function createNatal(moshierData) {
  const core = createEphemerisCore(moshierData);
  return { Origin, Horoscope: createHoroscope(core, moshierData.reduction.constants.au_km) };
}
