"""A keyboard for a Wayland compositor that takes virtual input (the
virtual-keyboard protocol of wlroots): keys pressed by their places, as a
user's keyboard sends them, to the window with the focus. One keyboard for
the whole run, spoken to on the Wayland wire itself.

    virtual-keyboard.py KEYMAP < ACTIONS

KEYMAP is an xkb keymap in text (as xkbcomp -xkb writes it), the layout
the keys are typed in. Each line of ACTIONS is a key, pressed and let go:
a name below or a kernel input code, with modifiers held before it
("alt+1", "shift+equal"). The keyboard ends with its input.
"""

import array
import os
import socket
import struct
import sys
import time

KEYS = {"esc": 1, "minus": 12, "equal": 13, "backspace": 14, "enter": 28, "delete": 111, "c": 46, "v": 47}
KEYS.update({str(digit): digit + 1 for digit in range(1, 10)})
KEYS["0"] = 11
# Each modifier's key and its bit in the keymap's depressed modifiers.
MODIFIERS = {"shift": (42, 1), "ctrl": (29, 4), "alt": (56, 8)}

DISPLAY_ID = 1
KEYMAP_FORMAT_XKB_V1 = 1


class Connection:
    """The few requests and events of the Wayland protocol this needs."""

    def __init__(self):
        name = os.environ.get("WAYLAND_DISPLAY", "wayland-0")
        path = name if name.startswith("/") else os.path.join(os.environ["XDG_RUNTIME_DIR"], name)
        self.socket = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
        self.socket.connect(path)
        self.last_id = DISPLAY_ID
        self.received = b""
        self.globals = {}
        self.registry = self.new_id()
        self.send(DISPLAY_ID, 1, struct.pack("<I", self.registry))  # wl_display.get_registry
        self.round_trip()

    def new_id(self):
        self.last_id += 1
        return self.last_id

    def send(self, target, opcode, arguments=b"", descriptors=()):
        message = struct.pack("<II", target, ((8 + len(arguments)) << 16) | opcode) + arguments
        rights = [(socket.SOL_SOCKET, socket.SCM_RIGHTS, array.array("i", descriptors))] if descriptors else []
        self.socket.sendmsg([message], rights)

    def round_trip(self):
        """Waits until the compositor has handled every request sent."""
        callback = self.new_id()
        self.send(DISPLAY_ID, 0, struct.pack("<I", callback))  # wl_display.sync
        while True:
            target, opcode, body = self.next_event()
            if target == DISPLAY_ID and opcode == 0:  # wl_display.error
                _, code, length = struct.unpack("<III", body[:12])
                sys.exit(f"Wayland error {code}: {body[12:12 + length - 1].decode()}")
            if target == self.registry and opcode == 0:  # wl_registry.global
                number, length = struct.unpack("<II", body[:8])
                self.globals[body[8:8 + length - 1].decode()] = number
            if target == callback:
                return

    def next_event(self):
        while len(self.received) < 8 or len(self.received) < struct.unpack("<I", self.received[4:8])[0] >> 16:
            chunk = self.socket.recv(65536)
            if not chunk:
                sys.exit("the compositor closed the connection")
            self.received += chunk
        target, size_and_opcode = struct.unpack("<II", self.received[:8])
        size = size_and_opcode >> 16
        body, self.received = self.received[8:size], self.received[size:]
        return target, size_and_opcode & 0xFFFF, body

    def bind(self, interface):
        if interface not in self.globals:
            sys.exit(f"the compositor has no {interface}")
        name = interface.encode() + b"\0"
        padded = name + b"\0" * (-len(name) % 4)
        object_id = self.new_id()
        self.send(self.registry, 0, struct.pack("<I", self.globals[interface]) + struct.pack("<I", len(name)) +
                  padded + struct.pack("<II", 1, object_id))  # wl_registry.bind, version 1
        return object_id


class Keyboard:
    def __init__(self, connection, keymap):
        self.connection = connection
        seat = connection.bind("wl_seat")
        manager = connection.bind("zwp_virtual_keyboard_manager_v1")
        self.id = connection.new_id()
        connection.send(manager, 0, struct.pack("<II", seat, self.id))  # create_virtual_keyboard
        descriptor = os.memfd_create("keymap")
        os.write(descriptor, keymap + b"\0")
        connection.send(self.id, 0, struct.pack("<II", KEYMAP_FORMAT_XKB_V1, len(keymap) + 1), [descriptor])
        os.close(descriptor)
        self.start = time.monotonic()
        self.modifiers = 0
        connection.round_trip()

    def key(self, code, pressed):
        milliseconds = int((time.monotonic() - self.start) * 1000) & 0xFFFFFFFF
        self.connection.send(self.id, 1, struct.pack("<III", milliseconds, code, int(pressed)))

    def hold(self, modifier, held):
        code, bit = MODIFIERS[modifier]
        self.key(code, held)
        self.modifiers = self.modifiers | bit if held else self.modifiers & ~bit
        self.connection.send(self.id, 2, struct.pack("<IIII", self.modifiers, 0, 0, 0))  # modifiers

    def press(self, action):
        *modifiers, name = action.split("+")
        code = KEYS[name] if name in KEYS else int(name)
        for modifier in modifiers:
            self.hold(modifier, True)
        self.key(code, True)
        self.key(code, False)
        for modifier in reversed(modifiers):
            self.hold(modifier, False)
        self.connection.round_trip()


def main():
    with open(sys.argv[1], "rb") as keymap:
        keyboard = Keyboard(Connection(), keymap.read())
    for line in sys.stdin:
        if line.strip():
            keyboard.press(line.strip())
    keyboard.connection.send(keyboard.id, 3)  # destroy
    keyboard.connection.round_trip()
    return 0


if __name__ == "__main__":
    sys.exit(main())
