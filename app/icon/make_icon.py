#!/usr/bin/env python3
"""Draws the program's icon, a shield with a rising bar chart, and writes it several ways:
mainicon.svg (the scalable source for desktops), mainicon.png (32 x 32 RGBA), mainicon.rgba (the
same pixels uncompressed, embedded in the Linux program), mainicon.ico (the same picture for
Windows resources) and hicolor/NxN.png, the sizes the desktops' icon theme asks for besides 32.

One drawing feeds them all, so the bitmaps always match the SVG. Only the standard library is
used, so it runs on any machine with Python 3. Run it from anywhere; it writes beside itself.
"""

import math
import os
import struct
import zlib

# The drawing's own units: the SVG's view box and the embedded bitmap's size.
SIZE = 32
# The other sizes of the hicolor icon theme.
THEME_SIZES = (16, 24, 48, 64, 128, 192, 256, 512)
# Samples per pixel side: 8 x 8 = 64 coverage levels smooth the edges well at this size.
SUBSAMPLES = 8
# Points per curve when a path is flattened into a polygon.
CURVE_STEPS = 24

NAVY = (0x1B, 0x2A, 0x5C)
RED = (0xC8, 0x1E, 0x2D)
WHITE = (0xFF, 0xFF, 0xFF)


def shield(left, right, top, shoulder, tip):
    """A shield outline: a flat top, straight sides down to the shoulder, then two curves that
    meet at the tip. Given as SVG-like commands: ("M", x, y), ("L", x, y), ("Q", cx, cy, x, y)."""
    middle = (left + right) / 2
    bend = shoulder + (tip - shoulder) * 0.6
    return [
        ("M", left, top),
        ("L", right, top),
        ("L", right, shoulder),
        ("Q", right, bend, middle, tip),
        ("Q", left, bend, left, shoulder),
    ]


def rect(left, top, right, bottom):
    return [("M", left, top), ("L", right, top), ("L", right, bottom), ("L", left, bottom)]


# Painted in order, each over the ones before it.
LAYERS = [
    (RED, shield(3, 29, 2, 15, 30.5)),
    (NAVY, shield(5, 27, 4, 15, 28)),
    (WHITE, rect(8, 16, 12, 21)),
    (WHITE, rect(14, 12, 18, 21)),
    (RED, rect(20, 7, 24, 21)),
]


def flatten(path):
    points = []
    for command in path:
        if command[0] in ("M", "L"):
            points.append(command[1:])
        else:
            (x0, y0), (cx, cy, x1, y1) = points[-1], command[1:]
            for step in range(1, CURVE_STEPS + 1):
                t = step / CURVE_STEPS
                u = 1 - t
                points.append((u * u * x0 + 2 * u * t * cx + t * t * x1,
                               u * u * y0 + 2 * u * t * cy + t * t * y1))
    return points


def coverage(polygon, size):
    """The share of each pixel of a size x size image inside the polygon (even-odd rule), row by
    row."""
    scale = size / SIZE
    edges = [((x0 * scale, y0 * scale), (x1 * scale, y1 * scale))
             for (x0, y0), (x1, y1) in zip(polygon, polygon[1:] + polygon[:1])]
    result = [[0.0] * size for _ in range(size)]
    weight = 1 / (SUBSAMPLES * SUBSAMPLES)
    for sub_row in range(size * SUBSAMPLES):
        y = (sub_row + 0.5) / SUBSAMPLES
        crossings = sorted(x0 + (y - y0) * (x1 - x0) / (y1 - y0)
                           for (x0, y0), (x1, y1) in edges if (y0 <= y) != (y1 <= y))
        row = result[sub_row // SUBSAMPLES]
        for start, end in zip(crossings[::2], crossings[1::2]):
            # The sub-columns whose centres x = (c + 0.5) / SUBSAMPLES satisfy start <= x < end.
            first = max(0, math.ceil(start * SUBSAMPLES - 0.5))
            last = min(size * SUBSAMPLES, math.ceil(end * SUBSAMPLES - 0.5))
            for sub_column in range(first, last):
                row[sub_column // SUBSAMPLES] += weight
    return result


def render(size):
    """Straight (not premultiplied) RGBA rows, as PNG and ICO both want."""
    # Premultiplied while compositing, so that "over" is a plain weighted sum.
    canvas = [[(0.0, 0.0, 0.0, 0.0)] * size for _ in range(size)]
    for color, path in LAYERS:
        cover = coverage(flatten(path), size)
        for y in range(size):
            for x in range(size):
                a = cover[y][x]
                r, g, b, alpha = canvas[y][x]
                canvas[y][x] = (color[0] / 255 * a + r * (1 - a), color[1] / 255 * a + g * (1 - a),
                                color[2] / 255 * a + b * (1 - a), a + alpha * (1 - a))
    rows = []
    for canvas_row in canvas:
        row = []
        for r, g, b, alpha in canvas_row:
            if alpha <= 0:
                row.append((0, 0, 0, 0))
            else:
                row.append(tuple(round(min(1.0, c / alpha) * 255) for c in (r, g, b)) +
                           (round(alpha * 255),))
        rows.append(row)
    return rows


def png_bytes(rows):
    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body))

    # Filter type 0 before every row; 8-bit RGBA (colour type 6).
    raw = b"".join(b"\0" + bytes(c for pixel in row for c in pixel) for row in rows)
    header = struct.pack(">IIBBBBB", len(rows[0]), len(rows), 8, 6, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(raw, 9)) +
            chunk(b"IEND", b""))


def ico_bytes(rows):
    # A classic 32-bit BMP entry rather than an embedded PNG: every resource compiler takes it.
    # Rows go bottom-up in BGRA; the AND mask (rows padded to 4 bytes) is left all clear because
    # the alpha channel already says what is transparent.
    pixels = b"".join(bytes((b, g, r, a)) for row in reversed(rows) for r, g, b, a in row)
    mask = bytes(SIZE * ((SIZE + 31) // 32 * 4))
    # The height counts the colour and mask halves together.
    info = struct.pack("<IiiHHIIiiII", 40, SIZE, SIZE * 2, 1, 32, 0, len(pixels) + len(mask), 0, 0,
                       0, 0)
    image = info + pixels + mask
    directory = struct.pack("<HHH", 0, 1, 1)
    entry = struct.pack("<BBBBHHII", SIZE, SIZE, 0, 0, 1, 32, len(image), 6 + 16)
    return directory + entry + image


def svg_text():
    def number(value):
        return f"{value:.2f}".rstrip("0").rstrip(".")

    shapes = []
    for color, path in LAYERS:
        commands = " ".join(command[0] + " ".join(number(v) for v in command[1:])
                            for command in path)
        shapes.append(f'  <path fill="#{color[0]:02x}{color[1]:02x}{color[2]:02x}" '
                      f'd="{commands} Z"/>')
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{SIZE}" height="{SIZE}" '
            f'viewBox="0 0 {SIZE} {SIZE}">\n' + "\n".join(shapes) + "\n</svg>\n")


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    rows = render(SIZE)
    with open(os.path.join(here, "mainicon.png"), "wb") as f:
        f.write(png_bytes(rows))
    with open(os.path.join(here, "mainicon.rgba"), "wb") as f:
        f.write(bytes(c for row in rows for pixel in row for c in pixel))
    with open(os.path.join(here, "mainicon.ico"), "wb") as f:
        f.write(ico_bytes(rows))
    with open(os.path.join(here, "mainicon.svg"), "w", encoding="utf-8") as f:
        f.write(svg_text())
    os.makedirs(os.path.join(here, "hicolor"), exist_ok=True)
    for size in THEME_SIZES:
        with open(os.path.join(here, "hicolor", f"{size}x{size}.png"), "wb") as f:
            f.write(png_bytes(render(size)))


if __name__ == "__main__":
    main()
