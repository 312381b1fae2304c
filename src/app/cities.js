// Built-in city table, used only when the city picker cannot resolve a name.
// tz is the standard UTC offset in hours.
export const CITIES = [
  { n: 'Екатеринбург', lat: 56.83, lon: 60.6, tz: 5 },
  { n: 'Москва', lat: 55.75, lon: 37.62, tz: 3 },
  { n: 'Санкт-Петербург', lat: 59.94, lon: 30.31, tz: 3 },
  { n: 'Новосибирск', lat: 55.03, lon: 82.92, tz: 7 },
  { n: 'Киев', lat: 50.45, lon: 30.52, tz: 2 },
  { n: 'Алматы', lat: 43.24, lon: 76.89, tz: 5 },
  { n: 'Минск', lat: 53.9, lon: 27.57, tz: 3 },
  { n: 'Ташкент', lat: 41.31, lon: 69.24, tz: 5 },
  { n: 'Дели', lat: 28.61, lon: 77.21, tz: 5.5 },
  { n: 'Пекин', lat: 39.9, lon: 116.4, tz: 8 },
  { n: 'Лондон', lat: 51.51, lon: -0.13, tz: 0 },
  { n: 'Нью-Йорк', lat: 40.71, lon: -74.01, tz: -5 },
  { n: 'Дубай', lat: 25.2, lon: 55.27, tz: 4 },
  { n: 'Стамбул', lat: 41.01, lon: 28.98, tz: 3 },
];

// The default city (the second row).
export const DEFAULT_CITY = CITIES[1];
