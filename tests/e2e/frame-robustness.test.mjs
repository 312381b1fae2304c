// The frame under real use in the app's own window: nothing scrolls sideways
// at the narrowest window on any screen or calculator, a reload at a
// calculator's path starts the app, and an endless stored name keeps every
// screen responsive.
import { after, before, describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { launchApp, waitFor } from './harness.mjs';

const PROFILE = {
  name: 'Анна', date: '1990-05-15', time: '07:05', city: 'Москва', lat: 55.75, lon: 37.62, tz: 3,
  gender: 'f', lny: false, gua: { gua: 8, element: 'Земля', good: [] },
};

const js = (driver, code, ...args) => driver.executeScript(code, ...args);

// Everything that sticks out to the right of the window, and every scroll
// container that could scroll sideways; empty when the page fits.
const SIDEWAYS = `
  const out = [];
  const name = (el) => el.tagName.toLowerCase() + (el.id ? '#' + el.id : '') +
    (typeof el.className === 'string' && el.className ? '.' + el.className.trim().split(/\\s+/).join('.') : '');
  const d = document.documentElement;
  if (d.scrollWidth > d.clientWidth) out.push('document ' + d.scrollWidth + ' > ' + d.clientWidth);
  for (const el of document.body.querySelectorAll('*')) {
    if (el.closest('[hidden], details:not([open]) > :not(summary)')) continue;
    const b = el.getBoundingClientRect();
    if (b.width === 0 && b.height === 0) continue;
    if (b.right > innerWidth + 0.5) out.push(name(el) + ' ends at ' + Math.round(b.right));
    const ox = getComputedStyle(el).overflowX;
    if ((ox === 'auto' || ox === 'scroll') && el.scrollWidth > el.clientWidth + 1) {
      out.push(name(el) + ' scrolls ' + el.scrollWidth + ' > ' + el.clientWidth);
    }
  }
  return out.slice(0, 8);`;

async function showProfile(driver, profile) {
  await js(driver, "localStorage.setItem('velor_profile2', arguments[0]); location.reload();", JSON.stringify(profile));
  await waitFor(() => js(driver, "return !!document.querySelector('.tabbar')"), { message: 'the tabs', timeoutMs: 15000 });
}

const clickTab = (driver, tab) => js(driver, 'document.querySelector(\'.tabbar [data-tab="\' + arguments[0] + \'"]\').click()', tab);

describe('the frame at 360 px and after a reload', () => {
  let app;
  before(async () => {
    app = await launchApp();
  });
  after(() => app && app.quit());

  test('nothing scrolls sideways at 360 px: onboarding, every tab, the edit form, every calculator', async () => {
    const { driver } = app;
    await driver.manage().window().setRect({ width: 360, height: 720 });
    await waitFor(async () => (await js(driver, 'return innerWidth')) <= 360, { message: 'the narrow window', timeoutMs: 3000 });
    assert.deepEqual(await js(driver, SIDEWAYS), [], 'onboarding');

    await showProfile(driver, PROFILE);
    for (const tab of ['today', 'calc', 'history', 'profile']) {
      await clickTab(driver, tab);
      assert.deepEqual(await js(driver, SIDEWAYS), [], tab);
    }
    await js(driver, "document.getElementById('edit').click()");
    assert.deepEqual(await js(driver, SIDEWAYS), [], 'edit form');
    await js(driver, "document.getElementById('pf-cancel').click()");

    const ids = await js(driver, "return [...document.querySelectorAll('.calc-tile')].map((t) => t.dataset.calc)");
    await clickTab(driver, 'calc');
    const ids2 = ids.length ? ids : await js(driver, "return [...document.querySelectorAll('.calc-tile')].map((t) => t.dataset.calc)");
    for (const id of ids2) {
      await clickTab(driver, 'calc');
      await js(driver, 'document.querySelector(\'.calc-tile[data-calc="\' + arguments[0] + \'"]\').click()', id);
      // The fragment is in and its engines have drawn (or the failure is shown).
      await waitFor(() => js(driver, "const m = document.getElementById('calc-mount'); return !!m && m.textContent.trim() !== 'Загрузка…'"), { message: id });
      await driver.sleep(400);
      assert.deepEqual(await js(driver, SIDEWAYS), [], id);
    }
    await driver.manage().window().setRect({ width: 420, height: 880 });
  });

  test('a reload at a calculator path starts the app and opens at Today', async () => {
    const { driver } = app;
    await showProfile(driver, PROFILE);
    await clickTab(driver, 'calc');
    await js(driver, "document.querySelector('.calc-tile[data-calc=\"vozrast-dushi\"]').click()");
    await waitFor(() => js(driver, "return location.pathname === '/vozrast-dushi/'"), { message: 'the calculator path' });
    await driver.navigate().refresh();
    await waitFor(() => js(driver, "return !!document.querySelector('.tabbar')"), { message: 'the app after the reload', timeoutMs: 15000 });
    assert.equal(await js(driver, "return document.querySelector('.ab-title').textContent"), 'Сегодня');
    const errors = app.consoleLines().filter((l) => /CONSOLE (JS )?ERROR|SyntaxError/.test(l));
    assert.deepEqual(errors, []);
  });

  test('an endless stored name: every tab draws, the name shown cut', async () => {
    const { driver } = app;
    const long = 'Щ'.repeat(2_000_000);
    await showProfile(driver, { ...PROFILE, name: long });
    for (const tab of ['today', 'calc', 'history', 'profile']) {
      await clickTab(driver, tab);
      await waitFor(() => js(driver, 'return document.querySelector(".tabbar .tab.active").dataset.tab === arguments[0]', tab), { message: tab });
    }
    const shown = await js(driver, "return [...document.querySelectorAll('.prow b')][0].textContent");
    assert.equal(shown, 'Щ'.repeat(200) + '…');
  });
});
