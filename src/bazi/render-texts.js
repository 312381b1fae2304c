// Words of the four-pillars chart as the results show them: elements,
// animals, ten-god roles, strength, directions, mansions, interaction types,
// the Shen Sha stars and the strength reasons. Keys are the analysis engine's
// own words; a key without an entry is shown as it stands.
import { ELEMENT_CODES } from '../sexagenary/elements.js';
import { ELEMENT_NAMES_RU, ANIMALS_RU } from '../sexagenary/russian.js';
import { BRANCHES } from './tables.js';
import { directionNamesByCode } from '../fengshui/directions.js';

const zip = (keys, values) => Object.fromEntries(keys.map((k, i) => [k, values[i]]));
const ENGINE_ANIMALS = BRANCHES.map((b) => b.animal);

// Shen Sha stars in table order (their rules are in render.js).
export const SHEN_SHA_KEYS = Object.freeze([
  'nobleman', 'academic', 'peach', 'horse', 'canopy', 'robbery', 'hongLuan', 'tianXi', 'blade', 'carriage', 'redBeauty', 'void',
]);

export const RENDER_TEXTS = {
  ru: {
    elements: zip(ELEMENT_CODES, ELEMENT_NAMES_RU),
    animals: { ...zip(ENGINE_ANIMALS, ANIMALS_RU), Sheep: 'Коза', Boar: 'Свинья' },
    gods: {
      Resource: 'Ресурс', Output: 'Творчество', Companion: 'Соратник', Wealth: 'Богатство',
      Power: 'Власть', Control: 'Власть', Officer: 'Власть', Friend: 'Соратник',
    },
    strength: { Strong: 'Сильный', Weak: 'Слабый', Balanced: 'Сбалансированный', Neutral: 'Нейтральный' },
    directions: directionNamesByCode('ru', true),
    mansions: {
      wealth: 'Богатство (Шэн Ци)', health: 'Здоровье (Тянь И)', romance: 'Любовь (Янь Нянь)', career: 'Стабильность (Фу Вэй)',
      obstacles: 'Неудачи (Хо Хай)', quarrels: 'Шесть убийц (Лю Ша)', setbacks: 'Пять призраков (У Гуй)', totalLoss: 'Крах (Цзюэ Мин)',
    },
    interactions: {
      StemClash: 'Столкновение стволов', StemCombination: 'Союз стволов', Branch6Combo: 'Союз ветвей',
      BranchDestruction: 'Разрушение ветвей', TrinityCombo: 'Тройственный союз', DirectionalCombo: 'Направленный союз',
      BranchClash: 'Столкновение ветвей', BranchPunishment: 'Наказание ветвей', BranchHarm: 'Вред ветвей',
    },
    shenSha: {
      nobleman: ['Благородный человек', 'покровители, помощь'],
      academic: ['Звезда Академика', 'учёба, ум, экзамены'],
      peach: ['Цветок персика', 'романтика, обаяние'],
      horse: ['Почтовая лошадь', 'путешествия, перемены'],
      canopy: ['Цветущий Балдахин', 'одарённость, уединение, эзотерика'],
      robbery: ['Демон Грабежа', 'неожиданные потери'],
      hongLuan: ['Красный луань', 'брак, романтика'],
      tianXi: ['Небесная Радость', 'радость, праздники'],
      blade: ['Овечий нож', 'резкость, сила, риск'],
      carriage: ['Золотая карета', 'достаток, статус'],
      redBeauty: ['Демон Красной Красоты', 'влечение, страсть'],
      void: ['Пустота', 'пустые ветви, иллюзорность'],
    },
    reasons: {
      season: 'сезон', roots: 'корни', stems: 'стволы-помощь', supportWins: 'перевес опоры',
      strong: (factors) => `опора преобладает (${factors})`,
      noSeason: 'не сезон', noRoots: 'слабые корни', noStems: 'нет помощи стволов',
      weak: (missing) => (missing ? `опоры мало: ${missing}` : 'опоры мало'),
      balanced: 'опора и ослабление почти равны',
    },
  },
  en: {
    elements: zip(ELEMENT_CODES, ['Wood', 'Fire', 'Earth', 'Metal', 'Water']),
    animals: { ...zip(ENGINE_ANIMALS, ENGINE_ANIMALS), Sheep: 'Goat', Boar: 'Pig' },
    gods: {
      Resource: 'Resource', Output: 'Output', Companion: 'Companion', Wealth: 'Wealth',
      Power: 'Power', Control: 'Power', Officer: 'Power', Friend: 'Companion',
    },
    strength: { Strong: 'Strong', Weak: 'Weak', Balanced: 'Balanced', Neutral: 'Neutral' },
    directions: directionNamesByCode('en', true),
    mansions: {
      wealth: 'Wealth (Sheng Qi)', health: 'Health (Tian Yi)', romance: 'Love (Yan Nian)', career: 'Stability (Fu Wei)',
      obstacles: 'Mishaps (Huo Hai)', quarrels: 'Six Killings (Liu Sha)', setbacks: 'Five Ghosts (Wu Gui)', totalLoss: 'Total Loss (Jue Ming)',
    },
    interactions: {
      StemClash: 'Stem clash', StemCombination: 'Stem combination', Branch6Combo: 'Branch combination',
      BranchDestruction: 'Branch destruction', TrinityCombo: 'Trinity combination', DirectionalCombo: 'Directional combination',
      BranchClash: 'Branch clash', BranchPunishment: 'Branch punishment', BranchHarm: 'Branch harm',
    },
    shenSha: {
      nobleman: ['Nobleman', 'patrons, help'],
      academic: ['Academic Star', 'study, intellect, exams'],
      peach: ['Peach Blossom', 'romance, charm'],
      horse: ['Travelling Horse', 'travel, change'],
      canopy: ['Flowery Canopy', 'talent, solitude, the esoteric'],
      robbery: ['Robbery Sha', 'sudden losses'],
      hongLuan: ['Red Luan', 'marriage, romance'],
      tianXi: ['Heavenly Happiness', 'joy, celebrations'],
      blade: ['Goat Blade', 'sharpness, force, risk'],
      carriage: ['Golden Carriage', 'wealth, status'],
      redBeauty: ['Red Beauty Sha', 'attraction, passion'],
      void: ['Emptiness', 'void branches, illusion'],
    },
    reasons: {
      season: 'season', roots: 'roots', stems: 'supporting stems', supportWins: 'support outweighs',
      strong: (factors) => `support prevails (${factors})`,
      noSeason: 'out of season', noRoots: 'weak roots', noStems: 'no supporting stems',
      weak: (missing) => (missing ? `little support: ${missing}` : 'little support'),
      balanced: 'support and drain nearly equal',
    },
  },
};
