#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Makes the page's fonts: the regular and bold Liberation Sans of the machine (Debian's
fonts-liberation), metric-compatible with the window's design, cut to the characters of
Latin-1 and the common punctuation, as WOFF2 (Brotli, Debian's python3-brotli), with
their licence beside them."""

import shutil
import sys

from fontTools import subset

SOURCE = '/usr/share/fonts/truetype/liberation/LiberationSans-{}.ttf'
LICENCE = '/usr/share/doc/fonts-liberation/copyright'
CHARACTERS = [*range(0x20, 0x7F), *range(0xA0, 0x100), 0x2013, 0x2014, *range(0x2018, 0x201F),
              0x2022, 0x2026, 0x20AC]


def main():
    if len(sys.argv) != 2:
        sys.exit('usage: fonts.py OUTPUT_FOLDER')
    folder = sys.argv[1]
    for style, name in (('Regular', 'sans-regular'), ('Bold', 'sans-bold')):
        options = subset.Options()
        options.flavor = 'woff2'
        options.layout_features = ['kern', 'liga']
        font = subset.load_font(SOURCE.format(style), options)
        subsetter = subset.Subsetter(options)
        subsetter.populate(unicodes=CHARACTERS)
        subsetter.subset(font)
        subset.save_font(font, f'{folder}/{name}.woff2', options)
    shutil.copyfile(LICENCE, f'{folder}/LICENSE-Liberation')


if __name__ == '__main__':
    main()
