#!/usr/bin/env bash
# Start-up time and peak memory of zumbo beside a minimal Qt Widgets window, in one run.
#
#   bench/startup.sh [-n RUNS] [-h HOLD_MS] ZUMBO MINIMAL FIRSTMAP
#
# Starts a private Xvfb (no window manager) and runs both programs RUNS times each (default 10),
# alternating which goes first, after one warm-up run of each that is not counted. Each run gives
# the time from fork to the first top-level window mapped and the peak resident memory (VmHWM)
# HOLD_MS (default 2000) after that map, read just before the program is ended. Prints a Markdown
# table of the medians and their ratios.
set -euo pipefail

runs=10 hold=2000
while getopts "n:h:" option; do
  case $option in
    n) runs=$OPTARG ;;
    h) hold=$OPTARG ;;
    *) exit 2 ;;
  esac
done
shift $((OPTIND - 1))
if [[ $# -ne 3 || $runs -lt 1 ]]; then
  echo "usage: startup.sh [-n RUNS] [-h HOLD_MS] ZUMBO MINIMAL FIRSTMAP" >&2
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
for ((run = 1; run <= runs; run++)); do
  if ((run % 2)); then
    measure "$zumbo" "$work/zumbo"
    measure "$minimal" "$work/minimal"
  else
    measure "$minimal" "$work/minimal"
    measure "$zumbo" "$work/zumbo"
  fi
done

median() {  # file, column
  cut -d' ' -f"$2" "$1" | sort -g | awk '{ v[NR] = $1 } END {
    printf "%.1f\n", (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}
range() {  # file, column
  cut -d' ' -f"$2" "$1" | sort -g | awk 'NR == 1 { lo = $1 } { hi = $1 } END { print lo "–" hi }'
}

z_ms=$(median "$work/zumbo" 1) m_ms=$(median "$work/minimal" 1)
z_cpu=$(median "$work/zumbo" 2) m_cpu=$(median "$work/minimal" 2)
z_kib=$(median "$work/zumbo" 3) m_kib=$(median "$work/minimal" 3)
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", a / b }'; }
mib() { awk -v k="$1" 'BEGIN { printf "%.1f", k / 1024 }'; }
verdict() { awk -v r="$1" 'BEGIN { print (r <= 1.15) ? "met" : "missed" }'; }
t_ratio=$(ratio "$z_ms" "$m_ms") c_ratio=$(ratio "$z_cpu" "$m_cpu") m_ratio=$(ratio "$z_kib" "$m_kib")

cpu=$(sed -n 's/^model name[[:space:]]*: //p' /proc/cpuinfo | head -n1)
echo "Measured $(date -u '+%Y-%m-%d %H:%M UTC') on $(uname -srm), ${cpu:-unknown CPU}, $(nproc) cores," \
  "load average $(cut -d' ' -f1-3 /proc/loadavg); Qt $(dpkg-query -W -f='${Version}' libqt6core6);" \
  "Xvfb without a window manager; $runs runs each, medians (range in brackets);" \
  "memory read ${hold} ms after the first map."
echo
echo "| Measure | zumbo | minimal Qt window | ratio | goal |"
echo "|---|---|---|---|---|"
echo "| start to first window mapped, wall (ms) | $z_ms ($(range "$work/zumbo" 1)) |" \
  "$m_ms ($(range "$work/minimal" 1)) | $t_ratio | ≤ 1.15: $(verdict "$t_ratio") |"
echo "| start to first window mapped, CPU of all threads (ms) | $z_cpu ($(range "$work/zumbo" 2)) |" \
  "$m_cpu ($(range "$work/minimal" 2)) | $c_ratio | for information |"
echo "| peak memory, VmHWM (MiB) | $(mib "$z_kib") | $(mib "$m_kib") | $m_ratio |" \
  "≤ 1.15: $(verdict "$m_ratio") |"
