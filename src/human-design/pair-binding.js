// The mark the compatibility engine leaves on the pair form's button once it
// has bound it: one handler per button, however often the engine is loaded.
export const BOUND_ATTR = 'data-hc-bound';
