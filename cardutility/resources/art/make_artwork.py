#!/usr/bin/python3
"""Draws the resource library's icons and bitmaps into this folder.

The generated files are committed, so the build needs no imaging tools; run
this again only after changing a picture. Needs Debian's python3-pil and
fonts-dejavu-core.
"""
import math
import os
import struct

from PIL import Image, ImageDraw, ImageFont

HERE = os.path.dirname(os.path.abspath(__file__))
FONT_BOLD = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"
FONT_REGULAR = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"

MAGENTA = (255, 0, 255)
# Anti-aliased edges are blended over the dialog face colour, then keyed.
FACE = (224, 223, 227)

# The 16 standard colours of a 4-bit Windows icon.
VGA = [
    (0, 0, 0), (128, 0, 0), (0, 128, 0), (128, 128, 0),
    (0, 0, 128), (128, 0, 128), (0, 128, 128), (192, 192, 192),
    (128, 128, 128), (255, 0, 0), (0, 255, 0), (255, 255, 0),
    (0, 0, 255), (255, 0, 255), (0, 255, 255), (255, 255, 255),
]
BLACK, GREEN, GRAY, SILVER = 0, 2, 8, 7
RED, LIME, YELLOW, OLIVE = 9, 10, 11, 3
WHITE, NAVY, BLUE = 15, 4, 12
CLEAR = None  # transparent pixel


# ---------------------------------------------------------------- icons

def write_icon(path, pixels):
    """pixels: rows of palette indices or CLEAR; one 4-bit image with AND mask."""
    size = len(pixels)
    xor_rows, and_rows = [], []
    for row in reversed(pixels):  # bottom-up
        xor = bytearray()
        for x in range(0, size, 2):
            hi = row[x] if row[x] is not CLEAR else 0
            lo = row[x + 1] if row[x + 1] is not CLEAR else 0
            xor.append(hi << 4 | lo)
        mask_bits = 0
        for x in range(size):
            mask_bits = mask_bits << 1 | (1 if row[x] is CLEAR else 0)
        mask = mask_bits.to_bytes(size // 8, "big")
        mask += bytes((-len(mask)) % 4)  # rows are 32-bit aligned
        xor_rows.append(bytes(xor) + bytes((-len(xor)) % 4))
        and_rows.append(mask)
    header = struct.pack("<IiiHHIIiiII", 40, size, size * 2, 1, 4, 0,
                         0, 0, 0, 16, 0)
    palette = b"".join(bytes((b, g, r, 0)) for r, g, b in VGA)
    image = header + palette + b"".join(xor_rows) + b"".join(and_rows)
    directory = struct.pack("<HHH", 0, 1, 1) + struct.pack(
        "<BBBBHHII", size, size, 16, 0, 1, 4, len(image), 6 + 16)
    with open(path, "wb") as out:
        out.write(directory + image)


def blank(size):
    return [[CLEAR] * size for _ in range(size)]


def fill(pixels, x0, y0, x1, y1, colour):
    for y in range(y0, y1 + 1):
        for x in range(x0, x1 + 1):
            pixels[y][x] = colour


def draw_adapter(p):
    """A PC card, bottom left, with its antenna sending two waves."""
    fill(p, 0, 9, 5, 15, BLACK)
    fill(p, 1, 10, 4, 13, SILVER)
    fill(p, 1, 14, 4, 14, OLIVE)       # the contacts
    fill(p, 2, 11, 3, 12, WHITE)       # its label
    fill(p, 1, 5, 1, 8, BLACK)         # antenna
    for x, y in [(1, 3), (2, 3), (3, 4), (3, 5)]:
        p[y][x] = NAVY
    for x, y in [(1, 1), (2, 1), (3, 1), (4, 2), (5, 3), (5, 4), (5, 5)]:
        p[y][x] = BLUE


BAR_COLUMNS = [(7, 8), (9, 10), (11, 12), (13, 14)]
BAR_TOPS = [12, 9, 6, 3]


def draw_bars(p, lit, light, dark):
    for i, ((x0, x1), top) in enumerate(zip(BAR_COLUMNS, BAR_TOPS)):
        if i < lit:
            fill(p, x0, top, x1, 15, light)
            fill(p, x1, top, x1, 15, dark)
        else:
            fill(p, x0, top, x1, 15, SILVER)
            fill(p, x1, top, x1, 15, GRAY)
    fill(p, 7, 15, 15, 15, BLACK)      # the ground line under the bars
    fill(p, 15, 3, 15, 14, CLEAR)


def signal_icon(lit, light=LIME, dark=GREEN, cross=False):
    p = blank(16)
    draw_adapter(p)
    draw_bars(p, lit, light, dark)
    if cross:
        for i in range(9):
            for x in (7 + i, 8 + i):
                if x <= 15:
                    p[4 + i][x] = RED
                    p[12 - i][x] = RED
    return p


def triangle_icon(up):
    p = blank(32)
    for row in range(14):
        y = 9 + row if up else 22 - row
        half = row + 1
        fill(p, 16 - half, y, 15 + half, y, BLACK)
    return p


# ---------------------------------------------------------------- bitmaps

def keyed(rgba):
    """RGBA -> RGB on magenta: solid pixels kept, edges blended over FACE."""
    out = Image.new("RGB", rgba.size, MAGENTA)
    face = Image.new("RGB", rgba.size, FACE)
    blended = Image.composite(rgba.convert("RGB"), face, rgba.getchannel("A"))
    mask = rgba.getchannel("A").point(lambda a: 255 if a >= 100 else 0)
    out.paste(blended, (0, 0), mask)
    return out


def supersampled(size, scale, draw_function):
    big = Image.new("RGBA", (size[0] * scale, size[1] * scale), (0, 0, 0, 0))
    draw_function(ImageDraw.Draw(big), scale)
    return big.resize(size, Image.LANCZOS)


def draw_mast(d, s, ox):
    """An antenna mast with its two feet, 16 x 16 cell at ox."""
    d.line([(ox + 8 * s, 3 * s), (ox + 8 * s, 14 * s)], fill=(60, 60, 60, 255), width=2 * s)
    d.line([(ox + 8 * s, 8 * s), (ox + 5 * s, 15 * s)], fill=(60, 60, 60, 255), width=s)
    d.line([(ox + 8 * s, 8 * s), (ox + 11 * s, 15 * s)], fill=(60, 60, 60, 255), width=s)
    d.ellipse([ox + 6.5 * s, 1.5 * s, ox + 9.5 * s, 4.5 * s], fill=(200, 30, 30, 255))


def list_images():
    scale = 8
    cell = 16 * scale

    def draw(d, s):
        # 1 mast
        draw_mast(d, s, 1 * cell)
        # 2 mast inside blue waves
        ox = 2 * cell
        for r in (3.5, 6):
            box = [ox + (8 - r) * s, (5 - r) * s, ox + (8 + r) * s, (5 + r) * s]
            d.arc(box, 310, 50, fill=(20, 80, 220, 255), width=int(1.3 * s))
            d.arc(box, 130, 230, fill=(20, 80, 220, 255), width=int(1.3 * s))
        draw_mast(d, s, ox)
        # 3 mast crossed by a red circle with a bar
        ox = 3 * cell
        draw_mast(d, s, ox)
        d.ellipse([ox + 1 * s, 1 * s, ox + 15 * s, 15 * s], outline=(220, 0, 0, 255), width=int(1.4 * s))
        d.line([(ox + 3.5 * s, 3.5 * s), (ox + 12.5 * s, 12.5 * s)], fill=(220, 0, 0, 255), width=int(1.4 * s))
        # 4 shaded sphere
        ox = 4 * cell
        for i in range(40):
            t = i / 40
            r = 7 * (1 - t)
            c = int(40 + 200 * t)
            d.ellipse([ox + (8 - r - 1.5 * t) * s, (8 - r - 1.5 * t) * s,
                       ox + (8 + r - 1.5 * t) * s, (8 + r - 1.5 * t) * s],
                      fill=(c // 3, c // 2 + 40, c, 255))
        # 5 football: white ball with black patches
        ox = 5 * cell
        d.ellipse([ox + 1 * s, 1 * s, ox + 15 * s, 15 * s], fill=(250, 250, 250, 255),
                  outline=(0, 0, 0, 255), width=s)
        d.regular_polygon((ox + 8 * s, 8 * s, 2.6 * s), 5, fill=(0, 0, 0, 255))
        for angle in range(0, 360, 72):
            a = math.radians(angle - 90)
            cx, cy = ox + 8 * s + 5.6 * s * math.cos(a), 8 * s + 5.6 * s * math.sin(a)
            d.regular_polygon((cx, cy, 1.6 * s), 5, rotation=180, fill=(0, 0, 0, 255))
        # 6 flame
        ox = 6 * cell
        d.polygon([(ox + 8 * s, 0.5 * s), (ox + 13 * s, 9 * s), (ox + 12 * s, 14 * s),
                   (ox + 8 * s, 15.5 * s), (ox + 4 * s, 14 * s), (ox + 3 * s, 9 * s),
                   (ox + 6 * s, 5 * s)], fill=(230, 60, 0, 255))
        d.polygon([(ox + 8 * s, 6 * s), (ox + 11 * s, 11 * s), (ox + 10 * s, 14 * s),
                   (ox + 8 * s, 15 * s), (ox + 6 * s, 14 * s), (ox + 5 * s, 11 * s)],
                  fill=(255, 200, 0, 255))
        # 7 silver ball
        ox = 7 * cell
        for i in range(40):
            t = i / 40
            r = 7 * (1 - t)
            c = int(110 + 145 * t)
            d.ellipse([ox + (8 - r - 1.5 * t) * s, (8 - r - 1.5 * t) * s,
                       ox + (8 + r - 1.5 * t) * s, (8 + r - 1.5 * t) * s],
                      fill=(c, c, c, 255))

    strip = keyed(supersampled((128, 16), scale, draw))
    # 256 colours with magenta as palette entry 0
    paletted = strip.quantize(colors=255, method=Image.Quantize.MEDIANCUT)
    palette = paletted.getpalette()[:255 * 3]
    indices = bytes(i + 1 for i in paletted.tobytes())
    result = Image.frombytes("P", strip.size, indices)
    result.putpalette(list(MAGENTA) + palette + [0, 0, 0] * (256 - 1 - len(palette) // 3))
    for y in range(16):
        for x in range(128):
            if strip.getpixel((x, y)) == MAGENTA:
                result.putpixel((x, y), 0)
    return result


def logo():
    scale = 4
    w, h = 183, 51

    def draw(d, s):
        blue = (18, 70, 160, 255)
        # three waves rising from a dot: our mark
        d.ellipse([10 * s, 30 * s, 18 * s, 38 * s], fill=blue)
        for r, width in ((12, 3), (20, 3), (28, 3)):
            d.arc([(14 - r) * s, (34 - r) * s, (14 + r) * s, (34 + r) * s], 280, 350,
                  fill=blue, width=width * s)
        d.text((48 * s, 4 * s), "ZARVO", font=ImageFont.truetype(FONT_BOLD, 30 * s),
               fill=(25, 25, 40, 255))
        d.text((50 * s, 36 * s), "W I R E L E S S", font=ImageFont.truetype(FONT_REGULAR, 9 * s),
               fill=blue)

    return keyed(supersampled((w, h), scale, draw))


def tab_pictures():
    scale = 4
    tab_w, tab_h = 139, 46
    captions = [("Wireless", "Networks"), ("Connection", "Details"),
                ("Diagnostics", ""), ("About", "")]
    font = ImageFont.truetype(FONT_BOLD, 11 * scale)

    def laptop(d, s, ox):
        d.polygon([(ox + 5 * s, 10 * s), (ox + 29 * s, 10 * s), (ox + 29 * s, 28 * s),
                   (ox + 5 * s, 28 * s)], fill=(40, 40, 50, 255))
        d.rectangle([ox + 7 * s, 12 * s, ox + 27 * s, 26 * s], fill=(90, 150, 230, 255))
        d.polygon([(ox + 2 * s, 30 * s), (ox + 32 * s, 30 * s), (ox + 35 * s, 35 * s),
                   (ox - 1 * s + 1, 35 * s)], fill=(120, 120, 130, 255))
        for r in (3, 6, 9):
            d.arc([ox + (28 - r) * s, (11 - r) * s, ox + (28 + r) * s, (11 + r) * s], 270, 360,
                  fill=(20, 80, 220, 255), width=2 * s)

    def chart(d, s, ox):
        for i, height in enumerate((8, 14, 11, 20)):
            x = ox + (3 + 6 * i) * s
            d.rectangle([x, (34 - height) * s, x + 4 * s, 34 * s], fill=(30, 150, 60, 255))
        d.line([(ox + 1 * s, 35 * s), (ox + 28 * s, 35 * s)], fill=(40, 40, 40, 255), width=s)
        d.ellipse([ox + 16 * s, 6 * s, ox + 30 * s, 20 * s], outline=(60, 60, 70, 255), width=2 * s)
        d.ellipse([ox + 18 * s, 8 * s, ox + 28 * s, 18 * s], fill=(200, 230, 255, 160))
        d.line([(ox + 28 * s, 18 * s), (ox + 35 * s, 26 * s)], fill=(120, 70, 20, 255), width=3 * s)

    def tools(d, s, ox):
        # a spanner and a screwdriver crossed
        d.line([(ox + 6 * s, 34 * s), (ox + 26 * s, 12 * s)], fill=(150, 150, 160, 255), width=4 * s)
        d.ellipse([ox + 22 * s, 5 * s, ox + 33 * s, 16 * s], fill=(150, 150, 160, 255))
        d.rectangle([ox + 26 * s, 5 * s, ox + 29 * s, 10 * s], fill=(0, 0, 0, 0))
        d.line([(ox + 8 * s, 9 * s), (ox + 20 * s, 22 * s)], fill=(170, 170, 180, 255), width=2 * s)
        d.line([(ox + 20 * s, 22 * s), (ox + 30 * s, 33 * s)], fill=(200, 40, 30, 255), width=5 * s)

    def info(d, s, ox):
        d.ellipse([ox + 3 * s, 5 * s, ox + 35 * s, 37 * s], fill=(30, 90, 200, 255))
        d.ellipse([ox + 7 * s, 7 * s, ox + 25 * s, 19 * s], fill=(90, 150, 240, 255))
        d.ellipse([ox + 17 * s, 10 * s, ox + 22 * s, 15 * s], fill=(255, 255, 255, 255))
        d.rectangle([ox + 17 * s, 18 * s, ox + 22 * s, 31 * s], fill=(255, 255, 255, 255))

    pictures = [laptop, chart, tools, info]

    def draw(d, s):
        for i, (picture, (first, second)) in enumerate(zip(pictures, captions)):
            ox = i * tab_w * s
            picture(d, s, ox + 4 * s)
            text_x = ox + 44 * s
            if second:
                d.text((text_x, 8 * s), first, font=font, fill=(0, 0, 0, 255))
                d.text((text_x, 24 * s), second, font=font, fill=(0, 0, 0, 255))
            else:
                d.text((text_x, 16 * s), first, font=font, fill=(0, 0, 0, 255))

    return keyed(supersampled((tab_w * 4, tab_h), scale, draw))


def main():
    icons = {
        "utility.ico": signal_icon(4),
        "signal_excellent.ico": signal_icon(4),
        "signal_good.ico": signal_icon(3),
        "signal_marginal.ico": signal_icon(2, YELLOW, OLIVE),
        "signal_weak.ico": signal_icon(1, RED, 1),
        "signal_none.ico": signal_icon(0, cross=True),
        "move_up.ico": triangle_icon(up=True),
        "move_down.ico": triangle_icon(up=False),
    }
    for name, pixels in icons.items():
        write_icon(os.path.join(HERE, name), pixels)
    logo().save(os.path.join(HERE, "logo.bmp"))
    list_images().save(os.path.join(HERE, "list_images.bmp"))
    tab_pictures().save(os.path.join(HERE, "tab_pictures.bmp"))


if __name__ == "__main__":
    main()
