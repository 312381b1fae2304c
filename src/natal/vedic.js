// The sidereal arithmetic shared by Jyotish and Panchang: the linear Lahiri
// ayanamsa, rashis, nakshatras and padas.

import { mod360 } from '../lib/units.js';

export const AYANAMSA_2000_DEG = 23.853;
export const AYANAMSA_DEG_PER_YEAR = 0.013972;
export const NAKSHATRA_DEG = 360 / 27;
export const PADA_DEG = 360 / 108;
// A longitude within this of a boundary counts as on it (floating-point
// noise of the subtraction, far below any astronomical meaning).
const BOUNDARY_EPS = 1e-9;

/** Ayanamsa (degrees) of a fractional year. */
export const ayanamsa = (year) => AYANAMSA_2000_DEG + (year - 2000) * AYANAMSA_DEG_PER_YEAR;

export const sidereal = (tropicalDeg, ayanamsaDeg) => mod360(tropicalDeg - ayanamsaDeg);

export const rashiOf = (siderealDeg) => Math.floor(siderealDeg / 30 + BOUNDARY_EPS) % 12;

/** { index 0–26, pada 1–4 } of a sidereal longitude. */
export function nakshatraOf(siderealDeg) {
  const whole = Math.floor(siderealDeg / NAKSHATRA_DEG + BOUNDARY_EPS);
  const index = whole % 27;
  const within = Math.max(0, siderealDeg - whole * NAKSHATRA_DEG);
  const pada = Math.min(3, Math.floor(within / PADA_DEG + BOUNDARY_EPS)) + 1;
  return { index, pada };
}
