// The page: title, stale files, plan and profile linked on one stretch, hover
// card, chosen cell, search, diagnostics and stations. What the data draws is
// drawn by drawRoute, which the live page (live.js) calls again for new data.

const hoverCard = new HoverCard(document.getElementById("hover-card"));
const selection = document.getElementById("selection-details");
let planView = null;
let profileView = null;
let chosen = null;  // { metre, cell }

function hoverAt(metre, cell, clientX, clientY) {
  hoverCard.show(cell, metre, clientX, clientY);
  profileView.showHover(metre);
  if (planView) planView.showHover(metre);
}

function leave() {
  hoverCard.hide();
  profileView.showHover(null);
  if (planView) planView.showHover(null);
}

// Marks a cell as chosen: its details beside the plan, a pin in both views.
function choose(metre, cell) {
  chosen = { metre, cell };
  fillDetails(selection, cell, metre);
  profileView.setPin(metre);
  if (planView) planView.setPin(metre);
}

// Brings a metre into both views, a kilometre either side, and chooses it.
function jumpTo(metre, cell) {
  const half = 1000;
  profileView.setWindow(metre - half, metre + half);
  if (planView) planView.fitStretch(profileView.from, profileView.to);
  choose(metre, cell === undefined || cell === null ? cellAt(route, metre) : cell);
}

// A view's frame, empty and without the listeners of an earlier view.
function freshFrame(id) {
  const old = document.getElementById(id);
  const frame = old.cloneNode(false);
  old.replaceWith(frame);
  return frame;
}

function makeViews() {
  // An earlier view keeps its listeners on the window: it is left holding nothing.
  for (const old of [profileView, planView]) {
    if (old) for (const key of Object.keys(old)) delete old[key];
  }
  profileView = new ProfileView(freshFrame("profile"), {
    onView: (from, to) => {
      if (planView) planView.fitStretch(from, to);
    },
    onHover: hoverAt,
    onLeave: leave,
    onPick: (metre, cell) => choose(metre, cell),
  });
  const planFrame = freshFrame("plan");
  const note = document.getElementById("no-plan");
  planFrame.style.display = plan ? "" : "none";
  note.textContent = plan ? "" : route.no_plan;
  note.hidden = Boolean(plan);
  if (!plan) showUncounted("plan-hidden", 0);
  planView = plan ? new PlanView(planFrame, {
    onView: (from, to) => profileView.setWindow(from, to),
    onHover: hoverAt,
    onLeave: leave,
  }) : null;
}

const searchBox = new SearchBox(document.getElementById("search"), (match) => jumpTo(match.metre, match.cell));

document.getElementById("fit").addEventListener("click", () => {
  profileView.setWindow(0, route.route_length);
  if (planView) planView.fitAll();
});

// The severities in the page's words.
const SEVERITY_WORDS = { error: "errore", warning: "avviso", note: "nota" };

function showDiagnostics(list) {
  const diagnostics = document.getElementById("diagnostics");
  diagnostics.replaceChildren();
  if (list === null) {
    htmlElement("li", "empty", "Descrizioni assenti: nessuna verifica.", diagnostics);
  } else if (list.length === 0) {
    htmlElement("li", "empty", "Nessuna segnalazione.", diagnostics);
  }
  for (const d of list || []) {
    const item = htmlElement("li", "diagnostic " + d.severity, undefined, diagnostics);
    const where = d.file + (d.line ? ":" + d.line + (d.column ? ":" + d.column : "") : "");
    const button = htmlElement("button", "", undefined, item);
    button.type = "button";
    htmlElement("span", "severity", SEVERITY_WORDS[d.severity] || d.severity, button);
    htmlElement("span", "where", where + (d.code === null || d.code === undefined ? "" : " · " + d.code), button);
    htmlElement("span", "message", d.message, button);
    const metre = typeof d.position === "number" ? d.position : typeof d.cell === "number" ? Math.max(0, cellMetre(d.cell)) : null;
    if (metre === null) {
      button.disabled = true;
    } else {
      button.addEventListener("click", () => jumpTo(metre, typeof d.cell === "number" ? d.cell : undefined));
    }
  }
}

// Each station with the description's time, when it gives one, and the
// estimate's times beside it.
function listStations() {
  const estimateNote = document.getElementById("estimate-note");
  const estimateBySlot = new Map();
  if (route.estimate) {
    const p = route.estimate.parameters;
    estimateNote.textContent = "Tempi stimati: la corsa più rapida che i limiti permettono (accelerazione " +
      p.acceleration.toFixed(2) + " m/s², frenatura " + p.braking.toFixed(2) + " m/s², sosta " + p.dwell.toFixed(0) +
      " s, lunghezza " + p.length.toFixed(0) + " m). È una stima, non la fisica del simulatore.";
    route.estimate.stations.forEach((e, i) => estimateBySlot.set(e.slot, stationEstimate(e, i, route.estimate.stations.length)));
  } else {
    estimateNote.textContent = "Nessuna stima dei tempi: servono almeno due stazioni.";
  }
  const stationList = document.getElementById("stations");
  stationList.replaceChildren();
  for (const s of route.stations) {
    const button = htmlElement("button", "", undefined, htmlElement("li", "", undefined, stationList));
    button.type = "button";
    htmlElement("span", "name", s.name, button);
    const line = lineMetre(route.kilometre, s.position);
    const where = [line === null ? null : "km " + lineKmText(line), stationTimeText(s)];
    htmlElement("span", "where", where.filter((w) => w !== null).join(" · "), button);
    const e = estimateBySlot.get(s.slot);
    if (e) {
      htmlElement("span", "estimate", "stima: " + e.times + (e.margin === null ? "" : " · margine " + e.margin), button);
      if (e.late) htmlElement("span", "late", "l'orario non si può tenere", button);
    }
    button.addEventListener("click", () => jumpTo(s.position, s.stop_cell));
  }
}

function drawRoute() {
  document.getElementById("title").textContent = route.title;
  const staleList = document.getElementById("stale");
  staleList.replaceChildren();
  for (const s of route.stale) htmlElement("li", "", s.file + ": " + s.reason, staleList);
  staleList.hidden = route.stale.length === 0;
  makeViews();
  showDiagnostics(route.diagnostics);
  listStations();
}

// Draws new data with the stretch, the plan's zoom and pan and the chosen
// cell kept.
function redrawRoute(next) {
  const stretch = [profileView.from, profileView.to];
  const frame = planView && { cx: planView.cx, cy: planView.cy, scale: planView.scale };
  const kept = chosen;
  leave();
  useRoute(next);
  drawRoute();
  profileView.setWindow(stretch[0], stretch[1]);
  if (planView && frame) Object.assign(planView, frame).render();
  else if (planView) planView.fitStretch(profileView.from, profileView.to);
  if (kept) choose(kept.metre, Math.min(kept.cell, route.last_cell));
  searchBox.update();
}

drawRoute();
profileView.setWindow(0, route.route_length);
if (planView) planView.fitAll();

let resizeTimer = null;
window.addEventListener("resize", () => {
  clearTimeout(resizeTimer);
  resizeTimer = setTimeout(() => {
    profileView.measure();
    profileView.render();
    if (planView) {
      planView.measure();
      planView.render();
    }
  }, 100);
});

// The first full drawing is on screen after the next frame.
requestAnimationFrame(() => requestAnimationFrame(() => {
  performance.mark("first-drawing");
  document.body.setAttribute("data-drawn", "1");
}));
