// Texts of the Tibetan mewa: the form, the labels and the nine mewas (name
// with the mewa number first, element and colour, nature, reading).
const mewa = (name, element, nature, reading) => Object.freeze({ name, element, nature, reading });

export const MEWA_TEXTS = Object.freeze({
  ru: Object.freeze({
    title: '☸️ Тибетская Нумерология — 9 Мева',
    subtitle: 'Определите ваше тибетское число рождения Мева и его стихию.',
    button: 'Рассчитать Тибетскую Мева →',
    elementLabel: 'Стихия / Цвет:',
    natureLabel: 'Природа / Характер:',
    mewas: Object.freeze([
      mewa('1 Белая Мева', 'Вода / Белый', 'Чистая и текучая', 'Вы обладаете высокой чувствительностью и интуицией.'),
      mewa('2 Черная Мева', 'Огонь / Черный', 'Страстная и напористая', 'Вы энергичны, прямолинейны и амбициозны.'),
      mewa('3 Синяя Мева', 'Дерево / Синий', 'Творческая и независимая', 'Вы любите свободу и самовыражение.'),
      mewa('4 Зеленая Мева', 'Дерево / Зеленый', 'Гармоничная и добрая', 'Вы миролюбивы и общительны.'),
      mewa('5 Желтая Мева', 'Земля / Желтый', 'Стабильная', 'Вы надежный человек с твердыми принципами.'),
      mewa('6 Белая Мева', 'Металл / Белый', 'Духовная и прямая', 'Вы обладаете сильным чувством справедливости.'),
      mewa('7 Красная Мева', 'Огонь / Красный', 'Яркая и жизнерадостная', 'Вы харизматичны и зажигаете окружающих.'),
      mewa('8 Белая Мева', 'Земля / Белый', 'Мудрая и спокойная', 'Вы глубокий мыслитель, ценящий порядок.'),
      mewa('9 Багряная Мева', 'Огонь / Багряный', 'Страстная и гордая', 'Вы импульсивны, с мощной внутренней силой.'),
    ]),
  }),
  en: Object.freeze({
    title: '☸️ Tibetan Numerology — the 9 Mewas',
    subtitle: 'Find your Tibetan birth number, the mewa, and its element.',
    button: 'Calculate my Tibetan Mewa →',
    elementLabel: 'Element / Colour:',
    natureLabel: 'Nature / Character:',
    mewas: Object.freeze([
      mewa('1 White Mewa', 'Water / White', 'Pure and flowing', 'You are highly sensitive and intuitive.'),
      mewa('2 Black Mewa', 'Fire / Black', 'Passionate and assertive', 'You are energetic, direct and ambitious.'),
      mewa('3 Blue Mewa', 'Wood / Blue', 'Creative and independent', 'You love freedom and self-expression.'),
      mewa('4 Green Mewa', 'Wood / Green', 'Harmonious and kind', 'You are peaceable and sociable.'),
      mewa('5 Yellow Mewa', 'Earth / Yellow', 'Stable', 'You are a reliable person of firm principles.'),
      mewa('6 White Mewa', 'Metal / White', 'Spiritual and straightforward', 'You have a strong sense of justice.'),
      mewa('7 Red Mewa', 'Fire / Red', 'Bright and cheerful', 'You are charismatic and light up those around you.'),
      mewa('8 White Mewa', 'Earth / White', 'Wise and calm', 'You are a deep thinker who values order.'),
      mewa('9 Crimson Mewa', 'Fire / Crimson', 'Passionate and proud', 'You are impulsive, with great inner strength.'),
    ]),
  }),
});
