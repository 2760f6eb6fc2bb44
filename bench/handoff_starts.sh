#!/usr/bin/env bash
# Links handed over by second starts: the running program (started hidden in
# the tray) and COUNT second starts "zelvaronix --link ...", one every
# SECONDS/COUNT seconds, under a private Xvfb and D-Bus session. Each link
# points at a small file on a local server. With "dont-show-addlinkwindow"
# "yes" a batch of one link becomes a download at once; a batch of several
# (starts that came within one look of the watcher) goes to the plug-in queue
# dialog. Reports how long the second starts took, when the running program
# had read every handed link, and how many were read, listed as downloads,
# offered in a dialog, and lost.
#
#   bench/handoff_starts.sh [BUILD_DIR] [COUNT] [SECONDS]
#
# Run as root it runs the program as the unprivileged user "zdmtest" (which
# ./setup.sh test creates), because the program refuses the superuser.
# Needs Xvfb and dbus-daemon (Debian packages xvfb, dbus) and python3.
set -euo pipefail
BUILD=$(realpath "${1:-build}")
COUNT=${2:-100}
SECONDS_TOTAL=${3:-10}

if [ "$(id -u)" -eq 0 ]; then
  exec runuser -u zdmtest -- "$(realpath "$0")" "$BUILD" "$COUNT" "$SECONDS_TOTAL"
fi

WORK=$(mktemp -d /tmp/zdm-handoff-bench.XXXXXX)
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  wait 2>/dev/null || true
  rm -rf "$WORK"
}
trap cleanup EXIT
mkdir -p "$WORK/home/.config/zelvaronix_download_manager" "$WORK/home/runtime" "$WORK/downloads" "$WORK/site"
chmod 700 "$WORK/home/runtime" "$WORK/home/.config/zelvaronix_download_manager"
export HOME="$WORK/home" XDG_CONFIG_HOME="$WORK/home/.config" XDG_RUNTIME_DIR="$WORK/home/runtime"
unset WAYLAND_DISPLAY
CONFIG="$XDG_CONFIG_HOME/zelvaronix_download_manager"
cat >"$CONFIG/zelvaronix.conf" <<EOF
[settings]
locale=en_US
sound=no
after-dialog=no
show-progress=no
dont-show-addlinkwindow=yes
download_path=$WORK/downloads

[version]
version=5.1
EOF
chmod 600 "$CONFIG/zelvaronix.conf"

exec 3<> "$WORK/display"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset >"$WORK/xvfb.log" 2>&1 &
pids+=($!)
for _ in $(seq 100); do [ -s "$WORK/display" ] && break; sleep 0.05; done
export DISPLAY=":$(head -n1 "$WORK/display")"
eval "$(dbus-daemon --session --fork --print-address=1 --print-pid=1 | {
  read -r address; read -r pid; echo "export DBUS_SESSION_BUS_ADDRESS='$address'; pids+=($pid)"; })"

# The site: one small file, any query.
head -c 65536 /dev/urandom >"$WORK/site/f.bin"
python3 -c '
import functools, http.server, sys
class Quiet(http.server.SimpleHTTPRequestHandler):
    def log_message(self, *args): pass
server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), functools.partial(Quiet, directory=sys.argv[1]))
print(server.server_address[1], flush=True)
server.serve_forever()' "$WORK/site" >"$WORK/port" &
pids+=($!)
for _ in $(seq 100); do [ -s "$WORK/port" ] && break; sleep 0.05; done
PORT=$(head -n1 "$WORK/port")

now_ms() { echo $(( $(date +%s%N) / 1000000 )); }
lock_held() { ! flock -n -s "$XDG_RUNTIME_DIR/zelvaronix_exec.lock" true 2>/dev/null; }

"$BUILD/bin/zelvaronix" --tray >"$WORK/program.log" 2>&1 &
program=$!
pids+=("$program")
for _ in $(seq 400); do [ -e "$XDG_RUNTIME_DIR/zelvaronix_exec.lock" ] && lock_held && break; sleep 0.05; done
sleep 2  # the window is built and its watcher runs

gap=$(awk -v s="$SECONDS_TOTAL" -v n="$COUNT" 'BEGIN {printf "%.3f", s / n}')
began=$(now_ms)
starts=()
for i in $(seq "$COUNT"); do
  ( t0=$(now_ms); "$BUILD/bin/zelvaronix" --link "http://127.0.0.1:$PORT/f.bin?n=$i" >/dev/null 2>&1
    echo $(( $(now_ms) - t0 )) >"$WORK/start-$i" ) &
  starts+=($!)
  sleep "$gap"
done
wait "${starts[@]}"
handed=$(now_ms)

count() {
  python3 - "$CONFIG" <<'PY'
import sqlite3, sys
config = sys.argv[1]
def one(path, sql):
    try:
        with sqlite3.connect(f"file:{path}?mode=ro", uri=True, timeout=5) as db:
            return db.execute(sql).fetchone()[0]
    except sqlite3.Error:
        return 0
read = one(config + "/zelvaronix_tmp/plugins.db", "SELECT count(*) FROM plugins_db_table WHERE status = 'old'")
listed = one(config + "/zelvaronix.db", "SELECT count(DISTINCT link) FROM download_db_table")
print(read, listed)
PY
}
read_all=""
for _ in $(seq 600); do
  set -- $(count)
  if [ "$1" -ge "$COUNT" ]; then read_all=$(now_ms); break; fi
  sleep 0.05
done
sleep 1  # the last batch reaches the list
set -- $(count)
read=$1 listed=$2
median=$(cat "$WORK"/start-* | sort -n | awk '{v[NR]=$1} END {print (NR % 2) ? v[(NR+1)/2] : (v[NR/2] + v[NR/2+1]) / 2}')
slowest=$(cat "$WORK"/start-* | sort -n | tail -n1)
printf '%d second starts over %s s: median %s ms each, slowest %s ms; all started and ended after %d ms\n' \
  "$COUNT" "$SECONDS_TOTAL" "$median" "$slowest" "$((handed - began))"
if [ -n "$read_all" ]; then
  printf 'every handed link read by the running program %d ms after the first start\n' "$((read_all - began))"
fi
printf 'links read: %d of %d; listed as downloads: %d; offered in the plug-in queue dialog: %d; lost: %d\n' \
  "$read" "$COUNT" "$listed" "$((read - listed))" "$((COUNT - read))"
kill "$program"
