// Places labels beside their points so that no two overlap and none covers a
// marker: each label tries a few spots around its point, nearest first, and
// is hidden when none is free; the hidden ones are counted where they were
// ("+3"), so that none vanishes unnoticed. Run again at every zoom.
"use strict";  // not in the page

class LabelPlacer {
  constructor(cellSize) {
    this.cellSize = cellSize || 64;
    this.grid = new Map();
    this.labelsIn = new Map();  // labels placed for points of each grid cell
  }

  key(cx, cy) {
    return cx + "," + cy;
  }

  cellsOf(box, visit) {
    const s = this.cellSize;
    for (let cx = Math.floor(box.x0 / s); cx <= Math.floor(box.x1 / s); cx++) {
      for (let cy = Math.floor(box.y0 / s); cy <= Math.floor(box.y1 / s); cy++) {
        if (visit(this.key(cx, cy)) === false) return false;
      }
    }
    return true;
  }

  free(box) {
    return this.cellsOf(box, (k) => {
      const boxes = this.grid.get(k);
      if (!boxes) return true;
      for (const b of boxes) {
        if (box.x0 < b.x1 && b.x0 < box.x1 && box.y0 < b.y1 && b.y0 < box.y1) return false;
      }
      return true;
    });
  }

  reserve(box) {
    this.cellsOf(box, (k) => {
      if (!this.grid.has(k)) this.grid.set(k, []);
      this.grid.get(k).push(box);
    });
  }

  // Places a label of size w x h near (x, y) inside `bounds`; returns the
  // chosen box or null. `anyCrowd`: tried even where the point's grid cell
  // is full (a count of hidden labels).
  place(x, y, w, h, bounds, anyCrowd) {
    // Where the point's own grid cell is full there is no room: a dense
    // stretch seen whole would otherwise cost a search per label.
    const here = this.key(Math.floor(x / this.cellSize), Math.floor(y / this.cellSize));
    if (!anyCrowd && (this.labelsIn.get(here) || 0) >= 8) return null;
    for (const d of [5, 12, 22]) {
      const spots = [
        [x + d, y - h / 2], [x - d - w, y - h / 2], [x - w / 2, y - d - h], [x - w / 2, y + d],
        [x + d * 0.7, y - d * 0.7 - h], [x - d * 0.7 - w, y + d * 0.7],
      ];
      for (const [x0, y0] of spots) {
        const box = { x0, y0, x1: x0 + w, y1: y0 + h };
        if (bounds && (box.x0 < bounds.x0 || box.y0 < bounds.y0 || box.x1 > bounds.x1 || box.y1 > bounds.y1)) continue;
        if (this.free(box)) {
          this.reserve(box);
          this.labelsIn.set(here, (this.labelsIn.get(here) || 0) + 1);
          return box;
        }
      }
    }
    return null;
  }
}

// Counts the labels of `points` ([{x, y}], in priority order) that found no
// room: each joins the first group whose first point is within `radius`
// pixels, else starts one. Each group's count ("+N", h pixels high, as wide
// as widthOf(text), with room for one more digit) goes beside its first
// point, else beside the nearest shown label (`labels`, [{x, y, box}]) whose
// point is within 3 radii ("S 2800 +3"), else joins the nearest placed count
// within 3 radii whose box its sum still fits. Returns {counts: [{x, y,
// count, box}], rest}: every point is in one count or in `rest`, the labels
// that found no room even for a count.
function countHidden(placer, points, radius, h, bounds, widthOf, labels) {
  const groups = [];
  for (const p of points) {
    const near = groups.find((g) => Math.abs(g.x - p.x) <= radius && Math.abs(g.y - p.y) <= radius);
    if (near) near.count++;
    else groups.push({ x: p.x, y: p.y, count: 1, box: null });
  }
  const reach = (3 * radius) ** 2;
  const distance = (a, b) => (a.x - b.x) ** 2 + (a.y - b.y) ** 2;
  const inside = (b) => !bounds || (b.x0 >= bounds.x0 && b.y0 >= bounds.y0 && b.x1 <= bounds.x1 && b.y1 <= bounds.y1);
  const besideLabel = (g, w) => {
    const near = (labels || []).filter((l) => distance(l, g) <= reach).sort((a, b) => distance(a, g) - distance(b, g));
    for (const l of near) {
      const y0 = (l.box.y0 + l.box.y1 - h) / 2;
      for (const x0 of [l.box.x1 + 3, l.box.x0 - 3 - w]) {
        const box = { x0, y0, x1: x0 + w, y1: y0 + h };
        if (inside(box) && placer.free(box)) {
          placer.reserve(box);
          return box;
        }
      }
    }
    return null;
  };
  const counts = [];
  let rest = 0;
  const unplaced = [];
  for (const g of groups) {
    const w = widthOf("+" + g.count + "0");
    g.box = placer.place(g.x, g.y, w, h, bounds, true) || besideLabel(g, w);
    (g.box ? counts : unplaced).push(g);
  }
  for (const g of unplaced) {
    let best = null, bestDistance = reach;
    for (const c of counts) {
      const d = distance(c, g);
      if (d <= bestDistance && widthOf("+" + (c.count + g.count)) <= c.box.x1 - c.box.x0) {
        bestDistance = d;
        best = c;
      }
    }
    if (best) best.count += g.count;
    else rest += g.count;
  }
  return { counts, rest };
}

module.exports = { LabelPlacer, countHidden };  // not in the page
