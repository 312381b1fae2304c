// Lunar calendar: draws its form (mc-date, mc-go, mc-res) into the mount
// unless the page has it, and computes on the calendar engine's Solar when
// the engine script loaded before it. Publishes no global.
import { esc } from '../../calc-kit/index.js';
import { bindDayCalculator } from '../../lunar/day-form.js';
import { lunarCalendarDay } from '../../lunar/lunar-calendar.js';
import { litPath } from '../../lunar/moon-day.js';
import { PHASE_NAMES } from '../../lunar/moon-texts.js';
import { TEXTS as T } from '../../lunar/lunar-calendar-texts.js';

const PHASE = PHASE_NAMES.ru;

function disc(r) {
  return (
    `<svg class="mc-disc" viewBox="0 0 100 100" width="120" height="120" role="img" aria-label="${esc(T.discLabel(r.percent))}">` +
    '<circle class="mc-dark" cx="50" cy="50" r="46"/>' +
    `<path class="mc-lit" d="${esc(litPath(r.fraction, r.waxing))}"/></svg>`
  );
}

function render(r, date) {
  return (
    `<h3 class="mc-h">${esc(T.resultHeading(date))}</h3>\n` +
    `<div class="mc-row">${disc(r)}<div class="mc-facts">\n` +
    `<div class="mc-day">${esc(r.symbol)} <b>${esc(T.lunarDay(r.day))}</b></div>\n` +
    `<div>${esc(PHASE[r.phaseKey])} · ${esc(T.trend[r.waxing ? 'waxing' : 'waning'])}</div>\n` +
    `<div>${esc(T.lit(r.percent))}</div>\n` +
    `<div>${esc(T.next[r.next](r.nextDays))}</div>\n` +
    (r.animal ? `<div>${esc(T.yearSign(r.animal))}</div>\n` : '') +
    '</div></div>\n' +
    `<p class="res-accent mc-rec">${esc(T.days[r.day - 1])}</p>`
  );
}

bindDayCalculator({
  prefix: 'mc',
  T,
  compute: (date) => lunarCalendarDay(date, globalThis.Solar),
  render,
});
