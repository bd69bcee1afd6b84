#!/usr/bin/env python3
"""The Windows programs run under Wine, on an X server of their own, and
held against the Linux build.

  builder  montebrisca_lurna.exe from a folder named with a space and an
           accented letter: the reference bytes, its window on the screen
           while it works (found by its caption and photographed); the
           header fault's message box, dismissed with a key, and no
           compiled file
  unit     unit_tests.exe, one process
  tools    scenario.exe check, compile, inspect --json, sheets and
           timetable on every description pair under testdata/: the same
           bytes, sheets and words as the Linux build's (paths aside)
  lsp      scenario.exe lsp over pipes: a fault at its line and column,
           shutdown, exit 0
  serve    scenario.exe serve --port 0, its page and data fetched from
           Linux over loopback, then Ctrl+C

Usage: windows_test.py GROUP... --windows DIR --linux DIR --testdata DIR
                       --work DIR [--golden FILE]
"""
import argparse
import hashlib
import json
import os
import queue
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import threading
import time
import unittest
import urllib.request
from pathlib import Path
from urllib.parse import quote

WINE = "/usr/lib/wine/wine64"
WINESERVER = "/usr/lib/wine/wineserver"
ARGS = None
ENV = None  # the environment of every Wine process: its prefix, its display


def exe(name):
    return str(Path(ARGS.windows) / name)


def wine(*args, **kwargs):
    """A Windows program run to its end: (status, stdout, stderr)."""
    r = subprocess.run([WINE, *map(str, args)], env=ENV, capture_output=True, timeout=120, **kwargs)
    return r.returncode, r.stdout, r.stderr


def linux(*args, **kwargs):
    r = subprocess.run([*map(str, args)], capture_output=True, timeout=120, **kwargs)
    return r.returncode, r.stdout, r.stderr


def xdotool(*args):
    r = subprocess.run(["xdotool", *map(str, args)], env=ENV, capture_output=True, text=True)
    return r.stdout.strip() if r.returncode == 0 else ""


def wait_for_window(title, process, seconds=60):
    """The X window of a top-level Windows window with this caption, while
    `process` runs."""
    end = time.monotonic() + seconds
    while time.monotonic() < end and process.poll() is None:
        found = xdotool("search", "--name", f"^{re.escape(title)}$")
        if found:
            return found.split()[0]
        time.sleep(0.01)
    return None


def screenshot(target):
    subprocess.run(["import", "-display", ENV["DISPLAY"], "-window", "root", str(target)], check=True)


def geometry(window):
    shell = xdotool("getwindowgeometry", "--shell", window)
    values = dict(line.split("=") for line in shell.splitlines())
    return int(values["X"]), int(values["Y"]), int(values["WIDTH"]), int(values["HEIGHT"])


def sha256(path):
    return hashlib.sha256(Path(path).read_bytes()).hexdigest()


class Builder(unittest.TestCase):
    """The builder, a windowed program: its files beside itself, its window
    while it works, its message box for the header fault."""

    def setUp(self):
        self.folder = Path(tempfile.mkdtemp(dir=ARGS.work)) / FOLDERS[0]
        self.folder.mkdir()
        self.elsewhere = Path(tempfile.mkdtemp(dir=ARGS.work))

    def test_reference_bytes_and_the_window_while_it_works(self):
        shutil.copy(exe("montebrisca_lurna.exe"), self.folder)
        builder = subprocess.Popen([WINE, str(self.folder / "montebrisca_lurna.exe")], cwd=self.elsewhere, env=ENV,
                                   stdout=subprocess.PIPE, stderr=subprocess.PIPE)
        window = wait_for_window("Form1", builder)
        self.assertIsNotNone(window, "no window Form1 while the builder ran")
        # Held still while the screen is taken, until the label is painted:
        # the window is the one of the running builder, its work not done.
        pid = int(xdotool("getwindowpid", window))
        shot = Path(ARGS.work) / "screen.png"
        problem = "the builder ended before its window was painted"
        while builder.poll() is None:
            os.kill(pid, signal.SIGSTOP)
            try:
                screenshot(shot)
                box = geometry(window)
                problem = self.label_problem(shot, box)
            finally:
                os.kill(pid, signal.SIGCONT)
            if problem is None:
                break
            time.sleep(0.01)
        out, err = builder.communicate(timeout=120)
        self.assertIsNone(problem)
        # The window alone, as docs/builder_window.png shows it.
        from PIL import Image
        x, y, width, height = box
        Image.open(shot).crop((x, y, x + width, y + height)).save(Path(ARGS.work) / "builder_window.png")
        self.assertEqual(builder.returncode, 0, err)
        self.assertEqual(out, b"Attendere\n")
        self.assertEqual(err, b"")

        written = sorted(p.name for p in self.folder.iterdir())
        self.assertEqual(written, sorted(["montebrisca_lurna.exe", *LINUX_BUILTIN]))
        self.assertEqual(list(self.elsewhere.iterdir()), [])
        for name, digest in LINUX_BUILTIN.items():
            self.assertEqual(sha256(self.folder / name), digest, name)
        if ARGS.golden:
            check = subprocess.run(["sha256sum", "-c", ARGS.golden], cwd=self.folder, capture_output=True, text=True)
            print(f"\nsha256sum -c in {self.folder}:\n{check.stdout}", end="")
            self.assertEqual(check.returncode, 0, check.stdout + check.stderr)

    @staticmethod
    def label_problem(shot, box):
        """What the screen lacks of the window with its label (dark letters
        on the light face of the form, in its middle), or None."""
        from PIL import Image
        x, y, width, height = box
        if width < 200 or height < 60:
            return f"a window of {width}x{height}"
        image = Image.open(shot).convert("L").crop((x, y, x + width, y + height))
        pixels = list(image.getdata())
        dark = sum(1 for p in pixels if p < 80)
        light = sum(1 for p in pixels if p > 200)
        if light < len(pixels) // 2:
            return "the form's face is not on the screen"
        # "Attendere" at 24 points bold: well over a thousand dark pixels.
        if dark < 1000:
            return "no label painted on the form"
        middle = image.crop((width // 8, height // 4, width * 7 // 8, height * 3 // 4))
        if sum(1 for p in middle.getdata() if p < 80) < dark * 9 // 10:
            return "the label is not in the middle of the form"
        return None

    def test_header_fault_shows_its_box_and_writes_no_compiled_file(self):
        shutil.copy(exe("builder_header_fault.exe"), self.folder)
        builder = subprocess.Popen([WINE, str(self.folder / "builder_header_fault.exe")], cwd=self.elsewhere,
                                   env=ENV, stdout=subprocess.PIPE, stderr=subprocess.PIPE)
        box = wait_for_window("montebrisca_lurna", builder)
        self.assertIsNotNone(box, "no message box")
        time.sleep(0.5)  # drawn
        screenshot(Path(ARGS.work) / "header_fault_box.png")
        self.assertIsNone(builder.poll(), "the builder ended before its box was answered")
        xdotool("windowfocus", "--sync", box)
        xdotool("key", "Return")
        out, err = builder.communicate(timeout=60)
        self.assertEqual(builder.returncode, 3)
        self.assertEqual(err, b" Errore n. 1250\n")
        written = sorted(p.name for p in self.folder.iterdir())
        self.assertEqual(written, ["Montebrisca_Lurna_7395_note.txt", "Montebrisca_Lurna_7395_rallentamenti.txt",
                                   "Montebrisca_Lurna_7395_scheda_treno.txt", "builder_header_fault.exe"])


class Unit(unittest.TestCase):
    def test_unit_tests_pass_in_one_process(self):
        status, out, err = wine(exe("unit_tests.exe"), "--gtest_brief=1", cwd=ARGS.windows)
        text = out.decode(errors="replace")
        print("\n" + "\n".join(text.splitlines()[-3:]))
        self.assertEqual(status, 0, text[-4000:] + err.decode(errors="replace")[-2000:])
        self.assertRegex(text, r"\[  PASSED  \] \d+ tests")


def description_pairs():
    """Every NOME TRENO under testdata/ with both descriptions beside each
    other, as (folder, nome, treno)."""
    pairs = []
    for train in sorted(Path(ARGS.testdata).rglob("*-.txt")):
        stem = train.name[: -len("-.txt")]
        nome, _, treno = stem.rpartition("_")
        if nome and treno and (train.parent / f"{nome}_linea.txt").exists():
            pairs.append((train.parent, nome, treno))
    return pairs


FOLDERS = ("Scenari città", "compilati", "schede")  # the folders the commands are given


def same_words(windows_bytes):
    """Windows' words with its path separator after the folders the commands
    were given as Linux's (as written, and as JSON escapes it)."""
    for folder in FOLDERS:
        name = folder.encode()
        windows_bytes = windows_bytes.replace(name + b"\\\\", name + b"/").replace(name + b"\\", name + b"/")
    return windows_bytes


class Tools(unittest.TestCase):
    """Each pair in a folder named "Scenari città", once for each build."""

    def test_every_pair_gives_what_linux_gives(self):
        pairs = description_pairs()
        self.assertGreaterEqual(len(pairs), 8)
        compared = 0
        for folder, nome, treno in pairs:
            with self.subTest(pair=f"{folder.name}/{nome} {treno}"):
                compared += self.compare_pair(folder, nome, treno)
        print(f"\n{len(pairs)} pairs, {compared} written files compared byte for byte")

    def compare_pair(self, folder, nome, treno):
        sides = {}
        for side in ("linux", "windows"):
            root = Path(tempfile.mkdtemp(dir=ARGS.work))
            pair = root / FOLDERS[0]
            pair.mkdir()
            for name in (f"{nome}_linea.txt", f"{nome}_{treno}-.txt"):
                shutil.copy(folder / name, pair)
            sides[side] = root

        def run(*args):
            results = []
            for side, root in sides.items():
                if side == "linux":
                    results.append(linux(Path(ARGS.linux) / "scenario", *args, cwd=root))
                else:
                    results.append(wine(exe("scenario.exe"), *args, cwd=root))
            (ls, lo, le), (ws, wo, we) = results
            what = " ".join(args)
            self.assertEqual(ws, ls, f"{what}: exit status\n{we.decode(errors='replace')}")
            self.assertEqual(same_words(wo), lo, what)
            self.assertEqual(same_words(we), le, what)
            return ls

        pair = ["--dir", FOLDERS[0]]
        run("check", nome, treno, *pair)
        run("check", nome, treno, *pair, "--json")
        compiled = run("compile", nome, treno, *pair, "--out", "compilati") == 0
        run("sheets", nome, treno, *pair, "--out", "schede")
        run("timetable", nome, treno, *pair)
        if compiled:
            files = [f"compilati/{nome}_{treno}.dat", f"compilati/{nome}_{treno}.sim", f"compilati/{nome}_linea.dat"]
            run("inspect", "--json", *files)
        written = 0
        for sub in ("compilati", "schede"):
            names = lambda side: sorted(p.name for p in (sides[side] / sub).glob("*")) if (sides[side] / sub).exists() else []
            self.assertEqual(names("windows"), names("linux"), sub)
            for name in names("linux"):
                self.assertEqual((sides["windows"] / sub / name).read_bytes(), (sides["linux"] / sub / name).read_bytes(),
                                 f"{sub}/{name}")
                written += 1
        return written


class FramedPipe:
    """The LSP framing over a process's pipes, each read bounded in time."""

    def __init__(self, process):
        self.process = process
        self.messages = queue.Queue()
        threading.Thread(target=self.read_all, daemon=True).start()

    def read_all(self):
        stream = self.process.stdout
        while True:
            header = b""
            while not header.endswith(b"\r\n\r\n"):
                byte = stream.read(1)
                if not byte:
                    self.messages.put(None)
                    return
                header += byte
                if len(header) > 1000:
                    self.messages.put(ValueError(f"no header end in {header[:200]!r}"))
                    return
            length = int(re.search(rb"Content-Length: *(\d+)\r\n", header).group(1))
            self.messages.put(json.loads(stream.read(length)))

    def send(self, message):
        body = json.dumps(message).encode()
        self.process.stdin.write(b"Content-Length: %d\r\n\r\n" % len(body) + body)
        self.process.stdin.flush()

    def receive(self, seconds=30):
        try:
            message = self.messages.get(timeout=seconds)
        except queue.Empty:
            raise AssertionError("no framed message from the server in time") from None
        if isinstance(message, Exception):
            raise AssertionError(str(message))
        return message

    def until(self, test):
        while True:
            message = self.receive()
            if message is None:
                raise AssertionError("the server ended")
            if test(message):
                return message


def nord_pair():
    """A fresh folder "Scenari città" with the pair Nord 1 of testdata/view."""
    folder = Path(tempfile.mkdtemp(dir=ARGS.work)) / FOLDERS[0]
    folder.mkdir()
    for name in ("Nord_linea.txt", "Nord_1-.txt"):
        shutil.copy(Path(ARGS.testdata) / "view" / name, folder)
    return folder


def windows_uri(path):
    """Wine's drive Z: is the Linux root."""
    return "file:///Z:" + quote(str(path))


class Lsp(unittest.TestCase):
    def test_a_fault_at_its_line_and_column(self):
        folder = nord_pair()
        line = folder / "Nord_linea.txt"
        # A letter where the route length is: the check's place for it is
        # the reference.
        text = line.read_bytes().decode("cp1252")
        faulty = re.sub(r"(lunghezza percorso,\s*)\d+", r"\g<1>abc", text, count=1)
        self.assertNotEqual(faulty, text)
        line.write_bytes(faulty.encode("cp1252"))
        _, out, _ = linux(Path(ARGS.linux) / "scenario", "check", "Nord", "1", "--dir", str(folder))
        place = re.search(rb"Nord_linea\.txt:(\d+):(\d+): error", out)
        self.assertIsNotNone(place, out)
        row, column = map(int, place.groups())
        line.write_bytes(text.encode("cp1252"))

        server = subprocess.Popen([WINE, exe("scenario.exe"), "lsp"], env=ENV, stdin=subprocess.PIPE,
                                  stdout=subprocess.PIPE, stderr=subprocess.PIPE)
        pipe = FramedPipe(server)
        try:
            pipe.send({"jsonrpc": "2.0", "id": 1, "method": "initialize",
                       "params": {"processId": None, "rootUri": windows_uri(folder), "capabilities": {}}})
            self.assertIn("capabilities", pipe.until(lambda m: m.get("id") == 1)["result"])
            pipe.send({"jsonrpc": "2.0", "method": "initialized", "params": {}})
            pipe.send({"jsonrpc": "2.0", "method": "textDocument/didOpen",
                       "params": {"textDocument": {"uri": windows_uri(line), "languageId": "scenario", "version": 1,
                                                   "text": faulty}}})
            published = pipe.until(lambda m: m.get("method") == "textDocument/publishDiagnostics"
                                   and m["params"]["uri"].endswith("/Nord_linea.txt")
                                   and m["params"]["diagnostics"])
            errors = [d for d in published["params"]["diagnostics"] if d.get("severity") == 1]
            self.assertEqual(len(errors), 1, published)
            self.assertEqual(errors[0]["range"]["start"], {"line": row - 1, "character": column - 1})
            pipe.send({"jsonrpc": "2.0", "id": 2, "method": "shutdown"})
            self.assertIsNone(pipe.until(lambda m: m.get("id") == 2)["result"])
            pipe.send({"jsonrpc": "2.0", "method": "exit"})
            self.assertEqual(server.wait(timeout=30), 0)
        finally:
            if server.poll() is None:
                server.kill()
                server.wait()


class Serve(unittest.TestCase):
    def test_page_and_data_over_loopback_then_ctrl_c(self):
        folder = nord_pair()
        server = subprocess.Popen([WINE, exe("scenario.exe"), "serve", "Nord", "1", "--dir", str(folder),
                                   "--port", "0"], env=ENV, stdout=subprocess.PIPE, stderr=subprocess.PIPE)
        try:
            first = server.stdout.readline().decode()
            address = re.search(r"(http://127\.0\.0\.1:\d+/)", first)
            self.assertIsNotNone(address, first)
            direct = urllib.request.build_opener(urllib.request.ProxyHandler({}))
            with direct.open(address.group(1), timeout=30) as page:
                self.assertEqual(page.status, 200)
                self.assertIn("text/html", page.headers["Content-Type"])
                self.assertIn(b"<html", page.read())
            with direct.open(address.group(1) + "route.json", timeout=30) as data:
                self.assertEqual(data.status, 200)
                route = json.loads(data.read())
            self.assertIn("Nord", json.dumps(route))
            os.kill(server.pid, signal.SIGINT)  # Wine's Ctrl+C
            out, _ = server.communicate(timeout=30)
            self.assertEqual(server.returncode, 0)
            self.assertIn(b"fine", out)
        finally:
            if server.poll() is None:
                server.kill()
                server.wait()


GROUPS = {"builder": Builder, "unit": Unit, "tools": Tools, "lsp": Lsp, "serve": Serve}
LINUX_BUILTIN = {}  # the Linux builder's six files and their SHA-256


def start_display_and_wine(work):
    """An X server of our own and a fresh Wine prefix in `work`, with its
    server kept running between the programs."""
    xvfb = subprocess.Popen(["Xvfb", "-displayfd", "1", "-screen", "0", "1024x768x24", "-nolisten", "tcp"],
                            stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)
    display = xvfb.stdout.readline().decode().strip()
    env = dict(os.environ, DISPLAY=f":{display}", WINEPREFIX=str(work / "wine-prefix"), WINEDEBUG="-all",
               WINEDLLOVERRIDES="mscoree,mshtml=")
    started = time.monotonic()
    # The server's output to nowhere: it outlives this script's pipes.
    subprocess.run([WINE, "wineboot", "--init"], env=env, check=True, stdout=subprocess.DEVNULL,
                   stderr=subprocess.DEVNULL, timeout=300)
    subprocess.run([WINESERVER, "-p"], env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    print(f"Wine prefix made in {time.monotonic() - started:.1f} s", flush=True)
    return xvfb, env


def linux_builtin(work):
    folder = work / "linux-builder"
    folder.mkdir()
    shutil.copy(Path(ARGS.linux) / "montebrisca_lurna", folder)
    subprocess.run([folder / "montebrisca_lurna"], check=True, capture_output=True)
    return {p.name: sha256(p) for p in folder.iterdir() if p.name != "montebrisca_lurna"}


def main():
    global ARGS, ENV
    parser = argparse.ArgumentParser()
    parser.add_argument("groups", nargs="*", help=f"of {', '.join(GROUPS)} (default: all)")
    for option in ("--windows", "--linux", "--testdata", "--work"):
        parser.add_argument(option, required=True)
    parser.add_argument("--golden")
    ARGS = parser.parse_args()
    for group in ARGS.groups:
        if group not in GROUPS:
            parser.error(f"no group {group}")
    work = Path(ARGS.work).resolve()
    shutil.rmtree(work, ignore_errors=True)
    work.mkdir(parents=True)
    ARGS.work = str(work)
    for name in ("windows", "linux", "testdata"):
        setattr(ARGS, name, str(Path(getattr(ARGS, name)).resolve()))
    if ARGS.golden:
        ARGS.golden = str(Path(ARGS.golden).resolve())
    xvfb, ENV = start_display_and_wine(work)
    LINUX_BUILTIN.update(linux_builtin(work))
    try:
        suite = unittest.TestSuite()
        for group in ARGS.groups or GROUPS:
            suite.addTests(unittest.defaultTestLoader.loadTestsFromTestCase(GROUPS[group]))
        result = unittest.TextTestRunner(verbosity=2, stream=sys.stdout).run(suite)
    finally:
        subprocess.run([WINESERVER, "-k"], env=ENV)
        xvfb.terminate()
        xvfb.wait()
    # A failed subtest counts for its test.
    failed = {getattr(test, "test_case", test).id() for test, _ in result.failures + result.errors}
    print(f"windows: {result.testsRun - len(failed)} passed, {len(failed)} failed")
    sys.exit(0 if result.wasSuccessful() else 1)


if __name__ == "__main__":
    main()
