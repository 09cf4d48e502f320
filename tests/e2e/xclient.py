#!/usr/bin/python3
"""X11 helpers for the end-to-end tests that xdotool cannot do (needs python3-xlib).

  xclient.py close WINDOW
      Sends WM_DELETE_WINDOW to WINDOW, as a window manager does when the user clicks the
      close box.

  xclient.py peer --title TITLE --record FILE
      Stands in for a sibling program: shows a top-level window titled TITLE and listens on
      that title's key-command channel ($XDG_RUNTIME_DIR/pellwick/<first 32 hex digits of
      the SHA-256 of the title's UTF-8 bytes>). Each event is appended to FILE as one JSON
      line, in the order it was seen:
        {"kind": "ready", "window": ID}                 window mapped, channel listening
        {"kind": "focus", "detail": N}                  the window received the input focus
        {"kind": "frame", "dwData": D, "cbData": C, "bytes": "hex"}
      Every whole frame is answered with four zero bytes. Ends on SIGTERM or SIGINT.
"""

import argparse
import hashlib
import json
import os
import select
import signal
import socket
import struct
import sys

from Xlib import X, Xatom, display, protocol


def close_window(window_id):
    d = display.Display()
    window = d.create_resource_object("window", window_id)
    protocols = d.intern_atom("WM_PROTOCOLS")
    delete = d.intern_atom("WM_DELETE_WINDOW")
    event = protocol.event.ClientMessage(window=window, client_type=protocols,
                                         data=(32, [delete, X.CurrentTime, 0, 0, 0]))
    window.send_event(event, event_mask=X.NoEventMask)
    d.sync()
    d.close()


def channel_path(title):
    runtime = os.environ.get("XDG_RUNTIME_DIR")
    folder = os.path.join(runtime, "pellwick") if runtime else "/tmp/pellwick-%d" % os.getuid()
    os.makedirs(folder, mode=0o700, exist_ok=True)
    os.chmod(folder, 0o700)
    name = hashlib.sha256(title.encode("utf-8")).hexdigest()[:32]
    return os.path.join(folder, name)


class Recorder:
    def __init__(self, path):
        self.path = path

    def write(self, **entry):
        with open(self.path, "a") as out:
            out.write(json.dumps(entry) + "\n")
            out.flush()


def run_peer(title, record_path):
    recorder = Recorder(record_path)
    stop = {"now": False}

    def on_signal(*_):
        stop["now"] = True
    signal.signal(signal.SIGTERM, on_signal)
    signal.signal(signal.SIGINT, on_signal)

    d = display.Display()
    screen = d.screen()
    window = screen.root.create_window(
        0, 0, 200, 100, 0, screen.root_depth, X.InputOutput, X.CopyFromParent,
        background_pixel=screen.white_pixel,
        event_mask=X.FocusChangeMask | X.StructureNotifyMask)
    utf8 = d.intern_atom("UTF8_STRING")
    window.change_property(d.intern_atom("_NET_WM_NAME"), utf8, 8, title.encode("utf-8"))
    window.change_property(Xatom.WM_NAME, utf8, 8, title.encode("utf-8"))
    window.map()
    d.sync()
    while True:
        event = d.next_event()
        if event.type == X.MapNotify:
            break

    path = channel_path(title)
    if os.path.exists(path):
        os.unlink(path)
    server = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
    server.bind(path)
    server.listen(8)
    recorder.write(kind="ready", window=window.id)

    connections = {}
    x_fd = d.fileno()
    while not stop["now"]:
        # X events first: a focus change made before a frame is recorded before it.
        while d.pending_events():
            event = d.next_event()
            if event.type == X.FocusIn:
                recorder.write(kind="focus", detail=event.detail)
        try:
            ready, _, _ = select.select([x_fd, server] + list(connections), [], [], 0.2)
        except InterruptedError:
            continue
        if x_fd in ready:
            continue  # read the events at the top of the loop, before any frame
        for item in ready:
            if item is server:
                connection, _ = server.accept()
                connections[connection] = b""
                continue
            chunk = item.recv(65536)
            if not chunk:
                item.close()
                del connections[item]
                continue
            buffer = connections[item] + chunk
            while len(buffer) >= 8:
                dw_data, cb_data = struct.unpack("<II", buffer[:8])
                if len(buffer) < 8 + cb_data:
                    break
                payload = buffer[8:8 + cb_data]
                buffer = buffer[8 + cb_data:]
                recorder.write(kind="frame", dwData=dw_data, cbData=cb_data, bytes=payload.hex())
                item.sendall(b"\0\0\0\0")
            connections[item] = buffer
    server.close()
    os.unlink(path)
    d.close()


def main():
    parser = argparse.ArgumentParser()
    sub = parser.add_subparsers(dest="command", required=True)
    close = sub.add_parser("close")
    close.add_argument("window", type=int)
    peer = sub.add_parser("peer")
    peer.add_argument("--title", required=True)
    peer.add_argument("--record", required=True)
    options = parser.parse_args()
    if options.command == "close":
        close_window(options.window)
    else:
        run_peer(options.title, options.record)
    return 0


if __name__ == "__main__":
    sys.exit(main())
