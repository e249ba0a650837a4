#!/bin/sh
# The measuring half of bench/startup, run inside its X server.
set -eu
runs=$1
soak=$2
baseline=$3
programs="rechnomat${baseline:+ baseline} bare-qt xcalc"
results=$(mktemp -d)
trap 'rm -rf "$results"' EXIT

# CPU time of all the process's threads in microseconds, from the
# scheduler's nanosecond counts (the clock ticks of /proc/PID/stat are 10 ms).
cpu_us() { cat /proc/"$1"/task/*/schedstat | awk '{n += $1} END {printf "%d\n", n / 1000}'; }
switches() { awk '/ctxt_switches/ {n += $2} END {print n}' "/proc/$1/status"; }
memory_kib() { awk -v key="$2:" '$1 == key {print $2}' "/proc/$1/smaps_rollup"; }

# One run of a program: appends its figures to the result files.
measure() { # name, command...
    name=$1
    shift
    set -- $(build/bench/first_paint "$@")
    pid=$1
    echo "$2" >>"$results/$name.paint"
    sleep 2
    memory_kib "$pid" Rss >>"$results/$name.rss"
    memory_kib "$pid" Pss >>"$results/$name.pss"
    cpu=$(cpu_us "$pid")
    context=$(switches "$pid")
    sleep 10
    echo "$cpu $(cpu_us "$pid")" | awk '{printf "%.1f\n", ($2 - $1) / 1000}' >>"$results/$name.cpu"
    echo $(($(switches "$pid") - context)) >>"$results/$name.switches"
    kill "$pid"
    wait "$pid" 2>/dev/null || true
}

command_of() {
    case $1 in
        rechnomat) echo build/bin/rechnomat ;;
        baseline) echo "$baseline" ;;
        bare-qt) echo build/bench/bare_qt_window ;;
        xcalc) echo xcalc ;;
    esac
}

# A run of each program; the next run begins with the one after this run's
# first, so that none is always the first to start after the others' idle.
order=$programs
each() {
    for name in $order; do
        measure "$name" "$(command_of "$name")"
    done
    order="${order#* } ${order%% *}"
}

median() { sort -n "$1" | awk '{v[NR] = $1} END {m = NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2; printf "%s (%s-%s)", m, v[1], v[NR]}'; }
middle() { sort -n "$1" | awk '{v[NR] = $1} END {print NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2}'; }

each
rm -f "$results"/*
i=0
while [ "$i" -lt "$runs" ]; do
    each
    i=$((i + 1))
done

echo "$runs runs on $(nproc) cores, $(uname -m), $(awk -F': ' '/model name/ {print $2; exit}' /proc/cpuinfo)"
printf '%-10s %-24s %-24s %-24s %-18s %s\n' program "first paint ms" "RSS KiB (2 s)" "PSS KiB (2 s)" "CPU ms / 10 s" "switches / 10 s"
for name in $programs; do
    printf '%-10s %-24s %-24s %-24s %-18s %s\n' "$name" "$(median "$results/$name.paint")" "$(median "$results/$name.rss")" \
        "$(median "$results/$name.pss")" "$(median "$results/$name.cpu")" "$(median "$results/$name.switches")"
done
awk -v p="$(middle "$results/rechnomat.paint")" -v q="$(middle "$results/bare-qt.paint")" -v x="$(middle "$results/xcalc.paint")" \
    -v r="$(middle "$results/rechnomat.rss")" -v s="$(middle "$results/bare-qt.rss")" -v t="$(middle "$results/xcalc.rss")" \
    'BEGIN {printf "first paint: %.2f x bare Qt, %.2f x xcalc; RSS: %+.1f MiB against bare Qt, %.1f x xcalc\n", p / q, p / x, (r - s) / 1024, r / t}'

if [ "$soak" -gt 0 ]; then
    set -- $(build/bench/first_paint build/bin/rechnomat)
    sleep 2
    before=$(memory_kib "$1" Rss)
    sleep "$soak"
    echo "soak: RSS $before KiB, after $soak s of ticks $(memory_kib "$1" Rss) KiB"
    kill "$1"
fi
