#!/usr/bin/env python3
"""`scenario lsp` driven over pipes as an editor drives it: the real
executable, its standard input and output, the protocol's framing.

  protocol  initialise, open a pair, type a fault and take it back, hover,
            completion, outline, formatting, save, close, shut down and exit
  faults    what an editor or a broken client may send: bad framing,
            malformed JSON, unknown methods, a message of hundreds of
            megabytes, a file deleted or renamed while open, the end of
            input without exit; the server answers or keeps quiet, and
            keeps serving

Usage: lsp_test.py GROUP --scenario EXE --testdata DIR --work DIR
"""
import json
import shutil
import subprocess
import sys
import threading
import unittest
from pathlib import Path
from urllib.parse import quote

sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "test_support"))
import test_groups  # noqa: E402

ARGS = None


def uri(path):
    return "file://" + quote(str(path))


class Server:
    def __init__(self):
        self.process = subprocess.Popen([ARGS.scenario, "lsp"], stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                                        stderr=subprocess.PIPE)
        self.next_id = 0

    def write(self, data):
        self.process.stdin.write(data)
        self.process.stdin.flush()

    def send(self, message):
        body = json.dumps(message).encode()
        self.write(b"Content-Length: %d\r\n\r\n" % len(body) + body)

    def receive(self):
        header = b""
        while not header.endswith(b"\r\n\r\n"):
            byte = self.process.stdout.read(1)
            if not byte:
                raise EOFError(f"the server ended: {self.process.stderr.read().decode(errors='replace')}")
            header += byte
        length = int(header.split(b"Content-Length:")[1].split(b"\r\n")[0])
        return json.loads(self.process.stdout.read(length))

    def request(self, method, params=None):
        self.next_id += 1
        self.send({"jsonrpc": "2.0", "id": self.next_id, "method": method, "params": params or {}})
        while True:
            reply = self.receive()
            if reply.get("id") == self.next_id:
                return reply

    def notify(self, method, params):
        self.send({"jsonrpc": "2.0", "method": method, "params": params})

    def published(self, count=2):
        """The next `count` publications, by file name."""
        found = {}
        while len(found) < count:
            m = self.receive()
            if m.get("method") == "textDocument/publishDiagnostics":
                found[Path(m["params"]["uri"]).name] = m["params"]["diagnostics"]
        return found

    def initialize(self):
        reply = self.request("initialize", {"processId": None, "rootUri": None, "capabilities": {}})
        self.notify("initialized", {})
        return reply

    def end(self):
        self.request("shutdown")
        self.notify("exit", None)
        return self.process.wait(timeout=30)


class LspTest(unittest.TestCase):
    def setUp(self):
        self.folder = Path(ARGS.work) / self.id().rsplit(".", 1)[-1]
        self.folder.mkdir(parents=True)
        for name in ("Nord_linea.txt", "Nord_1-.txt"):
            shutil.copy(Path(ARGS.testdata) / "view" / name, self.folder / name)
        self.linea = self.folder / "Nord_linea.txt"
        self.treno = self.folder / "Nord_1-.txt"
        self.text = self.treno.read_bytes().decode("cp1252")
        self.server = Server()

    def tearDown(self):
        if self.server.process.poll() is None:
            self.server.process.kill()
            self.server.process.wait()
        for stream in (self.server.process.stdin, self.server.process.stdout, self.server.process.stderr):
            stream.close()

    def row_of(self, start):
        return next(n for n, line in enumerate(self.text.split("\r\n")) if line.startswith(start))

    def open_train(self):
        self.server.notify("textDocument/didOpen", {"textDocument": {
            "uri": uri(self.treno), "languageId": "scenario", "version": 1, "text": self.text}})
        return self.server.published()

    def change(self, version, line, start, end, text):
        self.server.notify("textDocument/didChange", {
            "textDocument": {"uri": uri(self.treno), "version": version},
            "contentChanges": [{"range": {"start": {"line": line, "character": start},
                                          "end": {"line": line, "character": end}}, "text": text}]})
        return self.server.published()


class Protocol(LspTest):
    def test_a_session(self):
        reply = self.server.initialize()
        capabilities = reply["result"]["capabilities"]
        self.assertEqual(capabilities["positionEncoding"], "utf-16")
        self.assertEqual(capabilities["textDocumentSync"]["change"], 2)
        self.assertEqual(self.open_train(), {"Nord_linea.txt": [], "Nord_1-.txt": []})

        row = self.row_of("segnale,    2800,")
        faulty = self.change(2, row, 12, 16, "1550")
        [d] = faulty["Nord_1-.txt"]
        self.assertEqual(d["code"], 16)
        self.assertEqual(d["range"], {"start": {"line": row, "character": 12}, "end": {"line": row, "character": 16}})
        self.assertTrue(d["message"].startswith("errore 16 a 1550 m"), d["message"])
        # The same words as `scenario check` on the text saved so.
        self.treno.write_bytes(self.text.replace("segnale,    2800,", "segnale,    1550,").encode("cp1252"))
        check = subprocess.run([ARGS.scenario, "check", "Nord", "1", "--dir", str(self.folder)],
                               capture_output=True, text=True)
        self.assertIn(f":{row + 1}:13: error: {d['message']}", check.stdout + check.stderr)
        self.treno.write_bytes(self.text.encode("cp1252"))

        self.assertEqual(self.change(3, row, 12, 16, "2800"), {"Nord_linea.txt": [], "Nord_1-.txt": []})

        doc = {"textDocument": {"uri": uri(self.treno)}}
        station = self.row_of("stazione,    6000,")
        hover = self.server.request("textDocument/hover", dict(doc, position={"line": station, "character": 20}))
        words = hover["result"]["contents"]["value"]
        self.assertIn("fermata della stazione CASE ALTE", words)
        self.assertIn("km 4", words)
        keyword = self.server.request("textDocument/hover", dict(doc, position={"line": station, "character": 2}))
        self.assertIn("17. nome", keyword["result"]["contents"]["value"])
        items = self.server.request("textDocument/completion", dict(doc, position={"line": station, "character": 0}))
        self.assertIn("[segnali]", [i["label"] for i in items["result"]])
        symbols = self.server.request("textDocument/documentSymbol", doc)["result"]
        self.assertIn("stazione CASE ALTE a 6000 m",
                      [c["name"] for s in symbols for c in s.get("children", [])])
        edits = self.server.request("textDocument/formatting",
                                    dict(doc, options={"tabSize": 4, "insertSpaces": True}))["result"]
        self.assertEqual(len(edits), 1)
        self.assertIn("velocita,    0,  60\r\nvelocita, 1500, 100\r\n", edits[0]["newText"])

        self.server.notify("textDocument/didSave", {"textDocument": {"uri": uri(self.treno)}})
        self.assertEqual(self.server.published(), {"Nord_linea.txt": [], "Nord_1-.txt": []})
        self.server.notify("textDocument/didClose", {"textDocument": {"uri": uri(self.treno)}})
        self.server.published()
        before = sorted(p.name for p in self.folder.iterdir())
        self.assertEqual(self.server.end(), 0)
        self.assertEqual(sorted(p.name for p in self.folder.iterdir()), before, "the server wrote a file")


class Faults(LspTest):
    def test_broken_messages_are_answered_and_the_server_goes_on(self):
        # Before initialize: requests are refused, notifications dropped.
        self.assertEqual(self.server.request("textDocument/hover")["error"]["code"], -32002)
        self.server.initialize()
        for data, code in [
            (b"Content-Length: 7\r\n\r\n{\"a\":[}", -32700),
            (b"Content-Type: x\r\n\r\n", -32600),
            (b"Content-Length: zero\r\n\r\n", -32600),
            (b"Content-Length: 2\r\n\r\n[]", -32600),
        ]:
            self.server.write(data)
            reply = self.server.receive()
            self.assertEqual(reply["error"]["code"], code, data)
            self.assertIsNone(reply["id"])
        self.assertEqual(self.server.request("workspace/nothingHere")["error"]["code"], -32601)
        # A message sent a byte at a time is one message.
        body = json.dumps({"jsonrpc": "2.0", "id": 99, "method": "no/such"}).encode()
        for byte in b"Content-Length: %d\r\n\r\n" % len(body) + body:
            self.server.write(bytes([byte]))
        self.assertEqual(self.server.receive()["id"], 99)
        self.assertEqual(self.open_train(), {"Nord_linea.txt": [], "Nord_1-.txt": []})
        self.assertEqual(self.server.end(), 0)

    def test_a_message_of_hundreds_of_megabytes(self):
        self.server.initialize()
        size = 300 << 20
        chunk = b"x" * (1 << 20)

        def write_huge():
            self.server.write(b"Content-Length: %d\r\n\r\n" % size)
            for _ in range(size // len(chunk)):
                self.server.process.stdin.write(chunk)
            self.server.process.stdin.flush()

        writer = threading.Thread(target=write_huge)
        writer.start()
        reply = self.server.receive()
        writer.join()
        self.assertEqual(reply["error"]["code"], -32600)
        self.assertIn(str(size), reply["error"]["message"])
        self.assertEqual(self.open_train(), {"Nord_linea.txt": [], "Nord_1-.txt": []})
        self.assertEqual(self.server.end(), 0)

    def test_files_deleted_or_renamed_while_open(self):
        self.server.initialize()
        self.open_train()
        row = self.row_of("segnale,    2800,")
        self.linea.rename(self.folder / "Nord_linea.bak")
        published = self.change(2, row, 12, 16, "2800")
        # The train is open and stays checked; the missing line (error 101) is said on it.
        self.assertEqual([d["code"] for d in published["Nord_1-.txt"]], [101], published)
        self.treno.unlink()
        self.assertIn("Nord_1-.txt", self.change(3, row, 12, 16, "2800"))
        (self.folder / "Nord_linea.bak").rename(self.linea)
        self.assertEqual(self.change(4, row, 12, 16, "2800"), {"Nord_linea.txt": [], "Nord_1-.txt": []})
        self.assertEqual(self.server.end(), 0)

    def test_exit_without_shutdown_and_the_end_of_input(self):
        self.server.initialize()
        self.server.notify("exit", None)
        self.assertEqual(self.server.process.wait(timeout=30), 1)
        other = Server()
        other.initialize()
        other.process.stdin.close()
        self.assertEqual(other.process.wait(timeout=30), 1)
        other.process.stdout.close()
        other.process.stderr.close()


GROUPS = {"protocol": Protocol, "faults": Faults}


if __name__ == "__main__":
    test_groups.main(sys.modules[__name__], GROUPS, ("--scenario", "--testdata", "--work"))
