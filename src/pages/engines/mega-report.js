// The unified report's engine: binds the report's form on the first
// DOMContentLoaded after it loads (the calculator host dispatches one after
// the fragment's last script). Publishes no global.
import { textLookup } from '../../calc-kit/index.js';
import { TEXTS } from '../../report/report-texts.js';
import { startReport } from '../../report/page.js';

startReport(document, textLookup(TEXTS));
