// The live page of `scenario serve`: each time a description is saved its
// server sends the new state on the page's event stream (/events; the
// documents of tools/serve/live_route.h), and the page draws it in place,
// keeping its view. While the descriptions hold an error the last route
// without one stays drawn, under a mark that says so. A page written by
// `scenario view` has no `live` and connects to nothing.

if (route.live) followServer(route.live);

function followServer(live) {
  const mark = htmlElement("p", "banner", undefined, null);
  mark.id = "live-mark";
  mark.setAttribute("role", "status");
  mark.style.fontWeight = "bold";
  document.querySelector("main").before(mark);
  let shown = live.version, current = live.current, diagnostics = route.diagnostics, lost = false;
  const showState = () => {
    const words = liveMark(current, diagnostics, lost);
    mark.textContent = words || "";
    mark.hidden = words === null;
    document.body.setAttribute("data-live-version", shown);
  };
  showState();

  const source = new EventSource("/events?seen=" + encodeURIComponent(shown));
  source.addEventListener("open", () => {
    lost = false;
    showState();
  });
  source.addEventListener("error", () => {
    lost = true;
    showState();
  });
  source.addEventListener("message", (event) => {
    const step = liveStep(shown, JSON.parse(event.data));
    if (!step) return;
    if (step.route) redrawRoute(step.route);
    else showDiagnostics(step.diagnostics);
    shown = step.version;
    current = step.current;
    diagnostics = step.diagnostics;
    lost = false;
    showState();
  });
}
