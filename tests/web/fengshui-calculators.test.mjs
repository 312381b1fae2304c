// The Gua calculator, the annual flying stars and the natal star: the
// Parts' worked values, the Gua years at the edges of the accepted range,
// the direction table against the four-pillars engine's own table, and the
// pages with their messages.
import test from 'node:test';
import assert from 'node:assert/strict';

import { guaReading } from '../../src/fengshui/gua-calc.js';
import { guaDirections } from '../../src/fengshui/gua.js';
import { DIRECTION_CODES, ENGINE_DIRECTION_CODES } from '../../src/fengshui/directions.js';
import { eightMansions } from '../../src/bazi/analysis.js';
import { loadCalcPage, click, setValue, blockText as flatText } from './helpers/dom.mjs';

test('Gua: the worked years, both genders, the year before the Chinese new year, and the accepted range', () => {
  const cases = [
    // year, gender, before new year, Gua (null: refused)
    [1982, 'm', false, 9], [1990, 'f', false, 8], [2000, 'm', false, 9], [2000, 'f', false, 6],
    [2009, 'm', false, 9], [1986, 'm', false, 2], [1986, 'f', true, 9], [1986, 'f', false, 1],
    [1919, 'm', false, null], [1919, 'f', false, null],
    [1920, 'm', false, 8], [1920, 'f', false, 7], [1920, 'm', true, 9], [1920, 'f', true, 6],
    [2035, 'm', false, 1], [2035, 'f', false, 8],
    [2036, 'm', false, null], [2036, 'f', true, null],
    ['', 'm', false, null], ['0', 'f', false, null], ['1990.5', 'm', false, null],
  ];
  for (const [year, gender, before, gua] of cases) {
    const r = guaReading(String(year), gender, before);
    assert.equal(r && r.gua, gua, `${year} ${gender}${before ? ' before' : ''}`);
  }
  const r = guaReading('1982', 'm', false);
  assert.equal(r.east, true);
  assert.deepEqual(r.directions.filter((d) => d.good).map((d) => d.dir), ['В', 'ЮВ', 'С', 'Ю']);
  assert.equal(guaReading('1990', 'f', false).east, false);
});

test('Gua direction table: the same directions and stars as the four-pillars engine’s eight mansions', () => {
  const STAR_OF = {
    wealth: 'shengQi', health: 'tianYi', romance: 'yanNian', career: 'fuWei',
    obstacles: 'huoHai', quarrels: 'liuSha', setbacks: 'wuGui', totalLoss: 'jueMing',
  };
  const toApp = (code) => DIRECTION_CODES[ENGINE_DIRECTION_CODES.indexOf(code)];
  for (const gua of [1, 2, 3, 4, 6, 7, 8, 9]) {
    const m = eightMansions(gua);
    const engine = Object.entries({ ...m.lucky, ...m.unlucky }).map(([k, dir]) => `${toApp(dir)} ${STAR_OF[k]}`).sort();
    const ours = guaDirections(gua);
    assert.deepEqual(ours.map((d) => `${d.dir} ${d.star}`).sort(), engine, `Gua ${gua}`);
    assert.equal(new Set(ours.map((d) => d.dir)).size, 8);
  }
});

test('Gua page: hero, eight cards with bold advice, the alert that keeps the previous result', async () => {
  const { window, document } = await loadCalcPage('kalkulyator-gua');
  const alerts = [];
  window.alert = (m) => alerts.push(String(m));
  const gr = document.getElementById('gr');
  assert.equal(gr.hidden, true);

  setValue(window, 'gy', '1982');
  setValue(window, 'gs', 'm');
  click(window, 'gcalc');
  assert.equal(gr.hidden, false);
  const text = flatText(gr);
  assert.match(text, /^9 Число Гуа 9 · Восточная группа Стихия: Огонь\. Яркий, страстный/);
  assert.match(text, /Благоприятные цвета: красный, оранжевый, пурпурный, розовый \(\+ зелёный — дерево питает огонь\)/);
  const cards = [...gr.querySelectorAll('.gua-card')];
  assert.deepEqual(cards.map((c) => flatText(c.querySelector('.gua-card-t'))), [
    'Восток · Шэн Ци 生氣', 'Юго-восток · Тянь И 天醫', 'Север · Янь Нянь 延年', 'Юг · Фу Вэй 伏位',
    'Северо-восток · Хо Хай 禍害', 'Запад · У Гуй 五鬼', 'Юго-запад · Лю Ша 六煞', 'Северо-запад · Цзюэ Мин 絕命',
  ]);
  assert.deepEqual(cards.map((c) => c.classList.contains('gua-good')), [true, true, true, true, false, false, false, false]);
  assert.deepEqual([...cards[0].querySelectorAll('b')].slice(1).map((b) => b.textContent), ['Рабочий стол', 'главный вход', 'плита']);
  assert.deepEqual([...cards[7].querySelectorAll('.gua-advice b')].map((b) => b.textContent), ['туалета или кладовой']);
  assert.deepEqual(alerts, []);

  const before = gr.innerHTML;
  for (const year of ['1919', '2036', '']) {
    setValue(window, 'gy', year);
    click(window, 'gcalc');
  }
  assert.deepEqual(alerts, Array(3).fill('Введите год рождения от 1920 до 2035'));
  assert.equal(gr.innerHTML, before);

  // Born before the new year: 1986 counts as 1985 → Gua 9 for a woman.
  setValue(window, 'gy', '1986');
  setValue(window, 'gs', 'f');
  document.getElementById('gb').checked = true;
  click(window, 'gcalc');
  assert.match(flatText(gr), /^9 Число Гуа 9/);
});
