#!/usr/bin/env python3
"""The page of `scenario serve` in a real browser (Debian's chromium,
headless, through chromedriver): a copy of a fixture pair is served on a free
port, the page is zoomed and a cell chosen, then the train description is
saved with a station moved, with a fault and with the fault fixed. The page
follows each save without a reload, keeping its zoom and its chosen cell,
and two pages open at once both follow.

Usage: serve_browser_test.py live --scenario EXE --testdata DIR --work DIR
"""
import shutil
import sys
import time
import unittest
from pathlib import Path

from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.actions.wheel_input import ScrollOrigin
from selenium.webdriver.common.by import By
from selenium.webdriver.support.ui import WebDriverWait

sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "test_support"))
sys.path.insert(0, str(Path(__file__).resolve().parent))
import browser  # noqa: E402
import serve_test  # noqa: E402
import test_groups  # noqa: E402

ARGS = None


class LivePage(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        # Timers of a page in the background keep running: the stream's updates
        # must reach both tabs of the two-page test.
        cls.browser = browser.HeadlessChromium((1400, 1300), "serve-browser-", (
            "--disable-background-timer-throttling", "--disable-renderer-backgrounding"))
        cls.driver = cls.browser.driver

    @classmethod
    def tearDownClass(cls):
        cls.browser.quit()

    def setUp(self):
        self.folder = Path(ARGS.work) / "pair"
        shutil.rmtree(self.folder, ignore_errors=True)
        self.folder.mkdir(parents=True)
        for name in ("Nord_linea.txt", "Nord_1-.txt"):
            shutil.copy(Path(ARGS.testdata) / "view" / name, self.folder / name)
        self.train = self.folder / "Nord_1-.txt"
        self.good = self.train.read_bytes().decode("cp1252")
        self.server = serve_test.Server(self.folder, "--port", "0")
        self.url = f"http://127.0.0.1:{self.server.port}/"

    def tearDown(self):
        self.assertEqual(self.server.stop(), 0)

    def js(self, script, *args):
        """Reads what the document holds (never calls the page's own code)."""
        return self.driver.execute_script(script, *args)

    def open(self):
        self.driver.get(self.url)
        WebDriverWait(self.driver, 30).until(
            lambda d: d.find_element(By.TAG_NAME, "body").get_attribute("data-drawn") == "1")
        # Gone on a reload.
        self.js("window.sameDocument = 'kept'")

    def save(self, text):
        serve_test.save(self.train, text)
        return time.monotonic()

    def version(self):
        return self.js("return document.body.dataset.liveVersion")

    def wait_for_update(self, before, saved):
        WebDriverWait(self.driver, 5, poll_frequency=0.02).until(lambda d: self.version() != before)
        return time.monotonic() - saved

    def station_marker_metres(self):
        return sorted(self.js("return [...document.querySelectorAll('#plan .marker.station')]"
                              ".map(m => Number(m.getAttribute('data-metre')))"))

    def plan_transform(self):
        return self.js("return document.querySelector('#plan g').getAttribute('transform')")

    def diagnostics(self):
        return [e.text for e in self.driver.find_elements(By.CSS_SELECTOR, "#diagnostics li")]

    def mark(self):
        element = self.driver.find_element(By.ID, "live-mark")
        return element.text if element.is_displayed() else ""

    def test_the_page_follows_every_save(self):
        self.open()
        self.assertEqual(self.station_marker_metres(), [0, 6000, 11000])
        self.assertEqual(self.mark(), "")
        # Choose a cell (the last station), then zoom the plan in on it.
        self.driver.find_elements(By.CSS_SELECTOR, "#stations button")[2].click()
        chosen = self.driver.find_element(By.ID, "selection-details").text
        self.assertIn("Cella", chosen)
        plan = self.driver.find_element(By.ID, "plan")
        origin = ScrollOrigin.from_element(plan)
        for _ in range(3):
            ActionChains(self.driver).scroll_from_origin(origin, 0, -300).perform()
        time.sleep(0.3)
        zoomed = self.plan_transform()
        profile_ticks = self.js("return [...document.querySelectorAll('#profile .axis-tick.start-km')]"
                                ".map(t => t.getAttribute('data-metre')).join()")

        # A station moved: drawn at its new place within a second, same zoom, same chosen cell.
        before = self.version()
        took = self.wait_for_update(before, self.save(self.good.replace("stazione,    6000,", "stazione,    5500,")))
        print(f"station moved: the page showed it {1000 * took:.0f} ms after the save")
        self.assertLess(took, 1.0)
        self.assertEqual(self.station_marker_metres(), [0, 5500, 11000])
        self.assertEqual(self.js("return window.sameDocument"), "kept", "the page was reloaded")
        self.assertEqual(self.plan_transform(), zoomed)
        self.assertEqual(self.js("return [...document.querySelectorAll('#profile .axis-tick.start-km')]"
                                 ".map(t => t.getAttribute('data-metre')).join()"), profile_ticks)
        self.assertEqual(self.driver.find_element(By.ID, "selection-details").text, chosen)
        self.assertNotEqual(self.js("return document.querySelector('#plan .pin').getAttribute('display')"), "none")
        self.assertEqual(self.mark(), "")

        # A fault: listed, the last good drawing kept under the mark.
        moved = self.good.replace("stazione,    6000,", "stazione,    5500,")
        before = self.version()
        self.wait_for_update(before, self.save(moved.replace("segnale,    2800,", "segnale,    1550,")))
        self.assertTrue(any("errore 16" in d for d in self.diagnostics()), self.diagnostics())
        self.assertIn("Disegno non aggiornato", self.mark())
        self.assertEqual(self.station_marker_metres(), [0, 5500, 11000])
        self.assertEqual(self.plan_transform(), zoomed)
        self.assertEqual(self.js("return window.sameDocument"), "kept")

        # Fixed: the fault and the mark go.
        before = self.version()
        self.wait_for_update(before, self.save(moved))
        self.assertEqual(self.diagnostics(), ["Nessuna segnalazione."])
        self.assertEqual(self.mark(), "")
        self.assertEqual(self.js("return window.sameDocument"), "kept")
        problems = [e for e in self.driver.get_log("browser") if e["level"] == "SEVERE"]
        self.assertEqual(problems, [], "console errors")

    def test_two_pages_get_the_same_update(self):
        self.open()
        first = self.driver.current_window_handle
        self.driver.switch_to.new_window("tab")
        self.open()
        second = self.driver.current_window_handle
        before = self.version()
        self.save(self.good.replace("stazione,   11000,", "stazione,   10500,"))
        for handle in (second, first):
            self.driver.switch_to.window(handle)
            WebDriverWait(self.driver, 5, poll_frequency=0.05).until(lambda d: self.version() != before)
            self.assertEqual(self.station_marker_metres(), [0, 6000, 10500])
            self.assertEqual(self.js("return window.sameDocument"), "kept")
        self.driver.switch_to.window(second)
        self.driver.close()
        self.driver.switch_to.window(first)


GROUPS = {"live": LivePage}


def main():
    global ARGS
    ARGS = test_groups.parse_arguments(GROUPS, ("--scenario", "--testdata", "--work"))
    serve_test.ARGS = ARGS
    test_groups.run_group(GROUPS[ARGS.group])


if __name__ == "__main__":
    main()
