# SPDX-License-Identifier: MIT
"""Reads the program's window through the AT-SPI bus, as a screen reader does, while the
first solution's dialog is open: every square of the board, its labels, the counter
and the dialog. Exits with 1 and says why when anything differs."""
import sys

from atspi import find_in, programs, walk

SOLUTION = {"a1", "b5", "c8", "d6", "e3", "f7", "g2", "h4"}


def find(root, role, name=None):
    node = find_in(root, role, name)
    if node is None:
        sys.exit(f"FAIL: no {role} {name or ''} on the bus")
    return node


apps = programs()
if not apps:
    sys.exit("FAIL: the program is not on the accessibility bus")
app = apps[0]

table = find(app, "table", "Spielfeld").queryTable()
names = [[table.getAccessibleAt(r, c).name for c in range(9)] for r in range(9)]
expected = [[""] + [f"Spalte {c}" for c in range(1, 9)]]
for r in range(1, 9):
    row = chr(96 + r)
    expected.append([f"Zeile {row}"] + [
        f"{row}{c}: {'Dame' if f'{row}{c}' in SOLUTION else 'leer'}" for c in range(1, 9)])
if names != expected:
    sys.exit(f"FAIL: the board reads {names}")

counter = find(app, "text", "Lösung Nr.:").queryText()
if counter.getText(0, -1) != "1":
    sys.exit(f"FAIL: the counter reads {counter.getText(0, -1)!r}")

dialog = find(app, "alert", "Informationen")
find(dialog, "label", "Weitersuchen?")
buttons = [node.name for node in walk(dialog) if node.getRoleName() == "push button"]
if buttons != ["OK", "Abbrechen"]:
    sys.exit(f"FAIL: the dialog's buttons read {buttons}")

print("read through AT-SPI: 64 squares and 16 labels, counter '1', dialog 'Weitersuchen?'")
