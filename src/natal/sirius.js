// Sirius (α CMa) from its catalogue place: ICRS position at epoch J2000.0,
// proper motion and parallax from the Hipparcos new reduction (van Leeuwen
// 2007), radial velocity −5.50 km/s; moved along its space motion to the
// date, then seen from the Earth (the ephemeris core adds deflection,
// aberration, precession and nutation).

import { RAD_PER_DEG } from '../lib/units.js';
import { J2000 } from '../astro/time.js';

export const SIRIUS = Object.freeze({
  raDeg: (6 + 45 / 60 + 8.91728 / 3600) * 15,
  decDeg: -(16 + 42 / 60 + 58.0171 / 3600),
  pmRaCosDecMasPerYear: -546.01,
  pmDecMasPerYear: -1223.07,
  parallaxMas: 379.21,
  radialVelocityKmS: -5.5,
});

const MAS_PER_RAD = (180 / Math.PI) * 3600 * 1000;
const DAYS_PER_JULIAN_YEAR = 365.25;
const SECONDS_PER_DAY = 86400;

/**
 * (star) → jd → heliocentric equatorial J2000 vector in au: the catalogue
 * position at its distance plus the space motion since J2000.0.
 */
export function starVector(star, auKm) {
  const a = star.raDeg * RAD_PER_DEG;
  const d = star.decDeg * RAD_PER_DEG;
  const distanceAu = MAS_PER_RAD / star.parallaxMas;
  const u = [Math.cos(d) * Math.cos(a), Math.cos(d) * Math.sin(a), Math.sin(d)];
  const east = [-Math.sin(a), Math.cos(a), 0];
  const north = [-Math.sin(d) * Math.cos(a), -Math.sin(d) * Math.sin(a), Math.cos(d)];
  const perDay = (masPerYear) => (masPerYear / MAS_PER_RAD / DAYS_PER_JULIAN_YEAR) * distanceAu;
  const ve = perDay(star.pmRaCosDecMasPerYear);
  const vn = perDay(star.pmDecMasPerYear);
  const vr = (star.radialVelocityKmS * SECONDS_PER_DAY) / auKm;
  const v = [0, 1, 2].map((k) => ve * east[k] + vn * north[k] + vr * u[k]);
  return (jd) => {
    const dt = jd - J2000;
    return [0, 1, 2].map((k) => distanceAu * u[k] + v[k] * dt);
  };
}
