// Names of the moon's phases, shared by the lunar calendar and the yoga
// calendar; keys as in moon-day.js.
export const PHASE_NAMES = {
  ru: {
    newMoon: 'Новолуние',
    waxingCrescent: 'Растущий серп',
    firstQuarter: 'Первая четверть',
    waxingGibbous: 'Растущая Луна',
    fullMoon: 'Полнолуние',
    waningGibbous: 'Убывающая Луна',
    lastQuarter: 'Последняя четверть',
    waningCrescent: 'Убывающий серп',
  },
  en: {
    newMoon: 'New moon',
    waxingCrescent: 'Waxing crescent',
    firstQuarter: 'First quarter',
    waxingGibbous: 'Waxing gibbous',
    fullMoon: 'Full moon',
    waningGibbous: 'Waning gibbous',
    lastQuarter: 'Last quarter',
    waningCrescent: 'Waning crescent',
  },
};
