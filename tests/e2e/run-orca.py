"""Starts Orca through Debian's own launcher, less its search for other
Orcas of the same user on every display (which would stop this one, or
with --replace end theirs) and the renaming of the process.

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
sys.exit(launcher["main"]())
