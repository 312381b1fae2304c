// Texts of the natal chart calculator: Russian, and English for the
// language fall-back. Sign and point names are keyed by the engine's labels.

export const TEXTS = {
  ru: {
    loading: 'Библиотека ещё загружается, повторите через секунду.',
    noDate: 'Укажите дату рождения.',
    signs: {
      Aries: 'Овен', Taurus: 'Телец', Gemini: 'Близнецы', Cancer: 'Рак', Leo: 'Лев', Virgo: 'Дева',
      Libra: 'Весы', Scorpio: 'Скорпион', Sagittarius: 'Стрелец', Capricorn: 'Козерог', Aquarius: 'Водолей', Pisces: 'Рыбы',
    },
    points: {
      Sun: 'Солнце', Moon: 'Луна', Mercury: 'Меркурий', Venus: 'Венера', Mars: 'Марс', Jupiter: 'Юпитер',
      Saturn: 'Сатурн', Uranus: 'Уран', Neptune: 'Нептун', Pluto: 'Плутон', Chiron: 'Хирон',
      'North Node': 'Сев. Узел', 'South Node': 'Юж. Узел', Ascendant: 'Асцендент', Midheaven: 'МС (Зенит)',
    },
    aspects: {
      conjunction: 'соединение ☌', opposition: 'оппозиция ☍', trine: 'тригон △', square: 'квадрат □', sextile: 'секстиль ✶',
    },
    ascTitle: 'Асцендент: ',
    sunIn: 'Солнце в ',
    moonIn: ', Луна в ',
    mcIs: ' · МС: ',
    planetsHead: 'Планеты в знаках и домах',
    columns: ['Планета', 'Знак', 'Градус', 'Дом'],
    aspectsHead: 'Главные аспекты',
    noteBefore:
      'Карта построена по местному времени и координатам рождения. Асцендент и дома зависят от точного времени — при ошибке в минутах знак дома может сместиться. Дома — по системе «целый знак». Для восточной карты судьбы — ',
    baziLink: 'БаЦзы',
    noteMiddle: ', для индийской — ',
    jyotishLink: 'джйотиш',
    noteAfter: '.',
  },
  en: {
    loading: 'The library is still loading, try again in a second.',
    noDate: 'Enter the date of birth.',
    signs: {},
    points: {
      Sun: 'Sun', Moon: 'Moon', Mercury: 'Mercury', Venus: 'Venus', Mars: 'Mars', Jupiter: 'Jupiter',
      Saturn: 'Saturn', Uranus: 'Uranus', Neptune: 'Neptune', Pluto: 'Pluto', Chiron: 'Chiron',
      'North Node': 'North Node', 'South Node': 'South Node', Ascendant: 'Ascendant', Midheaven: 'Midheaven',
    },
    aspects: {
      conjunction: 'conjunction ☌', opposition: 'opposition ☍', trine: 'trine △', square: 'square □', sextile: 'sextile ✶',
    },
    ascTitle: 'Ascendant: ',
    sunIn: 'Sun in ',
    moonIn: ', Moon in ',
    mcIs: ' · MC: ',
    planetsHead: 'Planets in signs and houses',
    columns: ['Planet', 'Sign', 'Degree', 'House'],
    aspectsHead: 'Major aspects',
    noteBefore:
      'The chart is built for the local time and place of birth. The Ascendant and the houses depend on the exact time: a few minutes off may move a house sign. Houses are whole-sign. For the Eastern destiny chart see ',
    baziLink: 'BaZi',
    noteMiddle: ', for the Indian one ',
    jyotishLink: 'Jyotish',
    noteAfter: '.',
  },
};
