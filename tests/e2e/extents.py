"""The places the accessibility bus gives of the running program, as a
magnifier that follows the focus, a screen reader's mouse review and a
tool that clicks for the user take them: the main window where the X
server has it (its place and size given), each key and text inside it in
proportion to the window's layout at SCALE, a click at the centre the bus
gives of each of the keys 7, +, 2 and = reaching that key (the display
then reads 9), the diagnostic rows not showing below a window of 118
pixels of layout and showing at the tallest height, and the About dialog
where the X server has it.

    extents.py SCALE X Y WIDTH HEIGHT   (the main window's X geometry)
"""

import subprocess
import sys

import pyatspi

from accessible_tree import application, descendants, poll

BUTTON = pyatspi.ROLE_PUSH_BUTTON
LABEL = pyatspi.ROLE_LABEL
failures = 0


def fail(message):
    global failures
    failures += 1
    print("FAIL:", message)


def xdotool(*arguments):
    subprocess.run(["xdotool", *map(str, arguments)], check=True)


def extents(accessible):
    box = accessible.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    return box.x, box.y, box.width, box.height


def showing(accessible):
    return accessible.getState().contains(pyatspi.STATE_SHOWING)


def window(name):
    app = application()
    for child in app if app is not None else []:
        if child is not None and child.name == name and showing(child):
            return child
    return None


def named(root, prefix, role):
    for accessible in descendants(root):
        if accessible.getRole() == role and accessible.name.startswith(prefix):
            return accessible
    return None


def x_geometry(title):
    """The X geometry of the program's visible window of this title."""
    ids = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", f"^{title}$"],
                         capture_output=True, text=True).stdout.split()
    for id in ids:
        info = subprocess.run(["xwininfo", "-id", id], capture_output=True, text=True).stdout
        fields = dict(line.strip().split(": ", 1) for line in info.splitlines() if ": " in line)
        return tuple(int(fields[key]) for key in
                     ["Absolute upper-left X", "Absolute upper-left Y", "Width", "Height"])
    return None


def near(reported, expected):
    """Equal to within a pixel on each edge: a layout pixel at a fractional
    scale falls on a device pixel's edge either way."""
    return all(abs(a - b) <= 1 for a, b in zip(reported, expected))


def check_layout(main, scale, origin):
    """Keys and texts at their places of the layout: the client area lies
    3, 19 from the window's corner, the keypad 15 below the client's top."""
    places = {
        (BUTTON, "Oblicz"): (3 + 91, 19 + 15 + 63, 26, 15),
        (BUTTON, "Cyfra 7"): (3 + 2, 19 + 15 + 18, 21, 15),
        (BUTTON, "Kasowanie"): (3 + 44, 19 + 18, 21, 16),
        (LABEL, "Wyświetlacz"): (3 + 1, 19 + 1, 119, 14),
    }
    for (role, prefix), (x, y, width, height) in places.items():
        accessible = named(main, prefix, role)
        expected = (origin[0] + round(x * scale), origin[1] + round(y * scale),
                    round(width * scale), round(height * scale))
        if accessible is None:
            fail(f"no {prefix}")
        elif not near(extents(accessible), expected):
            fail(f"{prefix} at {extents(accessible)} on the bus, expected {expected}")


def click_centres(main):
    for prefix in ["Cyfra 7", "Dodawanie", "Cyfra 2", "Oblicz"]:
        key = named(main, prefix, BUTTON)
        x, y, width, height = extents(key)
        xdotool("mousemove", x + width // 2, y + height // 2, "click", "1")
    display = poll(lambda: named(main, "Wyświetlacz: 9", LABEL))
    if display is None:
        fail(f"7 + 2 = clicked at the centres the bus gives: {named(main, 'Wyświetlacz', 'label').name}")


def check_rows(main):
    rows = ["Memo:", "PrevVal:", "LastVal:", "LAction:", "LButton:"]
    for row in rows:
        label = named(main, row, LABEL)
        if label is None or showing(label):
            fail(f"the row {row} showing below the window")
    xdotool("key", "alt+4")
    if not poll(lambda: all(showing(named(main, row, LABEL)) for row in rows)):
        fail("the rows not showing at the tallest height")


def check_about_dialog(main):
    action = named(main, "O programie", BUTTON).queryAction()
    action.doAction([action.getName(index) for index in range(action.nActions)].index("Press"))
    dialog = poll(lambda: window("O Autorach"))
    if dialog is None:
        fail("no About dialog")
        return
    placed = poll(lambda: x_geometry("O Autorach"))
    if placed is None or not near(extents(dialog), placed):
        fail(f"the About dialog at {extents(dialog)} on the bus, {placed} on the X server")
    ok = named(dialog, "OK", BUTTON).queryAction()
    ok.doAction([ok.getName(index) for index in range(ok.nActions)].index("Press"))
    if not poll(lambda: window("O Autorach") is None):
        fail("the About dialog not closed")


def main():
    scale = float(sys.argv[1])
    placed = tuple(int(value) for value in sys.argv[2:6])
    main_window = poll(lambda: window("Rechnomat, Amperix"))
    if main_window is None:
        fail("the main window is not on the bus")
        return 1
    if not near(extents(main_window), placed):
        fail(f"the main window at {extents(main_window)} on the bus, {placed} on the X server")
    check_layout(main_window, scale, placed[:2])
    click_centres(main_window)
    check_rows(main_window)
    check_about_dialog(main_window)
    return 1 if failures else 0


sys.exit(main())
