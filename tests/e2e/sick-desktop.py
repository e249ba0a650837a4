"""Desktop services that misbehave as hung ones do. One service a run; it
prints "ready" once it is in place and then runs until it is killed.

  silent-owner ADDRESS NAME   owns NAME on the bus at ADDRESS and answers
                              nothing (not even a ping: it never reads)
  accessibility-bus ADDRESS   owns org.a11y.Bus on the session bus, says
                              accessibility is on and that its bus is at
                              ADDRESS
  silent-socket PATH          a Unix socket that accepts and never speaks
  silent-x-display            an X display of a number no server has, whose
                              socket accepts and never speaks: prints the
                              number before "ready"
  drag WINDOW                 a drag from another program, dropped on the
                              window's middle (XdndEnter, XdndPosition,
                              XdndDrop)
  closed-stderr PROGRAM       runs PROGRAM with standard error a pipe whose
                              reader has gone, and SIGPIPE as a shell leaves it
"""
import os
import signal
import socket
import sys


def ready():
    print("ready", flush=True)


def silent_owner(address, name):
    import dbus
    bus = dbus.bus.BusConnection(address)
    bus.request_name(name, dbus.bus.NAME_FLAG_DO_NOT_QUEUE)
    ready()
    while True:
        signal.pause()


def accessibility_bus(address):
    import dbus
    import dbus.mainloop.glib
    import dbus.service
    from gi.repository import GLib

    class Bus(dbus.service.Object):
        @dbus.service.method("org.a11y.Bus", out_signature="s")
        def GetAddress(self):
            return address

        @dbus.service.method(dbus.PROPERTIES_IFACE, in_signature="ss", out_signature="v")
        def Get(self, interface, prop):
            return dbus.Boolean(True)

        @dbus.service.method(dbus.PROPERTIES_IFACE, in_signature="s", out_signature="a{sv}")
        def GetAll(self, interface):
            return {"IsEnabled": dbus.Boolean(True), "ScreenReaderEnabled": dbus.Boolean(True)}

    dbus.mainloop.glib.DBusGMainLoop(set_as_default=True)
    session = dbus.SessionBus()
    name = dbus.service.BusName("org.a11y.Bus", session)
    Bus(name, "/org/a11y/bus")
    ready()
    GLib.MainLoop().run()


def listen_silently(listener):
    ready()
    accepted = []
    while True:
        accepted.append(listener.accept()[0])


def silent_socket(path):
    listener = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
    listener.bind(path)
    listener.listen(16)
    listen_silently(listener)


def take_display_number():
    """A display number no server has, taken as X servers take one: its lock
    file made, with this process's id."""
    for number in range(300, 400):
        try:
            lock = os.open("/tmp/.X%d-lock" % number, os.O_WRONLY | os.O_CREAT | os.O_EXCL, 0o444)
        except FileExistsError:
            continue
        os.write(lock, b"%10d\n" % os.getpid())
        os.close(lock)
        return number
    sys.exit("no free display number")


def silent_x_display():
    os.makedirs("/tmp/.X11-unix", mode=0o1777, exist_ok=True)
    number = take_display_number()
    path = "/tmp/.X11-unix/X%d" % number
    signal.signal(signal.SIGTERM, lambda *_: sys.exit(0))
    try:
        listener = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
        listener.bind(path)
        listener.listen(16)
        print(number, flush=True)
        listen_silently(listener)
    finally:
        for made in (path, "/tmp/.X%d-lock" % number):
            if os.path.exists(made):
                os.unlink(made)


def drag(window_id):
    from Xlib import X, display
    from Xlib.protocol import event

    shown = display.Display()
    root = shown.screen().root
    source = root.create_window(0, 0, 1, 1, 0, X.CopyFromParent, X.InputOnly, X.CopyFromParent)
    source.set_selection_owner(shown.intern_atom("XdndSelection"), X.CurrentTime)
    target = shown.create_resource_object("window", window_id)
    geometry = target.get_geometry()
    middle = root.translate_coords(target, geometry.width // 2, geometry.height // 2)
    text = shown.intern_atom("text/plain")

    def send(kind, data):
        message = event.ClientMessage(window=target, client_type=shown.intern_atom(kind),
                                      data=(32, [source.id] + data))
        target.send_event(message)

    send("XdndEnter", [5 << 24, text, 0, 0])
    send("XdndPosition", [0, (middle.x << 16) | middle.y, X.CurrentTime,
                          shown.intern_atom("XdndActionCopy")])
    send("XdndDrop", [0, X.CurrentTime, 0, 0])
    shown.sync()
    ready()


def closed_stderr(program):
    reader, writer = os.pipe()
    os.close(reader)
    os.dup2(writer, 2)
    os.close(writer)
    signal.signal(signal.SIGPIPE, signal.SIG_DFL)  # Python ignores it, and exec keeps that
    os.execv(program, [program])


if __name__ == "__main__":
    action, arguments = sys.argv[1], sys.argv[2:]
    if action == "drag":
        drag(int(arguments[0], 0))
    else:
        {"silent-owner": silent_owner, "accessibility-bus": accessibility_bus,
         "silent-socket": silent_socket, "silent-x-display": silent_x_display,
         "closed-stderr": closed_stderr}[action](*arguments)
