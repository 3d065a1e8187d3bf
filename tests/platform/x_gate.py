#!/usr/bin/env python3
"""An X display that turns its first connection away, as a busy X server may: listens as display :GATE,
closes the first client's connection at once, and passes every later one through to the display :REAL.
Prints "ready" once it listens; runs until killed.
Usage: x_gate.py GATE REAL"""
import os
import signal
import socket
import sys
import threading


def pump(source, sink):
    try:
        while True:
            data = source.recv(65536)
            if not data:
                break
            sink.sendall(data)
    except OSError:
        pass
    finally:
        for s in (source, sink):
            try:
                s.shutdown(socket.SHUT_RDWR)
            except OSError:
                pass


def main():
    gate, real = sys.argv[1], sys.argv[2]
    # Killed, it still removes its socket.
    signal.signal(signal.SIGTERM, lambda *_: sys.exit(0))
    path = f"/tmp/.X11-unix/X{gate}"
    if os.path.exists(path):
        os.unlink(path)
    listener = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
    listener.bind(path)
    listener.listen(16)
    print("ready", flush=True)
    turned_away = False
    try:
        while True:
            client, _ = listener.accept()
            if not turned_away:
                turned_away = True
                client.close()
                continue
            server = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
            server.connect(f"/tmp/.X11-unix/X{real}")
            threading.Thread(target=pump, args=(client, server), daemon=True).start()
            threading.Thread(target=pump, args=(server, client), daemon=True).start()
    finally:
        os.unlink(path)


if __name__ == "__main__":
    main()
