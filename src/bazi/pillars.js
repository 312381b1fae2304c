// The four pillars of one instant (stem and branch indices, 甲 = 0, 子 = 0)
// and the major solar terms around it.
//
// Callers encode the civil birth time as if it were UTC; calendar fields are
// read back in the calculation zone (UTC unless told otherwise). Only the
// month boundary and the luck-pillar timing compare absolute instants with
// the solar-term table.
import { TERM_COUNT, START_OF_SPRING, monthBranchOfTerm, TIGER_MONTH_STEM, RAT_HOUR_STEM } from './tables.js';

const dayMs = 86400000;
const hourMs = 3600000;
// 1900-01-01 is 甲戌, sexagenary index 10.
const EPOCH_1900_MS = Date.UTC(1900, 0, 1);
const EPOCH_1900_INDEX = 10;

export const FIRST_YEAR = 1900;
export const LAST_YEAR = 2099;

const mod = (a, n) => ((a % n) + n) % n;

const zoneFormats = new Map();

// Calendar fields of an instant in a zone.
export function fieldsIn(ms, zone) {
  const d = new Date(ms);
  if (!zone || zone === 'UTC') {
    return {
      year: d.getUTCFullYear(),
      month: d.getUTCMonth() + 1,
      day: d.getUTCDate(),
      hour: d.getUTCHours(),
      minute: d.getUTCMinutes(),
    };
  }
  let fmt = zoneFormats.get(zone);
  if (!fmt) {
    fmt = new Intl.DateTimeFormat('en-US', {
      timeZone: zone,
      hourCycle: 'h23',
      year: 'numeric',
      month: 'numeric',
      day: 'numeric',
      hour: 'numeric',
      minute: 'numeric',
    });
    zoneFormats.set(zone, fmt);
  }
  const f = {};
  for (const p of fmt.formatToParts(d)) if (p.type !== 'literal') f[p.type] = Number(p.value);
  return { year: f.year, month: f.month, day: f.day, hour: f.hour % 24, minute: f.minute };
}

// Major terms (instant and term index) of three consecutive years, in time order.
function majorTermsAround(year, termMs) {
  const out = [];
  for (let y = year - 1; y <= year + 1; y++) {
    for (let i = 0; i < TERM_COUNT; i += 2) out.push({ ms: termMs(y, i), index: i });
  }
  return out;
}

// Throws RangeError when the instant is outside the supported years.
export function computePillars(instantMs, zone, timeKnown, termMs) {
  const f = fieldsIn(instantMs, zone);
  if (f.year < FIRST_YEAR || f.year > LAST_YEAR) {
    throw new RangeError(`year ${f.year} outside ${FIRST_YEAR}-${LAST_YEAR}`);
  }

  // Year: changes at the instant of the start of spring.
  const pillarYear = instantMs < termMs(f.year, START_OF_SPRING) ? f.year - 1 : f.year;
  const yearStem = mod(pillarYear - 4, 10);
  const yearBranch = mod(pillarYear - 4, 12);

  // Month: the last major term at or before the instant.
  const majors = majorTermsAround(f.year, termMs);
  let k = majors.length - 1;
  while (k >= 0 && majors[k].ms > instantMs) k--;
  if (k < 0 || k === majors.length - 1) throw new RangeError('instant outside the term table');
  const monthBranch = monthBranchOfTerm(majors[k].index);
  const monthStem = (TIGER_MONTH_STEM[yearStem % 5] + mod(monthBranch - 2, 12)) % 10;

  // Day: 23:00 already belongs to the next day.
  const dayF = fieldsIn(instantMs + hourMs, zone);
  const days = Math.round((Date.UTC(dayF.year, dayF.month - 1, dayF.day) - EPOCH_1900_MS) / dayMs);
  if (days < 0) throw new RangeError('date before 1900-01-01');
  const dayIndex = mod(days + EPOCH_1900_INDEX, 60);
  const dayStem = dayIndex % 10;
  const dayBranch = dayIndex % 12;

  // Hour: by the entered hour alone; stem from the (possibly next) day's stem.
  let hour = null;
  if (timeKnown) {
    const hourBranch = Math.floor((f.hour + 1) / 2) % 12;
    hour = { stem: (RAT_HOUR_STEM[dayStem % 5] + hourBranch) % 10, branch: hourBranch };
  }

  return {
    fields: f,
    year: { stem: yearStem, branch: yearBranch },
    month: { stem: monthStem, branch: monthBranch },
    day: { stem: dayStem, branch: dayBranch },
    hour,
    prevMajorMs: majors[k].ms,
    nextMajorMs: majors[k + 1].ms,
  };
}
