// The ethnic calculator bundle: runic code, Maya calendar, enneagram, Tibetan
// mewa, Svarog circle, Kabbalah tree, druid and Egyptian horoscopes. Each
// load renders, on the next DOMContentLoaded, every one of them whose mount
// is on the page. Publishes nothing.
import { startBundle } from '../../calc-bundle/frame.js';
import { ETHNIC_CALCS } from '../../calc-bundle/ethnic/index.js';

startBundle(ETHNIC_CALCS);
