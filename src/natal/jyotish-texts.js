// Texts of the Jyotish calculator: Russian, and English for the language
// fall-back.

export const TEXTS = {
  ru: {
    loading: 'Библиотека ещё загружается, повторите через секунду.',
    noDate: 'Укажите дату рождения.',
    rashis: [
      'Меша (Овен)', 'Вришабха (Телец)', 'Митхуна (Близнецы)', 'Карка (Рак)', 'Симха (Лев)', 'Канья (Дева)',
      'Тула (Весы)', 'Вришчика (Скорпион)', 'Дхану (Стрелец)', 'Макара (Козерог)', 'Кумбха (Водолей)', 'Мина (Рыбы)',
    ],
    nakshatras: [
      'Ашвини', 'Бхарани', 'Криттика', 'Рохини', 'Мригашира', 'Ардра', 'Пунарвасу', 'Пушья', 'Ашлеша',
      'Магха', 'Пурва Пхалгуни', 'Уттара Пхалгуни', 'Хаста', 'Читра', 'Свати', 'Вишакха', 'Анурадха', 'Джьештха',
      'Мула', 'Пурва Ашадха', 'Уттара Ашадха', 'Шравана', 'Дхаништха', 'Шатабхиша', 'Пурва Бхадрапада', 'Уттара Бхадрапада', 'Ревати',
    ],
    grahas: {
      sun: 'Сурья (Солнце)', moon: 'Чандра (Луна)', mercury: 'Будха (Меркурий)', venus: 'Шукра (Венера)',
      mars: 'Мангала (Марс)', jupiter: 'Гуру (Юпитер)', saturn: 'Шани (Сатурн)', rahu: 'Раху (Сев. узел)', ketu: 'Кету (Юж. узел)',
    },
    lagna: 'Лагна (асцендент): ',
    moonRashi: 'Раши Луны (главный знак): ',
    nakshatra: 'Накшатра: ',
    pada: 'пада ',
    tableHead: 'Грахи в раши и бхавах (домах от Лагны)',
    columns: ['Граха', 'Раши', 'Бхава'],
    noteBefore:
      'Расчёт по сидерическому зодиаку с аянамшей Лахири (Читрапакша) — стандарт джйотиша. Раши Луны и Накшатра — ключевые в ведической астрологии (по ним строят даты, совместимость Гуна-Милан, периоды Даша). Дома (бхавы) — целый знак от Лагны. Западный аналог — ',
    natalLink: 'натальная карта',
    noteAfter: '.',
  },
  en: {
    loading: 'The library is still loading, try again in a second.',
    noDate: 'Enter the date of birth.',
    rashis: [
      'Mesha (Aries)', 'Vrishabha (Taurus)', 'Mithuna (Gemini)', 'Karka (Cancer)', 'Simha (Leo)', 'Kanya (Virgo)',
      'Tula (Libra)', 'Vrishchika (Scorpio)', 'Dhanu (Sagittarius)', 'Makara (Capricorn)', 'Kumbha (Aquarius)', 'Meena (Pisces)',
    ],
    nakshatras: [
      'Ashwini', 'Bharani', 'Krittika', 'Rohini', 'Mrigashira', 'Ardra', 'Punarvasu', 'Pushya', 'Ashlesha',
      'Magha', 'Purva Phalguni', 'Uttara Phalguni', 'Hasta', 'Chitra', 'Swati', 'Vishakha', 'Anuradha', 'Jyeshtha',
      'Mula', 'Purva Ashadha', 'Uttara Ashadha', 'Shravana', 'Dhanishta', 'Shatabhisha', 'Purva Bhadrapada', 'Uttara Bhadrapada', 'Revati',
    ],
    grahas: {
      sun: 'Surya (Sun)', moon: 'Chandra (Moon)', mercury: 'Budha (Mercury)', venus: 'Shukra (Venus)',
      mars: 'Mangala (Mars)', jupiter: 'Guru (Jupiter)', saturn: 'Shani (Saturn)', rahu: 'Rahu (North Node)', ketu: 'Ketu (South Node)',
    },
    lagna: 'Lagna (ascendant): ',
    moonRashi: 'Moon rashi (main sign): ',
    nakshatra: 'Nakshatra: ',
    pada: 'pada ',
    tableHead: 'Grahas in rashis and bhavas (houses from the Lagna)',
    columns: ['Graha', 'Rashi', 'Bhava'],
    noteBefore:
      'Sidereal zodiac with the Lahiri (Chitrapaksha) ayanamsa, the Jyotish standard. The Moon rashi and the nakshatra are the keys of Vedic astrology. Houses (bhavas) are whole signs from the Lagna. Western counterpart: ',
    natalLink: 'natal chart',
    noteAfter: '.',
  },
};
