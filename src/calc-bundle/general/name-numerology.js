// Name numerology in the general bundle: a full name, its soul, personality
// and expression numbers with their readings.
import { esc } from '../../lib/esc.js';
import { nameNumbers } from '../../numerology/name-numerology.js';
import { TEXTS } from '../../numerology/name-numerology-texts.js';
import { formCalculator } from '../frame.js';

const LINES = ['soul', 'personality', 'expression'];

export function nameHtml(r, t) {
  const lines = LINES.map(
    (key) =>
      `<div class="num-line"><h4>${esc(t.lines[key])} <span class="num-badge">${esc(r[key])}</span></h4>\n` +
      `<p>${esc(t.readings[r[key]] || t.fallback)}</p></div>`,
  ).join('\n');
  return `<div class="num-res-box">${lines}</div>`;
}

export const nameNumerologyCalc = () =>
  formCalculator({
    mountId: 'num-name-root',
    keywords: ['numerologiya-imeni', 'name'],
    texts: TEXTS,
    fields: (t) => [
      {
        label: t.nameLabel,
        id: 'num-name-input',
        html: `<input type="text" id="num-name-input" autocomplete="off" placeholder="${esc(t.placeholder)}">`,
      },
    ],
    buttonId: 'num-name-btn',
    resId: 'num-name-res',
    resClass: 'calc-result',
    press: (value, t) => {
      const r = nameNumbers(value('num-name-input'));
      return r ? nameHtml(r, t) : null;
    },
  });
