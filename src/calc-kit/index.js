// Helpers shared by the date-only calculators (destiny matrix, soul age):
// text lookup by document language, showing a result, and the form binding
// that draws the calculator's own form when the page has none.
import { esc } from '../lib/esc.js';

export { esc };

export const ERR_COLOR = '#c1121f';
export const DEFAULT_DATE = '1990-05-15';

// Text tables to consult, in order, for the document language: Russian for
// "ru" (and when no language is set); a language without its own table falls
// back to English, one with a table falls back entry by entry to English.
function textTables(TEXTS) {
  const lang = String(document.documentElement.lang || 'ru').toLowerCase().split('-')[0];
  if (!lang || lang === 'ru') return [TEXTS.ru];
  if (lang === 'en' || !TEXTS[lang]) return [TEXTS.en];
  return [TEXTS[lang], TEXTS.en];
}

/** t(key) or t(key, sub) over TEXTS for the current document language;
 * `missing` when no table has the entry. */
export function textLookup(TEXTS, missing) {
  return function t(key, sub) {
    const list = textTables(TEXTS);
    for (let i = 0; i < list.length; i++) {
      let v = list[i][key];
      if (v !== undefined && sub !== undefined) v = v[sub];
      if (v !== undefined) return v;
    }
    return missing;
  };
}

/** Puts `html` into the result box, reveals it and brings it into view. */
export function showIn(res, html) {
  res.innerHTML = html;
  res.hidden = false;
  res.classList.add('show');
  if (typeof res.scrollIntoView === 'function') {
    try { res.scrollIntoView({ behavior: 'smooth', block: 'nearest' }); } catch (e) { /* ignore */ }
  }
}

/**
 * Wires a birth-date calculator with element ids `<prefix>-date`,
 * `<prefix>-go` and `<prefix>-res`. Uses a form already on the page, or draws
 * one into the calculator mount; `t` supplies 'dateLabel', 'button' and
 * 'errDate'; `render(date)` returns the result HTML for a non-empty date.
 */
export function bindDateCalculator({ prefix, t, render }) {
  const ids = { date: `${prefix}-date`, go: `${prefix}-go`, res: `${prefix}-res` };

  function onGo() {
    const res = document.getElementById(ids.res);
    const input = document.getElementById(ids.date);
    if (!res) return;
    const date = input ? input.value : '';
    if (!date) {
      showIn(res, '<p style="color:' + ERR_COLOR + '">' + esc(t('errDate')) + '</p>');
      return;
    }
    showIn(res, render(date));
  }

  function init() {
    let btn = document.getElementById(ids.go);
    if (!btn) {
      const mount = document.getElementById('velor-app-root') || document.getElementById('velor-calc');
      if (!mount) return;
      mount.innerHTML = '<div class="calc-box ' + prefix + '-box"><div class="calc-inputs-row"><div><label for="' + ids.date + '">' +
        esc(t('dateLabel')) + '</label><input type="date" id="' + ids.date + '" value="' + DEFAULT_DATE + '"></div></div>' +
        '<button type="button" id="' + ids.go + '" class="calc-submit-btn">' + esc(t('button')) + '</button>' +
        '<div id="' + ids.res + '" class="calc-res" aria-live="polite" hidden></div></div>';
      btn = document.getElementById(ids.go);
    }
    btn.addEventListener('click', onGo);
  }

  if (document.readyState === 'loading') document.addEventListener('DOMContentLoaded', init, { once: true });
  else init();
}
