// Showing a calculator's result or its failure in the result element.
import { esc } from '../lib/esc.js';

export const ERR_COLOR = '#c1121f';
export const CALC_ERROR_PREFIX = 'Ошибка расчёта: ';

/** Bad input: its message is shown as it stands, without the error prefix. */
export class InputError extends Error {
  constructor(message) {
    super(message);
    this.name = 'InputError';
  }
}

/** Puts `html` into the result box, reveals it and brings it into view. */
export function showIn(res, html) {
  res.innerHTML = html;
  reveal(res);
}

/** Reveals a result box that was filled part by part and brings it into view. */
export function reveal(res) {
  res.hidden = false;
  res.classList.add('show');
  if (typeof res.scrollIntoView === 'function') {
    try {
      res.scrollIntoView({ behavior: 'smooth', block: 'nearest' });
    } catch (_) {
      /* engines without smooth scrolling */
    }
  }
}

const messageOf = (err) => (err && err.message ? err.message : String(err));

/** The one red failure paragraph: an InputError or a plain string as it
 * stands, any other exception with the error prefix (or, with
 * `plain`, its bare message). */
export function errorHtml(err, plain = false) {
  let text;
  if (typeof err === 'string') text = err;
  else if (err instanceof InputError || plain) text = messageOf(err);
  else text = CALC_ERROR_PREFIX + messageOf(err);
  return '<p class="calc-error" style="color:' + ERR_COLOR + '">' + esc(text) + '</p>';
}

export function showError(res, err, plain = false) {
  showIn(res, errorHtml(err, plain));
}
