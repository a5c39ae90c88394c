# SPDX-License-Identifier: MIT
"""Sets the text of the program's showing control of role ROLE and name NAME through the
accessibility bus, as an assistive tool does, also while a dialog keeps the keyboard:

  set_text.py ROLE NAME TEXT    TEXT may be given as @FILE, the text being the file's

Waits up to ATSPI_SECONDS (10) for the control; exits with 1 when it cannot set the text."""
import sys

from atspi import find, wait_for


def main(argv):
    if len(argv) != 4:
        sys.exit(__doc__)
    role, name, text = argv[1:]
    if text.startswith("@"):
        with open(text[1:], encoding="utf-8") as file:
            text = file.read()

    def set_contents():
        node = find(role, name)
        return None if node is None else node.queryEditableText().setTextContents(text) or None

    wait_for(f"{role} '{name}' to take a text", set_contents)

    def holds():
        node = find(role, name)
        return None if node is None or node.queryText().getText(0, -1) != text else True

    wait_for(f"{role} '{name}' holding the text set", holds)


if __name__ == "__main__":
    main(sys.argv)
