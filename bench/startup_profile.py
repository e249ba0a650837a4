"""Sums the samples of `perf script` (cpu-clock, DWARF call chains) of
programs started by first_paint into a table: for each phase of the start
from exec to the first complete paint, its CPU time per start and its wall
time (from its first sample to the next phase's), and within it the CPU time
of what the table shows apart. Reads perf script's output
(-F comm,pid,tid,time,period,ip,sym,dso, the program's samples only) on standard
input, with the number of starts and the program's path as arguments."""

import collections
import re
import sys

# The phases of the main thread in the order they come: before main, known
# by the loader's functions on the call chain; from main on, by the function
# main called. A sample whose call chain is cut short (the loader's often
# are) belongs to the phase of the sample before it.
LOADING = "dynamic loader: linked libraries mapped, relocated"
BEFORE_MAIN = [
    ("library and program constructors", {"_dl_init", "call_init"}),
    (LOADING, {"_dl_sysdep_start", "dl_main", "_dl_start"}),
    ("exec: the kernel starts the program", {"__x64_sys_execve", "bprm_execve"}),
]
BEFORE_TOOLKIT = "program: before the toolkit"
IN_MAIN = [
    ("toolkit: application object", {"rechnomat::platform::TApplication::TApplication", "QApplication::QApplication"}),
    ("program: faces, look, icon, accessibility", {"rechnomat::ui::SetUpApplication"}),
    ("program: windows built (text measured)", {"rechnomat::ui::TWindows::TWindows"}),
    ("toolkit: window shown, events to the first paint",
     {"QWidget::show", "QWidgetPrivate::setVisible", "QWidget::activateWindow", "QCoreApplication::exec"}),
]
PHASES = [name for name, _ in reversed(BEFORE_MAIN)] + [BEFORE_TOOLKIT] + [name for name, _ in IN_MAIN]

# Within a phase: the first item whose function is on the call chain; else
# the loader's code, or the kernel's.
ITEMS = [
    ("X connection set up", {"QXcbConnection::QXcbConnection", "xcb_connect", "XOpenDisplay"}),
    ("accessibility bus asked", {"rechnomat::platform::TAccessibilityBusCheck::TAccessibilityBusCheck"}),
    ("window system chosen (display asked)", {"rechnomat::platform::TWindowSystemChoice::TWindowSystemChoice"}),
    ("plugin folders listed, plugins' metadata read", {"QFactoryLoader::update"}),
    ("faces registered", {"rechnomat::ui::LoadInterfaceFonts"}),
    ("font configuration read", {"FcInit", "FcConfigParseAndLoad", "FcInitLoadConfigAndFonts"}),
    ("fonts matched (fontconfig)", {"FcFontMatch", "FcFontSort", "FcFontList", "FcConfigSubstitute"}),
    ("text shaped, glyphs loaded", {"QFontEngineFT::loadGlyph", "hb_shape_full", "QFontEngineFT::create"}),
    ("style and palette", {"QStyleFactory::create", "QGuiApplicationPrivate::updatePalette"}),
]
LOADER = "dynamic loader (mapping, relocation, symbol look-ups)"
KERNEL = "kernel (page faults, system calls)"

HEADER = re.compile(r"\s*(\S+)\s+(\d+)/(\d+)\s+([\d.]+):\s+(\d+)")
FRAME = re.compile(r"\s*[0-9a-f]+\s+(.*)\s+\(([^()]*)\)$")


def function_name(symbol):
    """The function's name without its parameters, which newer perf prints."""
    symbol = symbol.removesuffix(" (inlined)").removesuffix(" const")
    if not symbol.endswith(")"):
        return symbol
    depth = 0
    for i in range(len(symbol) - 1, -1, -1):
        depth += {")": 1, "(": -1}.get(symbol[i], 0)
        if depth == 0:
            return symbol[:i] if i > 0 and symbol[i - 1] not in ": " else symbol
    return symbol


def samples(lines):
    """Yields (thread, pid, tid, seconds, nanoseconds, [(function, library), outermost first])."""
    sample = None
    for line in lines:
        if not line.strip():
            if sample:
                sample[-1].reverse()
                yield sample
            sample = None
        elif not line.startswith("\t"):
            m = HEADER.match(line)
            sample = [m[1], int(m[2]), int(m[3]), float(m[4]), int(m[5]), []] if m else None
        elif sample:
            m = FRAME.match(line.rstrip())
            if m:
                sample[-1].append((function_name(m[1]), m[2]))
    if sample:
        sample[-1].reverse()
        yield sample


def phase_of(frames):
    """The phase a call chain shows (None if cut short), and its part within it."""
    functions = [function for function, _ in frames]
    if ("main", PROGRAM) in frames:
        rest = functions[frames.index(("main", PROGRAM)) + 1:]
        for name, known in IN_MAIN:
            if rest and rest[0] in known:
                return name, rest
        return BEFORE_TOOLKIT, rest
    for name, known in BEFORE_MAIN:
        for i, function in enumerate(functions):
            if function in known:
                return name, functions[i:]
    return None, functions


def item_of(rest, frames):
    """The item a sample counts in, if any."""
    for name, known in ITEMS:
        if known & set(rest):
            return name
    code = [library for _, library in frames if "kernel" not in library]
    if code and "ld-linux" in code[-1]:
        return LOADER
    if frames and "kernel" in frames[-1][1]:
        return KERNEL
    return None


def main():
    global PROGRAM
    starts = int(sys.argv[1])
    PROGRAM = sys.argv[2]
    cpu = collections.Counter()
    items = collections.Counter()
    threads = collections.Counter()
    wall = collections.Counter()
    phase = None
    timeline = []
    for thread, pid, tid, seconds, nanoseconds, frames in samples(sys.stdin):
        if tid != pid:
            threads[thread] += nanoseconds
            continue
        if timeline and pid != timeline[-1][2]:
            phase = None
        shown, rest = phase_of(frames)
        if not shown and phase in (None, PHASES[0]) and frames and "ld-linux" in frames[0][1]:
            # A loader whose functions have no names (Debian 13's): its
            # constructors count with it.
            shown = LOADING
        phase = shown or phase or PHASES[0]
        cpu[phase] += nanoseconds
        timeline.append((seconds, phase, pid))
        item = item_of(rest, frames)
        if item:
            items[phase, item] += nanoseconds
    for (seconds, phase, pid), following in zip(timeline, timeline[1:]):
        if following[2] == pid:
            wall[phase] += following[0] - seconds

    def ms(count):
        return count / 1e6 / starts

    print(f"{'per start, ms':<60} {'CPU':>6} {'wall':>6}")
    for phase in PHASES:
        print(f"{phase:<60} {ms(cpu[phase]):6.1f} {ms(wall[phase] * 1e9):6.1f}")
        for name in [name for name, _ in ITEMS] + [LOADER, KERNEL]:
            if items[phase, name] >= starts * 50_000:
                print(f"    {name:<56} {ms(items[phase, name]):6.1f}")
    print(f"{'main thread, exec to first paint':<60} {ms(sum(cpu.values())):6.1f} {ms(sum(wall.values()) * 1e9):6.1f}")
    for thread, nanoseconds in threads.most_common():
        print(f"{'other threads, started in ' + thread:<60} {ms(nanoseconds):6.1f}")


main()
