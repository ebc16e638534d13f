#!/usr/bin/env python3
"""Draws the setup wizard's program icon and the gateway-sticker picture.

Plain Python, no imaging library: the pictures are small and made of simple
shapes and a 5x7 pixel font. Run it after changing a drawing and commit the
files it writes beside itself (lintora.ico, sticker.bmp); the build only
compiles them.
"""
import math
import os
import struct

HERE = os.path.dirname(os.path.abspath(__file__))

# The 16 colours of the icon, in the usual Windows order.
PALETTE16 = [
    (0, 0, 0), (128, 0, 0), (0, 128, 0), (128, 128, 0), (0, 0, 128), (128, 0, 128),
    (0, 128, 128), (192, 192, 192), (128, 128, 128), (255, 0, 0), (0, 255, 0),
    (255, 255, 0), (0, 0, 255), (255, 0, 255), (0, 255, 255), (255, 255, 255),
]
BLACK, NAVY, SILVER, GRAY, BLUE, WHITE = 0, 4, 7, 8, 12, 15

FONT = {  # 5 columns x 7 rows, one string per row
    "0": ["01110", "10001", "10011", "10101", "11001", "10001", "01110"],
    "1": ["00100", "01100", "00100", "00100", "00100", "00100", "01110"],
    "2": ["01110", "10001", "00001", "00010", "00100", "01000", "11111"],
    "3": ["11110", "00001", "00001", "01110", "00001", "00001", "11110"],
    "4": ["00010", "00110", "01010", "10010", "11111", "00010", "00010"],
    "5": ["11111", "10000", "11110", "00001", "00001", "10001", "01110"],
    "6": ["00110", "01000", "10000", "11110", "10001", "10001", "01110"],
    "7": ["11111", "00001", "00010", "00100", "01000", "01000", "01000"],
    "8": ["01110", "10001", "10001", "01110", "10001", "10001", "01110"],
    "9": ["01110", "10001", "10001", "01111", "00001", "00010", "01100"],
    "A": ["01110", "10001", "10001", "11111", "10001", "10001", "10001"],
    "B": ["11110", "10001", "10001", "11110", "10001", "10001", "11110"],
    "C": ["01110", "10001", "10000", "10000", "10000", "10001", "01110"],
    "D": ["11100", "10010", "10001", "10001", "10001", "10010", "11100"],
    "E": ["11111", "10000", "10000", "11110", "10000", "10000", "11111"],
    "F": ["11111", "10000", "10000", "11110", "10000", "10000", "10000"],
    "G": ["01110", "10001", "10000", "10111", "10001", "10001", "01111"],
    "I": ["01110", "00100", "00100", "00100", "00100", "00100", "01110"],
    "K": ["10001", "10010", "10100", "11000", "10100", "10010", "10001"],
    "L": ["10000", "10000", "10000", "10000", "10000", "10000", "11111"],
    "M": ["10001", "11011", "10101", "10101", "10001", "10001", "10001"],
    "N": ["10001", "11001", "10101", "10011", "10001", "10001", "10001"],
    "O": ["01110", "10001", "10001", "10001", "10001", "10001", "01110"],
    "R": ["11110", "10001", "10001", "11110", "10100", "10010", "10001"],
    "S": ["01111", "10000", "10000", "01110", "00001", "00001", "11110"],
    "V": ["10001", "10001", "10001", "10001", "10001", "01010", "00100"],
    "W": ["10001", "10001", "10001", "10101", "10101", "10101", "01010"],
    "Y": ["10001", "10001", "01010", "00100", "00100", "00100", "00100"],
    "Z": ["11111", "00001", "00010", "00100", "01000", "10000", "11111"],
    "/": ["00001", "00010", "00010", "00100", "01000", "01000", "10000"],
    ":": ["00000", "01100", "01100", "00000", "01100", "01100", "00000"],
    "-": ["00000", "00000", "00000", "11111", "00000", "00000", "00000"],
    ".": ["00000", "00000", "00000", "00000", "00000", "01100", "01100"],
    " ": ["00000"] * 7,
}


class Canvas:
    def __init__(self, width, height, fill):
        self.width, self.height = width, height
        self.pixels = [[fill] * width for _ in range(height)]

    def put(self, x, y, colour):
        if 0 <= x < self.width and 0 <= y < self.height:
            self.pixels[y][x] = colour

    def rect(self, x0, y0, x1, y1, colour):
        for y in range(y0, y1):
            for x in range(x0, x1):
                self.put(x, y, colour)

    def frame(self, x0, y0, x1, y1, colour, thickness=1):
        for t in range(thickness):
            for x in range(x0, x1):
                self.put(x, y0 + t, colour)
                self.put(x, y1 - 1 - t, colour)
            for y in range(y0, y1):
                self.put(x0 + t, y, colour)
                self.put(x1 - 1 - t, y, colour)

    def text(self, x, y, words, colour, scale=1):
        for char in words:
            glyph = FONT[char]
            for row, bits in enumerate(glyph):
                for column, bit in enumerate(bits):
                    if bit == "1":
                        self.rect(x + column * scale, y + row * scale,
                                  x + (column + 1) * scale, y + (row + 1) * scale, colour)
            x += 6 * scale


def draw_icon(size):
    """A blue tile with white radio waves rising from an antenna dot."""
    canvas = Canvas(size, size, None)  # None: transparent
    s = size / 32.0
    radius = 5 * s
    for y in range(size):
        for x in range(size):
            # Rounded corners: leave the corner outside the quarter circles clear.
            cx = min(max(x + 0.5, radius), size - radius)
            cy = min(max(y + 0.5, radius), size - radius)
            if math.hypot(x + 0.5 - cx, y + 0.5 - cy) <= radius:
                canvas.put(x, y, NAVY if (x < s or y < s or x >= size - s or y >= size - s) else BLUE)
    ox, oy = 9 * s, 23 * s
    for y in range(size):
        for x in range(size):
            if canvas.pixels[y][x] is None:
                continue
            dx, dy = x + 0.5 - ox, oy - (y + 0.5)
            distance = math.hypot(dx, dy)
            if distance <= 2.6 * s:
                canvas.put(x, y, WHITE)
            elif dx >= -0.5 * s and dy >= -0.5 * s:
                for arc in (8.0, 13.5, 19.0):
                    if abs(distance - arc * s) <= 1.4 * s:
                        canvas.put(x, y, WHITE)
    return canvas


def icon_image(canvas):
    """BITMAPINFOHEADER + palette + 4-bit colour rows + 1-bit mask rows."""
    size = canvas.width
    header = struct.pack("<IiiHHIIiiII", 40, size, size * 2, 1, 4, 0, 0, 0, 0, 16, 0)
    palette = b"".join(struct.pack("BBBB", b, g, r, 0) for (r, g, b) in PALETTE16)
    colour_rows, mask_rows = [], []
    for y in reversed(range(size)):
        row = canvas.pixels[y]
        nibbles = [BLACK if c is None else c for c in row]
        data = bytes((nibbles[i] << 4) | nibbles[i + 1] for i in range(0, size, 2))
        colour_rows.append(data + b"\0" * (-len(data) % 4))
        bits = 0
        mask = bytearray()
        for i, c in enumerate(row):
            bits = (bits << 1) | (1 if c is None else 0)
            if i % 8 == 7:
                mask.append(bits)
                bits = 0
        mask_rows.append(bytes(mask) + b"\0" * (-len(mask) % 4))
    return header + palette + b"".join(colour_rows) + b"".join(mask_rows)


def write_icon(path, canvases):
    images = [icon_image(c) for c in canvases]
    out = struct.pack("<HHH", 0, 1, len(images))
    offset = 6 + 16 * len(images)
    for canvas, image in zip(canvases, images):
        size = canvas.width
        out += struct.pack("<BBBBHHII", size, size, 16, 0, 1, 4, len(image), offset)
        offset += len(image)
    with open(path, "wb") as f:
        f.write(out + b"".join(images))


def draw_sticker():
    """The underside of the gateway with its sticker: serial number and key framed."""
    body, sticker, ink, mark = (210, 214, 220), (255, 255, 255), (20, 20, 20), (200, 30, 30)
    canvas = Canvas(240, 170, body)
    canvas.frame(0, 0, 240, 170, (120, 124, 130), 2)
    for x in (18, 222):  # rubber feet
        for y in (16, 154):
            canvas.rect(x - 6, y - 6, x + 6, y + 6, (90, 90, 96))
    canvas.rect(30, 30, 210, 140, sticker)
    canvas.frame(30, 30, 210, 140, (150, 150, 150))
    canvas.text(40, 38, "ZARVO WIRELESS", (20, 40, 140), 2)
    canvas.text(40, 62, "MODEL ZW-G54", ink)
    canvas.text(40, 80, "S/N:", ink)
    canvas.text(70, 80, "123456789012", ink)
    canvas.frame(66, 76, 144, 91, mark, 2)
    canvas.text(40, 100, "KEY:", ink)
    canvas.text(70, 100, "0A1B2C3D4E", ink)
    canvas.frame(66, 96, 132, 111, mark, 2)
    canvas.text(40, 122, "MAC 00A0C9123456", (90, 90, 90))
    return canvas


def write_bitmap(path, canvas):
    row_bytes = canvas.width * 3
    pad = -row_bytes % 4
    rows = []
    for y in reversed(range(canvas.height)):
        rows.append(b"".join(struct.pack("BBB", b, g, r) for (r, g, b) in canvas.pixels[y]) + b"\0" * pad)
    data = b"".join(rows)
    info = struct.pack("<IiiHHIIiiII", 40, canvas.width, canvas.height, 1, 24, 0, len(data), 2835, 2835, 0, 0)
    header = struct.pack("<2sIHHI", b"BM", 14 + len(info) + len(data), 0, 0, 14 + len(info))
    with open(path, "wb") as f:
        f.write(header + info + data)


if __name__ == "__main__":
    write_icon(os.path.join(HERE, "lintora.ico"), [draw_icon(32), draw_icon(16)])
    write_bitmap(os.path.join(HERE, "sticker.bmp"), draw_sticker())
