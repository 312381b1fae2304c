// The twenty-question personality type test: five forced-choice questions
// per scale (E/I, S/N, T/F, J/P, in that order); option "a" always counts
// for the first pole of its question's scale, "b" for the second.

export const SCALES = [
  ['E', 'I'],
  ['S', 'N'],
  ['T', 'F'],
  ['J', 'P'],
];
export const QUESTIONS_PER_SCALE = 5;
export const QUESTION_COUNT = SCALES.length * QUESTIONS_PER_SCALE;

/** The scale index (0–3) of question `q` (0–19). */
export const scaleOf = (q) => Math.floor(q / QUESTIONS_PER_SCALE);

/**
 * Scores twenty answers ('a', 'b', or anything else for none):
 * { unanswered, counts: { E, I, S, N, T, F, J, P }, code,
 *   bars: [{ left, right, leftCount, rightCount, leftPct }] }.
 * A tie on a scale gives its second pole.
 */
export function scoreAnswers(answers) {
  const counts = { E: 0, I: 0, S: 0, N: 0, T: 0, F: 0, J: 0, P: 0 };
  let unanswered = 0;
  for (let q = 0; q < QUESTION_COUNT; q++) {
    const a = answers[q];
    const [first, second] = SCALES[scaleOf(q)];
    if (a === 'a') counts[first] += 1;
    else if (a === 'b') counts[second] += 1;
    else unanswered += 1;
  }
  const code = SCALES.map(([l, r]) => (counts[l] > counts[r] ? l : r)).join('');
  const bars = SCALES.map(([left, right]) => {
    const total = counts[left] + counts[right] || 1;
    return {
      left,
      right,
      leftCount: counts[left],
      rightCount: counts[right],
      leftPct: Math.round((100 * counts[left]) / total),
    };
  });
  return { unanswered, counts, code, bars };
}
