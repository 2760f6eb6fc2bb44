#!/usr/bin/env bash
# The real program's start, from the command to a shown main window, with a
# download list of ROWS downloads, under a private Xvfb and D-Bus session.
# Reports every run's time to the mapped window and the process's peak
# memory at that moment (VmHWM), then the medians, beside the floor that Qt
# sets: a process that shows an empty QMainWindow on the same display and
# ends (zdm_window_bench --bare --runs 1, from start to exit).
#
#   bench/window_start.sh [BUILD_DIR] [RUNS] [ROWS]
#
# Run as root it runs the program as the unprivileged user "zdmtest" (which
# ./setup.sh test creates), because the program refuses the superuser.
# Needs Xvfb, xdotool and dbus-daemon (Debian packages xvfb, xdotool, dbus).
set -euo pipefail
BUILD=$(realpath "${1:-build}")
RUNS=${2:-5}
ROWS=${3:-1000}

if [ "$(id -u)" -eq 0 ]; then
  exec runuser -u zdmtest -- "$(realpath "$0")" "$BUILD" "$RUNS" "$ROWS"
fi

WORK=$(mktemp -d /tmp/zdm-start-bench.XXXXXX)
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  wait 2>/dev/null || true
  rm -rf "$WORK"
}
trap cleanup EXIT
mkdir -p "$WORK/home/.config" "$WORK/home/runtime"
chmod 700 "$WORK/home/runtime"
export HOME="$WORK/home" XDG_CONFIG_HOME="$WORK/home/.config" XDG_RUNTIME_DIR="$WORK/home/runtime"
unset WAYLAND_DISPLAY

# A display and a session bus of our own. The display stays up between
# starts (-noreset): a server that resets when its last client leaves refuses
# the next start for a moment.
exec 3<> "$WORK/display"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset >"$WORK/xvfb.log" 2>&1 &
pids+=($!)
for _ in $(seq 100); do [ -s "$WORK/display" ] && break; sleep 0.05; done
export DISPLAY=":$(head -n1 "$WORK/display")"
eval "$(dbus-daemon --session --fork --print-address=1 --print-pid=1 | {
  read -r address; read -r pid; echo "export DBUS_SESSION_BUS_ADDRESS='$address'; pids+=($pid)"; })"

"$BUILD/bin/zdm_window_bench" --fill "$ROWS"

now_ms() { echo $(( $(date +%s%N) / 1000000 )); }

# One start: prints "milliseconds peak_kib".
start_once() {
  local began pid window=""
  began=$(now_ms)
  "$BUILD/bin/zelvaronix" >>"$WORK/program.log" 2>&1 &
  pid=$!
  for _ in $(seq 2000); do
    window=$(xdotool search --onlyvisible --pid "$pid" --name '^Zelvaronix Download Manager$' 2>/dev/null | head -n1 || true)
    [ -n "$window" ] && break
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.01
  done
  local ended
  ended=$(now_ms)
  if [ -z "$window" ]; then
    echo "the main window did not appear; the program's output:" >&2
    cat "$WORK/program.log" >&2
    exit 1
  fi
  local peak
  peak=$(awk '/^VmHWM:/ {print $2}' "/proc/$pid/status")
  kill "$pid"
  wait "$pid" 2>/dev/null || true
  echo "$((ended - began)) $peak"
}

median() { sort -n | awk '{v[NR]=$1} END {print (NR % 2) ? v[(NR+1)/2] : (v[NR/2] + v[NR/2+1]) / 2}'; }

start_once >/dev/null  # the first start initialises the configuration folder
results=()
for run in $(seq "$RUNS"); do
  line=$(start_once)
  results+=("$line")
  set -- $line
  printf 'run %d: window shown after %d ms, peak memory %.1f MiB\n' "$run" "$1" "$(awk -v k="$2" 'BEGIN {print k / 1024}')"
done
ms=$(printf '%s\n' "${results[@]}" | awk '{print $1}' | median)
kib=$(printf '%s\n' "${results[@]}" | awk '{print $2}' | median)
printf 'zelvaronix with %d downloads: median %s ms to a shown window, peak memory %.1f MiB\n' \
  "$ROWS" "$ms" "$(awk -v k="$kib" 'BEGIN {print k / 1024}')"

floor=()
for run in $(seq "$RUNS"); do
  began=$(now_ms)
  "$BUILD/bin/zdm_window_bench" --bare --runs 1 >/dev/null 2>&1
  floor+=("$(( $(now_ms) - began ))")
done
floor_ms=$(printf '%s\n' "${floor[@]}" | median)
printf 'empty QMainWindow process, start to exit: median %s ms; ratio %.2f\n' "$floor_ms" \
  "$(awk -v a="$ms" -v b="$floor_ms" 'BEGIN {print a / b}')"
