// What a calculator's page entry needs: the escaping function, setting form
// fields as typing does, local dates, text tables by document language,
// showing results and failures, and the form binding.
export { esc } from '../lib/esc.js';
export { fireInputEvents, setFieldValue } from '../lib/fields.js';
export { parseLocalDate, localDate, parseTime, dateParts, dayKey, pad2 } from '../lib/dates.js';
export { textLookup } from './texts.js';
export { ERR_COLOR, CALC_ERROR_PREFIX, InputError, showIn, reveal, errorHtml, showError } from './result.js';
export { DEFAULT_DATE, onReady, calcMount, readFields, bindCalculator, bindDateCalculator } from './bind.js';
