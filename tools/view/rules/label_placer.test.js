"use strict";
const { test } = require("node:test");
const assert = require("node:assert");
const { LabelPlacer, countHidden } = require("./label_placer.js");

const overlap = (a, b) => a.x0 < b.x1 && b.x0 < a.x1 && a.y0 < b.y1 && b.y0 < a.y1;

test("a label goes right of its point, else to the next free spot", () => {
  const placer = new LabelPlacer(48);
  assert.deepStrictEqual(placer.place(100, 100, 20, 10), { x0: 105, y0: 95, x1: 125, y1: 105 });
  assert.deepStrictEqual(placer.place(100, 100, 20, 10), { x0: 75, y0: 95, x1: 95, y1: 105 });
  // A reserved marker keeps labels off it.
  const marked = new LabelPlacer(48);
  marked.reserve({ x0: 104, y0: 90, x1: 130, y1: 110 });
  assert.deepStrictEqual(marked.place(100, 100, 20, 10), { x0: 75, y0: 95, x1: 95, y1: 105 });
});

test("a label stays inside the bounds, or is not placed", () => {
  const bounds = { x0: 0, y0: 0, x1: 110, y1: 200 };
  const box = new LabelPlacer(48).place(100, 100, 20, 10, bounds);
  assert.deepStrictEqual(box, { x0: 75, y0: 95, x1: 95, y1: 105 });
  assert.strictEqual(new LabelPlacer(48).place(100, 100, 20, 10, { x0: 90, y0: 90, x1: 110, y1: 110 }), null);
});

test("labels placed around crowded points never overlap, and a full grid cell takes no more", () => {
  const placer = new LabelPlacer(48);
  const boxes = [];
  let seed = 7;
  const next = () => (seed = (seed * 16807) % 2147483647) / 2147483647;
  for (let i = 0; i < 300; i++) {
    const box = placer.place(next() * 400, next() * 300, 10 + next() * 40, 12);
    if (box) boxes.push(box);
  }
  assert.ok(boxes.length > 30, `${boxes.length} placed`);
  for (let i = 0; i < boxes.length; i++) {
    for (let j = i + 1; j < boxes.length; j++) assert.ok(!overlap(boxes[i], boxes[j]), `boxes ${i} and ${j}`);
  }
  const dense = new LabelPlacer(1000);
  const placed = Array.from({ length: 9 }, (_, i) => dense.place(100 + i * 60, 500, 5, 5));
  assert.deepStrictEqual(placed.map((b) => b !== null), [true, true, true, true, true, true, true, true, false]);
});

test("labels without room are counted once each, beside where they were", () => {
  const width = (text) => 6 * text.length;
  // Three points close together and one far: two counts.
  const placer = new LabelPlacer(48);
  const { counts, rest } = countHidden(placer, [{ x: 100, y: 100 }, { x: 110, y: 104 }, { x: 96, y: 90 }, { x: 300, y: 100 }],
    20, 12, null, width);
  assert.deepStrictEqual(counts.map((c) => [c.x, c.y, c.count]), [[100, 100, 3], [300, 100, 1]]);
  assert.strictEqual(rest, 0);
  // Room for "+30": a count that takes in others still fits.
  assert.deepStrictEqual(counts[0].box, { x0: 105, y0: 94, x1: 123, y1: 106 });
  assert.ok(!overlap(counts[0].box, counts[1].box));

  // A count with no room beside its point joins the nearest placed one close by.
  // The bounds leave room for one count only.
  const bounds = { x0: 90, y0: 90, x1: 130, y1: 112 };
  const joined = countHidden(new LabelPlacer(48), [{ x: 100, y: 100 }, { x: 115, y: 108 }, { x: 300, y: 100 }], 10, 12,
    bounds, width);
  assert.deepStrictEqual(joined.counts.map((c) => [c.x, c.y, c.count]), [[100, 100, 2]]);
  // The one too far from any count is told apart.
  assert.strictEqual(joined.rest, 1);

  // Without room beside its point, a count goes beside a shown label close by.
  const crowded = new LabelPlacer(48);
  crowded.reserve({ x0: 0, y0: 0, x1: 155, y1: 400 });
  const label = { x: 120, y: 100, box: { x0: 125, y0: 94, x1: 155, y1: 106 } };
  crowded.reserve(label.box);
  const beside = countHidden(crowded, [{ x: 100, y: 100 }], 20, 12, null, width, [label]);
  assert.deepStrictEqual(beside.counts.map((c) => [c.count, c.box]), [[1, { x0: 158, y0: 94, x1: 176, y1: 106 }]]);

  // With no room anywhere every label is in the rest.
  const none = new LabelPlacer(48);
  none.reserve({ x0: 0, y0: 0, x1: 400, y1: 400 });
  assert.deepStrictEqual(countHidden(none, [{ x: 100, y: 100 }, { x: 300, y: 100 }], 20, 12, null, width),
    { counts: [], rest: 2 });
  assert.deepStrictEqual(countHidden(new LabelPlacer(48), [], 20, 12, null, width), { counts: [], rest: 0 });
});
