#!/usr/bin/env python3
"""How long `scenario lsp` takes from a didChange to its diagnostics, through
its pipes, as an editor waits for them: for each folder given, the train
description is opened and a blank is typed and taken back at the end of its
last row, ROUNDS times; each round is timed from the didChange written to
both files' publishDiagnostics read. Beside it, `scenario check` on the same
pair, as a whole process.

Usage: lsp_latency.py --scenario EXE [--rounds N] FOLDER...
"""
import argparse
import json
import statistics
import subprocess
import time
from pathlib import Path
from urllib.parse import quote


def pair_in(folder):
    line = next(folder.glob("*_linea.txt"))
    nome = line.name[: -len("_linea.txt")]
    train = next(folder.glob(f"{nome}_*-.txt"))
    return nome, train.name[len(nome) + 1: -len("-.txt")], train


def lsp_rounds(scenario, train, rounds):
    server = subprocess.Popen([scenario, "lsp"], stdin=subprocess.PIPE, stdout=subprocess.PIPE)

    def send(message):
        body = json.dumps(message).encode()
        server.stdin.write(b"Content-Length: %d\r\n\r\n" % len(body) + body)
        server.stdin.flush()

    def receive():
        header = b""
        while not header.endswith(b"\r\n\r\n"):
            header += server.stdout.read(1)
        return json.loads(server.stdout.read(int(header.split(b":")[1].split(b"\r\n")[0])))

    send({"jsonrpc": "2.0", "id": 1, "method": "initialize", "params": {"capabilities": {}}})
    receive()
    uri = "file://" + quote(str(train.resolve()))
    text = train.read_bytes().decode("cp1252")
    send({"jsonrpc": "2.0", "method": "textDocument/didOpen",
          "params": {"textDocument": {"uri": uri, "languageId": "scenario", "version": 1, "text": text}}})
    receive(), receive()
    lines = text.split("\r\n")
    row = max(i for i, line in enumerate(lines) if line.strip())
    end = len(lines[row])
    times = []
    for version in range(2, rounds + 2):
        typed = version % 2 == 0
        change = {"range": {"start": {"line": row, "character": end},
                            "end": {"line": row, "character": end + (0 if typed else 1)}},
                  "text": " " if typed else ""}
        start = time.perf_counter()
        send({"jsonrpc": "2.0", "method": "textDocument/didChange",
              "params": {"textDocument": {"uri": uri, "version": version}, "contentChanges": [change]}})
        published = [receive(), receive()]
        times.append(time.perf_counter() - start)
        assert all(p["method"] == "textDocument/publishDiagnostics" for p in published)
    server.stdin.close()
    server.wait()
    return times


def check_runs(scenario, folder, nome, treno, runs):
    times = []
    for _ in range(runs):
        start = time.perf_counter()
        subprocess.run([scenario, "check", nome, treno, "--dir", str(folder)], capture_output=True)
        times.append(time.perf_counter() - start)
    return times


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--scenario", required=True)
    parser.add_argument("--rounds", type=int, default=41)
    parser.add_argument("folders", nargs="+", type=Path)
    args = parser.parse_args()
    for folder in args.folders:
        nome, treno, train = pair_in(folder)
        lsp = lsp_rounds(args.scenario, train, args.rounds)
        check = check_runs(args.scenario, folder, nome, treno, 7)
        print(f"{nome} {treno}: didChange to diagnostics median {1000 * statistics.median(lsp):.1f} ms "
              f"(min {1000 * min(lsp):.1f}, max {1000 * max(lsp):.1f}, {len(lsp)} rounds); "
              f"scenario check {1000 * statistics.median(check):.1f} ms")


if __name__ == "__main__":
    main()
