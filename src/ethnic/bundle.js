// The ethnic bundle: its eight calculators in the order in which its
// start-up visits them, each with its own mount, the path keywords that let
// it use the generic mount, its ids and the example date its form shows.
import { dateMember } from '../calc-bundle/date-member.js';
import { runicCode } from './runic-code.js';
import { tzolkin } from './maya.js';
import { enneagramType } from './enneagram.js';
import { birthMewa } from './mewa.js';
import { svarogHall } from './svarog.js';
import { leadingSephira } from './kabbalah.js';
import { druidTree } from './druid.js';
import { egyptianGod } from './egyptian.js';
import { RUNIC_TEXTS } from './runic-code-texts.js';
import { MAYA_TEXTS } from './maya-texts.js';
import { ENNEAGRAM_TEXTS } from './enneagram-texts.js';
import { MEWA_TEXTS } from './mewa-texts.js';
import { SVAROG_TEXTS } from './svarog-texts.js';
import { KABBALAH_TEXTS } from './kabbalah-texts.js';
import { DRUID_TEXTS } from './druid-texts.js';
import { EGYPTIAN_TEXTS } from './egyptian-texts.js';
import {
  runicCard, mayaCard, enneagramCard, mewaCard, svarogCard, kabbalahCard, druidCard, egyptianCard,
} from './cards.js';

// The result container: no class, 20px below the button.
const RESULT_STYLE = 'margin-top:20px';

const member = (m) => dateMember({ ...m, resStyle: RESULT_STYLE });

export const ETHNIC_CALCS = Object.freeze([
  member({
    mountId: 'rune-calc-root', keywords: ['runich', 'rune'], prefix: 'rune', example: '1992-06-15',
    texts: RUNIC_TEXTS, compute: runicCode, card: runicCard,
  }),
  member({
    mountId: 'mayan-calc-root', keywords: ['tzolkin', 'maya'], prefix: 'tzolkin', example: '1990-08-24',
    texts: MAYA_TEXTS, compute: tzolkin, card: mayaCard,
  }),
  member({
    mountId: 'enneagram-root', keywords: ['enneagram', 'ennea'], prefix: 'ennea', example: '1988-03-15',
    texts: ENNEAGRAM_TEXTS, compute: enneagramType, card: enneagramCard,
  }),
  member({
    mountId: 'tibetan-calc-root', keywords: ['meva', 'tibet'], prefix: 'meva', example: '1994-05-18',
    texts: MEWA_TEXTS, compute: birthMewa, card: mewaCard,
  }),
  member({
    mountId: 'slavic-calc-root', keywords: ['slavic', 'svarog'], prefix: 'slavic', example: '1991-07-22',
    texts: SVAROG_TEXTS, compute: svarogHall, card: svarogCard,
  }),
  member({
    mountId: 'kabbalah-calc-root', keywords: ['kabbalah', 'kabbala'], prefix: 'kabbalah', example: '1991-11-11',
    texts: KABBALAH_TEXTS, compute: leadingSephira, card: kabbalahCard,
  }),
  member({
    mountId: 'druid-calc-root', keywords: ['druid'], prefix: 'druid', example: '1993-04-12',
    texts: DRUID_TEXTS, compute: druidTree, card: druidCard,
  }),
  member({
    mountId: 'egyptian-calc-root', keywords: ['egipet', 'egypt'], prefix: 'egypt', example: '1995-09-08',
    texts: EGYPTIAN_TEXTS, compute: egyptianGod, card: egyptianCard,
  }),
]);
