/*
 * Offline city picker.
 *
 * Carries a table of 206 cities (name, centre latitude and longitude in
 * degrees, standard UTC offset in hours), offers the names as suggestions for
 * text inputs through one shared <datalist id="velor-cities">, and whenever the
 * text of a bound input names a known city writes that city's latitude,
 * longitude and offset into the fields linked to the input.
 *
 * Publishes one global, VelorCityPicker. The script may be loaded again by
 * every calculator that asks for a birth city: each load replaces the global,
 * never duplicates the suggestion list, and never binds an element twice.
 *
 * Offsets are standard time (no daylight saving) under the current IANA
 * time-zone rules for the city's zone; the zone of every row is recorded with
 * the tests, which check the offsets against the runtime's time-zone data.
 */
(function () {
  'use strict';

  const LIST_ID = 'velor-cities';
  // Set on an element once it is bound; lives on the element itself so that a
  // fresh copy of this script sees bindings made by an earlier copy.
  const BOUND_FLAG = '__velorCityPickerBound';

  // [name, latDeg, lonDeg, standard UTC offset in hours]; north and east
  // positive. Order is the order of the suggestions: by region, then by size
  // and familiarity within the region.
  const CITY_ROWS = [
    // Россия
    ['Москва', 55.75, 37.62, 3],
    ['Санкт-Петербург', 59.94, 30.31, 3],
    ['Новосибирск', 55.03, 82.92, 7],
    ['Екатеринбург', 56.83, 60.60, 5],
    ['Казань', 55.79, 49.12, 3],
    ['Нижний Новгород', 56.33, 44.00, 3],
    ['Челябинск', 55.16, 61.40, 5],
    ['Самара', 53.20, 50.15, 4],
    ['Омск', 54.99, 73.37, 6],
    ['Ростов-на-Дону', 47.23, 39.72, 3],
    ['Уфа', 54.74, 55.97, 5],
    ['Красноярск', 56.01, 92.87, 7],
    ['Воронеж', 51.67, 39.18, 3],
    ['Пермь', 58.01, 56.25, 5],
    ['Волгоград', 48.71, 44.51, 3],
    ['Краснодар', 45.04, 38.98, 3],
    ['Саратов', 51.53, 46.03, 4],
    ['Тюмень', 57.15, 65.53, 5],
    ['Тольятти', 53.51, 49.42, 4],
    ['Ижевск', 56.85, 53.20, 4],
    ['Барнаул', 53.35, 83.78, 7],
    ['Ульяновск', 54.31, 48.40, 4],
    ['Иркутск', 52.29, 104.28, 8],
    ['Хабаровск', 48.48, 135.08, 10],
    ['Владивосток', 43.12, 131.89, 10],
    ['Ярославль', 57.63, 39.87, 3],
    ['Махачкала', 42.98, 47.50, 3],
    ['Томск', 56.48, 84.95, 7],
    ['Оренбург', 51.77, 55.10, 5],
    ['Кемерово', 55.35, 86.09, 7],
    ['Новокузнецк', 53.76, 87.14, 7],
    ['Рязань', 54.63, 39.74, 3],
    ['Астрахань', 46.35, 48.04, 4],
    ['Пенза', 53.20, 45.00, 3],
    ['Липецк', 52.61, 39.59, 3],
    ['Тула', 54.19, 37.62, 3],
    ['Киров', 58.60, 49.66, 3],
    ['Чебоксары', 56.13, 47.25, 3],
    ['Калининград', 54.71, 20.51, 2],
    ['Курск', 51.73, 36.19, 3],
    ['Сочи', 43.59, 39.72, 3],
    ['Ставрополь', 45.04, 41.97, 3],
    ['Улан-Удэ', 51.83, 107.58, 8],
    ['Якутск', 62.03, 129.73, 9],
    ['Сургут', 61.25, 73.40, 5],
    ['Магадан', 59.56, 150.80, 11],
    ['Петропавловск-Камчатский', 53.02, 158.65, 12],
    ['Мурманск', 68.97, 33.08, 3],
    ['Архангельск', 64.54, 40.54, 3],
    ['Грозный', 43.32, 45.69, 3],
    ['Симферополь', 44.95, 34.10, 3],
    ['Калуга', 54.51, 36.26, 3],
    ['Смоленск', 54.78, 32.05, 3],
    ['Брянск', 53.24, 34.36, 3],
    ['Владимир', 56.13, 40.41, 3],
    ['Тверь', 56.86, 35.90, 3],
    ['Белгород', 50.60, 36.59, 3],
    ['Чита', 52.03, 113.50, 9],
    ['Благовещенск', 50.29, 127.53, 9],
    ['Южно-Сахалинск', 46.96, 142.73, 11],
    ['Норильск', 69.35, 88.20, 7],
    ['Нижневартовск', 60.94, 76.57, 5],
    // Украина
    ['Киев', 50.45, 30.52, 2],
    ['Харьков', 49.99, 36.23, 2],
    ['Одесса', 46.48, 30.72, 2],
    ['Днепр', 48.46, 35.05, 2],
    ['Львов', 49.84, 24.03, 2],
    ['Запорожье', 47.84, 35.14, 2],
    ['Донецк', 48.02, 37.80, 2],
    ['Николаев', 46.97, 32.00, 2],
    // Беларусь
    ['Минск', 53.90, 27.57, 3],
    ['Гомель', 52.44, 30.98, 3],
    ['Брест', 52.10, 23.73, 3],
    ['Витебск', 55.19, 30.20, 3],
    ['Гродно', 53.68, 23.83, 3],
    // Казахстан (one offset for the whole country since March 2024)
    ['Алматы', 43.24, 76.89, 5],
    ['Астана', 51.17, 71.45, 5],
    ['Шымкент', 42.34, 69.59, 5],
    ['Караганда', 49.81, 73.09, 5],
    ['Актобе', 50.28, 57.17, 5],
    ['Атырау', 47.12, 51.88, 5],
    // Средняя Азия и Кавказ
    ['Ташкент', 41.31, 69.24, 5],
    ['Самарканд', 39.65, 66.96, 5],
    ['Бишкек', 42.87, 74.59, 6],
    ['Ош', 40.53, 72.80, 6],
    ['Душанбе', 38.56, 68.77, 5],
    ['Ашхабад', 37.95, 58.38, 5],
    ['Тбилиси', 41.72, 44.83, 4],
    ['Батуми', 41.64, 41.63, 4],
    ['Ереван', 40.18, 44.51, 4],
    ['Баку', 40.41, 49.87, 4],
    ['Кишинёв', 47.01, 28.86, 2],
    // Европа
    ['Лондон', 51.51, -0.13, 0],
    ['Париж', 48.86, 2.35, 1],
    ['Берлин', 52.52, 13.40, 1],
    ['Мадрид', 40.42, -3.70, 1],
    ['Барселона', 41.39, 2.17, 1],
    ['Рим', 41.90, 12.50, 1],
    ['Милан', 45.46, 9.19, 1],
    ['Вена', 48.21, 16.37, 1],
    ['Амстердам', 52.37, 4.90, 1],
    ['Брюссель', 50.85, 4.35, 1],
    ['Мюнхен', 48.14, 11.58, 1],
    ['Гамбург', 53.55, 9.99, 1],
    ['Франкфурт', 50.11, 8.68, 1],
    ['Прага', 50.08, 14.44, 1],
    ['Варшава', 52.23, 21.01, 1],
    ['Краков', 50.06, 19.94, 1],
    ['Будапешт', 47.50, 19.04, 1],
    ['Цюрих', 47.37, 8.54, 1],
    ['Женева', 46.20, 6.14, 1],
    ['Стокгольм', 59.33, 18.07, 1],
    ['Осло', 59.91, 10.75, 1],
    ['Копенгаген', 55.68, 12.57, 1],
    ['Хельсинки', 60.17, 24.94, 2],
    ['Афины', 37.98, 23.73, 2],
    ['Лиссабон', 38.72, -9.14, 0],
    ['Дублин', 53.35, -6.26, 0],
    ['Бухарест', 44.43, 26.10, 2],
    ['София', 42.70, 23.32, 2],
    ['Белград', 44.82, 20.46, 1],
    ['Загреб', 45.81, 15.98, 1],
    ['Рига', 56.95, 24.11, 2],
    ['Вильнюс', 54.69, 25.28, 2],
    ['Таллин', 59.44, 24.75, 2],
    ['Братислава', 48.15, 17.11, 1],
    // Ближний Восток
    ['Стамбул', 41.01, 28.98, 3],
    ['Анкара', 39.93, 32.86, 3],
    ['Дубай', 25.20, 55.27, 4],
    ['Абу-Даби', 24.45, 54.38, 4],
    ['Тель-Авив', 32.09, 34.78, 2],
    ['Иерусалим', 31.77, 35.21, 2],
    ['Эр-Рияд', 24.71, 46.68, 3],
    ['Джидда', 21.49, 39.19, 3],
    ['Доха', 25.29, 51.53, 3],
    ['Кувейт', 29.38, 47.98, 3],
    ['Багдад', 33.32, 44.37, 3],
    ['Тегеран', 35.69, 51.39, 3.5],
    ['Бейрут', 33.89, 35.50, 2],
    ['Амман', 31.95, 35.93, 3],
    // Азия
    ['Дели', 28.61, 77.21, 5.5],
    ['Мумбаи', 19.08, 72.88, 5.5],
    ['Бангалор', 12.97, 77.59, 5.5],
    ['Калькутта', 22.57, 88.36, 5.5],
    ['Ченнаи', 13.08, 80.27, 5.5],
    ['Хайдарабад', 17.39, 78.49, 5.5],
    ['Пекин', 39.90, 116.40, 8],
    ['Шанхай', 31.23, 121.47, 8],
    ['Гуанчжоу', 23.13, 113.26, 8],
    ['Шэньчжэнь', 22.54, 114.06, 8],
    ['Гонконг', 22.32, 114.17, 8],
    ['Тайбэй', 25.03, 121.57, 8],
    ['Токио', 35.69, 139.69, 9],
    ['Осака', 34.69, 135.50, 9],
    ['Сеул', 37.57, 126.98, 9],
    ['Бангкок', 13.76, 100.50, 7],
    ['Сингапур', 1.35, 103.82, 8],
    ['Куала-Лумпур', 3.14, 101.69, 8],
    ['Джакарта', -6.21, 106.85, 7],
    ['Манила', 14.60, 120.98, 8],
    ['Ханой', 21.03, 105.85, 7],
    ['Хошимин', 10.82, 106.63, 7],
    ['Карачи', 24.86, 67.00, 5],
    ['Лахор', 31.52, 74.36, 5],
    ['Исламабад', 33.68, 73.05, 5],
    ['Дакка', 23.81, 90.41, 6],
    ['Коломбо', 6.93, 79.86, 5.5],
    ['Катманду', 27.72, 85.32, 5.75],
    ['Улан-Батор', 47.89, 106.91, 8],
    ['Кабул', 34.53, 69.17, 4.5],
    // Америка
    ['Нью-Йорк', 40.71, -74.01, -5],
    ['Лос-Анджелес', 34.05, -118.24, -8],
    ['Чикаго', 41.88, -87.63, -6],
    ['Хьюстон', 29.76, -95.37, -6],
    ['Майами', 25.76, -80.19, -5],
    ['Сан-Франциско', 37.77, -122.42, -8],
    ['Вашингтон', 38.91, -77.04, -5],
    ['Бостон', 42.36, -71.06, -5],
    ['Сиэтл', 47.61, -122.33, -8],
    ['Лас-Вегас', 36.17, -115.14, -8],
    ['Торонто', 43.65, -79.38, -5],
    ['Ванкувер', 49.28, -123.12, -8],
    ['Монреаль', 45.50, -73.57, -5],
    ['Мехико', 19.43, -99.13, -6],
    ['Гавана', 23.11, -82.37, -5],
    ['Богота', 4.71, -74.07, -5],
    ['Лима', -12.05, -77.04, -5],
    ['Сантьяго', -33.45, -70.67, -4],
    ['Буэнос-Айрес', -34.60, -58.38, -3],
    ['Сан-Паулу', -23.55, -46.63, -3],
    ['Рио-де-Жанейро', -22.91, -43.17, -3],
    ['Каракас', 10.48, -66.90, -4],
    // Африка
    ['Каир', 30.04, 31.24, 2],
    ['Йоханнесбург', -26.20, 28.05, 2],
    ['Кейптаун', -33.92, 18.42, 2],
    ['Найроби', -1.29, 36.82, 3],
    ['Лагос', 6.52, 3.38, 1],
    ['Касабланка', 33.57, -7.59, 1],
    ['Аддис-Абеба', 9.03, 38.74, 3],
    ['Тунис', 36.81, 10.18, 1],
    ['Алжир', 36.75, 3.06, 1],
    // Океания
    ['Сидней', -33.87, 151.21, 10],
    ['Мельбурн', -37.81, 144.96, 10],
    ['Брисбен', -27.47, 153.03, 10],
    ['Перт', -31.95, 115.86, 8],
    ['Окленд', -36.85, 174.76, 12],
  ];

  const cities = Object.freeze(CITY_ROWS.map((r) =>
    Object.freeze({ name: r[0], lat: r[1], lon: r[2], tz: r[3] })));

  // Names are compared without surrounding spaces, without letter case and
  // with "ё" read as "е"; nothing else is forgiven.
  function normalise(value) {
    const text = value === null || value === undefined ? '' : String(value);
    return text.trim().toLowerCase().replace(/ё/g, 'е');
  }

  const byName = new Map();
  for (const city of cities) byName.set(normalise(city.name), city);

  function lookup(value) {
    const key = normalise(value);
    return (key && byName.get(key)) || null;
  }

  function ensureList(doc) {
    if (!doc || doc.getElementById(LIST_ID)) return;
    const parent = doc.body;
    if (!parent) return; // no body yet: the start-up refresh creates it later
    const list = doc.createElement('datalist');
    list.id = LIST_ID;
    for (const city of cities) {
      const option = doc.createElement('option');
      option.value = city.name;
      list.appendChild(option);
    }
    parent.appendChild(list);
  }

  // Sets a linked field and lets listeners see it as if it had been typed.
  function writeField(doc, id, value) {
    if (!id) return;
    const el = doc.getElementById(id);
    if (!el) return;
    el.value = String(value);
    for (const type of ['input', 'change']) {
      try {
        const view = doc.defaultView;
        const EventCtor = (view && view.Event) || Event;
        el.dispatchEvent(new EventCtor(type, { bubbles: true }));
      } catch (err) {
        // a listener's failure must not stop the other fields being written
      }
    }
  }

  function pickId(opts, key, input, attr) {
    const fromOpts = opts && opts[key];
    if (typeof fromOpts === 'string' && fromOpts) return fromOpts;
    return input.getAttribute(attr) || '';
  }

  function bind(input, opts) {
    if (input[BOUND_FLAG]) return;
    input[BOUND_FLAG] = true;

    const latId = pickId(opts, 'latId', input, 'data-lat');
    const lonId = pickId(opts, 'lonId', input, 'data-lon');
    const tzId = pickId(opts, 'tzId', input, 'data-tz');

    if (!input.hasAttribute('list')) input.setAttribute('list', LIST_ID);
    if (!input.hasAttribute('autocomplete')) input.setAttribute('autocomplete', 'off');

    const onText = () => {
      const city = lookup(input.value);
      if (!city) return; // keep whatever the fields already hold
      const doc = input.ownerDocument;
      writeField(doc, latId, city.lat);
      writeField(doc, lonId, city.lon);
      if (tzId) writeField(doc, tzId, city.tz);
    };
    input.addEventListener('input', onText);
    input.addEventListener('change', onText);
  }

  function attach(input, opts) {
    const el = typeof input === 'string' ? document.getElementById(input) : input;
    if (!el || typeof el.addEventListener !== 'function') return null;
    ensureList(el.ownerDocument || document);
    bind(el, opts);
    return el;
  }

  function refresh() {
    ensureList(document);
    const inputs = document.querySelectorAll('[data-velor-city]');
    for (const el of inputs) bind(el, null);
  }

  globalThis.VelorCityPicker = { cities, lookup, attach, refresh };

  if (typeof document !== 'undefined') {
    if (document.readyState === 'loading') {
      document.addEventListener('DOMContentLoaded', refresh);
    } else {
      refresh();
    }
  }
})();
