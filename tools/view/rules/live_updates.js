// What the live page (live.js) does with an update from its server: the
// documents of tools/serve/live_route.h.
"use strict";  // not in the page

// What to do with `update` on a page that shows the version `shown`: null
// when the page has it already; else the version, the route to draw (its
// diagnostics those of the texts as they are now), or null to keep the
// drawing, the diagnostics to list and whether the drawing is of the texts
// as they are now.
function liveStep(shown, update) {
  if (update.version === shown) return null;
  const route = update.route === null ? null : Object.assign({}, update.route, { diagnostics: update.diagnostics });
  return { version: update.version, route, diagnostics: update.diagnostics, current: update.current };
}

// The words of the mark over the drawing, or null when there is nothing to
// say: the drawing is older than the texts (`current` false), or the page
// lost its server (`lost`).
function liveMark(current, diagnostics, lost) {
  const words = [];
  if (!current) {
    const errors = diagnostics.filter((d) => d.severity === "error").length;
    const how = errors === 0 ? "errori" : errors === 1 ? "un errore" : errors + " errori";
    words.push("Disegno non aggiornato: le descrizioni salvate contengono " + how +
      " (vedi Diagnostica); pianta e profilo mostrano l'ultima versione senza errori.");
  }
  if (lost) words.push("Collegamento con il server interrotto: nuovo tentativo in corso.");
  return words.length ? words.join(" ") : null;
}

module.exports = { liveStep, liveMark };  // not in the page
