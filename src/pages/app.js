// The application script: every screen, the profile storage and the
// calculator host. Publishes no global.
import { start } from '../app/boot.js';

start();
