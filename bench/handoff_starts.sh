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
# SECOND=zelvaronix-app makes the second starts run the application program
# itself (what every start ran before the small zelvaronix program took the
# hand-off), for a comparison on the same machine in the same minutes.
#
# Run as root it runs the program as the unprivileged user "zdmtest" (which
# ./setup.sh test creates), because the program refuses the superuser.
# Needs Xvfb and dbus-daemon (Debian packages xvfb, dbus) and python3.
set -euo pipefail
BUILD=$(realpath "${1:-build}")
COUNT=${2:-100}
SECONDS_TOTAL=${3:-10}

if [ "$(id -u)" -eq 0 ]; then
  exec runuser -u zdmtest -- env SECOND="${SECOND:-zelvaronix}" "$(realpath "$0")" "$BUILD" "$COUNT" "$SECONDS_TOTAL"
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

# The second starts go out on a fixed schedule (start I at I * SECONDS/COUNT
# after the first), each in its own process; how long each took, and when
# the last one ended, is written to "$WORK/starts".
python3 - "$BUILD/bin/${SECOND:-zelvaronix}" "$PORT" "$COUNT" "$SECONDS_TOTAL" >"$WORK/starts" <<'PY'
import subprocess, sys, threading, time
binary, port, count, seconds = sys.argv[1], sys.argv[2], int(sys.argv[3]), float(sys.argv[4])
gap = seconds / count
durations = [None] * count
ends = [None] * count
late = []

def one(i, began):
    started = time.monotonic()
    late.append(started - (began + i * gap))
    subprocess.run([binary, "--link", f"http://127.0.0.1:{port}/f.bin?n={i + 1}"], stdin=subprocess.DEVNULL,
                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    ends[i] = time.monotonic()
    durations[i] = ends[i] - started

threads = []
began = time.monotonic()
for i in range(count):
    pause = began + i * gap - time.monotonic()
    if pause > 0:
        time.sleep(pause)
    thread = threading.Thread(target=one, args=(i, began))
    thread.start()
    threads.append(thread)
for thread in threads:
    thread.join()
durations.sort()
middle = durations[count // 2] if count % 2 else (durations[count // 2 - 1] + durations[count // 2]) / 2
print(round(middle * 1000), round(durations[-1] * 1000), round((max(ends) - began) * 1000),
      round(max(late) * 1000), round(time.time() * 1000 - (time.monotonic() - began) * 1000))
PY
read -r median slowest all_ended latest began <"$WORK/starts"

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
# The time (ms) when the Nth figure of count() reaches COUNT, waited for
# 30 s at most: a batch offered in the plug-in queue dialog never reaches
# the list.
reached() {
  local which=$1
  for _ in $(seq 600); do
    set -- $(count)
    if [ "${!which}" -ge "$COUNT" ]; then now_ms; return; fi
    sleep 0.05
  done
}
read_all=$(reached 1)
listed_all=$(reached 2)
set -- $(count)
read=$1 listed=$2
printf '%d second starts over %s s (the latest went out %d ms after its time): median %s ms each, slowest %s ms; the last ended %d ms after the first began\n' \
  "$COUNT" "$SECONDS_TOTAL" "$latest" "$median" "$slowest" "$all_ended"
if [ -n "$read_all" ]; then
  printf 'every handed link read by the running program %d ms after the first start\n' "$((read_all - began))"
fi
if [ -n "$listed_all" ]; then
  printf 'every handed link listed as a download %d ms after the first start\n' "$((listed_all - began))"
fi
printf 'links read: %d of %d; listed as downloads: %d; offered in the plug-in queue dialog: %d; lost: %d\n' \
  "$read" "$COUNT" "$listed" "$((read - listed))" "$((COUNT - read))"
printf 'load average when it ended: %s\n' "$(cut -d' ' -f1-3 /proc/loadavg)"
kill "$program"
