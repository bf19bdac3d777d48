"""The page's home-screen icons: a red ball with its white seam in front of
three stumps, on the outfield's green, drawn here so that no image file is
borrowed. Deterministic: the same sizes give the same bytes."""
import math
import struct
import zlib

GREEN = (38, 120, 52)
WOOD = (236, 214, 160)
RED = (196, 30, 36)
SEAM = (250, 246, 236)


def _colour_at(x, y, maskable):
    """x, y in [0, 1]; the colour of that point of the icon."""
    # A maskable icon keeps its picture inside the middle 80% circle.
    s = 0.72 if maskable else 1.0
    x = (x - 0.5) / s + 0.5
    y = (y - 0.5) / s + 0.5
    colour = GREEN
    for cx in (0.32, 0.5, 0.68):  # stumps
        if abs(x - cx) < 0.045 and 0.12 < y < 0.74:
            colour = WOOD
    if 0.27 < x < 0.73 and 0.095 < y < 0.125:  # bails
        colour = WOOD
    bx, by, r = 0.5, 0.66, 0.24
    d = math.hypot(x - bx, y - by)
    if d < r:
        colour = RED
        # The seam: an arc across the ball, with stitches either side.
        seam = abs(math.hypot(x - (bx - 0.42), y - by) - 0.46)
        if seam < 0.014:
            colour = SEAM
        elif seam < 0.04 and int((y - by + 1) * 60) % 2 == 0 and 0.024 < seam:
            colour = SEAM
        # A little light from the top left.
        shade = max(0.0, 1 - d / r) * 0.25 if (x < bx and y < by) else 0.0
        colour = tuple(min(255, int(c + (255 - c) * shade)) for c in colour)
    return colour


def icon_png(size, maskable=False):
    samples = 3  # per axis, to smooth the edges
    rows = []
    for py in range(size):
        row = bytearray([0])
        for px in range(size):
            acc = [0, 0, 0]
            for sy in range(samples):
                for sx in range(samples):
                    c = _colour_at((px + (sx + 0.5) / samples) / size,
                                   (py + (sy + 0.5) / samples) / size, maskable)
                    acc[0] += c[0]
                    acc[1] += c[1]
                    acc[2] += c[2]
            n = samples * samples
            row += bytes((acc[0] // n, acc[1] // n, acc[2] // n))
        rows.append(bytes(row))

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    header = struct.pack(">IIBBBBB", size, size, 8, 2, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) +
            chunk(b"IDAT", zlib.compress(b"".join(rows), 9)) + chunk(b"IEND", b""))
