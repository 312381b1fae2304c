// The calendar engine's zodiac animals (simplified Chinese) by their Russian
// names.
import { ZODIAC } from '../calendar/ganzhi.js';
import { ANIMALS_RU } from '../sexagenary/russian.js';

/** Russian name of the engine's animal `char` (鼠 → "Крыса"), or null. */
export function animalRu(char) {
  const i = ZODIAC.indexOf(char);
  return i < 0 ? null : ANIMALS_RU[i];
}
