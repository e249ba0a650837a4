"""The running program as a screen reader reads it through the
accessibility bus: every text of the main window, of the About dialog and
of the error report, the memory indicator, and the change announcements,
while keys are typed and clicked with xdotool. No object of the hidden key
that typed characters pass through may show anywhere. The About key
pressed through its action (as voice-control tools press keys) answers at
once, and keys typed once the About dialog is closed reach the calculator
wherever the pointer is, although no window manager gives the focus back.

    screen-reader.py ABOUT_X ABOUT_Y   (the About key's screen place)
"""

import re
import subprocess
import sys

import pyatspi
from gi.repository import GLib

from accessible_tree import application, descendants, poll
ROW_CAPTIONS = ["Memo:", "PrevVal:", "LastVal:", "LAction:", "LButton:"]
ABOUT_TEXTS = [
    "Obliczak", re.compile(r"v\.\d+\.\d+ build \d+"), "Politechnika Borowiecka",
    "Katedra Systemów Cyfrowych", "Pracownia Maszyn Liczących", "Prowadzący: dr inż. Jan Kowalski",
    "Autorzy: Anna Nowak", "Piotr Wiśniewski", "Ewa Zielińska", "Wydział: Elektroniki", "Rok: 3", "Grupa: 2",
    "Borowiec, 1999-06-18",
]

failures = 0
main_window = None
announced = []  # (role, name, within the main window) of each name change


def fail(message):
    global failures
    failures += 1
    print("FAIL:", message)


def xdotool(*arguments):
    subprocess.run(["xdotool", *arguments], check=True)


def wait_for(condition, what):
    """The condition's first true value; a failure if it does not come."""
    value = poll(condition)
    if not value:
        fail("timed out waiting for " + what)
    return value


def showing(accessible):
    return accessible.getState().contains(pyatspi.STATE_SHOWING)


def window(name, role=None):
    """The program's showing window of this name (and role, if given)."""
    app = application()
    for child in app if app is not None else []:
        if child is not None and child.name == name and role in (None, child.getRoleName()) and showing(child):
            return child
    return None


def top_of(accessible):
    while accessible.parent is not None and accessible.parent.getRoleName() != "application":
        accessible = accessible.parent
    return accessible


def matches(expected, name):
    return expected.fullmatch(name) if isinstance(expected, re.Pattern) else expected == name


def texts(accessible):
    return [child.name for child in descendants(accessible) if child.getRoleName() == "label"]


def extents(accessible):
    box = accessible.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    return box.x, box.y, box.x + box.width, box.y + box.height


def within(inner, outer):
    return outer[0] <= inner[0] and outer[1] <= inner[1] and inner[2] <= outer[2] and inner[3] <= outer[3]


def on_name_change(event):
    source = event.source
    announced.append((source.getRoleName(), source.name, top_of(source) == main_window))


def dump(accessible, depth=0):
    for child in accessible:
        if child is not None:
            print("  " * depth + f"{child.getRoleName()}: {child.name!r}{'' if showing(child) else ' (hidden)'}")
            dump(child, depth + 1)


def check_keys_and_rows(main):
    """Each row is read once, as caption and value; every key has a name
    and lies in its window, so no object of the hidden key is there."""
    names = texts(main)
    for caption in ROW_CAPTIONS:
        readings = [name for name in names if name.startswith(caption)]
        if len(readings) != 1:
            fail(f"the row {caption} reads as {readings}")
    for key in descendants(application()):
        if key.getRole() == pyatspi.ROLE_PUSH_BUTTON:
            top = top_of(key)
            if len(key.name) < 2 or not within(extents(key), extents(top)):
                fail(f"a key named {key.name!r} at {extents(key)}, outside {top.name!r} or named as a character")


def check_typing(main):
    xdotool("type", "--delay", "60", "12+")
    wait_for(lambda: "Wyświetlacz: 12" in texts(main), "the display to read 12")
    rows = {"Memo: 0", "PrevVal: 12", "LastVal: 12", "LAction: +", "LButton: lbAction"}
    if not wait_for(lambda: rows <= set(texts(main)), f"the rows {sorted(rows)}"):
        print("the rows read:", texts(main))
    announced_names = {name for _, name, _ in announced}
    for name in ["Wyświetlacz: 12", "PrevVal: 12", "LastVal: 12", "LAction: +", "LButton: lbAction"]:
        if name not in announced_names:
            fail(f"no change announced for {name!r}")
    for role, name, inside in announced:
        if role != "label" or not inside:
            fail(f"a change announced for the {role} {name!r}{'' if inside else ' outside the main window'}")
    check_keys_and_rows(main)


def check_memory_indicator(main):
    if "Pamięć: pusta" not in texts(main):
        fail(f"no empty memory indicator among {texts(main)}")
    xdotool("key", "Home")
    wait_for(lambda: "Pamięć: zajęta" in texts(main), "the memory indicator to read a held memory")
    wait_for(lambda: "Memo: 12" in texts(main), "the row Memo: 12")
    if ("label", "Pamięć: zajęta", True) not in announced:
        fail("the held memory was not announced")


def check_about_dialog(about_key):
    """The dialog's texts, top to bottom, and its summary after them, which
    reads them all once."""
    xdotool("mousemove", *about_key, "click", "1")
    dialog = wait_for(lambda: window("O Autorach", "dialog"), "the About dialog")
    if dialog is not None:
        *names, summary = texts(dialog)
        if len(names) != len(ABOUT_TEXTS) or not all(map(matches, ABOUT_TEXTS, names)):
            fail(f"the About dialog reads {names}")
        if summary != ". ".join(names) or dialog.description:
            fail(f"the About dialog's summary reads {summary!r}, its description {dialog.description!r}")
        xdotool("key", "Escape")
        wait_for(lambda: window("O Autorach") is None, "the About dialog to close")


def check_keys_after_about(main):
    xdotool("mousemove", "1000", "700")
    xdotool("type", "3")
    xdotool("key", "Return")
    wait_for(lambda: "Wyświetlacz: 15" in texts(main), "the keys typed after the About dialog (12 + 3)")


def check_about_key_press(main):
    """Press answers before the dialog it opens is closed: a caller that
    waited would give up after 25 s with an error."""
    about = [key for key in descendants(main) if key.getRole() == pyatspi.ROLE_PUSH_BUTTON
             and key.name.startswith("O programie")]
    if len(about) != 1:
        fail(f"{len(about)} About keys")
        return
    action = about[0].queryAction()
    try:
        action.doAction([action.getName(i) for i in range(action.nActions)].index("Press"))
    except GLib.Error as error:
        fail(f"the About key's Press: {error}")
    if wait_for(lambda: window("O Autorach", "dialog"), "the About dialog after Press"):
        xdotool("key", "Escape")
        wait_for(lambda: window("O Autorach") is None, "the About dialog opened by Press to close")


def check_error_report():
    xdotool("key", "Delete")
    xdotool("type", "--delay", "60", "50/0")
    xdotool("key", "Prior")
    report = wait_for(lambda: window("Rechnomat - Amperix", "alert"), "the error report")
    if report is not None:
        if texts(report) != ["Floating point division by zero."]:
            fail(f"the error report reads {texts(report)}")
        xdotool("key", "Return")
        wait_for(lambda: window("Rechnomat - Amperix", "alert") is None, "the error report to close")


def main():
    global main_window
    about_key = sys.argv[1:3]
    pyatspi.Registry.registerEventListener(on_name_change, "object:property-change:accessible-name")
    main_window = wait_for(lambda: window("Rechnomat, Amperix"), "the main window on the bus")
    if main_window is None:
        return 1
    if main_window.getRoleName() != "frame":
        fail(f"the main window is a {main_window.getRoleName()}")
    for text in ["K7RT38B4N", "Wyświetlacz: 0"]:
        if text not in texts(main_window):
            fail(f"no text {text!r} in the main window")
    check_keys_and_rows(main_window)
    check_typing(main_window)
    check_memory_indicator(main_window)
    check_about_dialog(about_key)
    check_keys_after_about(main_window)
    check_about_key_press(main_window)
    check_error_report()
    if not showing(main_window):
        fail("the main window is gone")
    if failures:
        print("The program as the accessibility bus shows it:")
        dump(application())
    pyatspi.Registry.deregisterEventListener(on_name_change, "object:property-change:accessible-name")
    # Any failure fails: an exit status holds a count only up to 255.
    return 1 if failures else 0


sys.exit(main())
