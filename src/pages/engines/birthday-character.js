/* Character by birthday: draws its form (bc-date, bc-go, bc-res) unless the
 * page has one, and shows the day image with its four paragraphs.
 * Publishes no global. */
import { esc, InputError, bindCalculator } from '../../calc-kit/index.js';
import { birthdayCharacter, DAYS_IN_YEAR } from '../../typology/birthday-character.js';
import { TEXTS } from '../../typology/birthday-character-texts.js';

function render(c) {
  const name = esc(c.name);
  const word = esc(c.word);
  return (
    `<div class="bc-card"><div class="bc-kicker">${esc(TEXTS.heading(c.doy, DAYS_IN_YEAR))}</div>\n` +
    `<div class="bc-name">${name}</div></div>\n` +
    `<p>${TEXTS.essence(name, esc(c.essence))}</p>\n` +
    `<p>${TEXTS.shade(word, esc(c.traits))}</p>\n` +
    `<p>${TEXTS.strengths(esc(c.strengths), esc(c.title))}</p>\n` +
    `<p>${TEXTS.advice(word, name)}</p>`
  );
}

bindCalculator({
  prefix: 'bc',
  fields: { date: 'bc-date' },
  compute: ({ date }) => {
    if (!date) throw new InputError(TEXTS.errDate);
    const c = birthdayCharacter(date);
    if (!c) throw new InputError(TEXTS.errBadDate);
    return c;
  },
  render,
  form: () =>
    `<div class="calc-box bc-box"><div class="calc-inputs-row"><div><label for="bc-date">${esc(TEXTS.dateLabel)}</label>` +
    '<input type="date" id="bc-date"></div></div>' +
    `<button type="button" id="bc-go" class="calc-submit-btn">${esc(TEXTS.button)}</button>` +
    '<div id="bc-res" class="calc-result" aria-live="polite" hidden></div></div>',
});
