// ΔT = TT − UT in seconds, from the tables in data/moshier/deltat.json.
//
//   Y ≤ −1000 or Y > 2111   long-term parabola 32·u² − 20, u = (Y − 1820)/100
//                           (Morrison & Stephenson 2004)
//   −1000 < Y < 1700        centennial table, linear within the century
//   1700 ≤ Y ≤ 2011         yearly table (0.01 s), Bessel's interpolation to
//                           fourth differences (Meeus ch. 3)
//   2011 < Y ≤ 2111         cubic from the last table value and the mean slope
//                           of the table's last ten years, meeting the parabola
//                           and its slope at 2111
//
// Y is the decimal year 2000 + (JD − 2451545)/365.25.

import { J2000 } from './time.js';
import { JULIAN_YEAR_DAYS } from '../lib/units.js';

const PARABOLA_END_YEAR = 2111;
const TABLE_SLOPE_SPAN_YEARS = 10;

export function createDeltaT(deltatData) {
  const tab = deltatData.yearly.values;
  const tabFirstYear = deltatData.yearly.first_year;
  const tabLastYear = deltatData.yearly.last_year;
  const cent = deltatData.centennial.values;
  const centFirstYear = deltatData.centennial.first_year;
  const centLastYear = deltatData.centennial.last_year;
  const centStep = deltatData.centennial.step_years;
  const { a: parabolaA, b: parabolaB, epoch_year: parabolaEpoch } = deltatData.long_term;

  const parabola = (year) => {
    const u = (year - parabolaEpoch) / 100;
    return parabolaA * u * u + parabolaB;
  };

  // Cubic bridge from the end of the table to the parabola.
  const N = tab.length;
  const bridgeA = tab[N - 1] / 100;
  const bridgeB = (tab[N - 1] - tab[N - 1 - TABLE_SLOPE_SPAN_YEARS]) / (100 * TABLE_SLOPE_SPAN_YEARS);
  const U = (PARABOLA_END_YEAR - parabolaEpoch) / 100;
  const m0 = parabola(PARABOLA_END_YEAR);
  const m1 = (2 * parabolaA * U) / 100; // slope of the parabola, s per year
  const span = PARABOLA_END_YEAR - tabLastYear;
  // Hermite conditions: value a and slope b at p = 0; value m0 and slope m1 at p = span.
  const bridgeD = (2 / (span * span * span)) * ((span / 2) * (m1 + bridgeB) - m0 + bridgeA);
  const bridgeC = (m0 - bridgeA - span * bridgeB - span * span * span * bridgeD) / (span * span);

  function fromYearlyTable(year) {
    const iy = Math.floor(year);
    const i = iy - tabFirstYear;
    const p = year - iy;
    let s = tab[i];
    if (i + 1 >= N) return s / 100;
    s += p * (tab[i + 1] - tab[i]);
    if (i - 1 < 0 || i + 2 >= N) return s / 100;
    const d = [0, 0, 0, 0, 0];
    for (let j = 0; j < 5; j++) {
      const k = i - 2 + j;
      d[j] = k >= 0 && k + 1 < N ? tab[k + 1] - tab[k] : 0;
    }
    for (let j = 0; j < 4; j++) d[j] = d[j + 1] - d[j];
    let B = (p * (p - 1)) / 4;
    s += B * (d[1] + d[2]);
    for (let j = 0; j < 3; j++) d[j] = d[j + 1] - d[j];
    B = (2 * B) / 3;
    s += (p - 0.5) * B * d[1];
    if (i - 2 < 0 || i + 3 > N) return s / 100;
    for (let j = 0; j < 2; j++) d[j] = d[j + 1] - d[j];
    B = (B * (p + 1) * (p - 2)) / 8;
    s += B * (d[0] + d[1]);
    return s / 100;
  }

  /** ΔT in seconds at decimal year `year`. */
  function deltaTForYear(year) {
    if (year > PARABOLA_END_YEAR || year <= centFirstYear) return parabola(year);
    if (year > tabLastYear) {
      const p = year - tabLastYear;
      return bridgeA + p * (bridgeB + p * (bridgeC + p * bridgeD));
    }
    if (year >= centLastYear) return fromYearlyTable(year);
    // Truncation toward zero, as in the original tables' lookup: for negative
    // years that are not whole centuries this lands in the following century.
    const i = Math.trunc((Math.trunc(year) - centFirstYear) / centStep);
    const y0 = centFirstYear + centStep * i;
    return cent[i] + ((year - y0) / centStep) * (cent[i + 1] - cent[i]);
  }

  /** ΔT in seconds at Julian date `jd`. */
  function deltaTSeconds(jd) {
    return deltaTForYear(2000 + (jd - J2000) / JULIAN_YEAR_DAYS);
  }

  return { deltaTSeconds, deltaTForYear };
}
