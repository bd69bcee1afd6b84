#!/usr/bin/env python3
"""`scenario lsp` in the editors an author has, installed from Debian and run
headless: Neovim 0.7 with its own LSP client (tools/lsp/neovim_client.lua)
and Emacs 28 with eglot (tools/lsp/eglot_client.el). Each opens a
description as Windows-1252 with CR LF and reads back the diagnostics it
shows, at the line and column where the author sees the faulty field.

Usage: lsp_editors_test.py GROUP --scenario EXE --testdata DIR --work DIR
"""
import json
import os
import shutil
import subprocess
import sys
import unittest
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "test_support"))
import test_groups  # noqa: E402

ARGS = None
HERE = Path(__file__).resolve().parent


class EditorTest(unittest.TestCase):
    def setUp(self):
        self.folder = Path(ARGS.work) / self.id().rsplit(".", 1)[-1]
        self.folder.mkdir(parents=True)

    def copy_pair(self, fixtures, nome, treno):
        for name in (f"{nome}_linea.txt", f"{nome}_{treno}-.txt"):
            shutil.copy(Path(ARGS.testdata) / fixtures / name, self.folder / name)

    def signal_fault(self):
        """The Nord pair with a signal on the speed board's cell (error 16):
        its file and the row, 0-based, before and after."""
        self.copy_pair("view", "Nord", "1")
        train = self.folder / "Nord_1-.txt"
        text = train.read_bytes().decode("cp1252")
        good = next(line for line in text.split("\r\n") if line.startswith("segnale,    2800,"))
        train.write_bytes(text.replace(good, good.replace("2800", "1550")).encode("cp1252"))
        return train, text.split("\r\n").index(good), good

    def comma_in_text(self):
        """Riva_Monte's line description, whose sign text is cut at a comma
        after an "à": the warning's row and its column, in characters."""
        self.copy_pair("editors", "Riva_Monte", "2231")
        line_file = self.folder / "Riva_Monte_linea.txt"
        check = subprocess.run([ARGS.scenario, "check", "Riva_Monte", "2231", "--dir", str(self.folder)],
                               capture_output=True, text=True)
        found = next(line for line in (check.stdout + check.stderr).splitlines()
                     if "[virgola-nel-testo]" in line)
        row, column = (int(n) for n in found.split("Riva_Monte_linea.txt:")[1].split(":")[:2])
        return line_file, row - 1, column - 1


class Neovim(EditorTest):
    def run_neovim(self, file, fix=None, hover=None, format=False):
        out = self.folder / "neovim.json"
        env = dict(os.environ, SCENARIO=str(Path(ARGS.scenario).resolve()), LSP_OUT=str(out), HOME=str(self.folder))
        if fix:
            env["LSP_FIX"] = fix
        if hover:
            env["LSP_HOVER"] = hover
        if format:
            env["LSP_FORMAT"] = "1"
        done = subprocess.run(["nvim", "--headless", "--clean", "-n", f"+edit ++enc=cp1252 ++ff=dos {file}",
                               f"+luafile {HERE / 'neovim_client.lua'}"],
                              env=env, timeout=60, stdin=subprocess.DEVNULL, capture_output=True, text=True)
        self.assertEqual(done.returncode, 0, done.stderr[-3000:])
        result = json.loads(out.read_text())
        self.assertNotIn("error", result)
        return result

    def test_a_fault_at_its_field_and_cleared_once_fixed(self):
        train, row, good = self.signal_fault()
        result = self.run_neovim(train, fix=f"{row}:{good}")
        self.assertEqual(result["encoding"], "utf-16")
        [d] = result["diagnostics"]
        self.assertEqual((d["lnum"], d["col"], d["end_col"], d["code"], d["severity"]), (row, 12, 16, 16, 1))
        self.assertTrue(d["message"].startswith("errore 16 a 1550 m: il segnale cade"), d["message"])
        self.assertTrue(result["cleared"], "the diagnostic stayed after the fix")

    def test_hover_on_a_station_and_formatting(self):
        self.copy_pair("view", "Nord", "1")
        train = self.folder / "Nord_1-.txt"
        text = train.read_bytes().decode("cp1252")
        station = text.split("\r\n").index(next(l for l in text.split("\r\n") if l.startswith("stazione,    6000,")))
        result = self.run_neovim(train, hover=f"{station}:20", format=True)
        self.assertIn("fermata della stazione CASE ALTE", result["hover"])
        lines = result["formatted"]
        self.assertEqual(lines[lines.index("velocita,    0,  60") + 1], "velocita, 1500, 100")
        # Only blanks changed.
        self.assertEqual("".join(lines).replace(" ", ""), "".join(text.split("\r\n")).replace(" ", ""))

    def test_a_column_after_a_letter_of_two_bytes(self):
        line_file, row, column = self.comma_in_text()
        result = self.run_neovim(line_file)
        [d] = [d for d in result["diagnostics"] if d["code"] == "virgola-nel-testo"]
        # Neovim counts bytes of its UTF-8 buffer: "à" is two.
        text = line_file.read_bytes().decode("cp1252").split("\r\n")[row]
        self.assertEqual((d["lnum"], d["col"]), (row, len(text[:column].encode("utf-8"))))


class Emacs(EditorTest):
    def run_emacs(self, file, hover=None):
        out = self.folder / "emacs.json"
        env = dict(os.environ, SCENARIO=str(Path(ARGS.scenario).resolve()), LSP_OUT=str(out), LSP_FILE=str(file),
                   HOME=str(self.folder))
        if hover:
            env["LSP_HOVER"] = hover
        done = subprocess.run(["emacs", "--batch", "-Q", "-l", str(HERE / "eglot_client.el")],
                              env=env, timeout=60, stdin=subprocess.DEVNULL, capture_output=True, text=True)
        self.assertEqual(done.returncode, 0, done.stderr[-3000:])
        return json.loads(out.read_text())

    def test_a_fault_at_its_field(self):
        train, row, _ = self.signal_fault()
        [d] = self.run_emacs(train)["diagnostics"]
        self.assertEqual((d["line"], d["col"], d["type"]), (row, 12, "eglot-error"))
        self.assertIn("errore 16 a 1550 m: il segnale cade", d["text"])

    def test_hover_on_a_station(self):
        self.copy_pair("view", "Nord", "1")
        train = self.folder / "Nord_1-.txt"
        lines = train.read_bytes().decode("cp1252").split("\r\n")
        station = lines.index(next(l for l in lines if l.startswith("stazione,    6000,")))
        self.assertIn("fermata della stazione CASE ALTE", self.run_emacs(train, hover=f"{station}:20")["hover"])

    def test_a_column_after_a_letter_of_two_bytes(self):
        line_file, row, column = self.comma_in_text()
        [d] = [d for d in self.run_emacs(line_file)["diagnostics"] if "[virgola-nel-testo]" in d["text"]]
        self.assertEqual((d["line"], d["col"], d["type"]), (row, column, "eglot-warning"))


GROUPS = {"neovim": Neovim, "emacs": Emacs}


if __name__ == "__main__":
    test_groups.main(sys.modules[__name__], GROUPS, ("--scenario", "--testdata", "--work"))
