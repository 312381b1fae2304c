// The offline city picker as a page script. Publishes one global,
// VelorCityPicker. It may be loaded again by every calculator that asks for a
// birth city: each load replaces the global, never duplicates the suggestion
// list, and never binds an element twice.
import { CITIES, lookup } from '../../city-picker/cities.js';
import { attach, refresh } from '../../city-picker/picker.js';

globalThis.VelorCityPicker = { cities: CITIES, lookup, attach, refresh };

if (typeof document !== 'undefined') {
  if (document.readyState === 'loading') document.addEventListener('DOMContentLoaded', refresh);
  else refresh();
}
