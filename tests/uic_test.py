#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""The browser layer's layout compiler (platform/web/uic.py) on small layouts: a good one
becomes setupUi in tab order; a control inside another control, one in a layout and an
unknown property are refused with a message naming the control, and no header is
written. Usage: uic_test.py UIC.py FIXTURES_DIR"""

import os
import subprocess
import sys
import tempfile

uic, fixtures = sys.argv[1], sys.argv[2]
failures = []


def run(layout):
    with tempfile.TemporaryDirectory() as folder:
        header = os.path.join(folder, 'ui_layout.h')
        done = subprocess.run([sys.executable, uic, os.path.join(fixtures, layout), header],
                              capture_output=True, text=True)
        text = open(header, encoding='utf-8').read() if os.path.exists(header) else None
    return done.returncode, done.stderr, text


def check(what, condition):
    if not condition:
        failures.append(what)


code, errors, header = run('good.ui')
check('good.ui: exit 0', code == 0 and errors == '')
expected = [
    'class TForm2',
    '    TButton* Knopf = nullptr;',
    '    TLabel* Hinweis = nullptr;',
    '        form->setCaption(u8"Probe");',
    '        Knopf = new TButton(form, u8"Knopf");',
    '        Knopf->setGeometry(8, 8, 75, 25);',
    '        Knopf->setText(u8"Start");',
    '        Hinweis = new TLabel(form, u8"Hinweis");',
    '        Hinweis->setGeometry(8, 40, 120, 16);',
    '        Hinweis->setText(u8"Zähler: \\"1\\"");',
]
lines = header.splitlines() if header else []
# Each line there, in this order: the tab order is the order of creation.
found = [lines.index(line) if line in lines else -1 for line in expected]
check(f'good.ui: lines in order, found at {found}', -1 not in found and found == sorted(found))

refused = [
    ('nested.ui', 'Knopf: inside Gruppe'),
    ('layout.ui', 'Knopf: in a layout'),
    ('unknown.ui', 'Knopf: property flat'),
]
for layout, message in refused:
    code, errors, header = run(layout)
    check(f'{layout}: refused (exit {code})', code != 0)
    check(f'{layout}: says "{message}" (said {errors.strip()!r})', message in errors)
    check(f'{layout}: no header written', header is None)

for failure in failures:
    print('FAIL', failure)
print(f'uic_test: {len(failures)} failures')
sys.exit(1 if failures else 0)
