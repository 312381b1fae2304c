// The brand glyph: a single character in a red circle.
export const BRAND_GLYPH = '風';

export function brandMark(small) {
  return `<span class="brand-mark${small ? ' sm' : ''}" aria-hidden="true">${BRAND_GLYPH}</span>`;
}
