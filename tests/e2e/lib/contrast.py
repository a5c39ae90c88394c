# SPDX-License-Identifier: MIT
"""contrast.py R,G,B: reads ImageMagick's txt: listing of a picture on standard input and
prints the highest contrast (relative luminance, 1 to 21) of a pixel in it with the
colour R,G,B: for a text on that colour, the contrast of its strokes' core."""
import re
import sys


def luminance(rgb):
    def linear(c):
        c /= 255
        return c / 12.92 if c <= 0.04045 else ((c + 0.055) / 1.055) ** 2.4
    r, g, b = (linear(c) for c in rgb)
    return 0.2126 * r + 0.7152 * g + 0.0722 * b


def contrast(a, b):
    la, lb = luminance(a), luminance(b)
    return (max(la, lb) + 0.05) / (min(la, lb) + 0.05)


def main(argv):
    if len(argv) != 2:
        sys.exit(__doc__)
    background = tuple(int(v) for v in argv[1].split(","))
    pixel = re.compile(r"^\d+,\d+: \((\d+),(\d+),(\d+)")
    best = 1.0
    for line in sys.stdin:
        found = pixel.match(line)
        if found:
            best = max(best, contrast(tuple(int(v) for v in found.groups()), background))
    print(f"{best:.2f}")


if __name__ == "__main__":
    main(sys.argv)
