#!/usr/bin/python3
"""Draws the uninstaller's bitmaps and icon into this folder.

Plain Python, no imaging library. The generated files are committed, so the
build needs no tools; run this again only after changing a picture.
  top_picture.bmp   390 x 363, 256 colours: the brand's mark and two sweeping lines
  side_picture.bmp  131 x 410, 256 colours: a golden curved band
  program.ico       32 x 32 and 16 x 16, 16 colours
"""
import math
import os
import struct

HERE = os.path.dirname(os.path.abspath(__file__))
WHITE = (255, 255, 255)
NAVY = (20, 40, 110)
SKY = (90, 150, 220)
GOLD = (214, 160, 40)
GREY = (150, 150, 160)
RED = (200, 30, 30)
INKS = [NAVY, SKY, GOLD, GREY, RED]
LEVELS = 50  # blends of each ink over white; 5 x 50 + white fits 256 colours

# 5 x 7 block letters for the mark.
GLYPHS = {
    "Z": ["11111", "00001", "00010", "00100", "01000", "10000", "11111"],
    "A": ["01110", "10001", "10001", "11111", "10001", "10001", "10001"],
    "R": ["11110", "10001", "10001", "11110", "10100", "10010", "10001"],
    "V": ["10001", "10001", "10001", "10001", "10001", "01010", "00100"],
    "O": ["01110", "10001", "10001", "10001", "10001", "10001", "01110"],
    "W": ["10001", "10001", "10001", "10101", "10101", "10101", "01010"],
    "I": ["01110", "00100", "00100", "00100", "00100", "00100", "01110"],
    "E": ["11111", "10000", "10000", "11110", "10000", "10000", "11111"],
    "L": ["10000", "10000", "10000", "10000", "10000", "10000", "11111"],
    "S": ["01111", "10000", "10000", "01110", "00001", "00001", "11110"],
    " ": ["00000"] * 7,
}


def text_shape(text, left, top, cell):
    """A shape function: true inside the block letters of text."""
    def inside(x, y):
        column = int((x - left) // cell)
        row = int((y - top) // cell)
        if row < 0 or row > 6 or column < 0:
            return False
        letter, offset = divmod(column, 6)
        if letter >= len(text) or offset == 5:
            return False
        return GLYPHS[text[letter]][row][offset] == "1"
    return inside


def arc_band(cx, cy, radius, width):
    def inside(x, y):
        return abs(math.hypot(x - cx, y - cy) - radius) < width / 2
    return inside


def fading(shape, fade_from, fade_to):
    """The shape thinned out towards the right between the two x positions."""
    def inside(x, y):
        if x >= fade_to or not shape(x, y):
            return False
        if x < fade_from:
            return True
        # An ordered dither over the last stretch, so the line dissolves into the white.
        keep = (fade_to - x) / (fade_to - fade_from)
        return ((int(x * 3) * 7 + int(y * 3) * 13) % 16) / 16.0 < keep
    return inside


def render(width, height, layers, samples=3):
    """layers: (ink index, shape) in painting order; later layers cover earlier ones."""
    rows = []
    step = 1.0 / samples
    for y in range(height):
        row = []
        for x in range(width):
            best_ink, best_cover = None, 0
            for ink, shape in layers:
                hits = sum(shape(x + (i + 0.5) * step, y + (j + 0.5) * step)
                           for i in range(samples) for j in range(samples))
                if hits:
                    cover = hits / (samples * samples)
                    if cover >= best_cover or cover == 1:
                        best_ink, best_cover = ink, cover
            if best_ink is None:
                row.append(0)
            else:
                row.append(1 + best_ink * LEVELS + round(best_cover * (LEVELS - 1)))
        rows.append(row)
    return rows


def palette_256():
    colours = [WHITE]
    for ink in INKS:
        for level in range(LEVELS):
            t = level / (LEVELS - 1)
            colours.append(tuple(round(w + (c - w) * t) for w, c in zip(WHITE, ink)))
    colours += [WHITE] * (256 - len(colours))
    return colours


def write_bmp8(path, rows):
    height, width = len(rows), len(rows[0])
    stride = (width + 3) & ~3
    pixels = b"".join(bytes(row) + bytes(stride - width) for row in reversed(rows))
    palette = b"".join(bytes((b, g, r, 0)) for r, g, b in palette_256())
    info = struct.pack("<IiiHHIIiiII", 40, width, height, 1, 8, 0, len(pixels),
                       2835, 2835, 256, 0)
    offset = 14 + len(info) + len(palette)
    header = struct.pack("<2sIHHI", b"BM", offset + len(pixels), 0, 0, offset)
    with open(path, "wb") as out:
        out.write(header + info + palette + pixels)


def top_picture():
    width, height = 390, 363
    layers = [
        (3, fading(arc_band(520, 700, 560, 5), 250, 385)),
        (1, fading(arc_band(560, 760, 620, 9), 250, 385)),
        (0, text_shape("ZARVO", 24, 22, 9)),
        (4, lambda x, y: 24 <= x < 285 and 92 <= y < 97),
        (3, text_shape("WIRELESS", 24, 106, 4)),
    ]
    return render(width, height, layers)


def side_picture():
    width, height = 131, 410
    outer = arc_band(420, 205, 380, 46)
    inner = arc_band(420, 205, 330, 10)
    return render(width, height, [(2, outer), (2, inner)])


# The 16 standard colours of a 4-bit icon.
VGA = [
    (0, 0, 0), (128, 0, 0), (0, 128, 0), (128, 128, 0),
    (0, 0, 128), (128, 0, 128), (0, 128, 128), (192, 192, 192),
    (128, 128, 128), (255, 0, 0), (0, 255, 0), (255, 255, 0),
    (0, 0, 255), (255, 0, 255), (0, 255, 255), (255, 255, 255),
]
I_BLACK, I_OLIVE, I_NAVY, I_RED, I_YELLOW, I_WHITE = 0, 3, 4, 9, 11, 15
CLEAR = None


def icon_pixels(size):
    """A gold disc with a navy Z and a red bar: the adapter taken away."""
    s = size / 32.0
    rows = []
    for y in range(size):
        row = []
        for x in range(size):
            px, py = (x + 0.5) / s, (y + 0.5) / s
            d = math.hypot(px - 15, py - 15)
            pixel = CLEAR
            if d < 14.5:
                pixel = I_OLIVE if d > 12.5 else I_YELLOW
                in_z = (9 <= px <= 21 and (8 <= py <= 11 or 19 <= py <= 22)) or \
                       (8 <= py <= 22 and abs((px - 9) - (21 - 9) * (22 - py) / 14) < 2.2)
                if in_z:
                    pixel = I_NAVY
            if 20 <= px <= 31 and 24 <= py <= 29:
                pixel = I_BLACK if (px < 21 or px > 30 or py < 25 or py > 28) else I_RED
            row.append(pixel)
        rows.append(row)
    return rows


def icon_image(pixels):
    size = len(pixels)
    xor_rows, and_rows = [], []
    for row in reversed(pixels):
        xor = bytearray()
        for x in range(0, size, 2):
            hi = row[x] if row[x] is not CLEAR else 0
            lo = row[x + 1] if row[x + 1] is not CLEAR else 0
            xor.append(hi << 4 | lo)
        bits = 0
        for x in range(size):
            bits = bits << 1 | (1 if row[x] is CLEAR else 0)
        mask = bits.to_bytes(size // 8, "big")
        xor_rows.append(bytes(xor) + bytes((-len(xor)) % 4))
        and_rows.append(mask + bytes((-len(mask)) % 4))
    header = struct.pack("<IiiHHIIiiII", 40, size, size * 2, 1, 4, 0, 0, 0, 0, 16, 0)
    palette = b"".join(bytes((b, g, r, 0)) for r, g, b in VGA)
    return header + palette + b"".join(xor_rows) + b"".join(and_rows)


def write_icon(path, sizes):
    images = [icon_image(icon_pixels(size)) for size in sizes]
    directory = struct.pack("<HHH", 0, 1, len(images))
    offset = 6 + 16 * len(images)
    for size, image in zip(sizes, images):
        directory += struct.pack("<BBBBHHII", size, size, 16, 0, 1, 4, len(image), offset)
        offset += len(image)
    with open(path, "wb") as out:
        out.write(directory + b"".join(images))


if __name__ == "__main__":
    write_bmp8(os.path.join(HERE, "top_picture.bmp"), top_picture())
    write_bmp8(os.path.join(HERE, "side_picture.bmp"), side_picture())
    write_icon(os.path.join(HERE, "program.ico"), [32, 16])
