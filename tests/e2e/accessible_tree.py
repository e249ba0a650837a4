"""What the scripts that read the program through the accessibility bus
share: finding the program there, waiting while the bus's events come in,
and walking a tree of accessible objects."""

import time

import pyatspi
from gi.repository import GLib

TIMEOUT = 30


def application():
    """The program's application on the accessibility bus; None before it
    is there."""
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.name == "Rechnomat":
            return app
    return None


def poll(condition):
    """The condition's first true value within TIMEOUT seconds, polled while
    the bus's events (the names' changes among them) come in; else None."""
    deadline = time.monotonic() + TIMEOUT
    context = GLib.MainContext.default()
    while time.monotonic() < deadline:
        while context.iteration(False):
            pass
        value = condition()
        if value:
            return value
        time.sleep(0.1)
    return None


def descendants(accessible):
    for child in accessible:
        if child is not None:
            yield child
            yield from descendants(child)
