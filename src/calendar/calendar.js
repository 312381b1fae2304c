// The Chinese calendar as value objects: Solar (a civil date and time),
// Lunar (its lunisolar date and almanac values), EightChar (the four pillars)
// and Yun / DaYun (the luck cycle and its ten-year periods).
//
// Every civil time handed in is read as China Standard Time, the clock in
// which the new moons and solar terms are dated; nothing is converted.
// Objects are immutable and computed on demand; nothing is cached between
// calls except the tables built once by createCalendar.

import {
  BRANCHES,
  HIDDEN_STEMS,
  STEMS,
  ZHI_XING,
  ZODIAC,
  ganZhiText,
  mod,
  sexagenary,
  tenGod,
  xiuLuck,
  xiuOf,
} from './ganzhi.js';
import { CST_OFFSET_MS, civilFromDayNumber, dayMs, dayNumber, daysInMonth, weekday } from './civil.js';
import { buildLunarMonths } from './lunar-months.js';

const secondMs = 1000;
const minuteMs = 60000;
const hourMs = 3600000;
// Sexagenary day index of day number 0 (1970-01-01, 辛巳): 2000-01-01
// (day 10957) is 戊午 = 54.
const DAY_GANZHI_AT_EPOCH = 17;
// Terms per year; term 2k (k = 0 … 11) is the jie that opens the solar month
// of Gregorian month k + 1: 小寒 丑, 立春 寅, … 大雪 子.
const TERMS_PER_YEAR = 24;
const START_OF_SPRING = 2;

const FIELD_LIMITS = [
  ['month', 1, 12],
  ['day', 1, 31],
  ['hour', 0, 23],
  ['minute', 0, 59],
  ['second', 0, 59],
];

function toInt(name, value) {
  const n = typeof value === 'string' && /^\s*[+-]?\d+\s*$/.test(value) ? Number(value) : value;
  if (typeof n !== 'number' || !Number.isInteger(n)) throw new TypeError(`wrong ${name} ${String(value)}`);
  return n;
}

function checkFields(fields) {
  const year = toInt('year', fields[0]);
  const out = [year];
  for (let i = 0; i < FIELD_LIMITS.length; i++) {
    const [name, lo, hi] = FIELD_LIMITS[i];
    const v = toInt(name, fields[i + 1]);
    if (v < lo || v > hi) throw new RangeError(`wrong ${name} ${v}`);
    out.push(v);
  }
  if (out[2] > daysInMonth(year, out[1])) throw new RangeError(`wrong day ${out[2]}`);
  return out;
}

const pad2 = (n) => String(n).padStart(2, '0');

/**
 * @param {object} tables
 * @param {number[]} tables.newMoonsMs ascending UTC instants of new moons
 * @param {(year: number, index: number) => number} tables.solarTermMs UTC
 *   instant of term `index` (0 = 小寒 … 23 = 冬至) of a Gregorian year
 * @param {number} tables.firstYear first year of the solar-term table
 * @param {number} tables.lastYear last year of the solar-term table
 */
export function createCalendar({ newMoonsMs, solarTermMs, firstYear, lastYear }) {
  const months = buildLunarMonths(newMoonsMs, solarTermMs, firstYear, lastYear);
  const { starts, number, year: lunarYearOf, firstDay, endDay, monthIndexOfDay } = months;

  // Solar terms as CST wall-clock milliseconds on the same scale as a civil
  // time read as UTC, cut to the whole second: a civil time is compared to
  // the term "to the second", so the term's own second already counts.
  const termCount = (lastYear - firstYear + 1) * TERMS_PER_YEAR;
  const termCivilMs = new Float64Array(termCount);
  for (let y = firstYear; y <= lastYear; y++) {
    for (let i = 0; i < TERMS_PER_YEAR; i++) {
      const ms = solarTermMs(y, i) + CST_OFFSET_MS;
      termCivilMs[(y - firstYear) * TERMS_PER_YEAR + i] = Math.floor(ms / secondMs) * secondMs;
    }
  }
  const rangeText = () => {
    const a = civilFromDayNumber(firstDay);
    const b = civilFromDayNumber(endDay - 1);
    return `${a.year}-${pad2(a.month)}-${pad2(a.day)} … ${b.year}-${pad2(b.month)}-${pad2(b.day)}`;
  };
  const term = (y, i) => {
    if (y < firstYear || y > lastYear) throw new RangeError(`no solar terms for ${y} (tables cover ${firstYear}–${lastYear})`);
    return termCivilMs[(y - firstYear) * TERMS_PER_YEAR + i];
  };
  // The jie of Gregorian month m (1–12) in year y.
  const jie = (y, m) => term(y, 2 * (m - 1));
  const jieBefore = (y, m) => (m === 1 ? jie(y - 1, 12) : jie(y, m - 1));
  const jieAfter = (y, m) => (m === 12 ? jie(y + 1, 1) : jie(y, m + 1));

  class Solar {
    constructor(fields) {
      [this._y, this._m, this._d, this._h, this._mi, this._s] = fields;
      this._dn = dayNumber(this._y, this._m, this._d);
    }

    static fromYmd(year, month, day) {
      return new Solar(checkFields([year, month, day, 0, 0, 0]));
    }

    static fromYmdHms(year, month, day, hour, minute, second) {
      return new Solar(checkFields([year, month, day, hour, minute, second]));
    }

    getYear() { return this._y; }
    getMonth() { return this._m; }
    getDay() { return this._d; }
    getHour() { return this._h; }
    getMinute() { return this._mi; }
    getSecond() { return this._s; }
    /** 0 = Sunday … 6 = Saturday. */
    getWeek() { return weekday(this._dn); }
    getLunar() { return new Lunar(this); }
    toYmd() { return `${this._y}-${pad2(this._m)}-${pad2(this._d)}`; }
    toYmdHms() { return `${this.toYmd()} ${pad2(this._h)}:${pad2(this._mi)}:${pad2(this._s)}`; }
    toString() { return this.toYmd(); }

    // Civil time on the CST wall-clock scale used for the term table.
    _civilMs() {
      return this._dn * dayMs + this._h * hourMs + this._mi * minuteMs + this._s * secondMs;
    }
  }

  class Lunar {
    constructor(solar) {
      const dn = solar._dn;
      if (dn < firstDay || dn >= endDay) {
        throw new RangeError(`${solar.toYmd()} is outside the calendar tables (${rangeText()})`);
      }
      const j = monthIndexOfDay[dn - firstDay];
      this._solar = solar;
      this._year = lunarYearOf[j];
      this._month = number[j];
      this._day = dn - starts[j] + 1;
    }

    /** The civil date of a lunar date (a negative month is the leap month). */
    static fromYmd(lunarYear, lunarMonth, lunarDay, hour = 0, minute = 0, second = 0) {
      const y = toInt('year', lunarYear);
      const m = toInt('month', lunarMonth);
      const d = toInt('day', lunarDay);
      if (m === 0 || m < -12 || m > 12) throw new RangeError(`wrong month ${m}`);
      for (let j = months.first; j <= months.last; j++) {
        if (lunarYearOf[j] !== y || number[j] !== m) continue;
        if (d < 1 || d > starts[j + 1] - starts[j]) throw new RangeError(`wrong day ${d}`);
        const c = civilFromDayNumber(starts[j] + d - 1);
        return Solar.fromYmdHms(c.year, c.month, c.day, hour, minute, second).getLunar();
      }
      throw new RangeError(`no lunar month ${m} in ${y}`);
    }

    getYear() { return this._year; }
    /** 1–12, negative for a leap month. */
    getMonth() { return this._month; }
    getDay() { return this._day; }
    getHour() { return this._solar._h; }
    getMinute() { return this._solar._mi; }
    getSecond() { return this._solar._s; }
    getSolar() { return this._solar; }

    /** Pillar of the lunar year (changes at the lunar new year). */
    getYearInGanZhi() { return ganZhiText(mod(this._year - 4, 60)); }
    getYearShengXiao() { return ZODIAC[mod(this._year - 4, 12)]; }
    getDayInGanZhi() { return ganZhiText(this._dayIndex()); }
    /** Month pillar at day level: the whole day of a jie is in the new month. */
    getMonthInGanZhi() { return ganZhiText(this._dayLevelMonthIndex()); }
    getZhiXing() { return ZHI_XING[mod((this._dayIndex() % 12) - (this._dayLevelMonthIndex() % 12), 12)]; }
    getXiu() { return xiuOf(this._dayIndex() % 12, this._solar.getWeek()); }
    getXiuLuck() { return xiuLuck(this.getXiu()); }
    getDayChongShengXiao() { return ZODIAC[(this._dayIndex() + 6) % 12]; }
    getEightChar() { return new EightChar(this); }
    toString() {
      const m = this._month;
      return `${this._year}年${m < 0 ? '闰' : ''}${Math.abs(m)}月${this._day}日`;
    }

    _dayIndex() { return mod(this._solar._dn + DAY_GANZHI_AT_EPOCH, 60); }

    _dayLevelMonthIndex() {
      const s = this._solar;
      // Same jie as the exact rule, but compared by calendar day.
      const jieDay = Math.floor(jie(s._y, s._m) / dayMs);
      const before = s._dn < jieDay;
      const branch = before ? mod(s._m - 1, 12) : s._m % 12;
      // The solar year also turns on the day of 立春.
      const solarYear = s._m === 1 || (s._m === 2 && before) ? s._y - 1 : s._y;
      return monthPillar(mod(solarYear - 4, 10), branch);
    }
  }

  // Five tigers: the 寅 month's stem from the year stem, then one per month.
  function monthPillar(yearStem, branch) {
    const tigerStem = ((yearStem % 5) * 2 + 2) % 10;
    return sexagenary((tigerStem + mod(branch - 2, 12)) % 10, branch);
  }

  const hideGan = (branch) => HIDDEN_STEMS[branch].map((s) => STEMS[s]);

  class EightChar {
    constructor(lunar) {
      const s = lunar._solar;
      const t = s._civilMs();
      const yearIndex = mod((t >= term(s._y, START_OF_SPRING) ? s._y : s._y - 1) - 4, 60);
      const monthBranch = t >= jie(s._y, s._m) ? s._m % 12 : mod(s._m - 1, 12);
      const dayIndex = lunar._dayIndex();
      // 23:00–23:59 keeps the day pillar but its 子 hour takes its stem from
      // the next day (five rats: 子 hour stem from the day stem).
      const timeBranch = Math.floor((s._h + 1) / 2) % 12;
      const ratDayStem = (dayIndex + (s._h === 23 ? 1 : 0)) % 10;
      const timeStem = ((ratDayStem % 5) * 2 + timeBranch) % 10;
      this._lunar = lunar;
      this._index = [yearIndex, monthPillar(yearIndex % 10, monthBranch), dayIndex, sexagenary(timeStem, timeBranch)];
    }

    getLunar() { return this._lunar; }
    getYear() { return ganZhiText(this._index[0]); }
    getMonth() { return ganZhiText(this._index[1]); }
    getDay() { return ganZhiText(this._index[2]); }
    getTime() { return ganZhiText(this._index[3]); }
    getYearGan() { return STEMS[this._index[0] % 10]; }
    getYearZhi() { return BRANCHES[this._index[0] % 12]; }
    getMonthGan() { return STEMS[this._index[1] % 10]; }
    getMonthZhi() { return BRANCHES[this._index[1] % 12]; }
    getDayGan() { return STEMS[this._index[2] % 10]; }
    getDayZhi() { return BRANCHES[this._index[2] % 12]; }
    getTimeGan() { return STEMS[this._index[3] % 10]; }
    getTimeZhi() { return BRANCHES[this._index[3] % 12]; }
    getYearHideGan() { return hideGan(this._index[0] % 12); }
    getMonthHideGan() { return hideGan(this._index[1] % 12); }
    getDayHideGan() { return hideGan(this._index[2] % 12); }
    getTimeHideGan() { return hideGan(this._index[3] % 12); }
    getYearShiShenGan() { return this._godOfStem(0); }
    getMonthShiShenGan() { return this._godOfStem(1); }
    getTimeShiShenGan() { return this._godOfStem(3); }
    getYearShiShenZhi() { return this._godsOfBranch(0); }
    getMonthShiShenZhi() { return this._godsOfBranch(1); }
    getDayShiShenZhi() { return this._godsOfBranch(2); }
    getTimeShiShenZhi() { return this._godsOfBranch(3); }
    /** @param {number} gender 1 male, 0 female */
    getYun(gender) { return new Yun(this, gender); }
    toString() { return this._index.map(ganZhiText).join(' '); }

    _godOfStem(p) { return tenGod(this._index[2] % 10, this._index[p] % 10); }
    _godsOfBranch(p) { return HIDDEN_STEMS[this._index[p] % 12].map((s) => tenGod(this._index[2] % 10, s)); }
  }

  // Two-hour period 0–11 from 子; the 23:00 hour counts as the last one.
  const periodOfHour = (h) => (h === 23 ? 11 : Math.floor((h + 1) / 2));

  class Yun {
    constructor(eightChar, gender) {
      const s = eightChar._lunar._solar;
      const yangYear = eightChar._index[0] % 2 === 0;
      const male = gender === 1 || gender === '1';
      this._eightChar = eightChar;
      this._gender = male ? 1 : 0;
      this._forward = yangYear === male;

      const t = s._civilMs();
      const current = jie(s._y, s._m);
      let jieMs;
      if (this._forward) jieMs = t < current ? current : jieAfter(s._y, s._m);
      else jieMs = t >= current ? current : jieBefore(s._y, s._m);
      const jieDay = Math.floor(jieMs / dayMs);
      const jieHour = Math.floor((jieMs - jieDay * dayMs) / hourMs);
      let days = this._forward ? jieDay - s._dn : s._dn - jieDay;
      let periods = this._forward ? periodOfHour(jieHour) - periodOfHour(s._h) : periodOfHour(s._h) - periodOfHour(jieHour);
      if (periods < 0) {
        periods += 12;
        days -= 1;
      }
      // Three days count as a year, one day as four months, one two-hour
      // period as ten days.
      const m = Math.floor((periods * 10) / 30);
      const monthCount = days * 4 + m;
      this._startDays = periods * 10 - m * 30;
      this._startYears = Math.floor(monthCount / 12);
      this._startMonths = monthCount - this._startYears * 12;

      // Birth date plus those years, months and days (months overflow into
      // years, days into the following months).
      const ym = s._y * 12 + (s._m - 1) + this._startYears * 12 + this._startMonths;
      const c = civilFromDayNumber(dayNumber(Math.floor(ym / 12), (ym % 12) + 1, 1) + s._d - 1 + this._startDays);
      this._startSolar = Solar.fromYmdHms(c.year, c.month, c.day, s._h, s._mi, s._s);
    }

    getGender() { return this._gender; }
    isForward() { return this._forward; }
    getStartYear() { return this._startYears; }
    getStartMonth() { return this._startMonths; }
    getStartDay() { return this._startDays; }
    getStartSolar() { return this._startSolar; }

    getDaYun() {
      const birthYear = this._eightChar._lunar._solar._y;
      const cycleYear = this._startSolar._y;
      const monthIndex = this._eightChar._index[1];
      const out = [new DaYun(0, '', birthYear, cycleYear - 1, 1)];
      for (let i = 1; i < 10; i++) {
        const startYear = cycleYear + (i - 1) * 10;
        const ganZhi = ganZhiText(mod(monthIndex + (this._forward ? i : -i), 60));
        out.push(new DaYun(i, ganZhi, startYear, startYear + 9, startYear - birthYear + 1));
      }
      return out;
    }
  }

  class DaYun {
    constructor(index, ganZhi, startYear, endYear, startAge) {
      this._index = index;
      this._ganZhi = ganZhi;
      this._startYear = startYear;
      this._endYear = endYear;
      this._startAge = startAge;
    }

    getIndex() { return this._index; }
    getGanZhi() { return this._ganZhi; }
    getStartYear() { return this._startYear; }
    getEndYear() { return this._endYear; }
    getStartAge() { return this._startAge; }
  }

  return { Solar, Lunar };
}
