// Every solar term of the committed table (1899–2100) against the reference
// Sun's own search (tests/fixtures/ephemeris/reference.mjs). The comparison is
// on TT: the table's ΔT is added back to its UTC instants.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { SOLAR_TERM_FIRST_YEAR, SOLAR_TERM_LAST_YEAR, SOLAR_TERM_KEYS, solarTermMs } from '../../src/astro-tables/solar-terms.js';
import { solarTermLongitude } from '../../src/astro/events.js';
import { tableEphemeris } from '../../tools/gen-astro-tables.mjs';
import { referenceSunLongitudeInstant } from '../fixtures/ephemeris/reference.mjs';

const core = tableEphemeris();
const dayMs = 86400000;
const UNIX_EPOCH_JD = 2440587.5;

test('every solar term within 5 s of the reference search', (t) => {
  let worst = { seconds: 0, what: '' };
  for (let year = SOLAR_TERM_FIRST_YEAR; year <= SOLAR_TERM_LAST_YEAR; year++) {
    for (let i = 0; i < 24; i++) {
      const jdUT = solarTermMs(year, i) / dayMs + UNIX_EPOCH_JD;
      const jdTT = jdUT + core.deltaTSeconds(jdUT) / 86400;
      const seconds = (jdTT - referenceSunLongitudeInstant(solarTermLongitude(i), jdTT)) * 86400;
      if (Math.abs(seconds) > Math.abs(worst.seconds)) worst = { seconds, what: `${year} ${SOLAR_TERM_KEYS[i]}` };
    }
  }
  t.diagnostic(`worst difference ${worst.seconds.toFixed(3)} s (${worst.what})`);
  assert.ok(Math.abs(worst.seconds) <= 5, `${worst.what} off by ${worst.seconds.toFixed(3)} s`);
});
