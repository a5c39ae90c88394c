#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Writes the page's object EventKind from the C++ enum EventKind of events.h, each name
with its number, and stops when one of the page's scripts names a kind the enum lacks or
posts one as a string:
`eventkinds.py EVENTS_H OUTPUT SCRIPT...`."""

import pathlib
import re
import sys


def kinds(header):
    body = re.search(r'enum class EventKind \{(.*?)\};', header, re.S)
    if body is None:
        raise SystemExit('eventkinds.py: no enum class EventKind')
    text = re.sub(r'//[^\n]*', '', body.group(1))
    return [name.strip() for name in text.split(',') if name.strip()]


def main():
    header, output, *scripts = sys.argv[1:]
    names = kinds(pathlib.Path(header).read_text(encoding='utf-8'))
    for script in scripts:
        text = pathlib.Path(script).read_text(encoding='utf-8')
        unknown = sorted(set(re.findall(r'\bEventKind\.(\w+)', text)) - set(names))
        if unknown:
            raise SystemExit(f'eventkinds.py: {script} names kinds {header} lacks: '
                             + ', '.join(unknown))
        # A kind posted as a bare string would reach the program as no kind at all.
        if re.search(r'\bpost\([^,()]+,\s*[\'"`]', text):
            raise SystemExit(f'eventkinds.py: {script} posts a kind as a string, not EventKind')
    members = ', '.join(f'{name}: {number}' for number, name in enumerate(names))
    pathlib.Path(output).write_text(
        '// Made by eventkinds.py from events.h: the kinds of input the page posts.\n'
        f"'use strict';\nconst EventKind = Object.freeze({{ {members} }});\n", encoding='utf-8')


if __name__ == '__main__':
    main()
