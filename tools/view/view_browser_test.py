#!/usr/bin/env python3
"""The route page of `scenario view` in a real browser: Debian's chromium,
headless, driven through chromedriver as a person would use the page (wheel,
drag, hover, typing, clicks); what the page shows is read back from its
document. One group of tests per page:

  builtin   the built-in route: loading, stations and signals, labels at two
            zoom levels and the count of those without room, linked views,
            hover and the rows behind a point, the wheel zoom and the hover
            ring after each gesture, search, diagnostics, the running-time
            estimate, the page's words all Italian
  fixtures  a small route heading north: it fills the plan's frame; with one
            time too early, the estimate marks it; with an accented station
            without a time, the rows behind its points, curves and the
            slowdown's extent
  markup    names holding markup and quotes show as text and run nothing
  large     the generated 1000 km route: page size, first drawing, hover

Usage: view_browser_test.py GROUP --scenario EXE --with-diagnostics EXE
       --bench-tool EXE --testdata DIR --work DIR
"""
import json
import re
import shutil
import subprocess
import sys
import time
import unittest
from pathlib import Path

from PIL import Image
from selenium.common.exceptions import NoAlertPresentException
from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.actions.action_builder import ActionBuilder
from selenium.webdriver.common.actions.wheel_input import ScrollOrigin
from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys
from selenium.webdriver.support.ui import WebDriverWait

sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "test_support"))
import browser  # noqa: E402
import test_groups  # noqa: E402

ARGS = None
WINDOW = (1400, 1300)


def run(*command, cwd=None):
    done = subprocess.run([str(c) for c in command], cwd=cwd, capture_output=True, text=True)
    if done.returncode != 0:
        raise RuntimeError(f"{command} failed ({done.returncode}): {done.stderr}")
    return done.stdout


def compile_and_view(nome, treno, source, work):
    """Copies the descriptions of NOME TRENO from `source` into `work`,
    compiles them and writes the page; returns the page and the inspected
    track and records."""
    work.mkdir(parents=True, exist_ok=True)
    for name in (f"{nome}_linea.txt", f"{nome}_{treno}-.txt"):
        shutil.copy(source / name, work / name)
    run(ARGS.scenario, "compile", nome, treno, "--dir", work)
    page = work / f"{nome}_{treno}.html"
    run(ARGS.scenario, "view", nome, treno, "--dir", work, "-o", page)
    return page, inspect(work, nome, treno)


def inspect(work, nome, treno):
    track, records = json.loads(run(ARGS.scenario, "inspect", "--json", work / f"{nome}_{treno}.dat",
                                    work / f"{nome}_{treno}.sim"))["files"]
    return {"cells": {row["cell"]: row for row in track["rows"]},
            "records": {r["slot"]: r for r in records["records"]}}


def object_code(row):
    return 0 if row["object"] is None else row["object"]["code"]


def stations_of(truth):
    """Station names: the named records from 1 up that no sign's cell points at."""
    signs = {row["values"][0] for row in truth["cells"].values() if object_code(row) == 14}
    return [r["fields"]["text"] for slot, r in sorted(truth["records"].items())
            if 1 <= slot <= 80 and slot not in signs and r["fields"]["text"]]


def clock(seconds):
    """HH:MM:SS of seconds from the midnight before the departure, the day dropped."""
    whole = int(seconds + 0.5) % 86400
    return f"{whole // 3600:02d}:{whole // 60 % 60:02d}:{whole % 60:02d}"


def cells_holding(truth, code):
    return sorted(cell for cell, row in truth["cells"].items() if object_code(row) == code)


def description_rows(path):
    """(line number, fields) of each line of a description, read as written (Windows-1252)."""
    text = path.read_bytes().decode("cp1252")
    return [(number, [f.strip() for f in line.split(",")]) for number, line in enumerate(text.splitlines(), 1)]


def row_line(path, keyword, *values):
    """The line of the one row of `keyword` whose first values are `values`."""
    found = [number for number, fields in description_rows(path)
             if fields[0] == keyword and fields[1:1 + len(values)] == [str(v) for v in values]]
    assert len(found) == 1, (path, keyword, values, found)
    return found[0]


def covering_line(path, keyword, metre):
    """The line of the row of `keyword` that starts the stretch holding `metre`
    (the last one at or before it), or None unless there are 100 m to spare
    either side, so that the cell the metre falls in cannot be in doubt."""
    starts = sorted((int(fields[1]), number) for number, fields in description_rows(path) if fields[0] == keyword)
    before = [(start, number) for start, number in starts if start <= metre]
    after = [start for start, _ in starts if start > metre]
    if not before or before[-1][0] > metre - 100 or (after and after[0] <= metre + 100):
        return None
    return before[-1][1]


# Words of English that the page's own texts must not hold: its severities,
# the data's kinds and the words a script leaks when it shows a value it
# should not ("undefined", "NaN").
ENGLISH_WORDS = {
    "error", "errors", "warning", "warnings", "info", "none", "null", "undefined", "nan",
    "infinity", "true", "false", "object", "objects", "station", "stations", "signal", "signals", "sign", "signs",
    "board", "boards", "stop", "cell", "cells", "speed", "gradient", "adhesion", "curve", "curves", "left",
    "right", "slowdown", "slowdowns", "start", "end", "mountain", "approach", "reduction", "unknown", "search",
    "results", "result", "loading", "page", "route", "line", "row", "rows", "time", "times", "the",
    "of", "and", "with", "without", "from", "to", "at", "by", "is", "not", "why", "placed", "kind", "label",
    "marker", "markers", "hidden", "more", "plan", "profile", "estimate", "estimated", "arrival", "departure",
    "passing", "margin", "late", "whole", "fit", "chosen", "selection", "diagnostics", "stale", "live",
}


class PageTest(unittest.TestCase):
    """Opens one browser for the group; each test loads its page afresh."""

    @classmethod
    def setUpClass(cls):
        cls.browser = browser.HeadlessChromium(WINDOW, "view-browser-")
        cls.driver = cls.browser.driver

    @classmethod
    def tearDownClass(cls):
        cls.browser.quit()

    def open(self, page):
        self.driver.get(page.as_uri())
        WebDriverWait(self.driver, 30).until(
            lambda d: d.find_element(By.TAG_NAME, "body").get_attribute("data-drawn") == "1")

    def js(self, script, *args):
        """Reads what the document holds (never calls the page's own code)."""
        return self.driver.execute_script(script, *args)

    def assert_clean_console(self):
        problems = [e for e in self.driver.get_log("browser") if e["level"] in ("SEVERE", "WARNING")]
        self.assertEqual(problems, [], "console errors or warnings")
        # A self-contained page asks for nothing.
        self.assertEqual(self.js("return performance.getEntriesByType('resource').map(e => e.name)"), [])

    def assert_screenshot_not_blank(self, name):
        path = Path(ARGS.work) / f"{name}.png"
        self.driver.save_screenshot(str(path))
        with Image.open(path) as image:
            pixels = list(image.convert("RGB").getdata())
            size = image.size
        ink = sum(1 for p in pixels if sum(p) < 600) / len(pixels)
        print(f"screenshot {path.name}: {size[0]}x{size[1]} px, {path.stat().st_size} bytes, {100 * ink:.1f} % ink")
        self.assertGreater(ink, 0.01, f"{path} is blank")

    def element(self, css):
        return self.driver.find_element(By.CSS_SELECTOR, css)

    def in_viewport(self, element, x, y):
        """The window point (x, y) from the element's top left corner."""
        r = self.js("return arguments[0].getBoundingClientRect().toJSON()", element)
        return int(r["left"] + x), int(r["top"] + y)

    def move_to(self, element, x, y):
        """Moves the mouse to (x, y) from the element's top left corner."""
        actions = ActionBuilder(self.driver)
        actions.pointer_action.move_to_location(*self.in_viewport(element, x, y))
        actions.perform()

    def wheel(self, element, delta_y, times, x, y):
        origin = ScrollOrigin.from_viewport(*self.in_viewport(element, x, y))
        for _ in range(times):
            ActionChains(self.driver).scroll_from_origin(origin, 0, delta_y).perform()
        time.sleep(0.2)

    def search(self, text, enter=True):
        box = self.element("#search-box")
        box.clear()
        box.send_keys(text)
        if enter:
            box.send_keys(Keys.ENTER)
        time.sleep(0.2)
        return [e.text for e in self.driver.find_elements(By.CSS_SELECTOR, "#search-results button")]

    def visible_boxes(self, css):
        """Client rectangles of the shown elements matching `css`."""
        return self.js("""
            return [...document.querySelectorAll(arguments[0])]
              .filter(e => e.getAttribute('display') !== 'none' && e.closest('[display=none]') === null)
              .map(e => { const r = e.getBoundingClientRect();
                          return {text: e.textContent, cell: e.getAttribute('data-cell'),
                                  x0: r.left, y0: r.top, x1: r.right, y1: r.bottom}; })
              .filter(b => b.x1 - b.x0 + b.y1 - b.y0 > 0);""", css)

    def frame(self, css):
        r = self.js("const r = document.querySelector(arguments[0]).getBoundingClientRect();"
                    "return {x0: r.left, y0: r.top, x1: r.right, y1: r.bottom};", css)
        return r

    def assert_inside(self, box, frame, what):
        self.assertTrue(box["x0"] >= frame["x0"] - 1 and box["x1"] <= frame["x1"] + 1 and
                        box["y0"] >= frame["y0"] - 1 and box["y1"] <= frame["y1"] + 1, f"{what}: {box} not in {frame}")

    def assert_no_overlap(self, boxes, what):
        boxes = sorted(boxes, key=lambda b: b["x0"])
        for i, a in enumerate(boxes):
            for b in boxes[i + 1:]:
                if b["x0"] >= a["x1"] - 0.5:
                    break
                overlap = min(a["x1"], b["x1"]) - max(a["x0"], b["x0"]) > 0.5 and \
                    min(a["y1"], b["y1"]) - max(a["y0"], b["y0"]) > 0.5
                self.assertFalse(overlap, f"{what}: labels {a['text']!r} and {b['text']!r} overlap")

    def hover_card(self):
        card = self.element("#hover-card")
        return card.text if card.is_displayed() else ""

    def centre(self, element):
        r = self.js("return arguments[0].getBoundingClientRect().toJSON()", element)
        return (r["left"] + r["right"]) / 2, (r["top"] + r["bottom"]) / 2

    def set_window(self, width, height):
        """Resizes the window and waits for the page to draw again."""
        self.driver.set_window_size(width, height)
        time.sleep(0.5)

    def assert_hover_ring_on_track(self, what):
        """The plan's hover ring stands on the track's line, where the pin is."""
        ring = self.element("#plan .hover-dot")
        self.assertTrue(ring.is_displayed(), what)
        ring_at, pin_at = self.centre(ring), self.centre(self.element("#plan .pin"))
        self.assertLessEqual(abs(ring_at[0] - pin_at[0]) + abs(ring_at[1] - pin_at[1]), 1.5, f"{what}: ring off the pin")
        # Its distance to the track's line, from points along the path as drawn.
        distance = self.js("""
            const track = document.querySelector('#plan .track'), m = track.getScreenCTM();
            const [x, y] = [arguments[0], arguments[1]], length = track.getTotalLength();
            let best = Infinity, last = null;
            for (let i = 0; i <= 2000; i++) {
              const p = track.getPointAtLength(length * i / 2000).matrixTransform(m);
              if (last) {
                const dx = p.x - last.x, dy = p.y - last.y, span = dx * dx + dy * dy;
                const t = span ? Math.max(0, Math.min(1, ((x - last.x) * dx + (y - last.y) * dy) / span)) : 0;
                best = Math.min(best, Math.hypot(last.x + t * dx - x, last.y + t * dy - y));
              }
              last = p;
            }
            return best;""", *ring_at)
        self.assertLess(distance, 2.5, f"{what}: ring {distance:.1f} px off the track")

    def page_words(self):
        """Every word the page shows or tells on hovering: its text, its SVG
        texts and their titles, placeholders and labels."""
        return self.js("""
            const texts = [document.body.innerText, document.title];
            for (const e of document.querySelectorAll('svg text, svg title')) texts.push(e.textContent);
            for (const e of document.querySelectorAll('[title], [placeholder], [aria-label]'))
              texts.push(e.getAttribute('title') || '', e.getAttribute('placeholder') || '', e.getAttribute('aria-label') || '');
            return texts.join(' ');""")


class BuiltinRoute(PageTest):
    @classmethod
    def setUpClass(cls):
        super().setUpClass()
        work = Path(ARGS.work)
        cls.page, cls.truth = compile_and_view("Montebrisca_Lurna", "7395", Path(ARGS.testdata) / "builtin", work)

    def setUp(self):
        self.open(self.page)

    def test_loads_without_console_error_or_request(self):
        self.assert_clean_console()
        self.assertEqual(self.element("#title").text, "Montebrisca_Lurna - treno 7395")
        self.assert_screenshot_not_blank("builtin")

    def test_every_station_and_signal_is_shown(self):
        names = stations_of(self.truth)
        self.assertEqual(len(names), 22)
        listed = [b["text"] for b in self.visible_boxes("#stations .name")]
        self.assertEqual(listed, names)
        plan_stations = self.visible_boxes("#plan .marker.station")
        self.assertEqual(len(plan_stations), 22)
        signals = [str(c) for c in cells_holding(self.truth, 1)]
        self.assertEqual(len(signals), 40)
        frame = self.frame("#plan")
        for where in ("#plan", "#profile"):
            shown = self.visible_boxes(f"{where} .marker.signal")
            self.assertEqual(sorted(b["cell"] for b in shown), sorted(signals), where)
            for b in shown:
                if where == "#plan":
                    self.assert_inside(b, frame, "signal marker")
        # No signal hides under a station: a signal is the topmost thing at each one's centre.
        hidden = self.js("""
            return [...document.querySelectorAll('#plan .marker.signal')].filter(m => {
              const r = m.getBoundingClientRect();
              const top = document.elementFromPoint((r.left + r.right) / 2, (r.top + r.bottom) / 2);
              return !top || !top.closest('.marker.signal'); }).length;""")
        self.assertEqual(hidden, 0)

    def test_labels_do_not_overlap_at_two_zoom_levels(self):
        plan = self.element("#plan")
        whole = self.visible_boxes("#plan text")
        self.assertGreater(len(whole), 20)
        self.assert_no_overlap(whole, "whole route")
        self.assert_no_overlap(self.visible_boxes("#profile text.label"), "profile, whole route")
        track_before = self.frame("#plan .track")
        self.wheel(plan, -300, times=4, x=plan.rect["width"] / 2, y=plan.rect["height"] * 0.6)
        track_after = self.frame("#plan .track")
        self.assertGreater(track_after["y1"] - track_after["y0"], 3 * (track_before["y1"] - track_before["y0"]))
        zoomed = self.visible_boxes("#plan text")
        self.assertGreater(len(zoomed), 5)
        self.assert_no_overlap(zoomed, "zoomed in")
        self.assertNotEqual(sorted(b["text"] for b in zoomed), sorted(b["text"] for b in whole))
        for b in zoomed:
            self.assert_inside(b, self.frame("#plan"), "label")
        self.assert_no_overlap(self.visible_boxes("#profile text.label"), "profile, zoomed in")
        self.assert_screenshot_not_blank("builtin-zoomed")

    def start_km_range(self):
        ticks = [float(b["text"]) for b in self.visible_boxes("#profile .axis-tick.start-km text")]
        return min(ticks), max(ticks)

    def test_plan_and_profile_show_the_same_stretch(self):
        plan, profile = self.element("#plan"), self.element("#profile")
        # Choosing a stretch in the profile fits the plan to it.
        x0 = 64 + 0.25 * (profile.rect["width"] - 80)
        x1 = 64 + 0.35 * (profile.rect["width"] - 80)
        self.move_to(profile, x0, 200)
        ActionChains(self.driver).click_and_hold().move_by_offset(int(x1 - x0), 0).release().perform()
        time.sleep(0.2)
        first, last = self.start_km_range()
        self.assertTrue(20 <= first and last <= 40, (first, last))
        stretch = self.frame("#plan .stretch")
        frame = self.frame("#plan")
        self.assertGreater(max((stretch["x1"] - stretch["x0"]) / (frame["x1"] - frame["x0"]),
                               (stretch["y1"] - stretch["y0"]) / (frame["y1"] - frame["y0"])), 0.8)
        # Zooming the plan narrows the profile to what the plan shows.
        self.element("#fit").click()
        time.sleep(0.2)
        whole = self.start_km_range()
        self.wheel(plan, -400, times=3, x=plan.rect["width"] / 2, y=plan.rect["height"] / 2)
        zoomed = self.start_km_range()
        self.assertLess(zoomed[1] - zoomed[0], (whole[1] - whole[0]) / 2)
        # Dragging the plan moves the profile's stretch with it.
        self.move_to(plan, plan.rect["width"] / 2, plan.rect["height"] / 2)
        ActionChains(self.driver).click_and_hold().move_by_offset(0, 150).release().perform()
        time.sleep(0.2)
        self.assertNotEqual(self.start_km_range(), zoomed)

    def test_hover_shows_the_cell_at_a_known_kilometre(self):
        # Line km 50+000 is 51 500 m from the start: cell 1031.
        self.search("50+000")
        tick = [b for b in self.visible_boxes("#profile .axis-tick.line-km text") if b["text"] == "50+000"]
        self.assertEqual(len(tick), 1)
        profile = self.element("#profile")
        left, top = self.frame("#profile")["x0"], self.frame("#profile")["y0"]
        x = (tick[0]["x0"] + tick[0]["x1"]) / 2 - left
        speed_panel_y = self.visible_boxes("#profile rect.panel")[1]["y0"] - top + 5
        self.move_to(profile, x, speed_panel_y)
        card = self.hover_card()
        cell = self.truth["cells"][1031]
        self.assertIn("Cella\n1031 ", card)
        # The mouse lands on a whole pixel, about 1.6 m of the route here.
        line_km = re.search(r"km (\d+)\+(\d{3}) \(dedotto dalle progressive\)", card)
        self.assertIsNotNone(line_km, card)
        self.assertLessEqual(abs(int(line_km[1]) * 1000 + int(line_km[2]) - 50000), 4, card)
        self.assertIn(f"Velocità massima\n{cell['speed_kmh']} km/h", card)
        self.assertIn(f"Pendenza\n{cell['gradient_permille']} ‰", card)
        self.assertIn(f"Aderenza\n{cell['adhesion']} ", card)
        # A signal's marker on the plan tells its values.
        signal = cells_holding(self.truth, 1)[10]
        self.element("#fit").click()
        marker = self.element(f'#plan .marker.signal[data-cell="{signal}"]')
        ActionChains(self.driver).move_to_element(marker).perform()
        card = self.hover_card()
        row = self.truth["cells"][signal]
        self.assertIn(f"Cella\n{signal} ", card)
        self.assertIn(f"(valori {row['values'][0]}, {row['values'][1]}, {row['values'][2]} = sinistro×10 + destro)",
                      card)
        self.assertIn("Il significato dei codici è del simulatore.", card)
        self.assert_screenshot_not_blank("builtin-hover")

    def test_search_lists_every_match_and_brings_a_station_into_view(self):
        # Line km 90+300 is met twice: at 200 m, before the count restarts, and at 91 800 m.
        results = self.search("km 90.3", enter=False)
        line_matches = [r for r in results if "di linea" in r]
        self.assertEqual(len(line_matches), 2, results)
        self.assertIn("200 m dall'inizio", line_matches[0])
        self.assertIn("91\u2009800 m dall'inizio", line_matches[1])

        self.assertEqual(self.search("lurna", enter=False)[0], "LURNA · stazione a 102\u2009250 m")
        self.element("#search-box").send_keys(Keys.ENTER)
        time.sleep(0.3)
        plan_frame, profile_frame = self.frame("#plan"), self.frame("#profile")
        for where, frame in (("#plan", plan_frame), ("#profile", profile_frame)):
            label = [b for b in self.visible_boxes(f"{where} text.station") if b["text"] == "LURNA"]
            self.assertEqual(len(label), 1, where)
            self.assert_inside(label[0], frame, where)
        self.assertIn("fermata della stazione LURNA", self.element("#selection-details").text)
        self.assert_screenshot_not_blank("builtin-search")

    def test_the_estimate_is_drawn_and_its_times_listed(self):
        # The estimated speed is a line of its own in the speed panel, with its legend.
        line = self.element("#profile path.estimated-speed")
        points = re.findall(r"[ML](-?[\d.]+) (-?[\d.]+)", line.get_attribute("d"))
        self.assertGreater(len(points), 200)
        panel = self.visible_boxes("#profile rect.panel")[1]
        self.assert_inside(self.frame("#profile path.estimated-speed"), panel, "estimated speed")
        # It stands at MONTEBRISCA, VALDEMO and LURNA alone: the line touches the panel's floor there.
        floor = self.js("const r = document.querySelectorAll('#profile rect.panel')[1];"
                        "return r.y.baseVal.value + r.height.baseVal.value;")
        self.assertEqual(sum(1 for _, y in points if abs(float(y) - floor) < 0.6), 3)
        legend = [b["text"] for b in self.visible_boxes("#profile .legend.estimate text")]
        self.assertEqual(len(legend), 1)
        self.assertTrue(legend[0].startswith("velocità stimata"), legend)
        self.assertIn("non la fisica del simulatore", self.element("#estimate-note").text)

        # The list gives the times `scenario timetable` prints, beside the description's.
        timetable = json.loads(run(ARGS.scenario, "timetable", "Montebrisca_Lurna", "7395",
                                   "--dir", Path(ARGS.testdata) / "builtin", "--json"))
        listed = self.js("""return [...document.querySelectorAll('#stations li button')].map(b =>
            [b.querySelector('.name').textContent, [...b.children].map(c => c.textContent).join(' | ')]);""")
        self.assertEqual([name for name, _ in listed], [s["name"] for s in timetable["stations"]])
        texts = dict(listed)
        valdemo = next(s for s in timetable["stations"] if s["name"] == "VALDEMO")
        self.assertIn(f"orario {clock(valdemo['given'])}", texts["VALDEMO"])
        self.assertIn(f"stima: arrivo {clock(valdemo['arrival'])} · partenza {clock(valdemo['departure'])}",
                      texts["VALDEMO"])
        self.assertIn(f"stima: partenza {clock(timetable['stations'][0]['departure'])}", texts["MONTEBRISCA"])
        self.assertIn(f"stima: arrivo {clock(timetable['stations'][-1]['arrival'])}", texts["LURNA"])
        untimed = [s for s in timetable["stations"] if s["given"] is None]
        self.assertEqual(len(untimed), 19)
        for s in untimed:
            text = texts[s["name"]]
            self.assertIn(f"stima: transito {clock(s['arrival'])}", text)
            self.assertIn("senza orario", text)
            self.assertNotIn("orario 0", text)
            self.assertNotIn("margine", text)
            if clock(s["arrival"]) != "00:00:00":
                self.assertNotIn("00:00:00", text)
        # Every time of the built-in train can be kept.
        self.assertEqual(self.visible_boxes("#stations .late"), [])

        # Hovering the line's middle tells the estimated speed there.
        profile = self.element("#profile")
        top = self.frame("#profile")["y0"]
        self.move_to(profile, profile.rect["width"] / 2, panel["y0"] - top + 20)
        self.assertRegex(self.hover_card(), r"Velocità stimata\n\d+ km/h \(stima")

    def test_crowded_labels_are_counted_and_appear_on_zoom(self):
        self.set_window(1600, 1000)
        try:
            self.open(self.page)
            warning = next(cell for cell in cells_holding(self.truth, 4) if self.truth["cells"][cell]["values"][0] == 40)
            marker = self.element(f'#plan .marker.warning[data-cell="{warning}"]')
            at = self.centre(marker)
            self.assertNotIn("avviso 40", [b["text"] for b in self.visible_boxes("#plan text.label")],
                             "the case this test is about: no room for the label on the whole route")
            for where, labelled in (("#plan", "#plan .markers > *"), ("#profile", "#profile text.label")):
                counted = sum(int(b["text"][1:]) for b in self.visible_boxes(f"{where} text.label-count"))
                uncounted = int(self.element(f"{where}-hidden").get_attribute("data-count"))
                shown = len(self.visible_boxes(f"{where} text.label"))
                # Every labelled marker has its label shown or counted: beside it or, without room, by the title.
                labels = self.js("return document.querySelectorAll(arguments[0]).length", labelled)
                self.assertEqual(labels - shown, counted + uncounted, where)
                self.assertGreater(counted, 0, where)
                self.assert_no_overlap(self.visible_boxes(f"{where} text"), where)
            # The hidden label is counted close by: beside its marker, or beside the label of a point near it.
            near = [b for b in self.visible_boxes("#plan text.label-count")
                    if abs((b["x0"] + b["x1"]) / 2 - at[0]) < 150 and abs((b["y0"] + b["y1"]) / 2 - at[1]) < 25]
            self.assertTrue(near, "no count near the warning board")
            plan = self.element("#plan")
            frame = self.frame("#plan")
            for _ in range(10):
                self.wheel(plan, -300, times=1, x=at[0] - frame["x0"], y=at[1] - frame["y0"])
                if "avviso 40" in [b["text"] for b in self.visible_boxes("#plan text.label")]:
                    break
            self.assertIn("avviso 40", [b["text"] for b in self.visible_boxes("#plan text.label")])
            self.assert_screenshot_not_blank("builtin-counts")
        finally:
            self.set_window(*WINDOW)

    def metre_at_profile_x(self, x):
        """The route metre at a window x of the profile, from its axis' ticks."""
        ticks = [(b["x0"] + b["x1"]) / 2 for b in self.visible_boxes("#profile .axis-tick.start-km text")]
        metres = [float(b["text"]) * 1000 for b in self.visible_boxes("#profile .axis-tick.start-km text")]
        self.assertGreaterEqual(len(ticks), 2)
        return metres[0] + (x - ticks[0]) * (metres[-1] - metres[0]) / (ticks[-1] - ticks[0])

    def profile_x_of(self, metre):
        ticks = [(b["x0"] + b["x1"]) / 2 for b in self.visible_boxes("#profile .axis-tick.start-km text")]
        metres = [float(b["text"]) * 1000 for b in self.visible_boxes("#profile .axis-tick.start-km text")]
        return ticks[0] + (metre - metres[0]) * (ticks[-1] - ticks[0]) / (metres[-1] - metres[0])

    def test_the_wheel_keeps_the_point_under_the_cursor(self):
        # The plan: the point of the line's drawing under the cursor, from the track's transform.
        plan = self.element("#plan")
        frame = self.frame("#plan")
        cursor = (frame["x0"] + 0.4 * (frame["x1"] - frame["x0"]), frame["y0"] + 0.55 * (frame["y1"] - frame["y0"]))
        cursor = (int(cursor[0]), int(cursor[1]))
        track = self.element("#plan .track")
        to_window = "const m = arguments[0].getScreenCTM(); return [m.a, m.d, m.e, m.f];"
        for delta in (-120, -120, -300, -300, 120, 300, -600):
            a, d, e, f = self.js(to_window, track)
            point = ((cursor[0] - e) / a, (cursor[1] - f) / d)
            self.wheel(plan, delta, times=1, x=cursor[0] - frame["x0"], y=cursor[1] - frame["y0"])
            a, d, e, f = self.js(to_window, track)
            moved = (point[0] * a + e - cursor[0], point[1] * d + f - cursor[1])
            self.assertLessEqual(max(abs(moved[0]), abs(moved[1])), 3, f"plan, wheel {delta}: moved {moved}")
        # The profile, down to its narrowest stretch (200 m) and out again.
        self.element("#fit").click()
        profile = self.element("#profile")
        box = self.frame("#profile")
        x = int(box["x0"] + 0.3 * (box["x1"] - box["x0"]))
        for delta in (-600,) * 8 + (300, 600):
            metre = self.metre_at_profile_x(x)
            self.wheel(profile, delta, times=1, x=x - box["x0"], y=200)
            self.assertLessEqual(abs(self.profile_x_of(metre) - x), 3, f"profile, wheel {delta} at {metre:.0f} m")

    def test_the_hover_ring_follows_the_track_after_each_gesture(self):
        profile = self.element("#profile")
        box = self.frame("#profile")
        self.move_to(profile, 0.4 * (box["x1"] - box["x0"]), 200)
        ActionChains(self.driver).click().perform()
        time.sleep(0.2)
        self.assert_hover_ring_on_track("chosen")
        # A stretch chosen by dragging from the same point: the plan fits it.
        ActionChains(self.driver).click_and_hold().move_by_offset(120, 0).release().perform()
        time.sleep(0.3)
        self.assert_hover_ring_on_track("after a drag on the profile")
        self.set_window(WINDOW[0] - 300, WINDOW[1])
        try:
            self.assert_hover_ring_on_track("after a resize")
        finally:
            self.set_window(*WINDOW)
        self.assert_hover_ring_on_track("after a resize back")
        plan = self.element("#plan")
        frame = self.frame("#plan")
        ring = self.centre(self.element("#plan .hover-dot"))
        self.wheel(plan, -300, times=2, x=ring[0] - frame["x0"], y=ring[1] - frame["y0"])
        self.assert_hover_ring_on_track("after the wheel on the plan")

    def test_the_rows_behind_a_signal_are_named(self):
        train = Path(ARGS.testdata) / "builtin" / "Montebrisca_Lurna_7395-.txt"
        line = Path(ARGS.testdata) / "builtin" / "Montebrisca_Lurna_linea.txt"
        chosen = None
        for number, fields in description_rows(train):
            if fields[0] != "segnale":
                continue
            metre = int(fields[1])
            rows = (covering_line(train, "velocita", metre), covering_line(line, "pendenza", metre),
                    covering_line(train, "aderenza", metre))
            if None not in rows and metre > 20000:
                chosen = (metre, number, rows)
                break
        self.assertIsNotNone(chosen)
        metre, signal_row, (limit_row, gradient_row, adhesion_row) = chosen
        signal = next(c for c in cells_holding(self.truth, 1) if abs((c - 1) * 50 - metre) <= 25)
        ActionChains(self.driver).move_to_element(self.element(f'#plan .marker.signal[data-cell="{signal}"]')).perform()
        card = self.hover_card()
        self.assertIn(f"Riga del limite\n{train.name}:{limit_row}\n", card)
        self.assertIn(f"Riga della pendenza\n{line.name}:{gradient_row}\n", card)
        self.assertIn(f"Riga dell'aderenza\n{train.name}:{adhesion_row}\n", card)
        self.assertIn(f"Riga dell'oggetto\n{train.name}:{signal_row}", card)

    def test_the_page_speaks_italian(self):
        work = Path(ARGS.work)
        diagnostics = [
            {"severity": severity, "file": "Montebrisca_Lurna_linea.txt", "line": 3, "column": 1, "code": None,
             "position": 1000 * (i + 1), "cell": None, "message": "prova"}
            for i, severity in enumerate(("error", "warning", "note"))]
        (work / "severities.json").write_text(json.dumps(diagnostics), encoding="utf-8")
        page = work / "severities.html"
        run(ARGS.with_diagnostics, "Montebrisca_Lurna", "7395", work, work / "severities.json", page)
        self.open(page)
        severities = [e.text for e in self.driver.find_elements(By.CSS_SELECTOR, "#diagnostics .severity")]
        self.assertEqual(severities, ["errore", "avviso", "nota"])
        # Every part of the page shown at once: a chosen cell, the hover card, a search without result.
        self.driver.find_elements(By.CSS_SELECTOR, "#diagnostics button")[0].click()
        time.sleep(0.3)
        ActionChains(self.driver).move_to_element(self.element("#plan .pin")).perform()
        self.assertIn("Cella", self.hover_card())
        box = self.element("#search-box")
        box.send_keys("zzz")
        time.sleep(0.2)
        words = self.page_words()
        self.assertIn("nessun risultato", words)
        english = sorted({w for w in re.findall(r"[A-Za-z]+", words) if w.lower() in ENGLISH_WORDS})
        self.assertEqual(english, [], "English words on the page")

    def test_clicking_a_diagnostic_lands_at_its_position(self):
        work = Path(ARGS.work)
        diagnostics = [
            {"severity": "warning", "file": "Montebrisca_Lurna_7395-.txt", "line": 30, "column": 0, "code": 16,
             "position": 60000, "cell": None, "message": "segnale <b>vicino</b> a una fermata"},
            {"severity": "error", "file": "Montebrisca_Lurna_linea.txt", "line": 12, "column": 3, "code": None,
             "position": None, "cell": 1500, "message": "cella 1500"},
            {"severity": "note", "file": "Montebrisca_Lurna_linea.txt", "line": 0, "column": 0, "code": None,
             "position": None, "cell": None, "message": "senza posizione"},
        ]
        (work / "diagnostics.json").write_text(json.dumps(diagnostics), encoding="utf-8")
        page = work / "with_diagnostics.html"
        run(ARGS.with_diagnostics, "Montebrisca_Lurna", "7395", work, work / "diagnostics.json", page)
        self.open(page)
        self.assert_clean_console()
        items = self.driver.find_elements(By.CSS_SELECTOR, "#diagnostics button")
        self.assertEqual(len(items), 3)
        self.assertIn("segnale <b>vicino</b> a una fermata", items[0].text)
        self.assertFalse(items[2].is_enabled())
        for item, metre, cell in ((items[0], 60000, 1201), (items[1], 74950, 1500)):
            item.click()
            time.sleep(0.3)
            first, last = self.start_km_range()
            self.assertTrue(first <= metre / 1000 <= last, (first, last, metre))
            pin = self.visible_boxes("#plan .pin")
            self.assertEqual(len(pin), 1)
            self.assert_inside(pin[0], self.frame("#plan"), "pin")
            self.assertEqual(len(self.visible_boxes("#profile .pin-line")), 1)
            self.assertIn(f"Cella\n{cell} ", self.element("#selection-details").text)
        self.assert_screenshot_not_blank("builtin-diagnostics")


class NorthFixture(PageTest):
    def test_a_route_heading_north_fills_the_plan(self):
        page, truth = compile_and_view("Nord", "1", Path(ARGS.testdata) / "view", Path(ARGS.work))
        self.open(page)
        self.assert_clean_console()
        track, frame = self.frame("#plan .track"), self.frame("#plan")
        fill = max((track["x1"] - track["x0"]) / (frame["x1"] - frame["x0"]),
                   (track["y1"] - track["y0"]) / (frame["y1"] - frame["y0"]))
        print(f"north fixture fills {100 * fill:.0f} % of the plan")
        self.assertGreaterEqual(fill, 0.8)
        self.assertGreater(track["y1"] - track["y0"], 3 * (track["x1"] - track["x0"]))  # true proportions: north
        names = [b["text"] for b in self.visible_boxes("#plan text.station")]
        self.assertEqual(sorted(names), sorted(stations_of(truth)))
        self.assertEqual(len(self.visible_boxes("#plan .marker.signal")), len(cells_holding(truth, 1)))
        self.assert_no_overlap(self.visible_boxes("#plan text"), "north fixture")
        self.assert_screenshot_not_blank("north")


    def test_a_time_the_estimate_cannot_keep_is_marked(self):
        # The north fixture with CASE ALTE at 08:04, before the estimate's arrival (08:04:40).
        source = Path(ARGS.work) / "late-source"
        source.mkdir(parents=True, exist_ok=True)
        view = Path(ARGS.testdata) / "view"
        shutil.copy(view / "Nord_linea.txt", source / "Tardi_linea.txt")
        train = (view / "Nord_1-.txt").read_bytes()
        self.assertIn(b"8, 6, 0, CASE ALTE", train)
        (source / "Tardi_1-.txt").write_bytes(train.replace(b"8, 6, 0, CASE ALTE", b"8, 4, 0, CASE ALTE"))
        page, _ = compile_and_view("Tardi", "1", source, Path(ARGS.work) / "late")
        self.open(page)
        self.assert_clean_console()
        listed = self.js("""return [...document.querySelectorAll('#stations li button')].map(b =>
            [b.querySelector('.name').textContent, [...b.querySelectorAll('.estimate, .late')].map(c => c.textContent)]);""")
        self.assertEqual([name for name, _ in listed], ["BORGO NORD", "CASE ALTE", "PASSO NORD"])
        late = {name: texts for name, texts in listed}
        self.assertEqual(late["CASE ALTE"][1:], ["l'orario non si può tenere"])
        self.assertRegex(late["CASE ALTE"][0], r"^stima: arrivo 08:04:\d\d · partenza 08:0\d:\d\d · margine -\d+ min \d+ s$")
        self.assertEqual(len(late["BORGO NORD"]), 1)
        self.assertRegex(late["PASSO NORD"][0], r"^stima: arrivo 08:\d\d:\d\d · margine \+")
        self.assertEqual(len(late["PASSO NORD"]), 1)

    def vetta(self):
        page, truth = compile_and_view("Vetta", "3", Path(ARGS.testdata) / "view", Path(ARGS.work) / "vetta")
        view = Path(ARGS.testdata) / "view"
        return page, truth, view / "Vetta_linea.txt", view / "Vetta_3-.txt"

    def test_an_accented_station_without_a_time(self):
        page, truth, _, _ = self.vetta()
        self.open(page)
        self.assert_clean_console()
        # Found whatever the accents and case of the query.
        for query in ("VETTA", "vetta", "Vètta"):
            self.assertEqual(self.search(query, enter=False), ["VÈTTA · stazione a 6\u2009000 m"], query)
        self.element("#search-box").send_keys(Keys.ENTER)
        time.sleep(0.3)
        chosen = self.element("#selection-details").text
        self.assertIn("fermata della stazione VÈTTA", chosen)
        self.assertIn("senza orario", chosen)
        self.assertNotIn("00:00:00", chosen)
        listed = dict(self.js("""return [...document.querySelectorAll('#stations li button')].map(b =>
            [b.querySelector('.name').textContent, b.querySelector('.where').textContent]);"""))
        self.assertIn("senza orario", listed["VÈTTA"])
        self.assertIn("orario 08:00:00", listed["BORGO NORD"])
        station = self.element('#plan .marker.station[data-metre="6000"]')
        ActionChains(self.driver).move_to_element(station).perform()
        card = self.hover_card()
        self.assertIn("VÈTTA · senza orario", card)
        self.assertNotIn("00:00:00", card)
        # `scenario inspect` reads the same record without a time.
        record = next(r for r in truth["records"].values() if r["fields"]["text"] == "VÈTTA")
        self.assertIsNone(record["clock"])
        self.assertIn("senza orario", record["words"])

    def test_the_rows_behind_a_point_are_named(self):
        page, truth, line, train = self.vetta()
        self.open(page)
        signal = self.element('#plan .marker.signal[data-metre="2800"]')
        ActionChains(self.driver).move_to_element(signal).perform()
        expected = [
            ("Riga del limite", f"{train.name}:{row_line(train, 'velocita', 1500)}"),
            ("Riga della pendenza", f"{line.name}:{row_line(line, 'pendenza', 0)}"),
            ("Riga dell'aderenza", f"{train.name}:{row_line(train, 'aderenza', 0)}"),
            ("Riga dell'oggetto", f"{train.name}:{row_line(train, 'segnale', 2800)}"),
            ("Curva", f"curva 2 dx · 2000–3500 m · riga {line.name}:{row_line(line, 'curvad2', 2000)}"),
        ]
        card = self.hover_card()
        for label, text in expected:
            self.assertIn(f"{label}\n{text}", card)
        # The chosen cell tells the same.
        self.search("cella 57")
        chosen = self.element("#selection-details").text
        for label, text in expected:
            self.assertIn(f"{label}\n{text}", chosen)
        # A marker the compiler placed ahead of the slowdown says so, with the slowdown's row.
        marker = next(c for c in cells_holding(truth, 12))
        self.element("#fit").click()
        time.sleep(0.2)
        profile = self.element("#profile")
        top = self.frame("#profile")["y0"]
        ticks = self.visible_boxes("#profile .axis-tick.start-km text")
        x0, x1 = (ticks[0]["x0"] + ticks[0]["x1"]) / 2, (ticks[-1]["x0"] + ticks[-1]["x1"]) / 2
        m0, m1 = float(ticks[0]["text"]) * 1000, float(ticks[-1]["text"]) * 1000
        x = x0 + ((marker - 1) * 50 - m0) * (x1 - x0) / (m1 - m0) - self.frame("#profile")["x0"]
        self.move_to(profile, x, self.visible_boxes("#profile rect.panel")[2]["y0"] - top + 20)
        card = self.hover_card()
        self.assertIn(f"Cella\n{marker} ", card)
        self.assertRegex(card, "Oggetto posto dal compilatore\nsegno del compilatore .*rallentamento a 8000 m · riga "
                         + re.escape(f"{train.name}:{row_line(train, 'rallentamento', 8000)}"))

        # Drawn from the compiled files alone, without their descriptions, the page tells no rows.
        alone = Path(ARGS.work) / "vetta-compiled"
        alone.mkdir(exist_ok=True)
        for name in ("Vetta_3.dat", "Vetta_3.sim", "Vetta_linea.dat"):
            shutil.copy(Path(ARGS.work) / "vetta" / name, alone / name)
        compiled = alone / "compiled.html"
        run(ARGS.scenario, "view", "Vetta", "3", "--dir", alone, "-o", compiled)
        self.open(compiled)
        self.assert_clean_console()
        ActionChains(self.driver).move_to_element(self.element('#plan .marker.signal[data-metre="2800"]')).perform()
        card = self.hover_card()
        self.assertIn("Cella\n57 ", card)
        self.assertNotIn("Riga", card)
        self.assertNotIn("Curva", card)
        self.assertEqual(self.driver.find_elements(By.CSS_SELECTOR, "#plan .marker.curve"), [])

    def test_curves_and_slowdowns_are_drawn_whole(self):
        page, _, line, train = self.vetta()
        self.open(page)
        self.assert_clean_console()
        side = {"d": "dx", "s": "sx"}
        curves = [(int(f[1]), int(f[1]) + int(f[2]), f"curva {f[0][-1]} {side[f[0][-2]]}")
                  for _, f in description_rows(line) if re.fullmatch(r"curva[ds]\d", f[0])]
        self.assertEqual(len(curves), 3)
        marks = sorted([(start, text) for start, _, text in curves] + [(end, "fine " + text) for _, end, text in curves])
        drawn = self.js("""return [...document.querySelectorAll('#plan .marker.curve')]
            .map(m => Number(m.getAttribute('data-metre')));""")
        self.assertEqual(sorted(drawn), [metre for metre, _ in marks])
        # Each mark's label is shown, or counted until a zoom makes room for it.
        texts = [b["text"] for b in self.visible_boxes("#plan text.label.curve")]
        counted = sum(int(b["text"][1:]) for b in self.visible_boxes("#plan text.label-count"))
        self.assertGreaterEqual(len(texts) + counted, len(marks))
        for _, text in marks:
            if text not in texts:
                self.assertGreater(counted, 0, text)
        self.assertTrue(set(texts) <= {text for _, text in marks}, texts)
        self.assertGreater(len(texts), 0)

        # The slowdown from its warning board, 1200 m ahead, to its end, on both views.
        fields = next(f for _, f in description_rows(train) if f[0] == "rallentamento")
        start, length = int(fields[1]), int(fields[3])
        extent = self.element("#plan path.slowdown-extent")
        self.assertEqual((float(extent.get_attribute("data-from")), float(extent.get_attribute("data-to"))),
                         (start - 1200, start + length))
        along = self.js("return arguments[0].getTotalLength()", extent)  # in metres of the plan
        self.assertAlmostEqual(along, 1200 + length, delta=0.02 * (1200 + length))
        warning = self.centre(self.element("#plan .marker.warning"))
        ends = self.js("""const p = arguments[0], m = p.getScreenCTM(), n = p.getTotalLength();
            return [p.getPointAtLength(0), p.getPointAtLength(n)].map(q => { const s = q.matrixTransform(m); return [s.x, s.y]; });""",
                       extent)
        self.assertLess(abs(ends[0][0] - warning[0]) + abs(ends[0][1] - warning[1]), 3)
        band = self.frame("#profile rect.slowdown-extent")
        board = self.centre(self.element("#profile .marker.warning"))
        end_x = float(self.element("#profile line.slowdown").get_attribute("x2")) + self.frame("#profile")["x0"]
        self.assertLess(abs(band["x0"] - board[0]), 1.5)
        self.assertLess(abs(band["x1"] - end_x), 1.5)
        self.assert_screenshot_not_blank("vetta")


class MarkupFixture(PageTest):
    NAME = "</script><img src=x onerror=alert(1)>"
    SIGN = "(</script><b>\"x\"</b>)('y' & z)"

    def test_names_holding_markup_show_as_text_and_run_nothing(self):
        page, truth = compile_and_view("Markup", "2", Path(ARGS.testdata) / "view", Path(ARGS.work))
        self.open(page)
        with self.assertRaises(NoAlertPresentException):
            self.driver.switch_to.alert.text
        self.assert_clean_console()
        # Nothing of the names became markup.
        self.assertEqual(self.js("return document.querySelectorAll('img, b, i').length"), 0)
        self.assertEqual(len(self.driver.find_elements(By.TAG_NAME, "script")), 2)
        listed = [b["text"] for b in self.visible_boxes("#stations .name")]
        self.assertEqual(listed, [self.NAME, "CITTÀ \"VECCHIA\" <i>&amp;</i>", "PASSO NORD"])
        self.assertEqual(stations_of(truth)[0], self.NAME)
        plan_texts = [b["text"] for b in self.visible_boxes("#plan text")]
        self.assertIn(self.NAME, plan_texts)
        self.assertIn(self.SIGN, plan_texts)
        self.assertEqual(self.search("<img", enter=False)[0], self.NAME + " · stazione a 0 m")
        marker = self.element('#plan .marker.sign')
        ActionChains(self.driver).move_to_element(marker).perform()
        self.assertIn("cartello indicatore: «" + self.SIGN + "»", self.hover_card())
        with self.assertRaises(NoAlertPresentException):
            self.driver.switch_to.alert.text
        self.assert_screenshot_not_blank("markup")


class LargeRoute(PageTest):
    def test_the_longest_route_is_small_and_quick(self):
        work = Path(ARGS.work)
        work.mkdir(parents=True, exist_ok=True)
        sources = work / "sources"
        sources.mkdir()
        run(ARGS.bench_tool, "sources", "longest", sources)
        page, _ = compile_and_view("Linea_Lunga", "9999", sources, work)
        size = page.stat().st_size
        print(f"1000 km page: {size} bytes")
        self.assertLessEqual(size, 8 * 1024 * 1024)

        started = time.monotonic()
        self.open(page)
        waited = time.monotonic() - started
        first_drawing = self.js("return performance.getEntriesByName('first-drawing')[0].startTime")
        print(f"1000 km page: first full drawing {first_drawing:.0f} ms after navigation start "
              f"({1000 * waited:.0f} ms as the test waited)")
        self.assertLess(first_drawing, 2000)
        self.assert_clean_console()

        # Watches, from outside the page's code, when the mouse moved and
        # when the hover card came up.
        self.js("""window.hoverTimes = {};
            document.addEventListener('mousemove', e => { hoverTimes.moved ??= performance.now(); }, true);
            new MutationObserver(() => { hoverTimes.shown ??= performance.now(); })
              .observe(document.getElementById('hover-card'), {attributes: true, childList: true, subtree: true});""")
        profile = self.element("#profile")
        started = time.monotonic()
        self.move_to(profile, profile.rect["width"] / 2, 200)
        WebDriverWait(self.driver, 5, poll_frequency=0.02).until(lambda d: "Cella" in self.hover_card())
        waited = time.monotonic() - started
        times = self.js("return hoverTimes")
        answered = times["shown"] - times["moved"]
        print(f"1000 km page: hover answered {answered:.0f} ms after the mouse moved "
              f"({1000 * waited:.0f} ms as the test waited)")
        self.assertLess(answered, 2000)
        self.assertLess(waited, 2)
        self.assert_screenshot_not_blank("large")


GROUPS = {"builtin": BuiltinRoute, "fixtures": NorthFixture, "markup": MarkupFixture, "large": LargeRoute}


def main():
    global ARGS
    ARGS = test_groups.parse_arguments(GROUPS, ("--scenario", "--with-diagnostics", "--bench-tool", "--testdata", "--work"))
    test_groups.run_group(GROUPS[ARGS.group])


if __name__ == "__main__":
    main()
