#!/usr/bin/env python3
"""Draws the view buttons' images of the 3D PDF template pages: the faces of an unfolded cube and three
pictorial views of a solid cube, each plain (grey) and selected (blue), as 24 x 24 PNGs with a transparent
background: tools/draw_cube_views.py OUTPUT_FOLDER"""
import os
import struct
import sys
import zlib

SIZE = 24
PLAIN = {"face": (214, 214, 214), "dark": (168, 168, 168), "mid": (192, 192, 192), "edge": (96, 96, 96)}
SELECTED = {"face": (120, 170, 235), "dark": (40, 90, 170), "mid": (80, 130, 205), "edge": (20, 50, 120)}


def png(pixels):
    rows = b"".join(b"\x00" + bytes(v for px in row for v in px) for row in pixels)

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    header = struct.pack(">IIBBBBB", SIZE, SIZE, 8, 6, 0, 0, 0)
    return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(rows, 9)) + chunk(b"IEND", b"")


def inside(polygon, x, y):
    """Even-odd rule at the pixel's centre."""
    cx, cy, hit = x + 0.5, y + 0.5, False
    for (x1, y1), (x2, y2) in zip(polygon, polygon[1:] + polygon[:1]):
        if (y1 > cy) != (y2 > cy) and cx < x1 + (cy - y1) * (x2 - x1) / (y2 - y1):
            hit = not hit
    return hit


def near_edge(polygon, x, y):
    """Whether the pixel lies inside the polygon but a neighbour does not: the outline."""
    return inside(polygon, x, y) and not all(
        inside(polygon, x + dx, y + dy) for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1)))


def draw(shapes, colors):
    """Shapes are (polygon, colour name) painted in order, each with a dark outline."""
    pixels = [[(0, 0, 0, 0)] * SIZE for _ in range(SIZE)]
    for polygon, name in shapes:
        for y in range(SIZE):
            for x in range(SIZE):
                if near_edge(polygon, x, y):
                    pixels[y][x] = colors["edge"] + (255,)
                elif inside(polygon, x, y):
                    pixels[y][x] = colors[name] + (255,)
    return pixels


def face(strip):
    """A face seen straight on; a darker strip marks the edge it shares with its neighbour in the unfolded cube."""
    square = [(3, 3), (21, 3), (21, 21), (3, 21)]
    strips = {
        "bottom": [(3, 16), (21, 16), (21, 21), (3, 21)],
        "top": [(3, 3), (21, 3), (21, 8), (3, 8)],
        "right": [(16, 3), (21, 3), (21, 21), (16, 21)],
        "left": [(3, 3), (8, 3), (8, 21), (3, 21)],
    }
    shapes = [(square, "face")]
    if strip:
        shapes.append((strips[strip], "mid"))
    return shapes


def pictorial(top_side, lit_side):
    """A solid cube seen from above or below (top_side) with its front and one side (lit_side) visible."""
    if top_side == "top":
        lid = [(12, 2), (21, 7), (12, 12), (3, 7)]
        front_left = [(3, 7), (12, 12), (12, 22), (3, 17)]
        front_right = [(12, 12), (21, 7), (21, 17), (12, 22)]
    else:
        lid = [(12, 12), (21, 17), (12, 22), (3, 17)]
        front_left = [(3, 7), (12, 2), (12, 12), (3, 17)]
        front_right = [(12, 2), (21, 7), (21, 17), (12, 12)]
    dark_left = lit_side == "right"
    return [(lid, "face"), (front_left, "dark" if dark_left else "mid"), (front_right, "mid" if dark_left else "dark")]


# The resource's name, its picture; the numbers of the resource script are beside each name there.
VIEWS = {
    "back": face("left"),
    "bottom": face("top"),
    "pictorial2": pictorial("top", "left"),
    "front": face(None),
    "pictorial1": pictorial("top", "right"),
    "left": face("right"),
    "right": face("left"),
    "top": face("bottom"),
    "pictorial3": pictorial("bottom", "right"),
}


def main():
    folder = sys.argv[1]
    os.makedirs(folder, exist_ok=True)
    for name, shapes in VIEWS.items():
        for suffix, colors in (("", PLAIN), ("_selected", SELECTED)):
            with open(os.path.join(folder, "view_%s%s.png" % (name, suffix)), "wb") as out:
                out.write(png(draw(shapes, colors)))


if __name__ == "__main__":
    main()
