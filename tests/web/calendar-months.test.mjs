// Lunar months of the engine against the public record and against a
// calendar derived here, month by month, from the committed new-moon and
// solar-term tables.
import test from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

import { Lunar, Solar } from '../../src/calendar/index.js';
import { NEW_MOON_MS } from '../../src/astro-tables/new-moons.js';
import { solarTermMs } from '../../src/astro-tables/solar-terms.js';

const HERE = path.dirname(fileURLToPath(import.meta.url));
const published = JSON.parse(fs.readFileSync(path.join(HERE, '..', 'fixtures', 'calendar', 'published.json'), 'utf8'));

const dayMs = 86400000;
const cstOffsetMs = 8 * 3600000;
// Day numbers (days since 1970-01-01) of CST calendar dates.
const cstDay = (utcMs) => Math.floor((utcMs + cstOffsetMs) / dayMs);
const isoDay = (n) => new Date(n * dayMs).toISOString().slice(0, 10);
const parseDay = (iso) => Date.parse(`${iso}T00:00:00Z`) / dayMs;
const ymd = (iso) => iso.split('-').map(Number);
const lunarOf = (iso) => {
  const l = Solar.fromYmd(...ymd(iso)).getLunar();
  return [l.getYear(), l.getMonth(), l.getDay()];
};

test('Chinese New Year dates of the public record', () => {
  for (const [year, date] of Object.entries(published.newYear)) {
    const odd = published.differsFromRules[year];
    const expected = odd ? odd.newYear : date;
    assert.equal(Lunar.fromYmd(Number(year), 1, 1).getSolar().toYmd(), expected, `new year ${year}`);
    assert.deepEqual(lunarOf(expected), [Number(year), 1, 1], `new year ${year}`);
    const eve = lunarOf(isoDay(parseDay(expected) - 1));
    assert.equal(eve[0], Number(year) - 1, `eve of ${year}`);
    assert.ok(eve[1] === 12 || eve[1] === -12, `eve of ${year} is in the twelfth month`);
  }
});

test('leap months of the public record, 1900–2050', () => {
  for (let year = 1900; year <= 2050; year++) {
    const leaps = [];
    for (let m = 1; m <= 12; m++) {
      try {
        Lunar.fromYmd(year, -m, 1);
        leaps.push(m);
      } catch {
        // no leap month m this year
      }
    }
    const expected = published.leapMonth[year];
    assert.deepEqual(leaps, expected ? [expected] : [], `leap month of ${year}`);
  }
  for (const [year, date] of Object.entries(published.leapMonthStart)) {
    const m = published.leapMonth[year];
    assert.equal(Lunar.fromYmd(Number(year), -m, 1).getSolar().toYmd(), date);
    assert.deepEqual(lunarOf(date), [Number(year), -m, 1]);
  }
});

// The calendar by its rules: months from new moon to new moon (CST dates);
// the month holding the winter solstice is 11; in a sui of 13 months the
// first month without a major term is the leap month.
function deriveMonths() {
  const starts = NEW_MOON_MS.map(cstDay);
  const majors = [];
  for (let y = 1899; y <= 2100; y++) for (let i = 1; i < 24; i += 2) majors.push(cstDay(solarTermMs(y, i)));
  const containing = (day) => starts.findIndex((s, i) => i + 1 < starts.length && s <= day && day < starts[i + 1]);
  const hasMajor = (i) => majors.some((d) => starts[i] <= d && d < starts[i + 1]);
  const months = [];
  for (let y = 1899; y < 2100; y++) {
    const a = containing(cstDay(solarTermMs(y, 23)));
    const b = containing(cstDay(solarTermMs(y + 1, 23)));
    let leapPending = b - a === 13;
    let n = 10;
    let lunarYear = y;
    for (let i = a; i < b; i++) {
      let month;
      if (i > a && leapPending && !hasMajor(i)) {
        leapPending = false;
        month = -n;
      } else {
        n = n === 12 ? 1 : n + 1;
        if (n === 1) lunarYear = y + 1;
        month = n;
      }
      months.push({ start: starts[i], end: starts[i + 1], year: lunarYear, month });
    }
  }
  // The month holding the last solstice of the table is month 11 whatever
  // follows it.
  const last = containing(cstDay(solarTermMs(2100, 23)));
  months.push({ start: starts[last], end: starts[last + 1], year: 2100, month: 11 });
  return months;
}

test('every day 1900–2100 matches the calendar derived from the tables', () => {
  const months = deriveMonths();
  const firstDay = parseDay('1900-01-01');
  let checked = 0;
  for (const m of months) {
    for (let day = Math.max(m.start, firstDay); day < m.end; day++) {
      const iso = isoDay(day);
      assert.deepEqual(lunarOf(iso), [m.year, m.month, day - m.start + 1], iso);
      checked++;
    }
    assert.equal(Lunar.fromYmd(m.year, m.month, 1).getSolar().toYmd(), isoDay(m.start));
  }
  // The derived months run to the end of the one holding the 2100 solstice.
  assert.equal(isoDay(months[months.length - 1].end), '2100-12-31');
  assert.equal(checked, parseDay('2100-12-31') - firstDay);
});
