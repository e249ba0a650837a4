#!/bin/sh
# Installs the Debian packages that building and running Rechnomat need,
# with --test also those its tests and benchmarks need, when they are
# missing; as root, or through sudo. Packages given as arguments are
# installed as well.
#   tools/install-deps.sh [--test] [PACKAGE...]
set -eu

# Building and running: the compiler, CMake, Ninja, Qt 6 and the font
# configuration library for the windows, the XCB headers (with the SHAPE
# extension's) for the program's own X11 code, the message-bus library's
# headers for the start's own questions to the accessibility buses (each
# answer due within a moment, where the toolkit would wait 25 seconds),
# Qt's Wayland plugin for a desktop without an X server, and the Wine
# fonts for the bitmap face the program reads at its start (its outline
# faces come with it, data/fonts).
packages="g++ cmake ninja-build qt6-base-dev libfontconfig-dev libxcb1-dev libxcb-shape0-dev libdbus-1-dev qt6-wayland
          fonts-wine"

# Testing: clang with its sanitizer and fuzzer runtimes for the sanitizer
# build, clang-format for the layout check, shellcheck and pyflakes for the
# lint checks of the shell and Python scripts, GoogleTest, Google Benchmark,
# Python for the exact references, locales for the separator tests, an X
# server and X tools for the end-to-end tests (keyboard layouts and their
# key maps, xclip as the other program on the clipboard, a window manager
# and a compositing manager, a message bus with the accessibility bus and
# its Python bindings for reading the program as a screen reader does, the
# screen reader Orca with its speech server, Xlib for Python for a program
# on the display that means the calculator harm and a window manager of
# the tests' own), strace to stop the program at a system call,
# the package's dependency finder (with file), Debian's package checker and
# validators of desktop files, the font tools for Python that read the
# faces in the program's bytes, headless Wayland compositors with XWayland
# (weston; sway, which takes a virtual keyboard, with its screenshot tool
# grim and wl-clipboard as the other program on its clipboard) and
# ImageMagick to read their screenshots; for the start-up benchmark Xlib
# with SHAPE and DAMAGE, and xcalc with the X fonts and bitmaps it shows on
# a desktop; GNU time for the settings-file benchmark's peak memory; perf
# for the start-up profile (bench/startup-profile), which samples the
# program's call chains from exec to the first paint.
test_packages="clang clang-format shellcheck pyflakes3 libclang-rt-dev libgtest-dev libbenchmark-dev python3 locales
               xvfb xauth xdotool x11-utils x11-xkb-utils x11-xserver-utils xclip openbox xcompmgr strace
               dbus-daemon at-spi2-core python3-pyatspi orca speech-dispatcher brltty python3-brlapi dpkg-dev file lintian desktop-file-utils appstream
               python3-fonttools
               weston sway grim wl-clipboard xwayland imagemagick python3-xlib
               libx11-dev libxext-dev libxdamage-dev x11-apps xfonts-base xbitmaps time linux-perf"

# The Windows build and its tests: the mingw-w64 cross compilers for 32-bit
# Windows (the posix flavour) with the Win32 headers and libraries,
# GoogleTest's sources to build with them, 32-bit Wine to run the programs
# and their tests (its own faces, the system's faces of a Windows window,
# come in fonts-wine), NSIS for the installer and icoutils for the icon.
# Wine's 32-bit part is a package of the i386 architecture, which dpkg is
# given first where it lacks it.
windows_packages="g++-mingw-w64-i686-posix gcc-mingw-w64-i686-posix mingw-w64-i686-dev googletest
                  wine wine32:i386 fonts-wine nsis icoutils"

if [ "${1:-}" = --test ]; then
    shift
    packages="$packages $test_packages $windows_packages"
fi
packages="$packages $*"

missing=""
for package in $packages; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" ||
        missing="$missing $package"
done
[ -z "$missing" ] && exit 0

sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
echo "Installing:$missing"
case "$missing " in
*:i386\ *) dpkg --print-foreign-architectures | grep -qx i386 || $sudo dpkg --add-architecture i386 ;;
esac
# Where another apt runs (an update in the background, another build), wait
# for it up to 15 minutes rather than fail at once.
wait_for_lock="-o DPkg::Lock::Timeout=900"
# shellcheck disable=SC2086 # the option's two words
$sudo apt-get $wait_for_lock update
# shellcheck disable=SC2086 # one word a package
$sudo env DEBIAN_FRONTEND=noninteractive apt-get $wait_for_lock install -y --no-install-recommends $missing
