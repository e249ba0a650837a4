"""A window manager of the test's own, which frames each window the way a
real one does, with the moments a real one leaves to chance made certain.
It prints "ready" once it manages the display. It puts a frame of its own
around a window, places it where the window asked to be, and prints
"placed" once the window shows there; after that it moves the window
wherever the window asks. Its way:

  late     shows the window inside a frame still at 0,0, one pixel large,
           and places and sizes the frame half a second later, with the
           notice that tells a window where its frame moved it (KWin 5.27
           shows windows so, for a moment)
  silent   has the window learn where it is while the frame is still at
           0,0, then places the frame and shows it, without a notice (the
           window is where it asked to be; openbox does so)
"""
import sys
import time

from Xlib import X, Xatom, display, error
from Xlib.protocol import event

DISPLAY = display.Display()
ROOT = DISPLAY.screen().root
# How long the window is given to take in what it was shown.
MOMENT = 0.5

frames = {}  # window id: its frame


def atom(name):
    return DISPLAY.intern_atom(name)


# Once the window manager before it has let go of the display.
def take_over():
    while True:
        refused = error.CatchError(error.BadAccess)
        ROOT.change_attributes(event_mask=X.SubstructureRedirectMask | X.SubstructureNotifyMask, onerror=refused)
        DISPLAY.sync()
        if not refused.get_error():
            return
        time.sleep(0.1)


def announce_window_manager():
    take_over()
    check = ROOT.create_window(-1, -1, 1, 1, 0, X.CopyFromParent, X.InputOnly, X.CopyFromParent)
    for holder in (ROOT, check):
        holder.change_property(atom("_NET_SUPPORTING_WM_CHECK"), Xatom.WINDOW, 32, [check.id])
    ROOT.change_property(atom("_NET_SUPPORTED"), Xatom.ATOM, 32,
                         [atom("_NET_SUPPORTING_WM_CHECK"), atom("_NET_FRAME_EXTENTS")])
    DISPLAY.sync()


def tell_place(window, geometry):
    notice = event.ConfigureNotify(window=window, event=window, above_sibling=X.NONE, x=geometry.x, y=geometry.y,
                                   width=geometry.width, height=geometry.height, border_width=0, override=False)
    window.send_event(notice, event_mask=X.StructureNotifyMask)


# At 0,0. What the framed window asks for comes to the window manager.
def frame_window(width, height):
    return ROOT.create_window(0, 0, width, height, 0, X.CopyFromParent, event_mask=X.SubstructureRedirectMask)


def frame(window, way):
    # A moment for the window to take in the place it asked for.
    time.sleep(MOMENT)
    asked = window.get_geometry()
    window.change_attributes(event_mask=X.StructureNotifyMask)
    # Frames as large as the window, which has no decoration.
    window.change_property(atom("_NET_FRAME_EXTENTS"), Xatom.CARDINAL, 32, [0, 0, 0, 0])
    if way == "late":
        holder = frame_window(1, 1)
        window.reparent(holder, 0, 0)
        window.map()
        holder.map()
        DISPLAY.sync()
        time.sleep(MOMENT)
        holder.configure(x=asked.x, y=asked.y, width=asked.width, height=asked.height)
        tell_place(window, asked)
    else:
        holder = frame_window(asked.width, asked.height)
        # Fitted into its frame, the window is told that it moved, and asks
        # the X server where it is: at 0,0 while the frame is there.
        window.reparent(holder, 1, 1)
        window.configure(x=0, y=0)
        DISPLAY.sync()
        time.sleep(MOMENT)
        holder.configure(x=asked.x, y=asked.y)
        window.map()
        holder.map()
    frames[window.id] = holder
    DISPLAY.sync()
    print("placed", flush=True)


# Before the window is framed it goes where it asks; after, its frame does,
# and the window is told where it is.
def configure(request):
    asked = {name: getattr(request, name) for name, bit in
             (("x", X.CWX), ("y", X.CWY), ("width", X.CWWidth), ("height", X.CWHeight)) if request.value_mask & bit}
    holder = frames.get(request.window.id)
    if holder is None:
        request.window.configure(**asked)
        return
    holder.configure(**asked)
    size = {name: value for name, value in asked.items() if name in ("width", "height")}
    if size:
        request.window.configure(**size)
    DISPLAY.sync()
    tell_place(request.window, holder.get_geometry())


def forget(window):
    holder = frames.pop(window.id, None)
    if holder is not None:
        holder.destroy()


def main(way):
    if way not in ("late", "silent"):
        sys.exit(__doc__)
    announce_window_manager()
    print("ready", flush=True)
    while True:
        seen = DISPLAY.next_event()
        if seen.type == X.MapRequest and seen.window.id not in frames:
            frame(seen.window, way)
        elif seen.type == X.ConfigureRequest:
            configure(seen)
        elif seen.type == X.DestroyNotify:
            forget(seen.window)
        DISPLAY.flush()


main(*sys.argv[1:])
