// Navigation state (never stored: a reload starts on Today again) and the
// page path the application started with.

export const state = {
  tab: 'today', // 'today' | 'calc' | 'history' | 'profile'
  calc: null, // id of the open calculator
  editing: false, // the profile form is shown for editing
};

function readPath() {
  try {
    return globalThis.location.pathname;
  } catch (_) {
    return '/';
  }
}

// Read once at start; a calculator replaces the path while it is open.
export const BASE_PATH = readPath();

// Put the start path back into the address without navigating.
export function restorePath() {
  try {
    globalThis.history.replaceState(globalThis.history.state, '', BASE_PATH);
  } catch (_) {
    /* ignored */
  }
}

export const MOUNT_ID = 'app';

export function mountEl() {
  return globalThis.document.getElementById(MOUNT_ID);
}
