#!/usr/bin/env python3
"""`scenario serve` driven over its sockets, without a browser: the real
executable on a free port (--port 0) against a copy of a fixture pair. One
group of tests per ctest test:

  http     what it answers: the three paths, 404 for every other path
           (however spelt), 405, malformed requests from raw sockets, a port
           in use, SIGTERM and SIGINT
  streams  the event streams: an update on saving, a burst of saves read
           once, a fault and its fix, a description deleted, renamed or
           half written, a page that goes away mid-stream, many pages at once

Usage: serve_test.py GROUP --scenario EXE --testdata DIR --work DIR
"""
import json
import queue
import re
import shutil
import signal
import socket
import struct
import subprocess
import sys
import threading
import time
import unittest
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "test_support"))
import test_groups  # noqa: E402

ARGS = None
NOME, TRENO = "Nord", "1"


class Server:
    """`scenario serve NOME TRENO --dir FOLDER --port 0`, its address read
    from its first line; what it prints is kept."""

    def __init__(self, folder, *extra):
        self.process = subprocess.Popen([ARGS.scenario, "serve", NOME, TRENO, "--dir", str(folder), *extra],
                                        stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True)
        self.lines = queue.Queue()
        self.err = []
        threading.Thread(target=self._read, args=(self.process.stdout, self.lines.put), daemon=True).start()
        threading.Thread(target=self._read, args=(self.process.stderr, self.err.append), daemon=True).start()
        first = self.lines.get(timeout=30)
        found = re.search(r"http://127\.0\.0\.1:(\d+)/", first)
        if not found:
            raise RuntimeError(f"no address in {first!r}")
        self.port = int(found.group(1))

    @staticmethod
    def _read(stream, put):
        for line in stream:
            put(line)

    def stop(self, sig=signal.SIGTERM):
        if self.process.poll() is None:
            self.process.send_signal(sig)
        return self.process.wait(timeout=30)


def raw(port, data, shut=False, timeout=10):
    """Sends bytes as they are and returns all that comes back until the
    server closes the connection. `shut`: the sending side is closed after
    them, for a request left unfinished."""
    with socket.create_connection(("127.0.0.1", port), timeout=timeout) as s:
        try:
            s.sendall(data)
            if shut:
                s.shutdown(socket.SHUT_WR)
        except (BrokenPipeError, ConnectionResetError):
            pass
        got = b""
        try:
            while True:
                chunk = s.recv(65536)
                if not chunk:
                    break
                got += chunk
        except ConnectionResetError:
            pass
        return got


def status_of(answer):
    found = re.match(rb"HTTP/1\.[01] (\d{3}) ", answer)
    return int(found.group(1)) if found else None


def get(port, target, method="GET"):
    answer = raw(port, f"{method} {target} HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n".encode())
    head, _, body = answer.partition(b"\r\n\r\n")
    headers = {}
    for line in head.split(b"\r\n")[1:]:
        name, _, value = line.decode("latin-1").partition(":")
        headers[name.strip().lower()] = value.strip()
    return status_of(answer), headers, body


class Stream:
    """An event stream read from a raw socket on a thread of its own: each
    event's data, parsed, with the time it came, in `events`."""

    def __init__(self, port, seen=""):
        self.sock = socket.create_connection(("127.0.0.1", port), timeout=30)
        self.sock.sendall(f"GET /events?seen={seen} HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n".encode())
        self.events = queue.Queue()
        self.ended = threading.Event()
        self.status = None
        self.opened = threading.Event()
        threading.Thread(target=self._read, daemon=True).start()
        self.opened.wait(10)

    def _read(self):
        buffer = b""
        text = ""

        def until(enough):
            """Reads on until `enough(buffer)`; False when the server closed first."""
            nonlocal buffer
            while not enough(buffer):
                chunk = self.sock.recv(65536)
                if not chunk:
                    return False
                buffer += chunk
            return True

        try:
            if not until(lambda b: b"\r\n\r\n" in b):
                return
            head, _, buffer = buffer.partition(b"\r\n\r\n")
            self.status = status_of(head + b"\r\n")
            self.opened.set()
            # The chunked body: size line, data, CR LF; a size 0 ends it.
            while True:
                if not until(lambda b: b"\r\n" in b):
                    return
                size_line, _, buffer = buffer.partition(b"\r\n")
                size = int(size_line, 16)
                if not until(lambda b: len(b) >= size + 2):
                    return
                if size == 0:
                    self.ended.set()
                    return
                text += buffer[:size].decode()
                buffer = buffer[size + 2:]
                while "\n\n" in text:
                    event, _, text = text.partition("\n\n")
                    data = [line[6:] for line in event.split("\n") if line.startswith("data: ")]
                    if data:
                        self.events.put((time.monotonic(), json.loads(data[0])))
        except OSError:
            pass
        finally:
            self.opened.set()

    def next(self, timeout=5):
        return self.events.get(timeout=timeout)

    def close(self, abrupt=False):
        if abrupt:  # a reset, as a page killed mid-stream
            self.sock.setsockopt(socket.SOL_SOCKET, socket.SO_LINGER, struct.pack("ii", 1, 0))
        self.sock.close()


def save(path, text):
    """Writes a description as an editor saves it: Windows-1252, CR LF. A
    save that changes nothing is a fault of the test."""
    data = text.replace("\r\n", "\n").replace("\n", "\r\n").encode("cp1252")
    if path.exists() and path.read_bytes() == data:
        raise AssertionError(f"saving {path.name} would change nothing")
    path.write_bytes(data)


class ServeTest(unittest.TestCase):
    def setUp(self):
        self.folder = Path(ARGS.work) / self.id().rsplit(".", 1)[-1]
        self.folder.mkdir(parents=True)
        for name in (f"{NOME}_linea.txt", f"{NOME}_{TRENO}-.txt"):
            shutil.copy(Path(ARGS.testdata) / "view" / name, self.folder / name)
        self.train = self.folder / f"{NOME}_{TRENO}-.txt"
        self.line = self.folder / f"{NOME}_linea.txt"
        self.original = self.train.read_bytes().decode("cp1252")
        self.server = Server(self.folder, "--port", "0")

    def tearDown(self):
        self.server.stop()

    def version(self):
        return json.loads(get(self.server.port, "/route.json")[2])["version"]

    def serving(self):
        status, headers, body = get(self.server.port, "/")
        return status == 200 and b"route-data" in body

    def moved_station(self, to="5500"):
        return self.original.replace("stazione,    6000,", f"stazione,    {to},")

    def with_fault(self):
        # A signal on the speed board's cell: error 16.
        return self.original.replace("segnale,    2800,", "segnale,    1550,")

    def files_in_folder(self):
        return sorted(p.name for p in self.folder.iterdir())


class Http(ServeTest):
    def test_the_page_its_data_and_nothing_else(self):
        status, headers, body = get(self.server.port, "/")
        self.assertEqual(status, 200)
        self.assertTrue(headers["content-type"].startswith("text/html"))
        self.assertIn("connect-src 'self'", headers["content-security-policy"])
        self.assertIn(b"default-src 'none'", body)
        self.assertIn(b"connect-src 'self'", body)
        self.assertIn(b"\"live\":{\"version\":", body)
        status, headers, body = get(self.server.port, "/route.json")
        self.assertEqual(status, 200)
        document = json.loads(body)
        self.assertTrue(document["current"])
        self.assertEqual(document["route"]["title"], "Nord - treno 1")
        self.assertEqual([s["name"] for s in document["route"]["stations"]], ["BORGO NORD", "CASE ALTE", "PASSO NORD"])
        self.assertEqual(get(self.server.port, "/", "HEAD")[0], 200)
        # Nothing is written beside the descriptions.
        self.assertEqual(self.files_in_folder(), ["Nord_1-.txt", "Nord_linea.txt"])

    def test_every_other_path_is_not_found(self):
        port = self.server.port
        targets = ["/x", "/..", "/../Nord_linea.txt", "/%2e%2e", "/%2e%2e/%2e%2e/etc/passwd",
                   "/..%2F..%2Fetc%2Fpasswd", "/%2F", "/%2Fetc%2Fpasswd", "//etc/passwd", "/route.json/",
                   "/routeXjson", "/events/", "/Nord_linea.txt", "/index.html", "/%00", "/%zz", "/%",
                   "/\xe9".encode("latin-1").decode("latin-1"),
                   f"http://127.0.0.1:{port}/x", f"http://127.0.0.1:{port}/..", "*"]
        for target in targets:
            with self.subTest(target=target):
                status, _, body = get(port, target)
                self.assertEqual(status, 404, body)
                self.assertNotIn(b"BORGO", body)
        # Too long a path: an error, whichever.
        status, _, _ = get(port, "/" + "a" * 20000)
        self.assertIn(status, (400, 404, 414))
        self.assertTrue(self.serving())

    def test_other_methods_are_not_allowed(self):
        for method in ("POST", "PUT", "DELETE", "PATCH", "OPTIONS", "TRACE", "CONNECT"):
            for target in ("/", "/route.json", "/events", "/x"):
                with self.subTest(method=method, target=target):
                    status, headers, _ = get(self.server.port, target, method)
                    self.assertEqual(status, 405)
                    self.assertEqual(headers.get("allow"), "GET, HEAD")
        # A body sent with a refused method is never taken for a request.
        answer = raw(self.server.port, b"POST / HTTP/1.1\r\nHost: x\r\nContent-Length: 40\r\n\r\n"
                                       b"GET /x HTTP/1.1\r\nHost: x\r\n\r\n" + b"x" * 12)
        self.assertEqual(answer.count(b"HTTP/1.1 "), 1, answer)
        self.assertTrue(self.serving())

    def test_malformed_requests_get_an_error_or_are_closed(self):
        big = b"a" * 100_000
        cases = [
            (b"GARBAGE\r\n\r\n", False),
            (b"GET\r\n\r\n", False),
            (b"GET /\r\n\r\n", False),
            (b"GET / HTTP/9.9\r\nHost: x\r\n\r\n", False),
            (b"GET / HTTP/1.1 extra\r\nHost: x\r\n\r\n", False),
            (b"GET / FTP/1.1\r\n\r\n", False),
            (b"get / HTTP/1.1\r\n\r\n", False),
            (b"BREW / HTTP/1.1\r\n\r\n", False),
            (b"GET /\x00 HTTP/1.1\r\n\r\n", False),
            (b"GET / HTTP/1.1\r\nHost: x\r\nX-Big: " + big + b"\r\n\r\n", False),
            (b"GET / HTTP/1.1\r\n" + b"X: y\r\n" * 20_000 + b"\r\n", True),
            (b"GET / HTTP/1.1\r\nNo colon here\r\n\r\n", True),
            (b"GET / HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\nZZZ\r\n\r\n", False),
            (b"GET / HTTP/1.1\r\nContent-Length: -5\r\n\r\n", False),
            (b"GET / HTTP/1.1\r\nContent-Length: 99999999999999999999\r\n\r\n", False),
            (b"GET / HTTP/1.1\r\nRange: bytes=999999999-\r\n\r\n", False),
            (b"GET / HTTP/1.1\r\nRange: bytes=" + b"0-0," * 2000 + b"0-0\r\n\r\n", True),
            (b"GET /route.json HTTP/1.1\r\nRange: bytes=-0\r\n\r\n", True),
            (b"GET /%zz%%%u0041 HTTP/1.1\r\n\r\n", False),
            (b"GET /" + bytes(range(0x80, 0x100)) + b" HTTP/1.1\r\n\r\n", False),
            (bytes(range(256)) * 16, False),
            (b"\r\n\r\n\r\n", False),
            (b"GET / HTTP/1.1", False, True),
            (b"GET / HTTP/1.1\r\nHost: x\r\n", False, True),
            (b"GET / HTTP/1.1\r\nHost: x\r\nContent-Length: 10\r\n\r\nabc", False, True),
            (b"\xff\xfe\x00G\x00E\x00T", False),
        ]
        for data, may_succeed, *unfinished in cases:
            with self.subTest(request=data[:60]):
                answer = raw(self.server.port, data, shut=bool(unfinished))
                status = status_of(answer)
                if status is not None and not may_succeed:
                    self.assertGreaterEqual(status, 400, answer[:200])
                self.assertTrue(answer == b"" or status is not None, answer[:200])
                self.assertIsNone(self.server.process.poll(), "the server ended")
                self.assertTrue(self.serving())

    def test_a_port_in_use_is_an_error(self):
        taken = socket.socket()
        taken.bind(("127.0.0.1", 0))
        taken.listen()
        for port in (taken.getsockname()[1], self.server.port):  # another program's, another server's
            with self.subTest(port=port):
                done = subprocess.run([ARGS.scenario, "serve", NOME, TRENO, "--dir", str(self.folder), "--port",
                                       str(port)], capture_output=True, text=True, timeout=30)
                self.assertEqual(done.returncode, 1)
                self.assertIn(f"scenario serve: non posso aprire la porta {port} su 127.0.0.1: è già in uso",
                              done.stderr)
        taken.close()
        self.assertTrue(self.serving())

    def test_stop_signals_end_it_cleanly(self):
        for sig in (signal.SIGTERM, signal.SIGINT):
            with self.subTest(signal=sig):
                server = Server(self.folder, "--port", "0")
                stream = Stream(server.port)
                self.assertEqual(stream.status, 200)
                started = time.monotonic()
                self.assertEqual(server.stop(sig), 0)
                self.assertLess(time.monotonic() - started, 5)
                self.assertTrue(stream.ended.wait(5), "the stream got no end")
                stream.close()
                with self.assertRaises(ConnectionRefusedError):
                    socket.create_connection(("127.0.0.1", server.port), timeout=5)
                self.assertEqual(server.err, [])
        self.assertTrue(self.serving())  # the first server was never touched

    def test_missing_descriptions_and_errors_at_start(self):
        empty = self.folder / "vuota"
        empty.mkdir()
        done = subprocess.run([ARGS.scenario, "serve", NOME, TRENO, "--dir", str(empty), "--port", "0"],
                              capture_output=True, text=True, timeout=30)
        self.assertEqual(done.returncode, 1)
        self.assertIn(f"scenario serve: manca la descrizione {empty / 'Nord_linea.txt'}", done.stderr)
        # Started on a fault: the page lists it and asks again until a save is right.
        shutil.copy(self.line, empty / self.line.name)
        save(empty / self.train.name, self.with_fault())
        faulty = Server(empty, "--port", "0")
        try:
            status, headers, body = get(faulty.port, "/")
            self.assertEqual(status, 200)
            self.assertIn('http-equiv="refresh"', body.decode())
            self.assertIn("Nord_1-.txt:", body.decode())
            self.assertIn("errore 16", body.decode())
            self.assertNotIn(b"route-data", body)
            self.assertIsNone(json.loads(get(faulty.port, "/route.json")[2])["route"])
            save(empty / self.train.name, self.original)
            deadline = time.monotonic() + 5
            while b"route-data" not in get(faulty.port, "/")[2] and time.monotonic() < deadline:
                time.sleep(0.05)
            self.assertIn(b"route-data", get(faulty.port, "/")[2])
        finally:
            self.assertEqual(faulty.stop(), 0)
        self.assertTrue(any("le descrizioni contengono errori" in line for line in faulty.err), faulty.err)


class Streams(ServeTest):
    def test_a_save_reaches_the_stream(self):
        stream = Stream(self.server.port, self.version())
        with self.assertRaises(queue.Empty):
            stream.next(timeout=0.5)  # it has what it was served with
        saved = time.monotonic()
        save(self.train, self.moved_station())
        came, update = stream.next()
        print(f"update {1000 * (came - saved):.0f} ms after the save")
        self.assertLess(came - saved, 1.0)
        self.assertTrue(update["current"])
        stations = {s["name"]: s["position"] for s in update["route"]["stations"]}
        self.assertEqual(stations["CASE ALTE"], 5500)
        self.assertEqual(json.loads(get(self.server.port, "/route.json")[2])["version"], update["version"])
        self.assertEqual(self.files_in_folder(), ["Nord_1-.txt", "Nord_linea.txt"])

    def test_a_burst_of_saves_is_read_once(self):
        stream = Stream(self.server.port, self.version())
        for to in range(5500, 6000, 50):
            save(self.train, self.moved_station(str(to)))
            time.sleep(0.03)
        _, update = stream.next(timeout=3)
        self.assertEqual({s["name"]: s["position"] for s in update["route"]["stations"]}["CASE ALTE"], 5950)
        with self.assertRaises(queue.Empty):
            stream.next(timeout=1)

    def test_a_fault_keeps_the_last_route_until_fixed(self):
        stream = Stream(self.server.port, self.version())
        save(self.train, self.with_fault())
        _, update = stream.next()
        self.assertFalse(update["current"])
        self.assertIsNone(update["route"])  # the page keeps what it has
        self.assertEqual(update["diagnostics"][0]["code"], 16)
        document = json.loads(get(self.server.port, "/route.json")[2])
        self.assertFalse(document["current"])
        self.assertEqual(len(document["route"]["stations"]), 3)  # the last good one
        page = get(self.server.port, "/")[2]
        self.assertIn(b"\"current\":false", page)
        # A page that comes now, having seen nothing, gets the last good route.
        late = Stream(self.server.port)
        self.assertIsNotNone(late.next()[1]["route"])
        save(self.train, self.original)
        _, update = stream.next()
        self.assertTrue(update["current"])
        self.assertIsNotNone(update["route"])

    def test_deleted_renamed_and_half_written_descriptions(self):
        stream = Stream(self.server.port, self.version())
        good = self.train.read_bytes()
        steps = [
            ("deleted", lambda: self.train.unlink(), False),
            ("back", lambda: self.train.write_bytes(good), True),
            ("renamed", lambda: self.line.rename(self.folder / "altro.txt"), False),
            ("renamed back", lambda: (self.folder / "altro.txt").rename(self.line), True),
            ("half written", lambda: self.train.write_bytes(good[:len(good) // 2 - 7]), None),
            ("whole", lambda: self.train.write_bytes(good), True),
        ]
        for what, act, current in steps:
            with self.subTest(step=what):
                act()
                _, update = stream.next()
                if current is not None:
                    self.assertEqual(update["current"], current, update["diagnostics"])
                if what == "deleted":
                    self.assertIn("Nord_1-.txt", update["diagnostics"][0]["file"])
                self.assertIsNone(self.server.process.poll())
        self.assertTrue(self.serving())

    def test_a_page_that_goes_away_leaves_the_others_served(self):
        leaving, staying = Stream(self.server.port, self.version()), Stream(self.server.port, self.version())
        leaving.close(abrupt=True)
        save(self.train, self.moved_station())
        _, update = staying.next()
        self.assertTrue(update["current"])
        self.assertTrue(self.serving())
        save(self.train, self.moved_station("5700"))
        self.assertEqual(staying.next()[1]["route"]["stations"][1]["position"], 5700)

    def test_many_pages_at_once(self):
        pages = 24
        version = self.version()
        streams = [Stream(self.server.port, version) for _ in range(pages)]
        self.assertEqual([s.status for s in streams], [200] * pages)
        self.assertTrue(self.serving())  # with every stream open, pages and data still come
        saved = time.monotonic()
        save(self.train, self.moved_station())
        delays = []
        for stream in streams:
            came, update = stream.next()
            self.assertEqual(update["route"]["stations"][1]["position"], 5500)
            delays.append(came - saved)
        print(f"{pages} streams: each had the update within {1000 * max(delays):.0f} ms of the save "
              f"(first {1000 * min(delays):.0f} ms)")
        self.assertLess(max(delays), 2.0)
        # Past the server's room for streams, a clear refusal; ordinary requests still served.
        more = [Stream(self.server.port, version) for _ in range(8)]
        extra = Stream(self.server.port, version)
        self.assertEqual(extra.status, 503)
        self.assertTrue(self.serving())
        for s in streams + more + [extra]:
            s.close()


GROUPS = {"http": Http, "streams": Streams}


if __name__ == "__main__":
    test_groups.main(sys.modules[__name__], GROUPS, ("--scenario", "--testdata", "--work"))
