#!/usr/bin/env bash
# Builds the Debian package from a build folder, installs it with dpkg into a
# fresh root, checks where its files went and what it depends on, runs the
# installed programs as an unprivileged user (a download from nginx on
# 127.0.0.1 among them), validates the desktop entry, the metadata and the
# manual pages, then purges the package and checks that nothing is left.
#
#   package_test.sh <build folder> <version> <application id>
#
# Runs as root (CI: the programs then run as the user zdmtest) or as a normal
# user (dpkg then runs under fakeroot).
set -euo pipefail

build=$(cd "$1" && pwd)
version=$2
app_id=$3

checks=0
failures=0
pass() { checks=$((checks + 1)); echo "ok: $*"; }
fail() { checks=$((checks + 1)); failures=$((failures + 1)); echo "FAILED: $*"; }
check() {  # check <description> <command>...
    local what=$1
    shift
    if "$@"; then pass "$what"; else fail "$what"; fi
}
die() { echo "FAILED: $*"; exit 1; }

work=$(mktemp -d /tmp/zdm-package-XXXXXX)
chmod 0755 "$work"
server_pid=
program_pid=
# The program's instance lock is named after the home folder's own name,
# which must therefore be this run's own.
home=$work/$(basename "$work")-home
cleanup() {
    # Only the processes this script started, by their PIDs.
    for pid in $program_pid $server_pid; do
        if kill -0 "$pid" 2>/dev/null; then
            kill -TERM "$pid" 2>/dev/null || true
            for _ in $(seq 50); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
            kill -KILL "$pid" 2>/dev/null || true
        fi
    done
    rm -f "/tmp/zelvaronix_exec_$(basename "$home").lock"
    rm -rf "$work"
}
trap cleanup EXIT

# dpkg and the programs' user.
dpkg_cmd=(dpkg)
as_user=()
if [ "$(id -u)" -eq 0 ]; then
    id zdmtest >/dev/null 2>&1 || die "running as root and there is no user zdmtest (see setup.sh)"
    as_user=(setpriv --reuid=zdmtest --regid="$(id -g zdmtest)" --clear-groups --)
    owner=zdmtest:$(id -g zdmtest)
else
    dpkg_cmd=(fakeroot dpkg --force-not-root)
    owner=$(id -u):$(id -g)
fi
arch=$(dpkg --print-architecture)

# --- The package ------------------------------------------------------------
cpack --config "$build/CPackConfig.cmake" -G DEB -B "$work/out" >"$work/cpack.log" 2>&1 ||
    { cat "$work/cpack.log"; die "cpack did not make the package"; }
deb=$work/out/zelvaronix_${version}_${arch}.deb
[ -f "$deb" ] || { ls "$work/out"; die "no $(basename "$deb")"; }
pass "cpack made $(basename "$deb") ($(du -h "$deb" | cut -f1))"

field() { dpkg-deb --field "$deb" "$1"; }
check "package name and version" test "$(field Package) $(field Version) $(field Architecture)" = "zelvaronix $version $arch"
depends=$(field Depends)
recommends=$(field Recommends)
echo "Depends: $depends"
echo "Recommends: $recommends"
for wanted in yt-dlp ffmpeg; do
    check "$wanted is recommended" grep -Eq "(^|, )$wanted( |,|$)" <<<"$recommends"
done

# --- Installing into a fresh root -------------------------------------------
root=$work/root
mkdir -p "$root/var/lib/dpkg/info" "$root/var/lib/dpkg/updates" "$root/var/lib/dpkg/triggers"
touch "$root/var/lib/dpkg/status" "$root/var/lib/dpkg/available"
(cd "$root" && find . -path ./var/lib/dpkg -prune -o -print | sort) >"$work/before.txt"
# The empty root has none of the dependencies; the machine has them. Paths
# that the machine's dpkg configuration leaves out (as slim images do with
# manual pages) are installed all the same: every file is checked below.
"${dpkg_cmd[@]}" --root="$root" --force-depends --path-include='/*' --install "$deb" >"$work/dpkg-install.log" 2>&1 ||
    { cat "$work/dpkg-install.log"; die "dpkg could not install the package"; }
pass "dpkg installed the package into a fresh root"

# Exactly these files, nothing else.
{
    echo usr/bin/zelvaronix
    echo usr/bin/zelvaronix-get
    echo usr/libexec/zelvaronix/zelvaronix-media-worker
    echo usr/libexec/zelvaronix/zelvaronix-app
    echo "usr/share/applications/$app_id.desktop"
    echo "usr/share/metainfo/$app_id.metainfo.xml"
    echo "usr/share/icons/hicolor/scalable/apps/$app_id.svg"
    for size in 16 22 24 32 48 64 128 256 512; do
        echo "usr/share/icons/hicolor/${size}x${size}/apps/$app_id.png"
    done
    echo usr/share/man/man1/zelvaronix.1.gz
    echo usr/share/man/man1/zelvaronix-get.1.gz
    echo usr/share/doc/zelvaronix/copyright
} | sort >"$work/expected-files.txt"
(cd "$root" && find usr -type f | sort) >"$work/installed-files.txt"
check "the installed files are exactly the expected ones" \
    diff -u "$work/expected-files.txt" "$work/installed-files.txt"

executable_mode() { [ "$(stat -c %a "$1")" = 755 ]; }
for program in usr/bin/zelvaronix usr/bin/zelvaronix-get usr/libexec/zelvaronix/zelvaronix-media-worker \
    usr/libexec/zelvaronix/zelvaronix-app; do
    check "$program is executable by everyone" executable_mode "$root/$program"
done
# The program looks for its worker at bin/../libexec/zelvaronix.
check "the worker lies where bin/ expects it" test -x "$root/usr/bin/../libexec/zelvaronix/zelvaronix-media-worker"
check "the application program lies where bin/ expects it" test -x "$root/usr/bin/../libexec/zelvaronix/zelvaronix-app"
stripped() { ! readelf -S "$1" | grep -q '\.debug_info'; }
check "the programs carry no debugging information" stripped "$root/usr/bin/zelvaronix"
check "the application program carries no debugging information" stripped "$root/usr/libexec/zelvaronix/zelvaronix-app"

png_size() {  # width and height from the PNG header
    od -An -tu1 -j16 -N8 "$1" | awk '{print $1*16777216+$2*65536+$3*256+$4 "x" $5*16777216+$6*65536+$7*256+$8}'
}
for size in 16 48 512; do
    png=$root/usr/share/icons/hicolor/${size}x${size}/apps/$app_id.png
    check "the ${size}x${size} icon is ${size}x${size} pixels" test "$(png_size "$png")" = "${size}x${size}"
done

# Every library the programs link comes from a package the package depends on.
package_of() {  # the package that holds a library, by its path or its real path
    dpkg -S "$1" 2>/dev/null | head -n1 | cut -d: -f1 ||
        dpkg -S "$(readlink -f "$1")" 2>/dev/null | head -n1 | cut -d: -f1 || true
}
for program in usr/bin/zelvaronix usr/bin/zelvaronix-get usr/libexec/zelvaronix/zelvaronix-media-worker \
    usr/libexec/zelvaronix/zelvaronix-app; do
    missing=
    ldd "$root/$program" >"$work/ldd.txt"
    for needed in $(readelf -d "$root/$program" | sed -n 's/.*(NEEDED).*\[\(.*\)\]/\1/p'); do
        # "name => path (address)", or "path (address)" for the dynamic loader.
        library=$(awk -v name="$needed" '$1 == name && $2 == "=>" {print $3}
            $1 ~ /^\// && substr($1, length($1) - length(name)) == "/" name {print $1}' "$work/ldd.txt" | head -n1)
        package=
        [ -n "$library" ] && package=$(package_of "$library")
        case $package in
            libc6 | libgcc-s1 | libstdc++6) continue ;;  # always there with a C++ program
        esac
        if [ -z "$package" ] || ! grep -Eq "(^|, )$package( |,|$)" <<<"$depends"; then
            missing="$missing $needed(${package:-no package})"
        fi
    done
    check "the package depends on every library $program links${missing:+ (missing:$missing)}" test -z "$missing"
done

# --- Desktop entry, metadata, manual pages ----------------------------------
desktop=$root/usr/share/applications/$app_id.desktop
check "desktop-file-validate accepts the desktop entry" desktop-file-validate "$desktop"
check "appstreamcli accepts the metadata" \
    appstreamcli validate --no-net "$root/usr/share/metainfo/$app_id.metainfo.xml"
exec_line=$(grep '^Exec=' "$desktop" | cut -d= -f2-)
check "the desktop entry starts an installed program" test -x "$root/usr/bin/${exec_line%% *}"
check "the desktop entry's icon is installed" test "$(grep '^Icon=' "$desktop" | cut -d= -f2-)" = "$app_id"
for page in zelvaronix zelvaronix-get; do
    manual=$root/usr/share/man/man1/$page.1.gz
    warnings=$(zcat "$manual" | groff -man -Tutf8 -ww -z 2>&1)
    check "groff reads the manual page of $page without a warning${warnings:+: $warnings}" test -z "$warnings"
done

# --- The installed programs as the unprivileged user ------------------------
mkdir -p "$home/.config" "$home/.local/share" "$home/.cache" "$home/runtime" "$home/downloads"
chmod 0700 "$home" "$home/runtime"
chown -R "$owner" "$home"
user_env=(env -i "HOME=$home" "USER=$(id -un "${owner%%:*}" 2>/dev/null || echo zdmtest)" LANG=C.UTF-8
    "PATH=$root/usr/bin:/usr/local/bin:/usr/bin:/bin"
    "XDG_CONFIG_HOME=$home/.config" "XDG_DATA_HOME=$home/.local/share" "XDG_CACHE_HOME=$home/.cache"
    "XDG_RUNTIME_DIR=$home/runtime" QT_QPA_PLATFORM=offscreen)
run_user() { (cd "$home" && "${as_user[@]}" "${user_env[@]}" "$@"); }

check "the installed zelvaronix tells its version" \
    test "$(run_user "$root/usr/bin/zelvaronix" --version)" = "Zelvaronix Download Manager $version"
check "the installed zelvaronix-get tells its version" \
    test "$(run_user "$root/usr/bin/zelvaronix-get" --version)" = "zelvaronix-get $version"

# Every option the programs offer is in their manual pages.
for page in zelvaronix zelvaronix-get; do
    manual_text=$(zcat "$root/usr/share/man/man1/$page.1.gz" | sed 's/\\-/-/g')
    undocumented=
    for option in $(run_user "$root/usr/bin/$page" --help | grep -oE '^ +(-[a-zA-Z?], )?--?[a-z][a-z-]*' |
        grep -oE -- '--?[a-z][a-z-]*'); do
        grep -qE -- "(^|[^a-z-])$option([^a-z-]|\$)" <<<"$manual_text" || undocumented="$undocumented $option"
    done
    check "the manual page of $page covers every option${undocumented:+ (not:$undocumented)}" test -z "$undocumented"
done

# A download from nginx on 127.0.0.1.
mkdir -p "$work/www" "$work/nginx"
head -c 6000000 /dev/urandom >"$work/www/data.bin"
chmod 0644 "$work/www/data.bin"
start_nginx() {
    local attempt
    for attempt in 1 2 3 4 5; do
        port=$((20000 + RANDOM % 40000))
        {
            echo "daemon off; master_process on; worker_processes 1;"
            [ "$(id -u)" -eq 0 ] && echo "user root;"
            echo "pid $work/nginx/nginx.pid; error_log $work/nginx/error.log warn;"
            echo "events { worker_connections 64; }"
            echo "http {"
            echo "  default_type application/octet-stream; server_tokens off;"
            echo "  log_format zdm '\$status \$http_range \$http_user_agent';"
            echo "  access_log $work/nginx/access.log zdm;"
            for name in client_body proxy fastcgi uwsgi scgi; do echo "  ${name}_temp_path $work/nginx/$name;"; done
            echo "  server { listen 127.0.0.1:$port; root $work/www; location / { } }"
            echo "}"
        } >"$work/nginx/nginx.conf"
        : >"$work/nginx/error.log"
        /usr/sbin/nginx -p "$work/nginx" -c "$work/nginx/nginx.conf" >"$work/nginx/output.log" 2>&1 &
        server_pid=$!
        for _ in $(seq 50); do
            kill -0 "$server_pid" 2>/dev/null || break
            curl -sf -o /dev/null "http://127.0.0.1:$port/data.bin" -r 0-0 && return 0
            sleep 0.1
        done
        grep -q "Address already in use" "$work/nginx/error.log" || break
    done
    cat "$work/nginx/error.log" "$work/nginx/output.log"
    return 1
}
start_nginx || die "nginx did not start"
if run_user "$root/usr/bin/zelvaronix-get" -q -n 4 -d "$home/downloads" "http://127.0.0.1:$port/data.bin" \
    >"$work/get.log" 2>&1; then
    pass "the installed zelvaronix-get finished the download"
else
    cat "$work/get.log"
    fail "the installed zelvaronix-get finished the download"
fi
check "the downloaded file has the served bytes" cmp "$work/www/data.bin" "$home/downloads/data.bin"
check "the downloaded file belongs to the user" test "$(stat -c %U "$home/downloads/data.bin")" = "$(id -un "${owner%%:*}")"
check "nginx saw the installed program's user agent" grep -qF "ZelvaronixDM/$version" "$work/nginx/access.log"

# Started the way the menu entry starts it (by name, found on PATH), the
# program points the browser launcher at the installed executable.
config=$home/.config/zelvaronix_download_manager
(cd "$home" && exec "${as_user[@]}" "${user_env[@]}" "$exec_line") >"$work/gui.log" 2>&1 &
program_pid=$!
launcher=$config/zelvaronix_run_shell
for _ in $(seq 600); do
    [ -s "$launcher" ] && [ -s "$home/.mozilla/native-messaging-hosts/com.zelvaronix.zdmchromewrapper.json" ] && break
    kill -0 "$program_pid" 2>/dev/null || break
    sleep 0.1
done
sleep 0.5  # the launcher's last write and chmod
check "the installed program wrote the browser launcher" test -x "$launcher"
# Qt loads plugins at run time (the SVG icon engine among them), which no
# linker record names: each one the running program loaded must come from a
# package the package depends on.
# The icon engine comes with the first icon drawn, a moment after the
# launcher on a busy machine: wait for it a while.
for _ in $(seq 300); do
    plugins=$(awk '$6 ~ /\/qt6\/plugins\// {print $6}' "/proc/$program_pid/maps" 2>/dev/null | sort -u)
    grep -q 'iconengines/libqsvgicon.so' <<<"$plugins" && break
    kill -0 "$program_pid" 2>/dev/null || break
    sleep 0.2
done
echo "Qt plugins loaded:" $plugins
check "the program loaded its SVG icon engine" grep -q 'iconengines/libqsvgicon.so' <<<"$plugins"
missing=
for plugin in $plugins; do
    package=$(package_of "$plugin")
    grep -Eq "(^|, )$package( |,|$)" <<<"$depends" || missing="$missing $plugin(${package:-no package})"
done
check "the package depends on the packages of the Qt plugins it loads${missing:+ (missing:$missing)}" test -z "$missing"
launcher_target=$(sed -n 2p "$launcher" 2>/dev/null | cut -f1)
check "the browser launcher starts the installed executable (it starts '$launcher_target')" \
    test "$launcher_target" = "$root/usr/bin/zelvaronix"
check "the Firefox manifest names the launcher" \
    grep -qF "\"path\": \"$launcher\"" "$home/.mozilla/native-messaging-hosts/com.zelvaronix.zdmchromewrapper.json"
if kill -0 "$program_pid" 2>/dev/null; then
    kill -TERM "$program_pid"
    for _ in $(seq 100); do kill -0 "$program_pid" 2>/dev/null || break; sleep 0.1; done
else
    cat "$work/gui.log"
fi
kill -KILL "$program_pid" 2>/dev/null || true
wait "$program_pid" 2>/dev/null || true
program_pid=

# --- Purging leaves nothing behind ------------------------------------------
"${dpkg_cmd[@]}" --root="$root" --purge zelvaronix >"$work/dpkg-purge.log" 2>&1 ||
    { cat "$work/dpkg-purge.log"; die "dpkg could not purge the package"; }
(cd "$root" && find . -path ./var/lib/dpkg -prune -o -print | sort) >"$work/after.txt"
check "purging removed every file and folder of the package" diff -u "$work/before.txt" "$work/after.txt"
leftover_info=$(find "$root/var/lib/dpkg/info" -name 'zelvaronix.*')
check "dpkg keeps no record of the package${leftover_info:+ ($leftover_info)}" test -z "$leftover_info"

echo "package test: $checks checks, $failures failed"
[ "$failures" -eq 0 ]
