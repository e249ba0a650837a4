"""A braille display without hardware: the far side of a pseudo-terminal
on which brltty's TTY driver draws its cells, a text line and the dots
under it, each time they change. Writes the terminal's name to NAME_FILE,
then each text line shown, one a line, to CELLS_FILE, until the terminal
closes.

    braille-cells.py NAME_FILE CELLS_FILE
"""

import os
import sys
import tty

# Each time, the driver clears the terminal and draws the text from its top
# left corner, then the dots one row below.
FRAME = b"\x1b[H\x1b[J"

master, slave = os.openpty()
tty.setraw(slave)
with open(sys.argv[1], "w", encoding="utf-8") as name:
    name.write(os.ttyname(slave))
pending = b""
with open(sys.argv[2], "w", encoding="utf-8", buffering=1) as cells:
    while True:
        try:
            data = os.read(master, 4096)
        except OSError:
            break
        if not data:
            break
        *frames, pending = (pending + data).split(FRAME)
        for frame in frames:
            if b"\r" in frame:
                cells.write(frame.split(b"\r")[0].decode("utf-8", "replace") + "\n")
        # A frame is complete once the dots row has begun.
        if b"\r" in pending:
            cells.write(pending.split(b"\r")[0].decode("utf-8", "replace") + "\n")
            pending = b""
