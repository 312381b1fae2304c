// The calculator screen: the frame titled with the calculator's name, with
// the back button and the tab bar, and the mount the calculator is put into.
import { frame } from './screens.js';

export function openCalc(calc, p) {
  void p;
  frame(calc.n, '<div id="calc-mount"></div>', true);
}
