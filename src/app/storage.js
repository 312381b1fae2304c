// Local storage: the profile, the daily-energy log, the calculator journal and
// the marker of the last morning notification. Every access is guarded: a
// storage failure or an unparsable value falls back to "nothing stored", and a
// failed write is silently lost.

export const PROFILE_KEY = 'velor_profile2';
export const HISTORY_KEY = 'velor_history';
export const CALCLOG_KEY = 'velor_calclog';
export const LAST_PUSH_KEY = 'velor_last_push';

// Longest name and city label kept in the profile; longer stored ones are
// cut wherever they are shown or used, so no screen lays out an endless word.
export const NAME_MAX_CHARS = 200;
export const CITY_MAX_CHARS = 200;

export const HISTORY_CAP = 60;
export const CALCLOG_CAP = 40;

export function readRaw(key) {
  try {
    return globalThis.localStorage.getItem(key);
  } catch (_) {
    return null;
  }
}

export function writeRaw(key, text) {
  try {
    globalThis.localStorage.setItem(key, text);
  } catch (_) {
    /* storage unavailable or full: the write is lost */
  }
}

function readJson(key) {
  const text = readRaw(key);
  if (text === null) return undefined;
  try {
    return JSON.parse(text);
  } catch (_) {
    return undefined;
  }
}

function writeJson(key, value) {
  let text;
  try {
    text = JSON.stringify(value);
  } catch (_) {
    return;
  }
  writeRaw(key, text);
}

// A profile is only usable as an object carrying a date text; anything else
// (a number, an array, a string, a record without a date) is as good as absent.
function isProfile(v) {
  return v !== null && typeof v === 'object' && !Array.isArray(v) && typeof v.date === 'string';
}

export function loadProfile() {
  const v = readJson(PROFILE_KEY);
  return isProfile(v) ? v : null;
}

export function saveProfile(p) {
  writeJson(PROFILE_KEY, p);
}

function loadList(key) {
  const v = readJson(key);
  return Array.isArray(v) ? v : [];
}

export function loadHistory() {
  return loadList(HISTORY_KEY);
}

export function calcLog() {
  return loadList(CALCLOG_KEY);
}

export function saveHistory(h) {
  writeJson(HISTORY_KEY, Array.isArray(h) ? h.slice(0, HISTORY_CAP) : []);
}

export function saveCalcLog(l) {
  writeJson(CALCLOG_KEY, Array.isArray(l) ? l.slice(0, CALCLOG_CAP) : []);
}
