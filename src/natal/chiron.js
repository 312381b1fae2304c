// Chiron, (2060) 95P/Chiron, from one set of osculating heliocentric
// elements propagated as a two-body orbit about the Sun.
//
// Elements: NASA/JPL Small-Body Database, orbit solution "JPL 145", epoch
// 2022-08-09.0 TDB (JD 2459800.5), ecliptic and equinox J2000.
// A single osculating set ignores the planets' pull; Chiron's path is
// disturbed mostly by Saturn and Uranus, so the error grows with the
// distance from the epoch (about a degree by the 1990s and a few by 1900).

import { RAD_PER_DEG } from '../lib/units.js';

export const CHIRON_ELEMENTS = Object.freeze({
  epochJd: 2459800.5,
  a: 13.71132261517404, // semi-major axis, au
  e: 0.3762722029776858,
  iDeg: 6.920809570003827,
  nodeDeg: 209.2992578800276, // longitude of the ascending node
  periDeg: 339.5321887533527, // argument of perihelion
  meanAnomalyDeg: 188.8420480920784,
});

// Gaussian gravitational constant, rad/day (heliocentric, massless body).
const GAUSS_K = 0.01720209895;
const TWO_PI = 2 * Math.PI;

/** Eccentric anomaly E of mean anomaly M (rad), Newton's method. */
export function eccentricAnomaly(M, e) {
  let E = e < 0.8 ? M : Math.PI;
  for (let i = 0; i < 50; i++) {
    const dE = (E - e * Math.sin(E) - M) / (1 - e * Math.cos(E));
    E -= dE;
    if (Math.abs(dE) < 1e-14) break;
  }
  return E;
}

/**
 * Heliocentric ecliptic J2000 rectangular position (au) of a body on an
 * elliptic orbit at TT Julian date jd.
 */
export function ellipticPosition(el, jd) {
  const n = GAUSS_K / Math.pow(el.a, 1.5);
  let M = (el.meanAnomalyDeg * RAD_PER_DEG + n * (jd - el.epochJd)) % TWO_PI;
  if (M < 0) M += TWO_PI;
  const E = eccentricAnomaly(M, el.e);
  const xv = el.a * (Math.cos(E) - el.e);
  const yv = el.a * Math.sqrt(1 - el.e * el.e) * Math.sin(E);
  const w = el.periDeg * RAD_PER_DEG;
  const O = el.nodeDeg * RAD_PER_DEG;
  const i = el.iDeg * RAD_PER_DEG;
  const xw = xv * Math.cos(w) - yv * Math.sin(w);
  const yw = xv * Math.sin(w) + yv * Math.cos(w);
  return [
    xw * Math.cos(O) - yw * Math.cos(i) * Math.sin(O),
    xw * Math.sin(O) + yw * Math.cos(i) * Math.cos(O),
    yw * Math.sin(i),
  ];
}
