"""Starts Orca through Debian's own launcher, less its search for other
Orcas of the same user on every display (which would stop this one, or
with --replace end theirs) and the renaming of the process. Its log
(--debug-file) is written a line at a time, for a test to read as it goes.

    run-orca.py [ORCA OPTIONS]
"""

import sys

LAUNCHER = "/usr/bin/orca"

with open(LAUNCHER, encoding="utf-8") as source:
    code = compile(source.read(), LAUNCHER, "exec")
launcher = {"__name__": "orca_launcher", "__file__": LAUNCHER}
exec(code, launcher)
launcher["otherOrcas"] = lambda: []
launcher["setProcessName"] = lambda name: None
launcher["open"] = lambda path, mode="r": open(path, mode, buffering=1, encoding="utf-8")
sys.exit(launcher["main"]())
