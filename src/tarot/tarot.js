// A three-card spread from the 22 major arcana: each pick of a face-down
// card draws an arcanum not yet in the spread, uniformly at random. The
// position of the card picked plays no part in which arcanum comes out.
export const DECK_SIZE = 22;
export const SPREAD_SIZE = 3;

// A source that keeps repeating drawn indices would loop for ever; after
// this many rejections the next free index after the last candidate is
// taken. With an ordinary random source this never happens in practice
// (the chance is below (2/22)^1000).
const MAX_REJECTIONS = 1000;

/** An index 0–21 not in `drawn` (a Set), from `random` () → [0, 1). */
export function drawIndex(drawn, random = Math.random) {
  let index = 0;
  for (let i = 0; i < MAX_REJECTIONS; i++) {
    const r = Number(random());
    index = Math.min(DECK_SIZE - 1, Math.max(0, Math.floor((Number.isFinite(r) ? r : 0) * DECK_SIZE)));
    if (!drawn.has(index)) return index;
  }
  for (let k = 1; k <= DECK_SIZE; k++) {
    const next = (index + k) % DECK_SIZE;
    if (!drawn.has(next)) return next;
  }
  throw new Error('the deck is exhausted');
}

/** A fresh spread: cards drawn so far (in pick order), arcana drawn, and
 * face-down positions already picked. */
export function newSpread() {
  return { picks: [], drawn: new Set(), marked: new Set() };
}

export const isComplete = (spread) => spread.picks.length >= SPREAD_SIZE;

/**
 * Picks the face-down card at `position` (0–21): returns the new pick
 * { slot, index } (slot 0 past, 1 present, 2 future; index the arcanum), or
 * null when the click is ignored (spread complete, card already picked, no
 * such position).
 */
export function pick(spread, position, random = Math.random) {
  const pos = Number(position);
  if (!Number.isInteger(pos) || pos < 0 || pos >= DECK_SIZE) return null;
  if (isComplete(spread) || spread.marked.has(pos)) return null;
  spread.marked.add(pos);
  const index = drawIndex(spread.drawn, random);
  spread.drawn.add(index);
  const card = { slot: spread.picks.length, index };
  spread.picks.push(card);
  return card;
}
