"use strict";
const { test } = require("node:test");
const assert = require("node:assert");
const { liveStep, liveMark } = require("./live_updates.js");

const error = { severity: "error", message: "x" };
const warning = { severity: "warning", message: "y" };

test("an update the page has is nothing to do", () => {
  assert.strictEqual(liveStep("a-3", { version: "a-3", current: true, diagnostics: [], route: null }), null);
});

test("a new route is drawn with the diagnostics of the texts as they are now", () => {
  const route = { title: "N", diagnostics: [] };
  const step = liveStep("a-3", { version: "a-4", current: true, diagnostics: [warning], route });
  assert.deepStrictEqual(step, { version: "a-4", route: { title: "N", diagnostics: [warning] }, diagnostics: [warning], current: true });
  assert.deepStrictEqual(route.diagnostics, [], "the update's own data is left as it came");
});

test("texts with an error keep the drawing and list their diagnostics", () => {
  const step = liveStep("a-4", { version: "a-5", current: false, diagnostics: [error, warning], route: null });
  assert.deepStrictEqual(step, { version: "a-5", route: null, diagnostics: [error, warning], current: false });
});

test("a page that missed the last route without errors gets it, still marked as older", () => {
  const step = liveStep("a-2", { version: "a-5", current: false, diagnostics: [error], route: { title: "N" } });
  assert.strictEqual(step.route.title, "N");
  assert.strictEqual(step.current, false);
});

test("the mark says why the drawing is older, and that the server is lost", () => {
  const cases = [
    [[true, [warning], false], null],
    [[false, [error, warning], false], /contengono un errore .*ultima versione senza errori/],
    [[false, [error, error], false], /contengono 2 errori/],
    [[false, [], false], /contengono errori/],
    [[true, [], true], /^Collegamento con il server interrotto/],
    [[false, [error], true], /un errore.*Collegamento con il server interrotto/],
  ];
  for (const [[current, diagnostics, lost], expected] of cases) {
    const mark = liveMark(current, diagnostics, lost);
    if (expected === null) assert.strictEqual(mark, null);
    else assert.match(mark, expected);
  }
});
