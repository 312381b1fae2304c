// Stems, branches, elements and the sexagenary cycle, with the Russian names
// the app shows. The solar years and months, which need the solar-term
// table, are in solar-months.js. The engines import the modules they use
// directly, so their page scripts carry no Russian names.
export * from './elements.js';
export * from './cycle.js';
export * from './russian.js';
