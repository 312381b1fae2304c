// Chinese calendar engine page script: publishes Solar and Lunar.
import { Lunar, Solar } from '../../calendar/index.js';

globalThis.Solar = Solar;
globalThis.Lunar = Lunar;
