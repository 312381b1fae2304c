// The fragment contract, one row per calculator that has a fragment: opened
// by the real host in the application page with a fixed profile, which
// fields the autofill filled (and with what), which button it pressed (or
// none), which element holds the result the journal reads, and which
// globals the fragment's scripts published. A new calculator adds its row.
import test from 'node:test';
import assert from 'node:assert/strict';
import { setupDom, installFetch, installScriptLoader } from './helpers/dom.mjs';

const page = setupDom({ url: 'http://velor.test/index.html', now: '2026-12-14T10:00:00' });
const { render } = await import('../../src/app/screens.js');
const { state, BASE_PATH } = await import('../../src/app/state.js');
const { CALCS } = await import('../../src/app/catalog.js');
const { findResult } = await import('../../src/app/journal.js');
const { FILL_RETRY_MS, FILL_MAX_TRIES } = await import('../../src/app/autofill.js');

const PROFILE = {
  name: 'Анна Петрова', date: '1990-05-15', time: '07:05', city: 'Москва', lat: 55.75, lon: 37.62, tz: 3,
  gender: 'f', lny: false, gua: { gua: 8, element: 'Земля', good: [] },
};

// id: fields filled { id: value }, the button pressed (null: none), the
// result element's id (null: none the journal can find; `drawn` then names
// where the result is drawn), the globals the scripts publish.
const CONTRACT = [
  {
    id: 'kalkulyator-numerologiya',
    filled: { 'num-date': '1990-05-15', 'num-name': 'Анна Петрова' },
    pressed: 'num-go',
    result: 'num-res',
    globals: ['Numerology'],
  },
  {
    id: 'matrica-sudby',
    filled: { 'dm-date': '1990-05-15' },
    pressed: 'dm-go',
    result: 'dm-res',
    globals: [],
  },
  {
    id: 'kalkulyator-gua',
    filled: { gy: '1990', gs: 'f' },
    pressed: 'gcalc',
    result: null,
    drawn: 'gr',
    globals: [],
  },
  {
    id: 'letyashchie-zvezdy',
    filled: { 'as-year': '2026' },
    pressed: 'as-go',
    result: 'as-res',
    globals: [],
  },
  {
    id: 'natalnye-zvezdy',
    filled: { 'fs-date': '1990-05-15', 'fs-gender': 'female' },
    pressed: 'fs-go',
    result: 'fs-res',
    globals: [],
  },
  {
    id: 'i-czin',
    filled: { 'ic-date': '1990-05-15', 'ic-question': '' },
    pressed: null,
    result: 'ic-res',
    globals: [],
  },
  {
    id: 'kalkulyator-bazi',
    filled: { bd: '1990-05-15', bt: '07:05', btz: '3', blon: '37.62', bg: 'female', cd1: '1990-05-15', cg1: 'female', cd2: '', cg2: 'female' },
    pressed: 'bcalc',
    result: 'bz-res',
    globals: ['BaziLib', 'BaziRender', 'Solar', 'Lunar'],
  },
  {
    id: 'vozrast-dushi',
    filled: { 'sa-date': '1990-05-15' },
    pressed: 'sa-go',
    result: 'sa-res',
    globals: [],
  },
];

page.useFakeTimers();
installFetch();
installScriptLoader(page.window);

const settle = () => new Promise((r) => setImmediate(r));

// Opens `id` as the catalog does and lets the form wait run out; returns the
// buttons clicked, in order, and the globals that appeared.
async function open(id) {
  page.reset();
  page.document.head.querySelectorAll('script').forEach((s) => s.remove());
  localStorage.setItem('velor_profile2', JSON.stringify(PROFILE));
  page.window.history.replaceState(null, '', BASE_PATH);
  const before = new Set(Object.keys(page.window));
  const clicked = [];
  page.document.addEventListener(
    'click',
    (ev) => {
      const b = ev.target.closest && ev.target.closest('button, input[type="submit"]');
      if (b) clicked.push(b.id || b.textContent.trim());
    },
    true,
  );
  Object.assign(state, { tab: 'calc', calc: id, editing: false });
  render();
  for (let i = 0; i < 30; i++) await settle();
  page.advance(FILL_RETRY_MS * (FILL_MAX_TRIES + 1));
  for (let i = 0; i < 5; i++) await settle();
  // Elements with an id also show up as window properties; they are not globals.
  const globals = Object.keys(page.window).filter(
    (k) => !before.has(k) && !k.startsWith('__') && !page.document.getElementById(k),
  );
  return { clicked, globals, mount: page.document.getElementById('calc-mount') };
}

test('every calculator with a fragment has a contract row', async () => {
  const { findWebFile } = await import('./helpers/dom.mjs');
  const withFragment = CALCS.map((c) => c.id).filter((id) => findWebFile(`calc-widgets/${id}.html`) != null);
  assert.deepEqual(CONTRACT.map((r) => r.id).sort(), withFragment.sort());
});

for (const row of CONTRACT) {
  test(`contract: ${row.id}`, async () => {
    const { clicked, globals, mount } = await open(row.id);
    assert.equal(page.window.location.pathname, `/${row.id}/`);
    for (const [fieldId, value] of Object.entries(row.filled)) {
      const el = mount.querySelector('#' + fieldId);
      assert.ok(el, `${fieldId} is in the fragment`);
      assert.equal(el.value, value, `${fieldId} filled`);
    }
    assert.deepEqual(clicked, row.pressed ? [row.pressed] : [], 'button pressed');
    const res = findResult(mount);
    assert.equal(res ? res.id : null, row.result, 'result element');
    const drawn = row.drawn ? mount.querySelector('#' + row.drawn) : res;
    if (row.pressed) assert.ok(drawn.textContent.trim().length >= 8, 'a result was drawn');
    assert.deepEqual(globals.sort(), [...row.globals].sort(), 'published globals');
  });
}
