#!/bin/sh
# Runs a command of the repository, by default the test command ./test.sh,
# as a newcomer would: in a fresh root of a Debian release made from
# Debian's archive (the current stable, trixie, unless another is named),
# as root, with no display and no standard input, on a fresh clone of this
# repository's committed HEAD. The root has the mounts a real machine has
# and is removed afterwards. Needs root (or sudo), the network to Debian's
# archive and about 3 GB of disk.
#   tools/fresh-debian.sh [--release CODENAME] [--keep] [COMMAND...]
# --keep leaves the root in place and says where (unmounted).
set -eu
cd "$(dirname "$0")/.."
repository=$(pwd)

release=trixie
keep=no
while [ $# -gt 0 ]; do
    case $1 in
    --release) release=$2; shift 2 ;;
    --keep) keep=yes; shift ;;
    *) break ;;
    esac
done
[ $# -gt 0 ] || set -- ./test.sh

if [ "$(id -u)" -ne 0 ]; then
    exec sudo "$0" --release "$release" $([ "$keep" = yes ] && echo --keep) "$@"
fi
command -v debootstrap >/dev/null || tools/install-deps.sh debootstrap

mirror=http://deb.debian.org/debian
root=$(mktemp -d "${TMPDIR:-/var/tmp}/rechnomat-$release.XXXXXX")
# Open to every user, as a machine's root is: a test runs the program as
# another user.
chmod 755 "$root"
mounted=""

# Unmounts in reverse order; removes the root only once nothing is mounted
# in it.
clean_up() {
    for point in $mounted; do
        umount "$point" || umount -l "$point" || true
    done
    if grep -q " $root" /proc/mounts; then
        echo "still mounted in $root: left in place" >&2
    elif [ "$keep" = yes ]; then
        echo "the root is kept in $root"
    else
        rm -rf "$root"
    fi
}
trap clean_up EXIT
trap 'exit 130' INT TERM

mount_in_root() {  # TARGET MOUNT-ARGUMENTS...
    target=$root$1
    shift
    mkdir -p "$target"
    mount "$@" "$target"
    mounted="$target $mounted"
}

echo "Making a fresh Debian $release root in $root"
debootstrap --variant=minbase "$release" "$root" "$mirror" >"$root.debootstrap.log" 2>&1 ||
    { cat "$root.debootstrap.log"; rm -f "$root.debootstrap.log"; exit 1; }
rm -f "$root.debootstrap.log"
cat >"$root/etc/apt/sources.list" <<SOURCES
deb $mirror $release main
deb $mirror $release-updates main
deb http://deb.debian.org/debian-security $release-security main
SOURCES
cp /etc/resolv.conf "$root/etc/resolv.conf"
git clone --quiet --no-local "$repository" "$root/root/rechnomat"

mount_in_root /proc -t proc proc
mount_in_root /sys -t sysfs sysfs
mount_in_root /dev --bind /dev
mount_in_root /dev/pts --bind /dev/pts
mount_in_root /dev/shm -t tmpfs -o mode=1777 tmpfs
mount_in_root /run -t tmpfs -o mode=755 tmpfs
mount_in_root /tmp -t tmpfs -o mode=1777 tmpfs

echo "Running $* in it"
status=0
chroot "$root" /usr/bin/env -i HOME=/root LANG=C.UTF-8 \
    PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin \
    /bin/sh -c 'cd /root/rechnomat && exec "$@"' sh "$@" </dev/null || status=$?
echo "$* in Debian $release: status $status"
exit "$status"
