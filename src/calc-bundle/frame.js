// The frame shared by the calculator bundles: one page script holds several
// small calculators and, once per load, renders each one whose mount is on
// the page.
//
// A calculator of a bundle is { mountId, keywords, render(mount, lang) }:
// its own mount id, the path keywords that let it use the generic mount,
// and a function that writes its form into the mount and binds it; `lang`
// is "ru" or "en".
import { esc } from '../lib/esc.js';

/** "ru" for a Russian document (or one without a language), else "en". */
export function documentLang(doc = document) {
  const lang = String(doc.documentElement.lang || 'ru').toLowerCase();
  return lang === 'ru' ? 'ru' : 'en';
}

/** The mount of one calculator: its own element, else the generic mount
 * when the path names it, else null. */
export function chooseMount(calc, doc = document, path = globalThis.location ? globalThis.location.pathname : '') {
  const own = doc.getElementById(calc.mountId);
  if (own) return own;
  const lower = String(path || '').toLowerCase();
  if (!calc.keywords.some((k) => lower.includes(k))) return null;
  return doc.getElementById('velor-app-root') || doc.getElementById('velor-calc');
}

/** Renders every calculator of the bundle that has a mount, in order. */
export function renderBundle(calcs, doc = document) {
  const lang = documentLang(doc);
  for (const calc of calcs) {
    const mount = chooseMount(calc, doc);
    if (mount) calc.render(mount, lang);
  }
}

/**
 * Registers the bundle's start-up: it runs on the first DOMContentLoaded
 * after this load only (never at once, and never again), so a routine left
 * from an earlier opening cannot touch a later fragment.
 */
export function startBundle(calcs, doc = document) {
  const run = () => {
    doc.removeEventListener('DOMContentLoaded', run);
    renderBundle(calcs, doc);
  };
  doc.addEventListener('DOMContentLoaded', run);
}

/**
 * The common form: a box with the title, the subtitle, a row of labelled
 * fields ({ label, id, html }: the label is bound to the field `id` that
 * `html` holds), the button (with the id `buttonId`, if given) and the
 * hidden result container.
 */
export function formBox({ title, subtitle, fields, button, buttonId, resId, resClass, resStyle }) {
  const row = fields.map((f) => `<div><label for="${f.id}">${esc(f.label)}</label>${f.html}</div>`).join('');
  const cls = resClass ? ` class="${resClass}"` : '';
  const style = resStyle ? ` style="${resStyle}"` : '';
  const btnId = buttonId ? ` id="${buttonId}"` : '';
  return (
    `<div class="calc-box"><h3>${esc(title)}</h3><p>${esc(subtitle)}</p>` +
    `<div class="calc-inputs-row">${row}</div>` +
    `<button type="button"${btnId} class="calc-submit-btn">${esc(button)}</button>` +
    `<div id="${resId}"${cls}${style} hidden></div></div>`
  );
}

/** Shows `html` in the result container: replaced and made visible. */
export function showResult(res, html) {
  res.innerHTML = html;
  res.hidden = false;
  res.style.display = 'block';
}
