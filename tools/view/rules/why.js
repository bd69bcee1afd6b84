// The description rows behind a cell (the route's `why`, see
// tools/view/view_data.h), as the hover card and the chosen cell tell them,
// and the curves' starts and ends as the plan marks them. `why` is null when
// the page is drawn from compiled files alone: then nothing is told.
"use strict";  // not in the page

// The entry of the sorted `list` for which `order` is 0 (negative: the entry
// lies before what is sought), or null.
function findSorted(list, order) {
  let lo = 0, hi = list.length - 1;
  while (lo <= hi) {
    const mid = (lo + hi) >> 1;
    const o = order(list[mid]);
    if (o < 0) lo = mid + 1;
    else if (o > 0) hi = mid - 1;
    else return list[mid];
  }
  return null;
}

// The entry of `list`, sorted by `from` and not overlapping, whose [from, to]
// holds `value`, or null.
function spanAt(list, value) {
  return findSorted(list, (e) => (e.to < value ? -1 : e.from > value ? 1 : 0));
}

// The entry of `list`, sorted by cell, for `cell`, or null.
function entryAt(list, cell) {
  return findSorted(list, (e) => e.cell - cell);
}

// "Nord_linea.txt:12", or null for a row of no file.
function rowText(why, file, line) {
  return file === null || file === undefined ? null : why.files[file] + ":" + line;
}

const SIDES = { sinistra: "sx", destra: "dx" };

// "curva 2 dx".
function curveText(curve) {
  return "curva " + curve.class + " " + (SIDES[curve.side] || curve.side);
}

// Rows [label, text] of what set the cell's values and placed its object;
// none without `why`, and none for a value no row set.
function whyRows(why, cell) {
  if (!why) return [];
  const rows = [];
  for (const [key, label] of [["limit", "Riga del limite"], ["gradient", "Riga della pendenza"],
    ["adhesion", "Riga dell'aderenza"]]) {
    const run = spanAt(why[key], cell);
    const text = run && rowText(why, run.file, run.line);
    if (text) rows.push([label, text]);
  }
  const marker = entryAt(why.markers, cell);
  if (marker) {
    const row = rowText(why, marker.file, marker.line);
    rows.push(["Oggetto posto dal compilatore", why.marker_texts[marker.text] + (row ? " · riga " + row : "")]);
  } else {
    const object = entryAt(why.objects, cell);
    const row = object && rowText(why, object.file, object.line);
    if (row) rows.push(["Riga dell'oggetto", row]);
  }
  return rows;
}

// The curve a route metre lies on, as a row [label, text], or null.
function curveRow(why, metre) {
  if (!why) return null;
  const curve = why.curves.find((c) => metre >= Math.min(c.from, c.to) && metre <= Math.max(c.from, c.to));
  if (!curve) return null;
  const row = rowText(why, curve.file, curve.line);
  const ends = [curve.from, curve.to].sort((a, b) => a - b).map(Math.round);
  return ["Curva", curveText(curve) + " · " + ends[0] + "–" + ends[1] + " m" + (row ? " · riga " + row : "")];
}

// The plan's marks of every curve: [{metre, text, end}] at its start ("curva
// 2 dx") and its end ("fine curva 2 dx"), in route order.
function curveMarks(why) {
  if (!why) return [];
  const marks = [];
  for (const c of why.curves) {
    const [from, to] = c.from <= c.to ? [c.from, c.to] : [c.to, c.from];
    marks.push({ metre: from, text: curveText(c), end: false });
    marks.push({ metre: to, text: "fine " + curveText(c), end: true });
  }
  return marks.sort((a, b) => a.metre - b.metre || a.end - b.end);
}

module.exports = { spanAt, entryAt, whyRows, curveRow, curveMarks };  // not in the page
