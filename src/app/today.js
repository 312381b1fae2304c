// The Today tab: the personal four-pillars card, the energy of the current
// day and how it relates to the user's Gua element, the daily log, and the
// test button of the morning notification. The frame calls wireToday(root)
// after every drawing.
import { esc } from '../lib/esc.js';
import { loadProfile, loadHistory, saveHistory } from './storage.js';
import { MONTHS } from './months.js';
import { toneClass } from './tones.js';
import { fdNotify } from './morning-push.js';

// Element of a heavenly stem and animal of an earthly branch.
export const STEM_EL = {
  '甲': 'Дерево', '乙': 'Дерево', '丙': 'Огонь', '丁': 'Огонь', '戊': 'Земля',
  '己': 'Земля', '庚': 'Металл', '辛': 'Металл', '壬': 'Вода', '癸': 'Вода',
};
export const BRANCH_ANIMAL = {
  '子': 'Крыса', '丑': 'Бык', '寅': 'Тигр', '卯': 'Кролик', '辰': 'Дракон', '巳': 'Змея',
  '午': 'Лошадь', '未': 'Коза', '申': 'Обезьяна', '酉': 'Петух', '戌': 'Собака', '亥': 'Свинья',
};
// The engine's element codes in Russian.
export const EN2RU = { EARTH: 'Земля', FIRE: 'Огонь', WOOD: 'Дерево', METAL: 'Металл', WATER: 'Вода' };
// Generating cycle (each feeds the next) and controlling cycle.
export const GEN = { 'Дерево': 'Огонь', 'Огонь': 'Земля', 'Земля': 'Металл', 'Металл': 'Вода', 'Вода': 'Дерево' };
export const CTRL = { 'Дерево': 'Земля', 'Земля': 'Вода', 'Вода': 'Огонь', 'Огонь': 'Металл', 'Металл': 'Дерево' };

const RU_ELEMENTS = Object.values(EN2RU);
const has = (obj, k) => Object.prototype.hasOwnProperty.call(obj, k);
const pad2 = (n) => String(n).padStart(2, '0');

export const NOTIFY_TITLE = 'Велор — прогноз дня';
export const NOTE_CHARS_IN_NOTIFICATION = 80;
const FULL_BAZI_CALC = 'kalkulyator-bazi';
const MEGA_CALC = 'mega-kalkulyator';

export function ruEl(x) {
  if (typeof x !== 'string') return null;
  if (RU_ELEMENTS.includes(x)) return x;
  const up = x.toUpperCase();
  return has(EN2RU, up) ? EN2RU[up] : null;
}

function calculator(date, gender) {
  const lib = globalThis.BaziLib;
  if (!lib || typeof lib.BaziCalculator !== 'function') throw new Error('BaziLib is not loaded');
  return new lib.BaziCalculator(date, gender).getCompleteAnalysis();
}

// The complete analysis for a stored birth date "YYYY-MM-DD", time "HH:MM"
// (12:00 when absent) and gender "m"/"f". The civil fields are passed as UTC
// fields; no time-zone conversion anywhere.
export function baziOf(dateStr, timeStr, gender) {
  const [y, m, d] = String(dateStr).split('-').map((s) => parseInt(s, 10));
  const [hText, minText] = String(timeStr || '12:00').split(':');
  let hour = parseInt(hText, 10);
  if (Number.isNaN(hour)) hour = 12;
  let minute = parseInt(minText, 10);
  if (Number.isNaN(minute)) minute = 0;
  const date = new Date(Date.UTC(y, m - 1, d, hour, minute, 0));
  return calculator(date, gender === 'm' ? 'male' : 'female');
}

export function pillarView(pl) {
  const gz = pl && typeof pl.chinese === 'string' ? pl.chinese : '';
  return {
    gz: gz || '—',
    el: STEM_EL[gz.charAt(0)] || ruEl(pl && pl.element) || '—',
    animal: BRANCH_ANIMAL[gz.charAt(1)] || (pl && pl.animal) || '—',
  };
}

// Day pillar of the local calendar date of `dateObj`, charted at noon.
export function dayEnergy(dateObj) {
  const noon = new Date(Date.UTC(dateObj.getFullYear(), dateObj.getMonth(), dateObj.getDate(), 12, 0, 0));
  const a = calculator(noon, 'male');
  return pillarView(a && a.mainPillars ? a.mainPillars.day : null);
}

export function relation(dayEl, meEl) {
  if (dayEl === meEl && has(GEN, dayEl)) {
    return { tone: 'ровно', note: 'День в вашей стихии (' + meEl + ') — «своя» энергия. Хорошо для рутины.' };
  }
  if (has(GEN, dayEl) && GEN[dayEl] === meEl) {
    return { tone: 'сильный', note: 'Стихия дня (' + dayEl + ') питает вашу (' + meEl + ') — прилив сил. Отличный день для важных дел.' };
  }
  if (has(GEN, meEl) && GEN[meEl] === dayEl) {
    return { tone: 'отдача', note: 'Ваша стихия (' + meEl + ') питает день (' + dayEl + ') — вы отдаёте энергию. День про заботу; берегите ресурс.' };
  }
  if (has(CTRL, dayEl) && CTRL[dayEl] === meEl) {
    return { tone: 'вызов', note: 'Стихия дня (' + dayEl + ') контролирует вашу (' + meEl + ') — действуйте мягко.' };
  }
  if (has(CTRL, meEl) && CTRL[meEl] === dayEl) {
    return { tone: 'контроль', note: 'Вы контролируете стихию дня (' + dayEl + ') — вы у руля. Проявите волю.' };
  }
  return { tone: 'нейтрально', note: 'Смешанная энергия дня.' };
}

// Local date "YYYY-MM-DD".
export function dayKey(d) {
  return `${d.getFullYear()}-${pad2(d.getMonth() + 1)}-${pad2(d.getDate())}`;
}

export function dateLabel(d) {
  return d.toLocaleDateString('ru-RU', { weekday: 'long', day: 'numeric', month: 'long' });
}

// The daily reading of profile `p` on the date of `dateObj`. The sector is
// Sheng Qi (the first favourable pair) on strong and controlling days, Fu Wei
// (the fourth) otherwise.
export function buildDaily(p, dateObj) {
  const day = dayEnergy(dateObj);
  const gua = p && p.gua && typeof p.gua === 'object' ? p.gua : {};
  const rel = relation(day.el, gua.element);
  const good = Array.isArray(gua.good) ? gua.good : [];
  const pair = good[rel.tone === 'сильный' || rel.tone === 'контроль' ? 0 : 3] || {};
  return {
    key: dayKey(dateObj),
    dateLabel: dateLabel(dateObj),
    day,
    tone: rel.tone,
    note: rel.note,
    sector: { dir: pair.dir, star: pair.star },
  };
}

// Notification body: animal, tone and the start of the note.
export function notifyBody(daily) {
  const note = Array.from(String(daily.note || '')).slice(0, NOTE_CHARS_IN_NOTIFICATION).join('');
  return `${daily.day.animal} · ${daily.tone}. ${note}`;
}

function birthLine(p) {
  const [y, m, d] = String(p.date).split('-');
  const month = MONTHS[parseInt(m, 10) - 1] || '';
  const date = `${parseInt(d, 10)} ${month} ${y}`;
  return (p.name ? esc(p.name) + ' · ' : '') + `${esc(date)} · ${esc(p.time)} · ${esc(p.city)}`;
}

const PILLAR_LABELS = [['year', 'Год'], ['month', 'Месяц'], ['day', 'День'], ['time', 'Час']];

function chartFailure(err) {
  const message = err && err.message ? err.message : String(err);
  const stack = err && typeof err.stack === 'string' ? err.stack.slice(0, 160) : '';
  globalThis.__myChartErr = stack ? `${message}\n${stack}` : message;
  return (
    '<div class="card chart">' +
    '<h3>Моя карта — 4 столпа судьбы</h3>' +
    '<p class="muted">Не удалось построить карту БаЦзы по этим данным. Проверьте дату и время рождения в профиле.</p>' +
    '<button type="button" class="btn ghost" data-tab="profile">Открыть профиль</button>' +
    '</div>'
  );
}

export function myChart(p) {
  let a;
  try {
    a = baziOf(p.date, p.time, p.gender);
    if (!a || !a.mainPillars) throw new Error('no four-pillars analysis for this birth date');
  } catch (err) {
    return chartFailure(err);
  }
  const cells = PILLAR_LABELS.map(([k, label]) => {
    const v = pillarView(a.mainPillars[k]);
    return `<div class="pil"><span class="pil-h">${label}</span><span class="pil-gz">${esc(v.gz)}</span>` +
      `<span class="pil-s">${esc(v.el)}<br>${esc(v.animal)}</span></div>`;
  }).join('');
  let dm = '';
  const master = a.basicAnalysis && a.basicAnalysis.dayMaster;
  if (master) {
    const gua = p.gua && typeof p.gua === 'object' ? p.gua : {};
    dm = '<p class="muted dm">Господин дня (вы): <b>' + esc(ruEl(master.element) || master.element) + '</b>' +
      (master.nature ? ' (' + esc(master.nature) + ')' : '') +
      ' · Число Гуа: <b>' + esc(gua.gua) + '</b> (' + esc(gua.element) + ')</p>';
  }
  return (
    '<div class="card chart">' +
    '<h3>Моя карта — 4 столпа судьбы (БаЦзы)</h3>' +
    `<p class="muted">${birthLine(p)}</p>` +
    `<div class="pillars">${cells}</div>` +
    dm +
    `<button type="button" class="btn ghost" data-calc="${FULL_BAZI_CALC}">Полный разбор БаЦзы →</button>` +
    '</div>'
  );
}

// Adds today's reading to the daily log unless the newest record is already today's.
function logDaily(daily) {
  const log = loadHistory();
  const newest = log[0];
  if (newest && typeof newest === 'object' && newest.key === daily.key) return;
  log.unshift(daily);
  saveHistory(log);
}

function todayPanel(daily) {
  const d = daily.day;
  return (
    `<div class="today ${toneClass(daily.tone)}">` +
    `<div class="t-date">⚡ Энергия сегодня · ${esc(daily.dateLabel)}</div>` +
    `<div class="t-energy"><span class="gz">${esc(d.gz)}</span> · ${esc(d.el)} · ${esc(d.animal)}</div>` +
    `<div class="t-tone">Тон дня для вас: <b>${esc(daily.tone)}</b></div>` +
    `<div class="t-note">${esc(daily.note)}</div>` +
    `<div class="t-sector">Сектор дня: <b>${esc(daily.sector.dir)}</b> — ${esc(daily.sector.star)}.</div>` +
    '</div>'
  );
}

export function viewToday(p) {
  // Without a working engine there is no reading: nothing is logged and the
  // panel is left out rather than the whole screen failing.
  let panel = '';
  try {
    const daily = buildDaily(p, new Date());
    logDaily(daily);
    panel = todayPanel(daily);
  } catch (_) {
    panel = '';
  }
  return (
    myChart(p) +
    panel +
    `<button type="button" class="btn" data-calc="${MEGA_CALC}">✨ Полный разбор по всем системам</button>` +
    '<p class="muted center">Один расчёт по всем 18 системам из вашего профиля — БаЦзы, Гуа, нумерология, натал, HD и другие.</p>' +
    '<div class="card notice">' +
    '<b>🔔 Утренний пуш</b>' +
    '<p class="muted">Пока приложение открыто или свёрнуто — в 7:00 придёт уведомление с разбором дня. Фоновый пуш при закрытом приложении появится в мобильной версии.</p>' +
    '<button type="button" class="btn ghost" id="notify">Проверить уведомление</button>' +
    '</div>'
  );
}

// The test button: today's reading for the stored profile as one notification.
export function testNotify() {
  try {
    const p = loadProfile();
    if (!p) return;
    fdNotify(NOTIFY_TITLE, notifyBody(buildDaily(p, new Date())));
  } catch (_) {
    /* a failing reading shows nothing */
  }
}

const wiredButtons = new WeakSet();

export function wireToday(root) {
  const btn = root && root.querySelector('#notify');
  if (!btn || wiredButtons.has(btn)) return;
  wiredButtons.add(btn);
  btn.addEventListener('click', testNotify);
}
