// A bundle calculator driven by one birth date: the common form with a date
// input `<prefix>-dob` (pre-filled with an example), the button
// `<prefix>-btn` and the hidden result container `<prefix>-res`.
//
// A press with an empty date does nothing. Otherwise the date is read as a
// local calendar date { year, month, day } (never as an instant at UTC
// midnight), computed and drawn; a date that is no real calendar day, or
// any failure of the calculation, is shown as the red failure paragraph
// instead of the result, never as an exception.
import { formBox, showResult } from './frame.js';
import { InputError, errorHtml } from '../calc-kit/result.js';
import { parseLocalDate } from '../lib/dates.js';
import { esc } from '../lib/esc.js';

// What every date form of a bundle says unless its own texts say otherwise.
export const DATE_FORM_TEXTS = Object.freeze({
  ru: Object.freeze({
    dateLabel: 'Дата рождения:',
    badDate: 'Не удалось прочитать дату рождения: проверьте день, месяц и год.',
  }),
  en: Object.freeze({
    dateLabel: 'Date of birth:',
    badDate: 'The date of birth could not be read: check the day, month and year.',
  }),
});

/** The text table for `lang` ("ru" or "en"); English falls back to Russian. */
export function textsFor(texts, lang) {
  return (lang !== 'ru' && texts.en) || texts.ru;
}

/**
 * A calculator of a bundle (see frame.js) for one birth date.
 *   mountId, keywords   as every bundle calculator
 *   prefix              ids `<prefix>-dob`, `<prefix>-btn`, `<prefix>-res`
 *   example             the date the form shows at first, "YYYY-MM-DD"
 *   texts               { ru, en }: title, subtitle, button (and optionally
 *                       dateLabel, badDate), plus whatever `card` reads
 *   compute             ({ year, month, day }) → result
 *   card                (result, texts) → HTML (every value escaped)
 *   resClass, resStyle  of the result container
 */
export function dateMember({ mountId, keywords, prefix, example, texts, compute, card, resClass, resStyle }) {
  const ids = { dob: `${prefix}-dob`, btn: `${prefix}-btn`, res: `${prefix}-res` };
  return {
    mountId,
    keywords,
    render(mount, lang) {
      const t = { ...textsFor(DATE_FORM_TEXTS, lang), ...textsFor(texts, lang) };
      mount.innerHTML = formBox({
        title: t.title,
        subtitle: t.subtitle,
        fields: [{ label: t.dateLabel, id: ids.dob, html: `<input type="date" id="${ids.dob}" value="${esc(example)}">` }],
        button: t.button,
        buttonId: ids.btn,
        resId: ids.res,
        resClass,
        resStyle,
      });
      const field = mount.querySelector('#' + ids.dob);
      const res = mount.querySelector('#' + ids.res);
      mount.querySelector('#' + ids.btn).addEventListener('click', () => {
        const text = String(field.value || '').trim();
        if (!text) return;
        let html;
        try {
          const date = parseLocalDate(text);
          if (!date) throw new InputError(t.badDate);
          html = card(compute(date), t);
        } catch (err) {
          html = errorHtml(err);
        }
        showResult(res, html);
      });
    },
  };
}
