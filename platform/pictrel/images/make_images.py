#!/usr/bin/env python3
"""Writes Pictrel's small images: 32 x 32 PNGs and 16 + 32 pixel icons, each a rounded square of one
colour with a dark border and transparent corners. Run once; the results are kept beside this script."""
import struct
import zlib

# name: (red, green, blue); the colour tells a test which image it got.
PNGS = {
    "file": (240, 240, 240),
    "folder": (250, 200, 40),
    "part": (40, 170, 60),
    "unknown": (128, 128, 128),
    "state": (200, 40, 40),
    "overlay": (30, 90, 220),
    "config": (150, 60, 200),
    "sheet": (250, 250, 150),
    "assembly": (20, 160, 160),
    "check_mark": (60, 200, 120),
    "version_number": (230, 150, 90),
    "date_time": (90, 200, 240),
    "file_modified": (250, 130, 190),
    "all_card": (110, 80, 40),
}
ICONS = {
    "task": (20, 120, 200),
    "printer": (120, 60, 160),
    "version": (230, 120, 20),
    "path": (100, 100, 200),
    "referenced": (20, 150, 90),
    "document": (60, 60, 200),
}


def pixels(size, colour):
    """Rows of (r, g, b, a), top row first."""
    rows = []
    for y in range(size):
        row = []
        for x in range(size):
            corner = min(x, size - 1 - x) + min(y, size - 1 - y) < 2
            edge = x in (0, size - 1) or y in (0, size - 1)
            if corner:
                row.append((0, 0, 0, 0))
            elif edge:
                row.append((40, 40, 40, 255))
            else:
                row.append(colour + (255,))
        rows.append(row)
    return rows


def png(size, colour):
    raw = b"".join(b"\0" + bytes(c for p in row for c in p) for row in pixels(size, colour))

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))

    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", size, size, 8, 6, 0, 0, 0)) +
            chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))


def icon_image(size, colour):
    rows = pixels(size, colour)
    header = struct.pack("<IiiHHIIiiII", 40, size, size * 2, 1, 32, 0, 0, 0, 0, 0, 0)
    xor = b"".join(bytes((b, g, r, a)) for row in reversed(rows) for (r, g, b, a) in row)
    stride = ((size + 31) // 32) * 4
    mask = b""
    for row in reversed(rows):
        bits = bytearray(stride)
        for x, (_, _, _, a) in enumerate(row):
            if a == 0:
                bits[x // 8] |= 0x80 >> (x % 8)
        mask += bytes(bits)
    return header + xor + mask


def ico(colour):
    images = [icon_image(s, colour) for s in (16, 32)]
    out = struct.pack("<HHH", 0, 1, len(images))
    offset = 6 + 16 * len(images)
    for size, data in zip((16, 32), images):
        out += struct.pack("<BBBBHHII", size, size, 0, 0, 1, 32, len(data), offset)
        offset += len(data)
    return out + b"".join(images)


for name, colour in PNGS.items():
    with open(f"{name}.png", "wb") as f:
        f.write(png(32, colour))
for name, colour in ICONS.items():
    with open(f"{name}.ico", "wb") as f:
        f.write(ico(colour))
