// The calendar engine's own spellings (simplified Chinese) and its almanac
// tables: zodiac animals, ten gods, day officers and lunar mansions. The
// stems, branches and the cycle are the sexagenary core's.
import { tenGod as tenGodIndex } from '../sexagenary/cycle.js';

// Zodiac animals in branch order.
export const ZODIAC = ['鼠', '牛', '虎', '兔', '龙', '蛇', '马', '羊', '猴', '鸡', '狗', '猪'];

// Ten gods in the core's order.
const TEN_GODS = ['比肩', '劫财', '食神', '伤官', '偏财', '正财', '七杀', '正官', '偏印', '正印'];

// Day officers by distance from the month branch to the day branch.
export const ZHI_XING = ['建', '除', '满', '平', '定', '执', '破', '危', '成', '收', '开', '闭'];

// Lunar mansion of a day by day-branch group (申子辰, 巳酉丑, 寅午戌, 亥卯未:
// branch index mod 4) and weekday (Sunday first).
const XIU_BY_GROUP = [
  ['虚', '毕', '翼', '箕', '奎', '鬼', '氐'],
  ['房', '危', '觜', '轸', '斗', '娄', '柳'],
  ['星', '心', '室', '参', '角', '牛', '胃'],
  ['昴', '张', '尾', '壁', '井', '亢', '女'],
];
const LUCKY_XIU = new Set(['角', '房', '尾', '箕', '斗', '室', '壁', '娄', '胃', '毕', '参', '井', '张', '轸']);

/** Ten god of stem `x` seen from day stem `day` (both stem indices). */
export const tenGod = (day, x) => TEN_GODS[tenGodIndex(day, x)];

export const xiuOf = (dayBranch, weekday) => XIU_BY_GROUP[dayBranch % 4][weekday];
export const xiuLuck = (xiu) => (LUCKY_XIU.has(xiu) ? '吉' : '凶');
