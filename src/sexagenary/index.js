// Stems, branches, elements and the sexagenary cycle, with the Russian names
// the app shows. The solar years and months, which need the solar-term
// table, are in solar-months.js.
export * from './elements.js';
export * from './cycle.js';
export * from './russian.js';
