// The eight compass directions, north first and clockwise: the app's Russian
// codes, the four-pillars engine's codes and the full names the results show.

export const DIRECTION_CODES = Object.freeze(['С', 'СВ', 'В', 'ЮВ', 'Ю', 'ЮЗ', 'З', 'СЗ']);
export const ENGINE_DIRECTION_CODES = Object.freeze(['N', 'NE', 'E', 'SE', 'S', 'SW', 'W', 'NW']);

export const DIRECTION_NAMES = Object.freeze({
  ru: Object.freeze(['Север', 'Северо-восток', 'Восток', 'Юго-восток', 'Юг', 'Юго-запад', 'Запад', 'Северо-запад']),
  en: Object.freeze(['North', 'Northeast', 'East', 'Southeast', 'South', 'Southwest', 'West', 'Northwest']),
});

const byCode = (codes, names) => Object.freeze(Object.fromEntries(codes.map((c, i) => [c, names[i]])));

/** Russian code ("СВ") → full Russian name ("Северо-восток"). */
export const DIRECTION_NAME_RU = byCode(DIRECTION_CODES, DIRECTION_NAMES.ru);

/** Full names by code in one language, for the engine's codes ("NE") or the app's ("СВ"). */
export const directionNamesByCode = (lang, engineCodes = false) =>
  byCode(engineCodes ? ENGINE_DIRECTION_CODES : DIRECTION_CODES, DIRECTION_NAMES[lang] || DIRECTION_NAMES.en);
