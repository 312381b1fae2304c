// The numerology calculator's binding: the form num-date / num-name / num-go
// of its fragment, computed by the Numerology engine loaded before it, into
// num-res. Publishes no global.
import { esc, bindCalculator, InputError } from '../../calc-kit/index.js';

const ITEMS = [
  ['lifePath', 'Число жизненного пути'],
  ['birthday', 'Число дня рождения'],
  ['expression', 'Число выражения (судьбы)', true],
  ['soul', 'Число души', true],
  ['personality', 'Число личности', true],
  ['personalYear', 'Персональный год'],
];

function item(N, rec, label) {
  const profile = N.lp(rec.n);
  return (
    `<div class="res-item num-item"><div class="num-h"><span class="res-big num-big">${esc(rec.n)}</span> <b>${esc(label)}</b></div>\n` +
    (profile && profile.e ? `<p>${esc(profile.e)}</p>` : '') +
    '</div>\n'
  );
}

bindCalculator({
  prefix: 'num',
  fields: { date: 'num-date', name: 'num-name' },
  plainErrors: true,
  compute: ({ date, name }) => {
    if (!date) throw new InputError('Укажите дату рождения.');
    return globalThis.Numerology.calc(date, name, new Date().getFullYear());
  },
  render: (r, { name }) => {
    const N = globalThis.Numerology;
    return ITEMS.filter(([key, , byName]) => (!byName || name) && r[key])
      .map(([key, label]) => item(N, r[key], label))
      .join('');
  },
});
