"use strict";
const { test } = require("node:test");
const assert = require("node:assert");
const { spanAt, whyRows, curveRow, curveMarks } = require("./why.js");

// Cells 0-9 of a small route: the limit from two train rows, the gradient
// from one line row with a gap no row set, a signal written in the train,
// a marker the compiler placed itself and one with no row behind it.
const why = {
  files: ["Prova_linea.txt", "Prova_1-.txt"],
  limit: [{ from: 0, to: 3, file: 1, line: 9 }, { from: 4, to: 9, file: 1, line: 10 }],
  gradient: [{ from: 0, to: 1, file: 0, line: 15 }, { from: 5, to: 9, file: 0, line: 16 }],
  adhesion: [{ from: 0, to: 9, file: 1, line: 7 }],
  objects: [{ cell: 2, file: 1, line: 20 }, { cell: 8, file: 1, line: 21 }],
  markers: [{ cell: 6, text: 1, file: 1, line: 20 }, { cell: 7, text: 0, file: null, line: 0 }],
  marker_texts: ["segno del compilatore a fine percorso", "segno del compilatore davanti al segnale a 100 m"],
  curves: [{ from: 400, to: 150, side: "destra", class: 2, file: 0, line: 11 },
    { from: 20, to: 120, side: "sinistra", class: 1, file: 0, line: 12 }],
};

test("the run holding a value, by binary search, ends included", () => {
  const runs = [{ from: 0, to: 0 }, { from: 2, to: 5 }, { from: 6, to: 6 }, { from: 9, to: 12 }];
  const found = [-1, 0, 1, 2, 5, 6, 7, 9, 12, 13].map((v) => { const r = spanAt(runs, v); return r && r.from; });
  assert.deepStrictEqual(found, [null, 0, null, 2, 2, 6, null, 9, 9, null]);
  assert.strictEqual(spanAt([], 3), null);
});

test("the rows behind each cell name the file and line that set each value", () => {
  const cases = [
    [0, [["Riga del limite", "Prova_1-.txt:9"], ["Riga della pendenza", "Prova_linea.txt:15"],
      ["Riga dell'aderenza", "Prova_1-.txt:7"]]],
    // No row set the gradient of cells 2-4: no row is told for it.
    [2, [["Riga del limite", "Prova_1-.txt:9"], ["Riga dell'aderenza", "Prova_1-.txt:7"],
      ["Riga dell'oggetto", "Prova_1-.txt:20"]]],
    [4, [["Riga del limite", "Prova_1-.txt:10"], ["Riga dell'aderenza", "Prova_1-.txt:7"]]],
    [6, [["Riga del limite", "Prova_1-.txt:10"], ["Riga della pendenza", "Prova_linea.txt:16"],
      ["Riga dell'aderenza", "Prova_1-.txt:7"],
      ["Oggetto posto dal compilatore", "segno del compilatore davanti al segnale a 100 m · riga Prova_1-.txt:20"]]],
    [7, [["Riga del limite", "Prova_1-.txt:10"], ["Riga della pendenza", "Prova_linea.txt:16"],
      ["Riga dell'aderenza", "Prova_1-.txt:7"], ["Oggetto posto dal compilatore", "segno del compilatore a fine percorso"]]],
    [10, []],
  ];
  for (const [cell, rows] of cases) assert.deepStrictEqual(whyRows(why, cell), rows, `cell ${cell}`);
});

test("without the descriptions nothing is told", () => {
  assert.deepStrictEqual(whyRows(null, 3), []);
  assert.strictEqual(curveRow(null, 200), null);
  assert.deepStrictEqual(curveMarks(null), []);
});

test("curves are marked at both ends with class and side, in route order, whichever way written", () => {
  assert.deepStrictEqual(curveMarks(why), [
    { metre: 20, text: "curva 1 sx", end: false },
    { metre: 120, text: "fine curva 1 sx", end: true },
    { metre: 150, text: "curva 2 dx", end: false },
    { metre: 400, text: "fine curva 2 dx", end: true },
  ]);
  assert.deepStrictEqual(curveRow(why, 150), ["Curva", "curva 2 dx · 150–400 m · riga Prova_linea.txt:11"]);
  assert.strictEqual(curveRow(why, 130), null);
});
