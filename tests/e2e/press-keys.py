"""Clicks the running program's keys through the accessibility bus, as a
screen reader's user can, where no keyboard or pointer reaches its window
(a compositor without a seat), and reads its display.

    press-keys.py STEP...

A step is a key's accessible name without the keyboard equivalent that
follows it ("Cyfra 7", "Oblicz", "Wyłącz maszynę"), pressed, or "=TEXT", which
waits until the display reads TEXT. Fails when a key is missing or the
display does not come to read the text.
"""

import sys

import pyatspi

from accessible_tree import application, descendants, poll


def main_window():
    app = application()
    for window in app if app is not None else []:
        if window is not None and window.name == "Rechnomat, Amperix":
            return window
    return None


def display_reads(window, text):
    return any(child.name == "Wyświetlacz: " + text for child in descendants(window))


def main():
    window = poll(main_window)
    if window is None:
        print("FAIL: no main window on the accessibility bus")
        return 1
    for step in sys.argv[1:]:
        if step.startswith("="):
            if not poll(lambda: display_reads(window, step[1:])):
                print(f"FAIL: the display does not read {step[1:]!r}")
                return 1
            continue
        keys = [key for key in descendants(window)
                if key.getRole() == pyatspi.ROLE_PUSH_BUTTON and key.name.split(",")[0] == step]
        if len(keys) != 1:
            print(f"FAIL: {len(keys)} keys named {step!r}")
            return 1
        action = keys[0].queryAction()
        action.doAction([action.getName(i) for i in range(action.nActions)].index("Press"))
    return 0


if __name__ == "__main__":
    sys.exit(main())
