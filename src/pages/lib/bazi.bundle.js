// Four-pillars engine page script: publishes BaziLib.
import { BaziCalculator } from '../../bazi/index.js';

globalThis.BaziLib = { BaziCalculator };
