/* The general calculator bundle: tarot, eastern compatibility, biorhythms,
 * name numerology and period-9 feng shui. On the first DOMContentLoaded
 * after it loads, each calculator whose mount is on the page draws its
 * form. Publishes no global. */
import { startBundle } from '../../calc-bundle/frame.js';
import { generalCalcs } from '../../calc-bundle/general/index.js';

startBundle(generalCalcs());
