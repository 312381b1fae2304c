// The almanac's suitable (宜) and unsuitable (忌) activities of a day, read
// from the generated table by the day-level month branch and the day pillar.
import { ALMANAC_ACTIVITIES, ALMANAC_MARK, ALMANAC_ROWS } from './almanac-table.js';

/** What a list holds when the almanac marks nothing. */
export const NOTHING = '无';

const CELL_WIDTH = ALMANAC_ACTIVITIES.length + 1; // marks and a space

function activitiesMarked(monthBranch, dayIndex, mark) {
  const row = ALMANAC_ROWS[monthBranch];
  const out = [];
  for (let i = 0; i < ALMANAC_ACTIVITIES.length; i++) {
    if (row[dayIndex * CELL_WIDTH + i] === mark) out.push(ALMANAC_ACTIVITIES[i]);
  }
  return out.length ? out : [NOTHING];
}

/** Activities suitable on day pillar `dayIndex` (0–59) in the month of
 * branch `monthBranch` (0–11), or ['无']. */
export const dayYi = (monthBranch, dayIndex) => activitiesMarked(monthBranch, dayIndex, ALMANAC_MARK.SUITABLE);

/** Activities unsuitable on that day, or ['无']. */
export const dayJi = (monthBranch, dayIndex) => activitiesMarked(monthBranch, dayIndex, ALMANAC_MARK.UNSUITABLE);
