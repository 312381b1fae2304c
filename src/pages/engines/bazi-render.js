// The BaZi chart's dictionaries and rules for the page: publishes BaziRender
// (el, an, br, god, strength, shenSha and the other word look-ups), used by
// the BaZi calculator and the unified report.
import { textLookup } from '../../calc-kit/index.js';
import { createRender } from '../../bazi/render.js';
import { RENDER_TEXTS } from '../../bazi/render-texts.js';

globalThis.BaziRender = createRender(textLookup(RENDER_TEXTS));
