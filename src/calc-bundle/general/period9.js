// Period-9 feng shui in the general bundle: a facing direction and its
// reading.
import { esc } from '../../lib/esc.js';
import { InputError } from '../../calc-kit/result.js';
import { P9_DIRECTIONS, period9Direction } from '../../fengshui/period9.js';
import { TEXTS } from '../../fengshui/period9-texts.js';
import { formBox, bindPress } from '../frame.js';

export function period9Html(code, t) {
  return `<div class="p9-res-box"><h4>${esc(t.resultTitle)}</h4>\n<p>${esc(t.readings[code])}</p></div>`;
}

export function period9Calc() {
  return {
    mountId: 'p9-fen-shui-root',
    keywords: ['period-9'],
    render(mount, lang) {
      const t = TEXTS[lang] || TEXTS.ru;
      const options = P9_DIRECTIONS.map(
        (code, i) => `<option value="${code}"${i === 0 ? ' selected' : ''}>${esc(t.options[code])}</option>`,
      ).join('');
      mount.innerHTML = formBox({
        title: t.title,
        subtitle: t.subtitle,
        fields: [{ label: t.dirLabel, id: 'p9-dir', html: `<select id="p9-dir">${options}</select>` }],
        button: t.button,
        buttonId: 'p9-btn',
        resId: 'p9-res',
        resClass: 'calc-result',
      });
      bindPress(mount, 'p9-btn', 'p9-res', () => {
        const code = period9Direction(mount.querySelector('#p9-dir').value);
        if (!code) throw new InputError(t.errDir);
        return period9Html(code, t);
      });
    },
  };
}
