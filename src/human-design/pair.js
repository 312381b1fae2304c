// Two bodygraphs compared channel by channel, and the dynamics of their two
// types. Computes from the charts' activated gates and type keys.

/**
 * Sorts the channels `ch` (gate pairs, in table order) for the activated
 * gates of A and B:
 *   shared     both hold the whole channel
 *   dominance  exactly one holds the whole channel
 *   electro    neither holds it whole, but together they activate both gates
 *              (then necessarily one gate each)
 * Channels that fit none are not listed.
 */
export function classifyChannels(gatesA, gatesB, ch) {
  const a = new Set(gatesA);
  const b = new Set(gatesB);
  const out = { electro: [], shared: [], dominance: [] };
  for (const [g1, g2] of ch) {
    const fullA = a.has(g1) && a.has(g2);
    const fullB = b.has(g1) && b.has(g2);
    if (fullA && fullB) out.shared.push([g1, g2]);
    else if (fullA || fullB) out.dominance.push([g1, g2]);
    else if ((a.has(g1) || b.has(g1)) && (a.has(g2) || b.has(g2))) out.electro.push([g1, g2]);
  }
  return out;
}

const isMotorType = (k) => k === 'gen' || k === 'mg';

/** Key of the dynamics text for two type keys; the first rule that fits. */
export function dynamicsKey(a, b) {
  if ((a === 'proj' && isMotorType(b)) || (b === 'proj' && isMotorType(a))) return 'projGen';
  if (isMotorType(a) && isMotorType(b)) return 'twoGen';
  if (a === 'mani' || b === 'mani') return 'mani';
  if (a === 'refl' || b === 'refl') return 'refl';
  return 'diff';
}

/** An authority text up to (not including) its first " —". */
export function authorityShort(text) {
  const s = String(text == null ? '' : text);
  const i = s.indexOf(' —');
  return i < 0 ? s : s.slice(0, i);
}

/** The comparison of two charts (records of the bodygraph engine). */
export function comparePair(a, b, ch) {
  return { a, b, ...classifyChannels(a.gates, b.gates, ch), dynamics: dynamicsKey(a.typeKey, b.typeKey) };
}
