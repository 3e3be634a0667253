#!/usr/bin/env bash
# Start-up time and peak memory of zumbo beside a minimal Qt Widgets window, in one run.
#
#   bench/startup.sh [-n RUNS] [-h HOLD_MS] [-b ZUMBO_BEFORE] ZUMBO MINIMAL FIRSTMAP
#
# Starts a private Xvfb (no window manager) and runs both programs RUNS times each (default 10),
# alternating which goes first, after one warm-up run of each that is not counted. With -b, an
# earlier build of zumbo runs in every round too, and each measure gets a second row for it. Each run gives
# the time from fork to the first top-level window mapped and the peak resident memory (VmHWM)
# HOLD_MS (default 2000) after that map, read just before the program is ended. Prints a Markdown
# table of the medians and their ratios.
set -euo pipefail

runs=10 hold=2000 before=
while getopts "n:h:b:" option; do
  case $option in
    n) runs=$OPTARG ;;
    h) hold=$OPTARG ;;
    b) before=$(realpath "$OPTARG") ;;
    *) exit 2 ;;
  esac
done
shift $((OPTIND - 1))
if [[ $# -ne 3 || $runs -lt 1 ]]; then
  echo "usage: startup.sh [-n RUNS] [-h HOLD_MS] [-b ZUMBO_BEFORE] ZUMBO MINIMAL FIRSTMAP" >&2
  exit 2
fi
zumbo=$(realpath "$1") minimal=$(realpath "$2") firstmap=$(realpath "$3")

work=$(mktemp -d)
xvfb_pid=
cleanup() {
  [[ -n $xvfb_pid ]] && kill "$xvfb_pid" 2>/dev/null && wait "$xvfb_pid" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

# Xvfb picks a free display itself and writes its number once it accepts connections.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xvfb_pid=$!
for _ in $(seq 100); do [[ -s $work/display ]] && break; sleep 0.1; done
[[ -s $work/display ]] || { echo "Xvfb did not start:" >&2; cat "$work/xvfb.log" >&2; exit 1; }
display=$(head -n1 "$work/display")
export DISPLAY=":$display"
export QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR=$work/runtime
mkdir -m 0700 "$XDG_RUNTIME_DIR"
unset QT_SCALE_FACTOR QT_DEBUG_PLUGINS

measure() {  # program, result file
  "$firstmap" --hold "$hold" "$1" >>"$2"
}

measure "$zumbo" /dev/null
measure "$minimal" /dev/null
if [[ -n $before ]]; then measure "$before" /dev/null; fi
for ((run = 1; run <= runs; run++)); do
  if ((run % 2)); then
    measure "$zumbo" "$work/zumbo"
    measure "$minimal" "$work/minimal"
  else
    measure "$minimal" "$work/minimal"
    measure "$zumbo" "$work/zumbo"
  fi
  if [[ -n $before ]]; then measure "$before" "$work/before"; fi
done

median() {  # file, column
  cut -d' ' -f"$2" "$1" | sort -g | awk '{ v[NR] = $1 } END {
    printf "%.1f\n", (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}
range() {  # file, column
  cut -d' ' -f"$2" "$1" | sort -g | awk 'NR == 1 { lo = $1 } { hi = $1 } END { print lo "–" hi }'
}

ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", a / b }'; }
mib() { awk -v k="$1" 'BEGIN { printf "%.1f", k / 1024 }'; }
verdict() { awk -v r="$1" 'BEGIN { print (r <= 1.15) ? "met" : "missed" }'; }

cpu=$(sed -n 's/^model name[[:space:]]*: //p' /proc/cpuinfo | head -n1)
echo "Measured $(date -u '+%Y-%m-%d %H:%M UTC') on $(uname -srm), ${cpu:-unknown CPU}, $(nproc) cores," \
  "load average $(cut -d' ' -f1-3 /proc/loadavg); Qt $(dpkg-query -W -f='${Version}' libqt6core6);" \
  "Xvfb without a window manager; $runs runs each, medians (range in brackets);" \
  ${before:+"build before: $before;"} \
  "memory read ${hold} ms after the first map."
echo
row() {  # measure, column, goal kind; then the same for the earlier build
  local z m r
  z=$(median "$work/zumbo" "$2") m=$(median "$work/minimal" "$2")
  r=$(ratio "$z" "$m")
  echo "| $1 | $(show "$work/zumbo" "$2") | $(show "$work/minimal" "$2") | $r | $(goal "$3" "$r") |"
  if [[ -n $before ]]; then
    z=$(median "$work/before" "$2") r=$(ratio "$z" "$m")
    echo "| $1, build before | $(show "$work/before" "$2") | $(show "$work/minimal" "$2") | $r |" \
      "$(goal "$3" "$r") |"
  fi
}
show() {  # file, column: the median with its range, or for memory the median in MiB
  if (($2 == 3)); then mib "$(median "$1" 3)"; else echo "$(median "$1" "$2") ($(range "$1" "$2"))"; fi
}
goal() {  # goal kind, ratio
  if [[ $1 == info ]]; then echo "for information"; else echo "≤ 1.15: $(verdict "$2")"; fi
}

echo "| Measure | zumbo | minimal Qt window | ratio | goal |"
echo "|---|---|---|---|---|"
row "start to first window mapped, wall (ms)" 1 goal
row "start to first window mapped, CPU of all threads (ms)" 2 info
row "peak memory, VmHWM (MiB)" 3 goal
