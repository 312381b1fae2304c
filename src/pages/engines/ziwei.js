// Page script /engines/ziwei.js: the Zi Wei Dou Shu astrolabe engine.
// Publishes one global, `astro`, whose bySolar(date, timeIndex, gender,
// fixLeap, language) builds the astrolabe of a birth.
import { bySolar } from '../../ziwei/astrolabe.js';

globalThis.astro = Object.freeze({ bySolar });
