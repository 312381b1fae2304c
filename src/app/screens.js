// Screens and navigation: the router, the frame (app bar, body, tab bar), the
// wiring that runs after every drawing, and the catalog, History and Profile
// screens. Every screen is an HTML string assigned to the mount as a whole.
import { esc } from '../lib/esc.js';
import { loadProfile, loadHistory, calcLog } from './storage.js';
import { state, restorePath, mountEl } from './state.js';
import { CALCS, catalogSections, findCalc } from './catalog.js';
import { toneClass } from './tones.js';
import { viewProfileForm, saveProfileForm } from './profile-form.js';
import { viewToday, wireToday } from './today.js';
import { openCalc } from './host.js';

// The brand glyph: a single character in a red circle.
export const BRAND_GLYPH = '風';

export const TABS = [
  { tab: 'today', ic: '🏠', label: 'Сегодня' },
  { tab: 'calc', ic: '🧮', label: 'Калькуляторы' },
  { tab: 'history', ic: '🕘', label: 'История' },
  { tab: 'profile', ic: '👤', label: 'Профиль' },
];

const TAB_TITLES = { today: 'Сегодня', calc: 'Калькуляторы', history: 'История', profile: 'Профиль' };

// Element to focus once the next drawing is done, so that keyboard users keep
// their place when a whole screen is replaced.
let focusAfterRender = null;

export function brandMark(small) {
  return `<span class="brand-mark${small ? ' sm' : ''}" aria-hidden="true">${BRAND_GLYPH}</span>`;
}

export function header(title, back) {
  const left = back
    ? '<button type="button" class="ab-back" data-back aria-label="Назад">‹</button>'
    : brandMark(true);
  return `<header class="appbar">${left}<b class="ab-title">${esc(title)}</b><span class="ab-r"></span></header>`;
}

export function bottomnav() {
  const tabs = TABS.map((t) => {
    const active = state.tab === t.tab;
    return `<button type="button" class="tab${active ? ' active' : ''}" data-tab="${t.tab}"${
      active ? ' aria-current="page"' : ''
    }><span class="tab-ic" aria-hidden="true">${t.ic}</span>${t.label}</button>`;
  }).join('');
  return `<nav class="tabbar" aria-label="Разделы">${tabs}</nav>`;
}

export function frame(title, bodyHtml, back) {
  const mount = mountEl();
  if (!mount) return;
  mount.innerHTML = header(title, back) + `<main class="body">${bodyHtml}</main>` + bottomnav();
  wire();
}

export function render() {
  const mount = mountEl();
  if (!mount) return;
  const p = loadProfile();
  if (!p || state.editing) {
    mount.innerHTML = viewProfileForm(p);
    wire();
  } else if (state.tab === 'calc' && state.calc) {
    const row = findCalc(state.calc);
    if (!row) {
      state.calc = null;
      render();
      return;
    }
    openCalc(row, p);
  } else if (state.tab === 'history') {
    frame(TAB_TITLES.history, viewHistory(), false);
  } else if (state.tab === 'profile') {
    frame(TAB_TITLES.profile, viewProfile(p), false);
  } else if (state.tab === 'calc') {
    frame(TAB_TITLES.calc, viewCalcList(p), false);
  } else {
    frame(TAB_TITLES.today, viewToday(p), false);
  }
  applyFocus(mount);
}

function applyFocus(mount) {
  const sel = focusAfterRender;
  focusAfterRender = null;
  if (!sel) return;
  const el = mount.querySelector(sel);
  if (el && typeof el.focus === 'function') el.focus();
}

function cssAttr(value) {
  return String(value).replace(/["\\]/g, '\\$&');
}

// Elements already wired: wire() may run again over the same drawing (for
// example after a calculator has put its fragment in), and a second listener
// would act twice.
const wired = new WeakMap();

function on(root, selector, fn) {
  for (const el of root.querySelectorAll(selector)) {
    let done = wired.get(el);
    if (!done) wired.set(el, (done = new Set()));
    if (done.has(selector)) continue;
    done.add(selector);
    el.addEventListener('click', (ev) => fn(el, ev));
  }
}

export function wire() {
  const root = mountEl();
  if (!root) return;

  on(root, '[data-back]', () => {
    const left = state.calc;
    restorePath();
    state.calc = null;
    focusAfterRender = left ? `[data-calc="${cssAttr(left)}"]` : null;
    render();
  });

  on(root, '[data-tab]', (el) => {
    const tab = el.getAttribute('data-tab');
    restorePath();
    state.tab = tab;
    state.calc = null;
    state.editing = false;
    focusAfterRender = `.tabbar [data-tab="${cssAttr(tab)}"]`;
    render();
  });

  on(root, '[data-calc]', (el) => {
    state.tab = 'calc';
    state.calc = el.getAttribute('data-calc');
    focusAfterRender = '.ab-back';
    render();
  });

  on(root, '#edit', () => {
    state.editing = true;
    focusAfterRender = '#pf-name';
    render();
  });

  on(root, '#pf-save', () => {
    focusAfterRender = '.tabbar .tab.active';
    saveProfileForm();
    focusAfterRender = null;
  });

  const city = root.querySelector('#pf-city');
  const picker = globalThis.VelorCityPicker;
  if (city && city.hasAttribute('data-velor-city') && picker && typeof picker.attach === 'function') {
    try {
      picker.attach(city, { latId: 'pf-lat', lonId: 'pf-lon', tzId: 'pf-tz' });
    } catch (_) {
      /* the form still works without suggestions */
    }
  }

  on(root, '#pf-cancel', () => {
    state.editing = false;
    state.tab = 'profile';
    focusAfterRender = '#edit';
    render();
  });

  wireToday(root);
}

export function calcTile(c) {
  return `<button type="button" class="calc-tile" data-calc="${esc(c.id)}"><span class="ct-ic" aria-hidden="true">${esc(
    c.ic,
  )}</span>${esc(c.n)}</button>`;
}

export function viewCalcList(p = loadProfile()) {
  const who = p && p.name ? p.name : 'без имени';
  const date = p ? p.date : '';
  let html = `<p class="muted intro">Все считаются из вашего профиля (${esc(who)}, ${esc(date)}).</p>`;
  for (const sec of catalogSections(CALCS)) {
    html += `<h3 class="cat-h">${esc(sec.name)}</h3><div class="calc-grid">${sec.calcs.map(calcTile).join('')}</div>`;
  }
  return html;
}

function isRecord(r) {
  return r !== null && typeof r === 'object';
}

export function viewHistory() {
  const log = calcLog().filter(isRecord);
  const days = loadHistory().filter(isRecord);
  if (!log.length && !days.length) {
    return '<p class="muted center empty">Пока пусто — история копится по дням и расчётам.</p>';
  }
  let html = '';
  if (log.length) {
    html += '<h3 class="sec-h">Ваши разборы</h3><div class="hist">';
    for (const r of log) {
      const ic = r.ic ? r.ic : '🔮';
      html += `<button type="button" class="hrow ok logrow" data-calc="${esc(r.id)}"><span class="h-d"><span aria-hidden="true">${esc(
        ic,
      )}</span> ${esc(r.name)}</span><span class="h-e">${esc(r.summary)}…</span></button>`;
    }
    html += '</div>';
  }
  html += '<h3 class="sec-h">Энергия по дням</h3>';
  if (!days.length) {
    html += '<p class="muted center empty">Пока пусто — копится по дням.</p>';
  } else {
    html += '<div class="hist">';
    for (const r of days) {
      const day = isRecord(r.day) ? r.day : {};
      html += `<div class="hrow ${toneClass(r.tone)}"><div class="h-d">${esc(r.dateLabel)}</div><div class="h-e">${[
        day.gz,
        day.el,
        day.animal,
      ]
        .map(esc)
        .join(' · ')}</div><div class="h-t">${esc(r.tone)}</div></div>`;
    }
    html += '</div>';
  }
  return html;
}

// "UTC+3", "UTC+0", "UTC-5", "UTC+5.5".
export function tzLabel(tz) {
  const n = typeof tz === 'number' ? tz : tz === '' || tz === null || tz === undefined ? NaN : Number(tz);
  if (!Number.isFinite(n)) return '—';
  return 'UTC' + (n >= 0 ? '+' : '') + n;
}

function prow(label, value) {
  return `<div class="prow"><span>${label}</span><b>${esc(value)}</b></div>`;
}

export function viewProfile(p) {
  const g = isRecord(p.gua) ? p.gua : null;
  const rows = [
    prow('Имя', p.name ? p.name : '—'),
    prow('Дата рождения', p.date),
    prow('Время', p.time),
    prow('Город', p.city ? p.city : '—'),
    prow('Координаты', p.lat == null || p.lon == null ? '—' : `${p.lat}, ${p.lon}`),
    prow('Часовой пояс', tzLabel(p.tz)),
    prow('Пол', p.gender === 'f' ? 'Женский' : 'Мужской'),
    prow('Число Гуа', g ? `${g.gua} (${g.element})` : '—'),
  ];
  return (
    `<div class="card profile">${rows.join('')}</div>` +
    '<button type="button" class="btn" id="edit">Изменить данные</button>' +
    '<p class="muted center note">Эти данные подставляются во все калькуляторы автоматически.</p>'
  );
}
