// The six classic numbers of Pythagorean numerology from a birth date and a
// full name: life path, day number, personal year, expression, soul and
// personality. Each number is { n: reduced, raw: unreduced sum }.

// Letter values: position in the alphabet taken cyclically 1..9.
export const LATIN = 'abcdefghijklmnopqrstuvwxyz';
export const CYRILLIC = 'абвгдеёжзийклмнопрстуфхцчшщъыьэюя';
const LATIN_VOWELS = 'aeiou';
const CYRILLIC_VOWELS = 'аеёиоуыэюя';
export const MASTERS = [11, 22, 33];

/** Sum of the decimal digits in the text of `n`; other characters count 0. */
export function digitSum(n) {
  let s = 0;
  const str = String(n);
  for (let i = 0; i < str.length; i++) {
    const c = str.charCodeAt(i) - 48;
    if (c >= 0 && c <= 9) s += c;
  }
  return s;
}

// Repeated digit sum; with keepMasters the chain stops at 11, 22 or 33
// (so 29 -> 11 and stops, 69 -> 15 -> 6).
export function reduce(n, keepMasters) {
  while (n > 9) {
    if (keepMasters && MASTERS.includes(n)) return n;
    n = digitSum(n);
  }
  return n;
}

/** Value 1–9 of a lower-case letter, Latin table first; 0 for anything else. */
export function letterValue(ch) {
  let i = LATIN.indexOf(ch);
  if (i >= 0) return (i % 9) + 1;
  i = CYRILLIC.indexOf(ch);
  if (i >= 0) return (i % 9) + 1;
  return 0;
}

export function isVowel(ch) {
  return LATIN_VOWELS.includes(ch) || CYRILLIC_VOWELS.includes(ch);
}

/** Sums of the letter values of a name: all letters, vowels, consonants. */
export function letterSums(name) {
  let all = 0;
  let vowels = 0;
  let consonants = 0;
  const lower = String(name == null ? '' : name).toLowerCase();
  for (const ch of lower) {
    const v = letterValue(ch);
    if (!v) continue;
    all += v;
    if (isVowel(ch)) vowels += v;
    else consonants += v;
  }
  return { all, vowels, consonants };
}

const record = (raw, keepMasters) => ({ n: reduce(raw, keepMasters), raw });

/** The numbers of a date "YYYY-MM-DD" and an optional name; the name numbers
 * only when the name holds a non-blank character. */
export function calc(date, name, currentYear) {
  const text = String(date == null ? '' : date);
  const day = parseInt(text.slice(8, 10), 10) || 0;
  const month = parseInt(text.slice(5, 7), 10) || 0;
  // Personal year: each part reduced without masters, then the sum likewise.
  const pyRaw = reduce(day, false) + reduce(month, false) + reduce(currentYear, false);
  const out = {
    lifePath: record(digitSum(text), true),
    birthday: record(day, true),
    personalYear: { n: reduce(pyRaw, false), raw: pyRaw },
  };
  if (/\S/.test(String(name == null ? '' : name))) {
    const sums = letterSums(name);
    out.expression = record(sums.all, true);
    out.soul = record(sums.vowels, true);
    out.personality = record(sums.consonants, true);
  }
  return out;
}
