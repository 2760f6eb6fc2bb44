#!/usr/bin/env bash
# Downloads the same files from a local nginx with zelvaronix-get, aria2c,
# axel and curl, alternating the tools, and reports median wall time, CPU
# (user + system) and peak RSS, with ratios to aria2c.
#
#   bench/download_bench.sh [BUILD_DIR] [RUNS]
#
# Needs nginx, aria2, axel, curl and time (Debian packages).
set -euo pipefail
BUILD=${1:-build}
RUNS=${2:-3}
GET=$(realpath "$BUILD/bin/zelvaronix-get")
WORK=$(mktemp -d /tmp/zdm-bench.XXXXXX)
trap 'kill "$(cat "$WORK/nginx.pid" 2>/dev/null)" 2>/dev/null || true; rm -rf "$WORK"' EXIT
mkdir -p "$WORK/www" "$WORK/home" "$WORK/out" "$WORK/logs"
export HOME="$WORK/home" XDG_CONFIG_HOME="$WORK/home/.config"

head -c $((1024 * 1024 * 1024)) /dev/urandom > "$WORK/www/1g.bin"
head -c $((256 * 1024 * 1024)) /dev/urandom > "$WORK/www/256m.bin"
head -c $((24 * 1024 * 1024)) /dev/urandom > "$WORK/www/24m.bin"
# A file past 4 GiB that costs no disk: a hole with a few random islands.
truncate -s $(((1 << 32) + 300 * 1024 * 1024 + 77)) "$WORK/www/big.iso"
for gib in 0 1 2 3 4; do
  head -c 65536 /dev/urandom | dd of="$WORK/www/big.iso" bs=65536 seek=$((gib * 16384)) conv=notrunc status=none
done

PORT=$(python3 -c 'import socket; s=socket.socket(); s.bind(("127.0.0.1",0)); print(s.getsockname()[1])' 2>/dev/null \
       || echo 18080)
user_line=""
[ "$(id -u)" -eq 0 ] && user_line="user root;"
cat > "$WORK/nginx.conf" <<CONF
$user_line
worker_processes 2;
pid $WORK/nginx.pid;
error_log $WORK/logs/error.log;
events { worker_connections 1024; }
http {
  # One slow connection: an answer that starts at the first byte (a Range
  # from 0, or none) is sent at 64 KiB/s; every other range at full speed.
  # A host that allows four answers at once and asks the others to come
  # back a second later.
  limit_conn_zone \$server_addr zone=per_host:1m;
  map \$http_range \$first_byte_rate {
    "" 64k;
    "~^bytes=0-" 64k;
    default 0;
  }
  access_log off;
  sendfile on;
  client_body_temp_path $WORK/logs;
  proxy_temp_path $WORK/logs;
  fastcgi_temp_path $WORK/logs;
  uwsgi_temp_path $WORK/logs;
  scgi_temp_path $WORK/logs;
  server {
    listen 127.0.0.1:$PORT;
    root $WORK/www;
    location /throttled/ { alias $WORK/www/; limit_rate 2m; }
    location /slowstart/ { alias $WORK/www/; limit_rate \$first_byte_rate; }
    location /paced/ {
      alias $WORK/www/;
      limit_rate 2m;
      limit_conn per_host 4;
      limit_conn_status 429;
      add_header Retry-After 1 always;
    }
  }
}
CONF
nginx -c "$WORK/nginx.conf" -p "$WORK"
sleep 0.5
BASE="http://127.0.0.1:$PORT"

# One measured run: prints "wall cpu rss_kib".
measure() {
  local stats
  stats=$(mktemp "$WORK/stats.XXXX")
  /usr/bin/time -f '%e %U %S %M' -o "$stats" "$@" >/dev/null 2>&1 || true
  awk '{ printf "%s %.2f %s\n", $1, $2 + $3, $4 }' "$stats"
}

run_tool() {  # tool url name
  local tool=$1 url=$2 name=$3
  rm -rf "$WORK/out"/*
  # Every run meets the pacing host for the first time.
  find "$WORK/home" -name host_connections.json -delete
  case $tool in
    zelvaronix-get) measure "$GET" -q -n "${CONNECTIONS:-64}" -d "$WORK/out" -o "$name" "$url" ;;
    zelvaronix-get-4) measure "$GET" -q -n 4 -d "$WORK/out" -o "$name" "$url" ;;
    aria2c) measure aria2c -q -x16 -s16 -k1M --file-allocation=falloc --allow-overwrite=true \
              -d "$WORK/out" -o "$name" "$url" ;;
    axel) measure axel -q -n "${CONNECTIONS:-64}" -o "$WORK/out/$name" "$url" ;;
    curl) measure curl -s -o "$WORK/out/$name" "$url" ;;
  esac
}

median() { sort -n | awk '{ a[NR] = $1 } END { print a[int((NR + 1) / 2)] }'; }

report() {  # title url name tools...
  local title=$1 url=$2 name=$3
  shift 3
  local tools=("$@")
  declare -A walls cpus rss
  for ((r = 1; r <= RUNS; r++)); do
    for tool in "${tools[@]}"; do
      read -r w c m < <(run_tool "$tool" "$url" "$name")
      walls[$tool]+="$w "
      cpus[$tool]+="$c "
      rss[$tool]+="$m "
    done
  done
  echo
  echo "### $title ($RUNS runs each, medians)"
  echo
  echo "| tool | wall s | CPU s | peak RSS MiB | wall / aria2c | CPU / aria2c | RSS / aria2c |"
  echo "|---|---|---|---|---|---|---|"
  local aw ac am
  aw=$(tr ' ' '\n' <<<"${walls[aria2c]}" | grep . | median)
  ac=$(tr ' ' '\n' <<<"${cpus[aria2c]}" | grep . | median)
  am=$(tr ' ' '\n' <<<"${rss[aria2c]}" | grep . | median)
  for tool in "${tools[@]}"; do
    local w c m
    w=$(tr ' ' '\n' <<<"${walls[$tool]}" | grep . | median)
    c=$(tr ' ' '\n' <<<"${cpus[$tool]}" | grep . | median)
    m=$(tr ' ' '\n' <<<"${rss[$tool]}" | grep . | median)
    awk -v t="$tool" -v w="$w" -v c="$c" -v m="$m" -v aw="$aw" -v ac="$ac" -v am="$am" \
      'BEGIN { printf "| %s | %.2f | %.2f | %.1f | %.2f | %.2f | %.2f |\n", t, w, c, m / 1024, w / aw, (ac > 0 ? c / ac : 0), m / am }'
  done
}

echo "## Segmented download against aria2c, axel and curl"
echo
echo "Machine: $(nproc) cores, $(uname -sr); nginx on 127.0.0.1; $(date -u +%Y-%m-%d)."
# CASES picks the tables (all by default): slowstart throttled unthrottled 256m big paced.
CASES=${CASES:-slowstart throttled unthrottled 256m big paced}
want() { [[ " $CASES " == *" $1 "* ]]; }
want slowstart && CONNECTIONS=16 report "24 MiB, the connection that starts at byte 0 limited to 64 KiB/s, 16 connections" \
  "$BASE/slowstart/24m.bin" 24m.bin zelvaronix-get aria2c axel
want throttled && report "1 GiB, each connection limited to 2 MiB/s" "$BASE/throttled/1g.bin" 1g.bin zelvaronix-get aria2c axel
want unthrottled && report "1 GiB, unthrottled" "$BASE/1g.bin" 1g.bin zelvaronix-get aria2c axel curl
want 256m && report "256 MiB, unthrottled" "$BASE/256m.bin" 256m.bin zelvaronix-get aria2c axel curl
want big && report "4.3 GB (past 4 GiB), unthrottled" "$BASE/big.iso" big.iso zelvaronix-get aria2c curl
want paced && CONNECTIONS=16 report "256 MiB from a host that allows 4 answers at once (429, Retry-After: 1), each limited to 2 MiB/s, 16 connections asked" \
  "$BASE/paced/256m.bin" 256m.bin zelvaronix-get zelvaronix-get-4 aria2c
