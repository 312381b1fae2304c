// Page script /engines/ephemeris.js: publishes the global `Ephemeris`
// (getAllPlanets, getPlanet) with the series tables built in.
import { MOSHIER_DATA } from '../../astro/moshier-data.js';
import { createEphemeris } from '../../astro/ephemeris-api.js';

globalThis.Ephemeris = createEphemeris(MOSHIER_DATA);
