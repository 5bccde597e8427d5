#!/usr/bin/env python3
"""Resident memory of the core per idle tunnel, against microsocks in the same run (all on loopback).

For each proxy: the resident set at rest (before any tunnel, and after 64 short ones have set up every
thread), with N idle SOCKS5 tunnels (and, for the core, N idle HTTP
CONNECT tunnels), and 10 s after every tunnel has closed. Each tunnel leads to a loopback sink that
holds the connection and sends nothing.

    cmake --preset release && cmake --build build/release --target vesk_core
    bench/core_memory.py [--tunnels 1000] [--core build/release/data/assets/bin/vesk_core] [--before CORE]

--before measures an earlier build of the core the same way, first, in the same run.
"""
import argparse
import os
import resource
import shutil
import socket
import struct
import subprocess
import sys
import tempfile
import threading
import time

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))


def rss_kib(pid):
    with open(f"/proc/{pid}/status") as f:
        for line in f:
            if line.startswith("VmRSS:"):
                return int(line.split()[1])
    return 0


class Sink:
    """Accepts and holds connections, silently."""

    def __init__(self):
        self.server = socket.socket()
        self.server.bind(("127.0.0.1", 0))
        self.server.listen(4096)
        self.port = self.server.getsockname()[1]
        self.held = []
        threading.Thread(target=self._accept, daemon=True).start()

    def _accept(self):
        while True:
            try:
                conn, _ = self.server.accept()
            except OSError:
                return
            self.held.append(conn)

    def drop_all(self):
        for c in self.held:
            c.close()
        self.held.clear()


def read_exactly(s, n):
    data = b""
    while len(data) < n:
        chunk = s.recv(n - len(data))
        if not chunk:
            raise ConnectionError("closed")
        data += chunk
    return data


def socks5_tunnel(proxy_port, target_port):
    s = socket.create_connection(("127.0.0.1", proxy_port))
    s.sendall(b"\x05\x01\x00")
    if read_exactly(s, 2) != b"\x05\x00":
        raise ConnectionError("greeting refused")
    s.sendall(b"\x05\x01\x00\x01" + socket.inet_aton("127.0.0.1") + struct.pack(">H", target_port))
    reply = read_exactly(s, 10)
    if reply[1] != 0:
        raise ConnectionError(f"SOCKS5 reply {reply[1]}")
    return s


def connect_tunnel(proxy_port, target_port):
    s = socket.create_connection(("127.0.0.1", proxy_port))
    target = f"127.0.0.1:{target_port}".encode()
    s.sendall(b"CONNECT " + target + b" HTTP/1.1\r\nHost: " + target + b"\r\n\r\n")
    head = b""
    while b"\r\n\r\n" not in head:
        chunk = s.recv(1024)
        if not chunk:
            raise ConnectionError("closed")
        head += chunk
    if not head.startswith(b"HTTP/1.1 200"):
        raise ConnectionError(head.split(b"\r\n")[0].decode())
    return s


def settle(pid, seconds=1.0):
    time.sleep(seconds)
    return rss_kib(pid)


def measure(name, pid, port, kinds, tunnels, sink):
    result = {"cold": settle(pid)}
    # Every io thread's first connection sets up what stays for the life of the process (the
    # allocator's arena for that thread, touched stack pages): 64 short tunnels do that for all.
    for s in [socks5_tunnel(port, sink.port) for _ in range(64)]:
        s.close()
    sink.drop_all()
    result["start"] = settle(pid, 2.0)
    for kind, opener in kinds:
        open_sockets = [opener(port, sink.port) for _ in range(tunnels)]
        result[kind] = settle(pid)
        for s in open_sockets:
            s.close()
        sink.drop_all()
        result[kind + " closed"] = settle(pid)
    result["after 10 s"] = settle(pid, 10.0)
    print(f"{name}:")
    print(f"  at rest, before any tunnel   {result['cold'] / 1024:8.1f} MiB")
    print(f"  at rest, after 64 tunnels    {result['start'] / 1024:8.1f} MiB")
    for kind, _ in kinds:
        per = (result[kind] - result["start"]) / tunnels
        print(f"  {tunnels} idle {kind:<13} {result[kind] / 1024:8.1f} MiB   {per:6.1f} KiB per tunnel")
    print(f"  10 s after all closed        {result['after 10 s'] / 1024:8.1f} MiB   "
          f"({(result['after 10 s'] - result['start']) / 1024:+.2f} MiB against at rest after 64 tunnels, "
          f"{(result['after 10 s'] - result['cold']) / 1024:+.2f} MiB against before any)")
    return result


def start_core(executable, workdir):
    exe = os.path.join(workdir, "vesk_core")
    shutil.copy(executable, exe)  # its own copy: ending cores by path reaches nothing else
    config = os.path.join(workdir, "config.json")
    with open(config, "w") as f:
        f.write('{"inbounds": [{"type": "mixed", "tag": "mixed-in", "listen": "127.0.0.1", "listen_port": 0}],'
                ' "outbounds": [{"type": "direct", "tag": "direct"}]}')
    p = subprocess.Popen([exe, "run", "-c", config, "-D", workdir], stdout=subprocess.PIPE)
    line = p.stdout.readline().decode()
    port = int(line.split("127.0.0.1:")[1].split()[0].rstrip(","))
    return p, port


def start_microsocks():
    probe = socket.socket()
    probe.bind(("127.0.0.1", 0))
    port = probe.getsockname()[1]
    probe.close()
    p = subprocess.Popen(["microsocks", "-i", "127.0.0.1", "-p", str(port)],
                         stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    for _ in range(200):
        try:
            socket.create_connection(("127.0.0.1", port)).close()
            return p, port
        except OSError:
            time.sleep(0.01)
    raise RuntimeError("microsocks did not start")


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--tunnels", type=int, default=1000)
    parser.add_argument("--core", default=os.path.join(ROOT, "build/release/data/assets/bin/vesk_core"))
    parser.add_argument("--before", help="an earlier vesk_core to measure beside it")
    args = parser.parse_args()
    soft, hard = resource.getrlimit(resource.RLIMIT_NOFILE)
    resource.setrlimit(resource.RLIMIT_NOFILE, (hard, hard))  # both ends of every tunnel are here
    sink = Sink()
    results = {}
    cores = [("vesk_core before", args.before)] if args.before else []
    for name, executable in cores + [("vesk_core", args.core)]:
        with tempfile.TemporaryDirectory(prefix="vesk_core_memory.") as workdir:
            core, core_port = start_core(executable, workdir)
            try:
                results[name] = measure(name, core.pid, core_port,
                                        [("SOCKS5", socks5_tunnel), ("HTTP CONNECT", connect_tunnel)],
                                        args.tunnels, sink)
            finally:
                core.terminate()
                core.wait()
    if shutil.which("microsocks"):
        micro, micro_port = start_microsocks()
        try:
            results["microsocks"] = measure("microsocks", micro.pid, micro_port, [("SOCKS5", socks5_tunnel)],
                                            args.tunnels, sink)
        finally:
            micro.terminate()
            micro.wait()
    else:
        print("microsocks is not installed (scripts/setup installs it)")
    if "microsocks" in results:
        per = lambda r, kind: (r[kind] - r["start"]) / args.tunnels
        core_socks = per(results["vesk_core"], "SOCKS5")
        core_connect = per(results["vesk_core"], "HTTP CONNECT")
        micro_socks = per(results["microsocks"], "SOCKS5")
        print("ratios (aim: at most 1.00 per tunnel; back within 2 MiB of at rest after close):")
        print(f"  vesk_core SOCKS5 / microsocks SOCKS5       = {core_socks / micro_socks:.2f}")
        print(f"  vesk_core HTTP CONNECT / microsocks SOCKS5 = {core_connect / micro_socks:.2f}")
        back = (results["vesk_core"]["after 10 s"] - results["vesk_core"]["start"]) / 1024
        print(f"  vesk_core 10 s after close - at rest       = {back:+.2f} MiB (after 64 tunnels)")
    if "vesk_core before" in results:
        before = (results["vesk_core before"]["after 10 s"] - results["vesk_core before"]["start"]) / 1024
        print(f"  vesk_core before: 10 s after close - at rest = {before:+.2f} MiB (after 64 tunnels)")
    return 0


if __name__ == "__main__":
    sys.exit(main())
