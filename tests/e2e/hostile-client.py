"""A program on the same X display that means the calculator harm, or
talks to it wrongly. One action a run; prints what it saw where there is
something to check.

  clipboard TARGET              the CLIPBOARD's text in that target, or "refused"
  multiple PAIR...              MULTIPLE with these target/property pairs
                                (atom names; an odd count is malformed):
                                "refused", or each pair's answer
  forged-owner WRONG            owns CLIPBOARD and answers the next request
                                with a notice wrong in one field (selection,
                                target or property) for 2 seconds
  frame-extents WINDOW VALUE    writes _NET_FRAME_EXTENTS on a window
  configure WINDOW W H [X Y]    sends it a made-up ConfigureNotify
  move WINDOW X Y               moves it (as any program can where no window
                                manager runs)
  keys WINDOW COUNT SEED        sends it COUNT made-up random key presses
  settings-manager DPI [THEME]  runs as the XSETTINGS manager, publishing
                                Xft/DPI (in 1024ths of a dot per inch) and
                                the theme's name (Net/ThemeName) if given,
                                and prints "ready"; until it is ended
  settings-dpi DPI              has the running manager publish this Xft/DPI
"""
import random
import struct
import sys
import time

from Xlib import X, XK, Xatom, display
from Xlib.protocol import event

DISPLAY = display.Display()
ROOT = DISPLAY.screen().root
WAIT = 2.0


def atom(name):
    return DISPLAY.intern_atom(name)


def own_window():
    return ROOT.create_window(0, 0, 1, 1, 0, X.CopyFromParent, X.InputOnly, X.CopyFromParent,
                              event_mask=X.PropertyChangeMask)


def wait_for(kind, deadline, requestor=None):
    while time.monotonic() < deadline:
        while DISPLAY.pending_events():
            seen = DISPLAY.next_event()
            if seen.type == kind and (requestor is None or seen.requestor == requestor):
                return seen
        time.sleep(0.005)
    return None


def convert(window, target, prop):
    window.convert_selection(atom("CLIPBOARD"), target, prop, X.CurrentTime)
    DISPLAY.flush()
    return wait_for(X.SelectionNotify, time.monotonic() + WAIT, window)


def text_of(window, prop):
    value = window.get_full_property(prop, X.AnyPropertyType)
    if value is None:
        return "none"
    if value.format == 8:
        raw = value.value if isinstance(value.value, bytes) else bytes(value.value)
        return "%s:%s" % (DISPLAY.get_atom_name(value.property_type), raw.decode("latin-1"))
    return "%s:%s" % (DISPLAY.get_atom_name(value.property_type),
                      ",".join(DISPLAY.get_atom_name(a) for a in value.value))


def clipboard(target):
    window = own_window()
    prop = atom("HOSTILE_ANSWER")
    answer = convert(window, atom(target), prop)
    print("refused" if answer is None or answer.property == X.NONE else text_of(window, prop))


def multiple(names):
    window = own_window()
    pairs = [atom(name) for name in names]
    prop = atom("HOSTILE_PAIRS")
    window.change_property(prop, atom("ATOM_PAIR"), 32, pairs)
    answer = convert(window, atom("MULTIPLE"), prop)
    if answer is None or answer.property == X.NONE:
        print("refused")
        return
    answered = window.get_full_property(prop, X.AnyPropertyType).value
    for target, where in zip(answered[0::2], answered[1::2]):
        print(DISPLAY.get_atom_name(target), "refused" if where == X.NONE else text_of(window, where))


def forged_owner(wrong):
    window = own_window()
    window.set_selection_owner(atom("CLIPBOARD"), X.CurrentTime)
    DISPLAY.flush()
    request = wait_for(X.SelectionRequest, time.monotonic() + 30)
    if request is None:
        return
    fields = {"selection": request.selection, "target": request.target, "property": request.property}
    fields[wrong] = {"selection": Xatom.PRIMARY, "target": Xatom.STRING, "property": atom("ELSEWHERE")}[wrong]
    request.requestor.change_property(fields["property"], atom("UTF8_STRING"), 8, b"666")
    notice = event.SelectionNotify(time=request.time, requestor=request.requestor, **fields)
    request.requestor.send_event(notice)
    DISPLAY.flush()
    time.sleep(WAIT)


def frame_extents(window, value):
    DISPLAY.create_resource_object("window", window).change_property(
        atom("_NET_FRAME_EXTENTS"), Xatom.CARDINAL, 32, [value] * 4)


def configure(window, width, height, x=0, y=0):
    target = DISPLAY.create_resource_object("window", window)
    made_up = event.ConfigureNotify(window=target, event=target, above_sibling=X.NONE, x=x, y=y,
                                    width=width, height=height, border_width=0, override=False)
    target.send_event(made_up, event_mask=X.StructureNotifyMask)


def move(window, x, y):
    DISPLAY.create_resource_object("window", window).configure(x=x, y=y)


# Keys that neither close the program nor open a window: digits, operators,
# editing, memory, the height keys and copy, with and without modifiers.
KEYS = "0 1 2 3 4 5 6 7 8 9 plus minus asterisk slash comma period BackSpace Delete Prior Next Home End Insert Return c"


def keys(window, count, seed):
    target = DISPLAY.create_resource_object("window", window)
    codes = [DISPLAY.keysym_to_keycode(XK.string_to_keysym(name)) for name in KEYS.split()]
    states = [0, X.ShiftMask, X.ControlMask, X.Mod1Mask]
    pick = random.Random(seed)
    for _ in range(count):
        state = pick.choice(states)
        for kind in (event.KeyPress, event.KeyRelease):
            target.send_event(kind(time=X.CurrentTime, root=ROOT, window=target, same_screen=1, child=X.NONE,
                                   root_x=0, root_y=0, event_x=0, event_y=0, state=state,
                                   detail=pick.choice(codes)), event_mask=X.KeyPressMask | X.KeyReleaseMask)


def setting(kind, name, serial, value):
    """One setting of the property: its kind, name, serial and value."""
    padded = name + b"\0" * (-len(name) % 4)
    return struct.pack("<BxH", kind, len(name)) + padded + struct.pack("<I", serial) + value


def settings(serial, dpi, theme=None):
    """The XSETTINGS property, least significant byte first: the header,
    then Xft/DPI as an integer setting of this serial, and the theme's name
    as a text one."""
    published = [setting(0, b"Xft/DPI", serial, struct.pack("<i", dpi))]
    if theme is not None:
        name = theme.encode()
        published.append(setting(1, b"Net/ThemeName", serial, struct.pack("<I", len(name)) + name +
                                 b"\0" * (-len(name) % 4)))
    return struct.pack("<B3xII", 0, serial, len(published)) + b"".join(published)


def settings_manager(dpi, theme=None):
    window = own_window()
    selection = atom("_XSETTINGS_S0")
    window.set_selection_owner(selection, X.CurrentTime)
    window.change_property(atom("_XSETTINGS_SETTINGS"), atom("_XSETTINGS_SETTINGS"), 8, settings(1, dpi, theme))
    announcement = event.ClientMessage(window=ROOT, client_type=atom("MANAGER"),
                                       data=(32, [X.CurrentTime, selection, window.id, 0, 0]))
    ROOT.send_event(announcement, event_mask=X.StructureNotifyMask)
    DISPLAY.sync()
    print("ready", flush=True)
    while True:
        DISPLAY.next_event()


def settings_dpi(dpi):
    window = DISPLAY.get_selection_owner(atom("_XSETTINGS_S0"))
    prop = atom("_XSETTINGS_SETTINGS")
    serial = struct.unpack_from("<I", bytes(window.get_full_property(prop, prop).value), 4)[0]
    window.change_property(prop, prop, 8, settings(serial + 1, dpi))


def main(action, *arguments):
    if action == "clipboard":
        clipboard(*arguments)
    elif action == "multiple":
        multiple(arguments)
    elif action == "forged-owner":
        forged_owner(*arguments)
    elif action == "frame-extents":
        frame_extents(int(arguments[0], 0), int(arguments[1], 0))
    elif action == "configure":
        configure(int(arguments[0], 0), *(int(number) for number in arguments[1:]))
    elif action == "move":
        move(int(arguments[0], 0), int(arguments[1]), int(arguments[2]))
    elif action == "keys":
        keys(int(arguments[0], 0), int(arguments[1]), int(arguments[2]))
    elif action == "settings-manager":
        settings_manager(int(arguments[0]), *arguments[1:])
    elif action == "settings-dpi":
        settings_dpi(int(arguments[0]))
    else:
        sys.exit(__doc__)
    # Waits for the server's answer before this client goes: an X server
    # that is busy can close a client it sees gone before it has read the
    # requests that client sent last.
    DISPLAY.sync()


main(*sys.argv[1:])
