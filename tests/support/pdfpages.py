#!/usr/bin/env python3
"""Describes the pages of a PDF document as the editor's printing writes it: each page's size
and, for every picture drawn on it, where it lies in millimetres from the page's top-left
corner, its size in pixels, its compression and whether a viewer may smooth it.

    pdfpages.py FILE    prints the description as JSON

{"pages": [{"width_mm": 297.0, "height_mm": 210.0,
            "images": [{"x_mm": 3.5, "y_mm": 3.5, "width_mm": 101.6, "height_mm": 84.7,
                        "pixels": [384, 320], "filter": "FlateDecode",
                        "interpolate": false}]}]}

It reads objects through the cross-reference table and follows the page tree, the content
streams (Flate or plain) and the q / Q / cm / Do operators; that is all the printing's PDF
writer uses for pictures. The printing tests (C++ and end-to-end) both use it.
"""

import json
import re
import sys
import zlib

MM_PER_POINT = 25.4 / 72


class Pdf:
    def __init__(self, data):
        self.data = data
        self.offsets = self._xref()

    def _xref(self):
        start = int(re.findall(rb"startxref\s+(\d+)", self.data)[-1])
        match = re.compile(rb"xref\s+(\d+)\s+(\d+)\s+").match(self.data, start)
        if not match:
            raise ValueError("no cross-reference table at %d" % start)
        first, count = int(match.group(1)), int(match.group(2))
        offsets = {}
        position = match.end()
        for number in range(first, first + count):
            entry = self.data[position:position + 20]
            position += 20
            offset, _, kind = entry.split()[:3]
            if kind == b"n":
                offsets[number] = int(offset)
        return offsets

    def object(self, number):
        """(dictionary or value text, stream bytes or None) of an object."""
        start = self.offsets[number]
        header = re.compile(rb"\s*%d\s+0\s+obj\s*" % number).match(self.data, start)
        if not header:
            raise ValueError("object %d is not where the table says" % number)
        body_start = header.end()
        stream = re.compile(rb"stream\r?\n").search(self.data, body_start)
        end = self.data.find(b"endobj", body_start)
        if stream and stream.start() < end:
            text = self.data[body_start:stream.start()]
            length = self.value(self.entry(text, b"Length"))
            raw = self.data[stream.end():stream.end() + int(length)]
            if b"/FlateDecode" in text and not self.is_image(text):
                raw = zlib.decompress(raw)
            return text, raw
        return self.data[body_start:end], None

    @staticmethod
    def is_image(text):
        return re.search(rb"/Subtype\s*/Image", text) is not None

    @staticmethod
    def entry(text, key):
        """The raw value of /key in a dictionary's text: a reference, a name, a number, an
        array or a nested dictionary."""
        match = re.search(rb"/" + key + rb"\s*(\d+\s+0\s+R|/[^\s/<>\[\]]+|[-+\d.]+|\[|<<)",
                          text)
        if not match:
            return None
        value = match.group(1)
        if value in (b"[", b"<<"):
            close = b"]" if value == b"[" else b">>"
            depth, position = 0, match.start(1)
            while True:
                if text.startswith(value, position):
                    depth += 1
                    position += len(value)
                elif text.startswith(close, position):
                    depth -= 1
                    position += len(close)
                    if depth == 0:
                        return text[match.start(1):position]
                else:
                    position += 1
        return value

    def value(self, raw):
        """Follows a reference to the object's own text."""
        reference = re.fullmatch(rb"(\d+)\s+0\s+R", raw.strip()) if raw else None
        if reference:
            return self.object(int(reference.group(1)))[0].strip()
        return raw

    def pages(self):
        root = self.value(self.entry(self._trailer(), b"Root"))
        return self._kids(self.value(self.entry(root, b"Pages")))

    def _trailer(self):
        return self.data[self.data.rfind(b"trailer"):]

    def _kids(self, node):
        kids = self.value(self.entry(node, b"Kids"))
        found = []
        for number in re.findall(rb"(\d+)\s+0\s+R", kids):
            text = self.object(int(number))[0]
            if re.search(rb"/Type\s*/Pages", text):
                found.extend(self._kids(text))
            else:
                found.append(text)
        return found


def multiply(m, n):
    a, b, c, d, e, f = m
    p, q, r, s, t, u = n
    return (a * p + b * r, a * q + b * s, c * p + d * r, c * q + d * s,
            e * p + f * r + t, e * q + f * s + u)


def describe(path):
    with open(path, "rb") as handle:
        pdf = Pdf(handle.read())
    pages = []
    for page in pdf.pages():
        box = [float(v) for v in pdf.value(pdf.entry(page, b"MediaBox")).strip(b"[]").split()]
        width, height = box[2] - box[0], box[3] - box[1]
        resources = pdf.value(pdf.entry(page, b"Resources"))
        xobjects = pdf.value(pdf.entry(resources, b"XObject")) or b""
        contents = pdf.object(int(pdf.entry(page, b"Contents").split()[0]))[1]
        images = []
        ctm, stack, operands = (1, 0, 0, 1, 0, 0), [], []
        for token in re.findall(rb"/[^\s/\[\]<>()]+|[-+]?(?:\d+\.?\d*|\.\d+)|[A-Za-z'\"*]+",
                                contents):
            if token == b"q":
                stack.append(ctm)
            elif token == b"Q":
                ctm = stack.pop()
            elif token == b"cm":
                ctm = multiply(tuple(float(v) for v in operands[-6:]), ctm)
            elif token == b"Do":
                name = operands[-1][1:]
                text = pdf.object(int(pdf.entry(xobjects, name).split()[0]))[0]
                if Pdf.is_image(text):
                    corners = [(x * ctm[0] + y * ctm[2] + ctm[4], x * ctm[1] + y * ctm[3] + ctm[5])
                               for x, y in ((0, 0), (1, 0), (0, 1), (1, 1))]
                    left = min(x for x, _ in corners)
                    top = max(y for _, y in corners)
                    images.append({
                        "x_mm": (left - box[0]) * MM_PER_POINT,
                        "y_mm": (box[3] - top) * MM_PER_POINT,
                        "width_mm": (max(x for x, _ in corners) - left) * MM_PER_POINT,
                        "height_mm": (top - min(y for _, y in corners)) * MM_PER_POINT,
                        "pixels": [int(pdf.value(pdf.entry(text, b"Width"))),
                                   int(pdf.value(pdf.entry(text, b"Height")))],
                        "filter": (pdf.entry(text, b"Filter") or b"/").decode()[1:],
                        "interpolate": pdf.entry(text, b"Interpolate") == b"true",
                    })
            if re.fullmatch(rb"[A-Za-z'\"*]+", token):
                operands = []
            else:
                operands.append(token)
        pages.append({"width_mm": width * MM_PER_POINT, "height_mm": height * MM_PER_POINT,
                      "images": images})
    return {"pages": pages}


if __name__ == "__main__":
    if len(sys.argv) != 2:
        sys.exit("usage: pdfpages.py FILE")
    print(json.dumps(describe(sys.argv[1])))
