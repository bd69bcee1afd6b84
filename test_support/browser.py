"""Debian's chromium, headless, driven through its chromedriver: one browser
for a group of tests, in a profile of its own that goes with it."""
import shutil
import tempfile

from selenium import webdriver
from selenium.webdriver.chrome.service import Service


class HeadlessChromium:
    def __init__(self, window, prefix, extra_flags=()):
        options = webdriver.ChromeOptions()
        # No updates, syncing or throttling of a page in the background: a
        # test measures the page, not the browser's own traffic.
        for flag in ("--headless", "--no-sandbox", "--disable-gpu", "--disable-quic", "--no-first-run",
                     "--disable-background-networking", "--disable-component-update", "--disable-sync",
                     "--disable-dev-shm-usage", f"--window-size={window[0]},{window[1]}", *extra_flags):
            options.add_argument(flag)
        self.profile_dir = tempfile.mkdtemp(prefix=prefix)
        options.add_argument(f"--user-data-dir={self.profile_dir}")
        options.set_capability("goog:loggingPrefs", {"browser": "ALL"})
        self.driver = webdriver.Chrome(service=Service("/usr/bin/chromedriver"), options=options)

    def quit(self):
        self.driver.quit()
        shutil.rmtree(self.profile_dir, ignore_errors=True)
