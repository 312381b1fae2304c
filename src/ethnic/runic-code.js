// Runic code: the birth rune among the 24 runes of the Elder Futhark.
// sum = day + month + the last two digits of the year; rune = sum mod 24.
// The runes go in three aetts (groups) of eight.

/** Rune symbols by index, Fehu to Dagaz. */
export const RUNE_SYMBOLS = Object.freeze([...'ᚠᚢᚦᚨᚱᚲᚷᚹᚺᚾᛁᛃᛇᛈᛉᛋᛏᛒᛖᛗᛚᛝᛟᛞ']);

export const RUNE_COUNT = 24;
const AETT_SIZE = 8;

/** { sum, rune, aett, symbol } of a local date { year, month, day }. */
export function runicCode({ year, month, day }) {
  const sum = day + month + (year % 100);
  const rune = sum % RUNE_COUNT;
  return { sum, rune, aett: Math.floor(rune / AETT_SIZE), symbol: RUNE_SYMBOLS[rune] };
}
