// The morning notification: while the page runs, a check at start and every
// minute shows the day's reading once per calendar day, at the first check
// in the 07:00 hour.
import { readRaw, writeRaw, loadProfile, LAST_PUSH_KEY } from './storage.js';
import { buildDaily, notifyBody } from './daily.js';
import { fdNotify } from './notify.js';

export const PUSH_HOUR = 7;
export const PUSH_CHECK_MS = 60000;
export const MORNING_TITLE_PREFIX = 'Велор — прогноз на ';

// Local date without leading zeros ("2026-12-4"), the marker's own format.
export function pushDay(d) {
  return `${d.getFullYear()}-${d.getMonth() + 1}-${d.getDate()}`;
}

// Last day counted in this page; keeps a failed storage write from letting
// every following check of the hour notify again.
let doneInPage = null;

// One check. The day is marked done before the reading is built, so a failure
// after that point is not retried a minute later; without a profile the day
// also counts as done.
export function morningCheck() {
  try {
    const now = new Date();
    if (now.getHours() !== PUSH_HOUR) return;
    const today = pushDay(now);
    if (doneInPage === today || readRaw(LAST_PUSH_KEY) === today) return;
    doneInPage = today;
    writeRaw(LAST_PUSH_KEY, today);
    const p = loadProfile();
    if (!p || !p.date) return;
    const daily = buildDaily(p, now);
    fdNotify(MORNING_TITLE_PREFIX + daily.dateLabel, notifyBody(daily));
  } catch (_) {
    /* the timer keeps running */
  }
}

let timer = null;

export function scheduleMorningPush() {
  if (timer !== null) return;
  morningCheck();
  timer = setInterval(morningCheck, PUSH_CHECK_MS);
}

export function stopMorningPush() {
  if (timer !== null) clearInterval(timer);
  timer = null;
}
