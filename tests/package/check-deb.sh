#!/bin/sh
# The Debian package: its name, what it holds, what it depends on, and that
# the desktop files in it validate.
set -u
build=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}

cpack --config "$build/CPackConfig.cmake" -B "$work" >"$work/cpack.log" 2>&1 || { cat "$work/cpack.log"; exit 1; }
deb=$(ls "$work"/rechnomat_*_amd64.deb 2>/dev/null)
[ "$(basename "$deb")" = "rechnomat_$(sed -n 's/^set(CPACK_PACKAGE_VERSION "\(.*\)")/\1/p' "$build/CPackConfig.cmake")_amd64.deb" ] ||
    fail "package name: $deb"

dpkg-deb -c "$deb" | awk '{print $6}' | grep -v '/$' | sort >"$work/files"
cat >"$work/expected" <<'LIST'
./usr/bin/rechnomat
./usr/share/applications/org.rechnomat.Rechnomat.desktop
./usr/share/icons/hicolor/16x16/apps/org.rechnomat.Rechnomat.xpm
./usr/share/icons/hicolor/32x32/apps/org.rechnomat.Rechnomat.xpm
./usr/share/metainfo/org.rechnomat.Rechnomat.metainfo.xml
./usr/share/rechnomat/fonts.conf
LIST
diff "$work/expected" "$work/files" || fail "the package's files differ"

depends=$(dpkg-deb -f "$deb" Depends)
for needed in libqt6widgets6 libqt6gui6 libfontconfig1 libxcb1 libstdc++6 fonts-liberation fonts-wine; do
    echo "$depends" | grep -q "$needed" || fail "no dependency on $needed: $depends"
done

dpkg-deb -x "$deb" "$work/root"
desktop-file-validate "$work/root/usr/share/applications/org.rechnomat.Rechnomat.desktop" || fail "desktop entry"
appstreamcli validate --no-net "$work/root/usr/share/metainfo/org.rechnomat.Rechnomat.metainfo.xml" >/dev/null ||
    fail "AppStream metadata"

[ "$failures" -eq 0 ] && echo "$(basename "$deb") holds the program and its desktop files"
exit "$failures"
