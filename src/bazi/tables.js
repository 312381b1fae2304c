// Fixed tables of the four-pillars engine: stems, branches with their hidden
// stems, ten-god names, the solar months, the symbolic stars, the eight
// mansions and the interaction sets. Pure data; the algorithms live in
// pillars.js and analysis.js.

// Generating order: each element feeds the next and controls the one two
// places ahead.
export const ELEMENTS = ['WOOD', 'FIRE', 'EARTH', 'METAL', 'WATER'];

// value, character, spelling, name, elementType, yinYang
const STEM_ROWS = [
  [1, '甲', 'jia', 'Yang Wood', 'WOOD', 'Yang'],
  [2, '乙', 'yi', 'Yin Wood', 'WOOD', 'Yin'],
  [3, '丙', 'bing', 'Yang Fire', 'FIRE', 'Yang'],
  [4, '丁', 'ding', 'Yin Fire', 'FIRE', 'Yin'],
  [5, '戊', 'wu', 'Yang Earth', 'EARTH', 'Yang'],
  [6, '己', 'ji', 'Yin Earth', 'EARTH', 'Yin'],
  [7, '庚', 'geng', 'Yang Metal', 'METAL', 'Yang'],
  [8, '辛', 'xin', 'Yin Metal', 'METAL', 'Yin'],
  [9, '壬', 'ren', 'Yang Water', 'WATER', 'Yang'],
  [10, '癸', 'gui', 'Yin Water', 'WATER', 'Yin'],
];

// value, character, spelling, animal, elementType, yinYang, hidden stems (main first)
const BRANCH_ROWS = [
  [1, '子', 'zi', 'Rat', 'WATER', 'Yang', '癸'],
  [2, '丑', 'chou', 'Ox', 'EARTH', 'Yin', '己癸辛'],
  [3, '寅', 'yin', 'Tiger', 'WOOD', 'Yang', '甲丙戊'],
  [4, '卯', 'mao', 'Rabbit', 'WOOD', 'Yin', '乙'],
  [5, '辰', 'chen', 'Dragon', 'EARTH', 'Yang', '戊乙癸'],
  [6, '巳', 'si', 'Snake', 'FIRE', 'Yin', '丙庚戊'],
  [7, '午', 'wu', 'Horse', 'FIRE', 'Yang', '丁己'],
  [8, '未', 'wei', 'Goat', 'EARTH', 'Yin', '己丁乙'],
  [9, '申', 'shen', 'Monkey', 'METAL', 'Yang', '庚壬戊'],
  [10, '酉', 'you', 'Rooster', 'METAL', 'Yin', '辛'],
  [11, '戌', 'xu', 'Dog', 'EARTH', 'Yang', '戊辛丁'],
  [12, '亥', 'hai', 'Pig', 'WATER', 'Yin', '壬甲'],
];

export const STEM_CHARS = STEM_ROWS.map((r) => r[1]).join('');
export const BRANCH_CHARS = BRANCH_ROWS.map((r) => r[1]).join('');

// Index 0..9 (甲 = 0). Records are frozen; results carry copies.
export const STEMS = Object.freeze(
  STEM_ROWS.map(([value, character, spelling, name, elementType, yinYang]) =>
    Object.freeze({ value, character, spelling, name, elementType, yinYang })
  )
);

// Index 0..11 (子 = 0). hiddenStemIdx lists stem indices, main stem first.
export const BRANCHES = Object.freeze(
  BRANCH_ROWS.map(([value, character, spelling, animal, elementType, yinYang, hidden]) =>
    Object.freeze({
      value,
      character,
      spelling,
      name: animal,
      animal,
      elementType,
      yinYang,
      hiddenStemIdx: Object.freeze([...hidden].map((c) => STEM_CHARS.indexOf(c))),
    })
  )
);

// Ten-god names by relationship: [same polarity, different polarity].
// The same-polarity companion is the day stem itself, which gets no god.
export const TEN_GOD_NAMES = {
  Resource: [['Pian Yin', '偏印'], ['Zheng Yin', '正印']],
  Companion: [null, ['Jie Cai', '劫財']],
  Output: [['Shi Shen', '食神'], ['Shang Guan', '傷官']],
  Wealth: [['Pian Cai', '偏財'], ['Zheng Cai', '正財']],
  Control: [['Qi Sha', '七殺'], ['Zheng Guan', '正官']],
};

// The 24 terms in the order of the term table (index 0 = minor cold, 285°).
// Even indices are the major terms; each opens the solar month of a branch:
// index 0 opens 丑, index 2 opens 寅, ... index 22 opens 子.
export const TERM_COUNT = 24;
export const START_OF_SPRING = 2;
export const monthBranchOfTerm = (termIdx) => (termIdx / 2 + 1) % 12;

// Stem of the 寅 month by year stem (five tigers) and of the 子 hour by day
// stem (five rats): both repeat with period 5 over the stems.
export const TIGER_MONTH_STEM = [2, 4, 6, 8, 0]; // 丙 戊 庚 壬 甲
export const RAT_HOUR_STEM = [0, 2, 4, 6, 8]; // 甲 丙 戊 庚 壬

// Strength weights by relationship to the day master.
export const SEASON_SCORE = {
  Resource: [55, 'Strong Resource Season'],
  Companion: [50, 'Strong Companion Season'],
  Output: [-35, 'Output Season (Draining)'],
  Wealth: [-40, 'Wealth Season (Draining)'],
  Control: [-50, 'Control Season (Weakening)'],
};
export const ROOT_SCORE = { Resource: 12, Companion: 18, Output: -10, Wealth: -12, Control: -15 };
export const DAY_ROOT_FACTOR = 1.5;
export const STEM_SCORE = { Resource: 15, Companion: 18, Output: -10, Wealth: -12, Control: -18 };
export const STRONG_ABOVE = 25;
export const WEAK_BELOW = -25;

// Element balance weights by relationship to the day master, in tenths
// (3, 2.5, 2, 1.2, 1.2) so that sums and halves stay exact.
export const BALANCE_WEIGHT_TENTHS = { Resource: 30, Companion: 25, Output: 20, Wealth: 12, Control: 12 };

// Symbolic stars: by day stem (nobleman, intelligence) and by the trine
// group of the year branch (peach blossom, sky horse).
export const NOBLEMAN = ['丑未', '子申', '亥酉', '亥酉', '丑未', '子申', '丑未', '寅午', '巳卯', '巳卯'];
export const INTELLIGENCE = '巳午申酉申酉亥子寅卯';
export const YEAR_STAR_GROUPS = [
  { members: '寅午戌', peachBlossom: '卯', skyHorse: '申' },
  { members: '巳酉丑', peachBlossom: '午', skyHorse: '亥' },
  { members: '申子辰', peachBlossom: '酉', skyHorse: '寅' },
  { members: '亥卯未', peachBlossom: '子', skyHorse: '巳' },
];

// Eight mansions by life Gua: wealth, health, romance, career (Sheng Qi,
// Tian Yi, Yan Nian, Fu Wei), then obstacles, quarrels, setbacks, totalLoss
// (Huo Hai, Liu Sha, Wu Gui, Jue Ming).
export const MANSION_KEYS = ['wealth', 'health', 'romance', 'career', 'obstacles', 'quarrels', 'setbacks', 'totalLoss'];
export const MANSIONS = {
  1: 'SE E S N W NW NE SW',
  2: 'NE W NW SW E S SE N',
  3: 'S N SE E SW NE NW W',
  4: 'N S E SE NW W SW NE',
  6: 'W NE SW NW SE N E S',
  7: 'NW SW NE W N SE S E',
  8: 'SW NW W NE S E N SE',
  9: 'E SE N S NE SW W NW',
};
export const EAST_GROUP = [1, 3, 4, 9];

// Pairwise interactions, tested in this order for every pair of pillars.
// Each pair string is unordered; `to` is the potential transformation.
export const PAIR_RULES = [
  { type: 'StemCombination', on: 'Stem', pairs: ['甲己', '乙庚', '丙辛', '丁壬', '戊癸'], to: ['EARTH', 'METAL', 'WATER', 'WOOD', 'FIRE'] },
  { type: 'StemClash', on: 'Stem', pairs: ['甲庚', '乙辛', '丙壬', '丁癸', '戊壬', '己癸'] },
  { type: 'Branch6Combo', on: 'Branch', pairs: ['子丑', '寅亥', '卯戌', '辰酉', '巳申', '午未'], to: ['EARTH', 'WOOD', 'FIRE', 'METAL', 'WATER', 'FIRE'] },
  { type: 'BranchClash', on: 'Branch', pairs: ['子午', '丑未', '寅申', '卯酉', '辰戌', '巳亥'] },
  { type: 'BranchHarm', on: 'Branch', pairs: ['子未', '丑午', '寅巳', '卯辰', '申亥', '酉戌'] },
  { type: 'BranchDestruction', on: 'Branch', pairs: ['子酉', '卯午', '辰丑', '巳申', '未戌', '寅亥'] },
  { type: 'BranchPunishment', on: 'Branch', pairs: ['子卯'], describe: () => 'Uncivilized Punishment (Requires 子+卯)' },
];

// Three-branch sets, tested over all pillars after the pairs.
export const TRINITY_SETS = [
  ['申子辰', 'WATER'],
  ['亥卯未', 'WOOD'],
  ['寅午戌', 'FIRE'],
  ['巳酉丑', 'METAL'],
];
export const DIRECTIONAL_SETS = [
  ['寅卯辰', 'WOOD'],
  ['巳午未', 'FIRE'],
  ['申酉戌', 'METAL'],
  ['亥子丑', 'WATER'],
];
export const PUNISHMENT_SETS = [
  ['丑戌未', 'Ungrateful'],
  ['寅巳申', 'Bullying'],
];
export const SELF_PUNISHMENT = '辰午酉亥卯';

export const POSITIONS = ['Year', 'Month', 'Day', 'Hour'];
