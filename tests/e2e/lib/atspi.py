# SPDX-License-Identifier: MIT
"""Finds the program's controls on the accessibility bus (AT-SPI), by role and
accessible name, as a screen reader does, and waits for them to appear:

  atspi.py centre ROLE NAME     the screen coordinates of the control's middle, "x y"
  atspi.py size ROLE NAME       its size as the program reports it, "WIDTHxHEIGHT"
  atspi.py press ROLE NAME      does its first action (a button's press)
  atspi.py text ROLE NAME       prints the text it holds
  atspi.py extents ROLE NAME    its rectangle on the screen, "x y width height"
  atspi.py focused              the focused control's rectangle, role and name,
                                "x y width height role name"
  atspi.py lines ROLE NAME N    finds the control, prints "found", then reads its
                                text again and again until it has more than N lines,
                                and prints each count from N on as "COUNT TIME", the
                                wall clock in seconds when it was read: a program that
                                answers only between steps is read at each step
  atspi.py settext ROLE NAME T  replaces the control's text by T (or, for @FILE, by the
                                file's text), as a screen reader's user may, also while a
                                dialog keeps input from it, and waits until it holds T
  atspi.py count ROLE           how many showing controls have the role, at once

Only controls that are showing count. Waits up to ATSPI_SECONDS (10); then exits with 1
and says what it did not find. Imported, it offers the same lookups and runs nothing."""
import os
import sys
import time

import pyatspi

APP = os.environ.get("ATSPI_APP", "achtdamen")
SECONDS = float(os.environ.get("ATSPI_SECONDS", "10"))
# Qt reports positions in device-independent pixels; on the screen they are this many
# times larger (one screen, at the origin).
SCALE = float(os.environ.get("QT_SCALE_FACTOR", "1"))


def walk(node):
    """The node and everything below it, depth first."""
    yield node
    for child in node:
        if child is not None:
            yield from walk(child)


def showing(node):
    return node.getState().contains(pyatspi.STATE_SHOWING)


def programs():
    """The program's applications on the bus: one, or more while an ended one lingers."""
    return [app for app in pyatspi.Registry.getDesktop(0) if app is not None and app.name == APP]


def find_in(root, role, name=None, only_showing=False):
    """The first node below root with this role and name (any name for None), or None."""
    for node in walk(root):
        if (node.getRoleName() == role and (name is None or node.name == name)
                and (not only_showing or showing(node))):
            return node
    return None


def find(role, name):
    """The program's first showing control with this role and name, or None."""
    for app in programs():
        node = find_in(app, role, name, only_showing=True)
        if node is not None:
            return node
    return None


def wait_for(what, condition):
    deadline = time.monotonic() + SECONDS
    while True:
        try:
            result = condition()
        except Exception:  # a node that went away while it was read
            result = None
        if result is not None:
            return result
        if time.monotonic() > deadline:
            sys.exit(f"FAIL: no {what} on the accessibility bus after {SECONDS:g} s")
        time.sleep(0.05)


def box(node):
    """The node's extents on the desktop in Qt's pixels, or None while it has no size."""
    extents_ = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    return extents_ if extents_.width > 0 and extents_.height > 0 else None


def print_box(role, name, describe):
    """Waits for the showing control with a size, then prints describe(its box)."""
    def found():
        node = find(role, name)
        shown = None if node is None else box(node)
        return None if shown is None else describe(shown)

    print(wait_for(f"{role} '{name}'", found))


def centre(role, name):
    print_box(role, name, lambda b: f"{round((b.x + b.width / 2) * SCALE)} "
                                    f"{round((b.y + b.height / 2) * SCALE)}")


def size(role, name):
    print_box(role, name, lambda b: f"{b.width}x{b.height}")


def press(role, name):
    def pressed():
        node = find(role, name)
        if node is None:
            return None
        return node.queryAction().doAction(0) or None

    wait_for(f"{role} '{name}' to press", pressed)


def text(role, name):
    def found():
        node = find(role, name)
        return None if node is None else node.queryText().getText(0, -1)

    print(wait_for(f"{role} '{name}'", found))


def lines(role, name, count):
    node = wait_for(f"{role} '{name}'", lambda: find(role, name))
    text_ = node.queryText()
    print("found", flush=True)
    deadline = time.monotonic() + SECONDS + count
    while time.monotonic() < deadline:
        found = len(text_.getText(0, -1).splitlines())
        if found >= count:
            print(found, time.time(), flush=True)
        if found > count:
            return
    sys.exit(f"FAIL: {role} '{name}' had no more than {count} lines in time")


def settext(role, name, text_):
    if text_.startswith("@"):
        with open(text_[1:], encoding="utf-8") as file:
            text_ = file.read()

    def done():
        node = find(role, name)
        if node is None:
            return None
        return node.queryEditableText().setTextContents(text_) or None

    wait_for(f"{role} '{name}' to take a text", done)

    def holds():
        node = find(role, name)
        return None if node is None or node.queryText().getText(0, -1) != text_ else True

    wait_for(f"{role} '{name}' holding the text set", holds)


def screen_rectangle(b):
    return " ".join(str(round(v * SCALE)) for v in (b.x, b.y, b.width, b.height))


def extents(role, name):
    print_box(role, name, screen_rectangle)


def focused():
    def found():
        for app in pyatspi.Registry.getDesktop(0):
            if app is None or app.name != APP:
                continue
            for node in walk(app):
                if node.getState().contains(pyatspi.STATE_FOCUSED) and showing(node):
                    shown = box(node)
                    if shown is not None:
                        return f"{screen_rectangle(shown)} {node.getRoleName()} {node.name}"
        return None

    print(wait_for("focused control", found))


def count(role):
    print(sum(1 for app in programs() for node in walk(app)
              if node.getRoleName() == role and showing(node)))


def main(argv):
    if len(argv) == 4 and argv[1] == "centre":
        centre(argv[2], argv[3])
    elif len(argv) == 4 and argv[1] in ("size", "press", "text", "extents"):
        {"size": size, "press": press, "text": text, "extents": extents}[argv[1]](argv[2], argv[3])
    elif len(argv) == 5 and argv[1] == "lines":
        lines(argv[2], argv[3], int(argv[4]))
    elif len(argv) == 5 and argv[1] == "settext":
        settext(argv[2], argv[3], argv[4])
    elif len(argv) == 2 and argv[1] == "focused":
        focused()
    elif len(argv) == 3 and argv[1] == "count":
        count(argv[2])
    else:
        sys.exit(__doc__)


if __name__ == "__main__":
    main(sys.argv)
