// Binding a calculator's form to its pure computation: read the fields on a
// press, compute, and show the rendered result or the failure.
import { esc } from '../lib/esc.js';
import { InputError, showIn, showError } from './result.js';

export const DEFAULT_DATE = '1990-05-15';

const byId = (id) => document.getElementById(id);

/** Runs `fn` once the document has loaded (at once when it already has). */
export function onReady(fn) {
  if (document.readyState === 'loading') document.addEventListener('DOMContentLoaded', fn, { once: true });
  else fn();
}

/** The element engines that draw their own form render into. */
export function calcMount() {
  return byId('velor-app-root') || byId('velor-calc');
}

function readField(field) {
  if (field && typeof field === 'object' && field.radio) {
    const checked = document.querySelector(`input[type="radio"][name="${field.radio}"]:checked`);
    return checked ? checked.value : '';
  }
  const el = byId(field);
  if (!el) return '';
  if (el.type === 'checkbox') return el.checked;
  return el.value;
}

/** { key: id | { radio: name } } → { key: value }: a checkbox gives true or
 * false, a radio group the checked value ('' when none), a missing element ''. */
export function readFields(fields) {
  const out = {};
  for (const key of Object.keys(fields)) out[key] = readField(fields[key]);
  return out;
}

/**
 * Wires the usual form → button → result shape.
 *   prefix   ids default to `<prefix>-go` (button) and `<prefix>-res` (result)
 *   fields   read on every press, see readFields
 *   compute  (values) → model; throw InputError for bad input; null (or
 *            undefined) leaves the result as it is (a press to ignore)
 *   render   (model, values) → result HTML (every value escaped)
 *   form     optional () → HTML of a form drawn into the mount when the
 *            page has no button of its own
 *   button, result   other ids than the prefix's
 *   plainErrors      show an exception's bare message, without the prefix
 * Returns nothing; binds when the document has loaded.
 */
export function bindCalculator({ prefix, fields = {}, compute, render, form, button, result, plainErrors = false }) {
  const ids = { go: button || `${prefix}-go`, res: result || `${prefix}-res` };

  function press() {
    const res = byId(ids.res);
    if (!res) return;
    let html;
    try {
      const values = readFields(fields);
      const model = compute(values);
      if (model == null) return;
      html = render(model, values);
    } catch (err) {
      showError(res, err, plainErrors);
      return;
    }
    showIn(res, html);
  }

  onReady(() => {
    let btn = byId(ids.go);
    if (!btn && form) {
      const mount = calcMount();
      if (!mount) return;
      mount.innerHTML = form();
      btn = byId(ids.go);
    }
    if (btn) btn.addEventListener('click', press);
  });
}

/**
 * A birth-date calculator with ids `<prefix>-date`, `<prefix>-go` and
 * `<prefix>-res`: uses the page's form or draws one; `t` supplies
 * 'dateLabel', 'button' and 'errDate'; `render(date)` returns the result
 * HTML for a non-empty date.
 */
export function bindDateCalculator({ prefix, t, render }) {
  const dateId = `${prefix}-date`;
  bindCalculator({
    prefix,
    fields: { date: dateId },
    compute: ({ date }) => {
      if (!date) throw new InputError(t('errDate'));
      return date;
    },
    render,
    form: () =>
      `<div class="calc-box ${prefix}-box"><div class="calc-inputs-row"><div><label for="${dateId}">` +
      `${esc(t('dateLabel'))}</label><input type="date" id="${dateId}" value="${DEFAULT_DATE}"></div></div>` +
      `<button type="button" id="${prefix}-go" class="calc-submit-btn">${esc(t('button'))}</button>` +
      `<div id="${prefix}-res" class="calc-res" aria-live="polite" hidden></div></div>`,
  });
}
