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

  xclient.py clipman --record FILE [--ignore]
      Stands in for the desktop's clipboard manager: owns the CLIPBOARD_MANAGER selection and,
      when a program asks it to SAVE_TARGETS, converts every target the clipboard's owner
      offers and keeps the data; once the owner has gone it owns CLIPBOARD itself and serves
      what it kept (large data in increments), as desktop managers do. With --ignore it never
      answers. Appends JSON lines to FILE: {"kind": "ready"}, {"kind": "saved", "targets":
      [...]}, {"kind": "owner"}. Ends on SIGTERM or SIGINT.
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
import time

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


# Atoms that describe a selection rather than hold its content.
META_TARGETS = ("TARGETS", "MULTIPLE", "TIMESTAMP", "SAVE_TARGETS", "DELETE", "INSERT_SELECTION",
                "INSERT_PROPERTY")
CHUNK = 64 * 1024


class ClipboardManager:
    def __init__(self, record_path, ignore):
        self.recorder = Recorder(record_path)
        self.ignore = ignore
        self.d = display.Display()
        self.window = self.d.screen().root.create_window(
            0, 0, 1, 1, 0, X.CopyFromParent, X.InputOnly, X.CopyFromParent,
            event_mask=X.PropertyChangeMask)
        self.atom = self.d.intern_atom
        self.kept = {}          # target atom -> (type atom, format, data)
        self.owning = False
        self.sending = {}       # (requestor id, property) -> remaining bytes of an INCR answer

    def wait_event(self, accept, timeout=10):
        """Waits for an event that accept(event) takes; other events are served meanwhile."""
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            while self.d.pending_events():
                event = self.d.next_event()
                if accept(event):
                    return event
                self.serve(event)
            select.select([self.d.fileno()], [], [], 0.05)
        return None

    def convert(self, target):
        """The clipboard owner's data for the target, as (type, format, data), or None."""
        prop = self.atom("QEV_CLIPMAN")
        self.window.delete_property(prop)
        self.window.convert_selection(self.atom("CLIPBOARD"), target, prop, X.CurrentTime)
        self.d.flush()
        notify = self.wait_event(lambda e: e.type == X.SelectionNotify
                                 and e.requestor.id == self.window.id)
        if notify is None or notify.property == X.NONE:
            return None
        reply = self.window.get_full_property(prop, X.AnyPropertyType)
        if reply is None:
            return None
        if reply.property_type != self.atom("INCR"):
            self.window.delete_property(prop)
            self.d.flush()
            return reply.property_type, reply.format, reply.value
        # Incremental: each deletion of the property asks for the next part.
        data, kind, fmt = b"", None, 8
        self.window.delete_property(prop)
        self.d.flush()
        while True:
            event = self.wait_event(lambda e: e.type == X.PropertyNotify and e.atom == prop
                                    and e.state == X.PropertyNewValue
                                    and e.window.id == self.window.id)
            if event is None:
                return None
            part = self.window.get_full_property(prop, X.AnyPropertyType)
            self.window.delete_property(prop)
            self.d.flush()
            if part is None or not part.value:
                return kind, fmt, data
            kind, fmt = part.property_type, part.format
            value = part.value
            data += value if isinstance(value, bytes) else value.encode()

    def save_targets(self, request):
        targets = self.convert(self.atom("TARGETS"))
        names = []
        if targets:
            for target in targets[2]:
                name = self.d.get_atom_name(target)
                if name in META_TARGETS:
                    continue
                content = self.convert(target)
                if content is not None:
                    self.kept[target] = content
                    names.append(name)
        self.recorder.write(kind="saved", targets=names)
        self.reply(request, request.property)

    def reply(self, request, prop):
        event = protocol.event.SelectionNotify(
            time=request.time, requestor=request.requestor, selection=request.selection,
            target=request.target, property=prop)
        request.requestor.send_event(event)
        self.d.flush()

    def answer_clipboard(self, request):
        prop = request.property or request.target
        requestor = request.requestor
        if request.target == self.atom("TARGETS"):
            requestor.change_property(prop, Xatom.ATOM, 32,
                                      [self.atom("TARGETS")] + list(self.kept))
        elif request.target in self.kept:
            kind, fmt, data = self.kept[request.target]
            if fmt == 8 and len(data) > CHUNK:
                requestor.change_attributes(event_mask=X.PropertyChangeMask)
                requestor.change_property(prop, self.atom("INCR"), 32, [len(data)])
                self.sending[(requestor.id, prop)] = (requestor, kind, data)
            else:
                requestor.change_property(prop, kind, fmt, data)
        else:
            prop = X.NONE
        self.reply(request, prop)

    def send_next_part(self, event):
        key = (event.window.id, event.atom)
        if event.state != X.PropertyDelete or key not in self.sending:
            return
        requestor, kind, data = self.sending.pop(key)
        requestor.change_property(event.atom, kind, 8, data[:CHUNK])
        if data:
            self.sending[key] = (requestor, kind, data[CHUNK:])
        self.d.flush()

    def serve(self, event):
        if event.type == X.SelectionRequest:
            if event.selection == self.atom("CLIPBOARD_MANAGER"):
                if event.target == self.atom("SAVE_TARGETS") and not self.ignore:
                    self.save_targets(event)
            elif event.selection == self.atom("CLIPBOARD") and self.owning:
                self.answer_clipboard(event)
        elif event.type == X.PropertyNotify:
            self.send_next_part(event)
        elif event.type == X.SelectionClear and event.atom == self.atom("CLIPBOARD"):
            self.owning = False

    def run(self, stop):
        self.window.set_selection_owner(self.atom("CLIPBOARD_MANAGER"), X.CurrentTime)
        self.d.flush()
        self.recorder.write(kind="ready")
        while not stop["now"]:
            while self.d.pending_events():
                self.serve(self.d.next_event())
            # Once the program that owned the clipboard has gone, what was kept is offered.
            if self.kept and not self.owning and \
                    self.d.get_selection_owner(self.atom("CLIPBOARD")) == X.NONE:
                self.window.set_selection_owner(self.atom("CLIPBOARD"), X.CurrentTime)
                # Recorded only once the server has the request: until a round trip sends it,
                # it waits in the client's buffer and the clipboard still has no owner.
                self.owning = self.d.get_selection_owner(self.atom("CLIPBOARD")) == self.window
                if self.owning:
                    self.recorder.write(kind="owner")
            try:
                select.select([self.d.fileno()], [], [], 0.05)
            except InterruptedError:
                pass


def run_clipboard_manager(record_path, ignore):
    stop = {"now": False}

    def on_signal(*_):
        stop["now"] = True
    signal.signal(signal.SIGTERM, on_signal)
    signal.signal(signal.SIGINT, on_signal)
    ClipboardManager(record_path, ignore).run(stop)


def main():
    parser = argparse.ArgumentParser()
    sub = parser.add_subparsers(dest="command", required=True)
    close = sub.add_parser("close")
    close.add_argument("window", type=int)
    peer = sub.add_parser("peer")
    peer.add_argument("--title", required=True)
    peer.add_argument("--record", required=True)
    clipman = sub.add_parser("clipman")
    clipman.add_argument("--record", required=True)
    clipman.add_argument("--ignore", action="store_true")
    options = parser.parse_args()
    if options.command == "close":
        close_window(options.window)
    elif options.command == "peer":
        run_peer(options.title, options.record)
    else:
        run_clipboard_manager(options.record, options.ignore)
    return 0


if __name__ == "__main__":
    sys.exit(main())
