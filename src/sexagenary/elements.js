// The five elements as indices 0–4 in generating order: each element feeds
// the next (Wood → Fire → Earth → Metal → Water → Wood) and controls the one
// two places ahead (Wood → Earth → Water → Fire → Metal → Wood).

/** Element codes by element index. */
export const ELEMENT_CODES = Object.freeze(['WOOD', 'FIRE', 'EARTH', 'METAL', 'WATER']);
export const [WOOD, FIRE, EARTH, METAL, WATER] = [0, 1, 2, 3, 4];

/** Remainder of a by n, never negative. */
export const mod = (a, n) => ((a % n) + n) % n;

/** The element that element `e` generates. */
export const generates = (e) => (e + 1) % 5;
/** The element that element `e` controls. */
export const controls = (e) => (e + 2) % 5;

// How element `other` stands to element `self`: the number of steps from
// self to other along the generating order.
export const RELATION = Object.freeze({
  SAME: 0,
  SELF_GENERATES: 1,
  SELF_CONTROLS: 2,
  CONTROLS_SELF: 3,
  GENERATES_SELF: 4,
});

/** One of RELATION: how element `other` stands to element `self`. */
export const elementRelation = (self, other) => mod(other - self, 5);
