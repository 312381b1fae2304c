// Page script /engines/natal.js: publishes the global `Natal` (Origin,
// Horoscope) with the ephemeris tables and the time-zone data built in.
import { MOSHIER_DATA } from '../../astro/moshier-data.js';
import { createNatal } from '../../natal/natal.js';

globalThis.Natal = createNatal(MOSHIER_DATA);
