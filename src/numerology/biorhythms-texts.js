// Texts of the biorhythm calculator.
export const TEXTS = {
  ru: {
    title: '📈 Расчет Биоритмов Человека',
    subtitle: 'Рассчитайте физический, эмоциональный и интеллектуальный биоритмы на сегодня.',
    dateLabel: 'Дата рождения:',
    button: 'Рассчитать Биоритмы →',
    errDate: 'Укажите корректную дату рождения.',
    labels: {
      physical: '💪 Физический (23 дня):',
      emotional: '❤️ Эмоциональный (28 дней):',
      intellectual: '🧠 Интеллектуальный (33 дня):',
    },
    phases: { rising: 'подъём', falling: 'спад', critical: 'критический день' },
    conclusion: 'Вывод:',
    verdicts: {
      critical: (n) => `Внимание: ${n} ритм(а/ов) в критической фазе — сегодня осторожнее с нагрузкой и решениями.`,
      good: () => 'В целом благоприятный день — энергия и настрой на подъёме.',
      low: () => 'День восстановления — не перегружайтесь, больше отдыха.',
      neutral: () => 'Сбалансированный, нейтральный день.',
    },
  },
  en: {
    title: '📈 Biorhythm Calculator',
    subtitle: 'Work out your physical, emotional and intellectual biorhythms for today.',
    dateLabel: 'Date of birth:',
    button: 'Calculate Biorhythms →',
    errDate: 'Enter a valid date of birth.',
    labels: {
      physical: '💪 Physical (23 days):',
      emotional: '❤️ Emotional (28 days):',
      intellectual: '🧠 Intellectual (33 days):',
    },
    phases: { rising: 'rising', falling: 'falling', critical: 'critical day' },
    conclusion: 'Summary:',
    verdicts: {
      critical: (n) => `Caution: ${n} rhythm(s) in a critical phase — go easy on effort and decisions today.`,
      good: () => 'A favourable day overall — energy and mood are rising.',
      low: () => 'A day for recovery — do not overload yourself, rest more.',
      neutral: () => 'A balanced, neutral day.',
    },
  },
};
