#!/usr/bin/env python3
"""Draws the favourites' pictures as PNG files beside this script.

The pictures are drawn here from simple shapes (polygons and discs,
sampled 4 x 4 per pixel for smooth edges) and committed; the build only
embeds the PNG files. Run it again after changing a drawing.
Python standard library only.
"""
import math
import os
import struct
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))
SAMPLES = 4


def inside_polygon(x, y, points):
    result = False
    j = len(points) - 1
    for i, (xi, yi) in enumerate(points):
        xj, yj = points[j]
        if (yi > y) != (yj > y) and x < (xj - xi) * (y - yi) / (yj - yi) + xi:
            result = not result
        j = i
    return result


class Picture:
    def __init__(self, width, height):
        self.width, self.height = width, height
        self.pixels = [[(0, 0, 0, 0)] * width for _ in range(height)]

    def blend(self, x, y, colour, coverage):
        if coverage <= 0:
            return
        r, g, b = colour
        alpha = coverage
        br, bg, bb, ba = self.pixels[y][x]
        ba_f = ba / 255.0
        out_a = alpha + ba_f * (1 - alpha)
        if out_a <= 0:
            return

        def mix(c, bc):
            return round((c * alpha + bc * ba_f * (1 - alpha)) / out_a)

        self.pixels[y][x] = (mix(r, br), mix(g, bg), mix(b, bb), round(out_a * 255))

    def fill(self, test, colour, bounds=None):
        x0, y0, x1, y1 = bounds or (0, 0, self.width, self.height)
        for y in range(max(0, y0), min(self.height, y1)):
            for x in range(max(0, x0), min(self.width, x1)):
                hits = 0
                for sy in range(SAMPLES):
                    for sx in range(SAMPLES):
                        if test(x + (sx + 0.5) / SAMPLES, y + (sy + 0.5) / SAMPLES):
                            hits += 1
                self.blend(x, y, colour, hits / (SAMPLES * SAMPLES))

    def polygon(self, points, colour):
        self.fill(lambda x, y: inside_polygon(x, y, points), colour)

    def disc(self, cx, cy, radius, colour):
        self.fill(lambda x, y: (x - cx) ** 2 + (y - cy) ** 2 <= radius ** 2, colour)

    def rectangle(self, left, top, right, bottom, colour):
        self.polygon([(left, top), (right, top), (right, bottom), (left, bottom)], colour)

    def save(self, name):
        raw = b''.join(b'\0' + bytes(c for p in row for c in p) for row in self.pixels)

        def chunk(kind, data):
            body = kind + data
            return struct.pack('>I', len(data)) + body + struct.pack('>I', zlib.crc32(body))

        header = struct.pack('>IIBBBBB', self.width, self.height, 8, 6, 0, 0, 0)
        png = (b'\x89PNG\r\n\x1a\n' + chunk(b'IHDR', header) +
               chunk(b'IDAT', zlib.compress(raw, 9)) + chunk(b'IEND', b''))
        with open(os.path.join(HERE, name), 'wb') as f:
            f.write(png)


def star(cx, cy, outer, inner, turn=-90.0):
    points = []
    for k in range(10):
        radius = outer if k % 2 == 0 else inner
        angle = math.radians(turn + 36 * k)
        points.append((cx + radius * math.cos(angle), cy + radius * math.sin(angle)))
    return points


def arrow_right():
    """The arrow between the two units of a favourite: black, 16 x 16."""
    p = Picture(16, 16)
    p.rectangle(2, 7, 10, 9, (0, 0, 0))
    p.polygon([(9, 3.5), (14, 8), (9, 12.5)], (0, 0, 0))
    p.save('arrow.png')


def vertical_arrow(name, pointing_up, face, edge):
    """A thick arrow, 24 x 24, with a darker rim."""
    p = Picture(24, 24)

    def shape(grow):
        head = [(12, 2 - grow * 1.4), (21 + grow * 1.4, 12 + grow), (2 - grow * 1.4, 12 + grow)]
        shaft = [(8 - grow, 11.5), (16 + grow, 11.5), (16 + grow, 22 + grow), (8 - grow, 22 + grow)]
        if not pointing_up:
            head = [(x, 24 - y) for x, y in head]
            shaft = [(x, 24 - y) for x, y in shaft]
        return head, shaft

    for part in shape(0.9):
        p.polygon(part, edge)
    for part in shape(0.0):
        p.polygon(part, face)
    p.save(name)


def cross(name, face, edge):
    """A cross of two bars, 24 x 24."""
    p = Picture(24, 24)

    def bar(angle, half_length, half_width):
        c, s = math.cos(math.radians(angle)), math.sin(math.radians(angle))
        corners = [(-half_length, -half_width), (half_length, -half_width),
                   (half_length, half_width), (-half_length, half_width)]
        return [(12 + x * c - y * s, 12 + x * s + y * c) for x, y in corners]

    for angle in (45, -45):
        p.polygon(bar(angle, 10.5, 3.6), edge)
    for angle in (45, -45):
        p.polygon(bar(angle, 9.6, 2.7), face)
    p.save(name)


def header():
    """The dialog's header picture, 150 x 57: three stars over a short list."""
    p = Picture(150, 57)
    gold, rim = (255, 196, 32), (196, 128, 0)
    line = (120, 150, 200)
    for top in (14, 26, 38):
        p.disc(52, top + 2, 2.2, line)
        p.rectangle(58, top, 112, top + 4, line)
    for cx, cy, outer, colour in ((118, 28, 22, None), (86, 12, 9, None), (140, 48, 7, None)):
        p.polygon(star(cx, cy, outer + 1.5, outer * 0.45 + 1.0), rim)
        p.polygon(star(cx, cy, outer, outer * 0.45), gold)
    p.save('header.png')


if __name__ == '__main__':
    arrow_right()
    vertical_arrow('moveup.png', True, (40, 110, 230), (10, 50, 150))
    vertical_arrow('moveup-disabled.png', True, (200, 200, 200), (150, 150, 150))
    vertical_arrow('movedown.png', False, (40, 110, 230), (10, 50, 150))
    vertical_arrow('movedown-disabled.png', False, (200, 200, 200), (150, 150, 150))
    cross('delete.png', (220, 40, 30), (140, 10, 10))
    cross('delete-disabled.png', (200, 200, 200), (150, 150, 150))
    header()
