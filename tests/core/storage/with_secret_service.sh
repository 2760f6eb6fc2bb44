#!/bin/sh
# Runs a command inside a private D-Bus session whose secret service is a
# gnome-keyring-daemon with a fresh, unlocked login keyring in a throw-away
# home folder. Works without a display and as root; touches no real home.
#   with_secret_service.sh <command> [arguments...]
set -eu

if [ -z "${ZDM_PRIVATE_BUS:-}" ]; then
    export ZDM_PRIVATE_BUS=1
    exec dbus-run-session -- sh "$0" "$@"
fi

home=$(mktemp -d "${TMPDIR:-/tmp}/zdm-keyring-XXXXXX")
export HOME="$home" XDG_RUNTIME_DIR="$home/runtime" XDG_DATA_HOME="$home/data"
export XDG_CONFIG_HOME="$home/config" XDG_CACHE_HOME="$home/cache"
unset DISPLAY WAYLAND_DISPLAY GNOME_KEYRING_CONTROL
mkdir -p "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"

# The password on standard input unlocks (and first creates) the login
# keyring, which becomes the default collection.
printf '%s' zdm-test-keyring |
    gnome-keyring-daemon --foreground --unlock --components=secrets >"$home/daemon.log" 2>&1 &
daemon=$!
cleanup() {
    kill "$daemon" 2>/dev/null || true
    wait "$daemon" 2>/dev/null || true
    rm -rf "$home"
}
trap cleanup EXIT
trap 'exit 130' INT TERM

tries=0
until dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
    org.freedesktop.DBus.NameHasOwner string:org.freedesktop.secrets 2>/dev/null | grep -q 'boolean true'; do
    tries=$((tries + 1))
    if [ "$tries" -ge 100 ] || ! kill -0 "$daemon" 2>/dev/null; then
        echo "with_secret_service: the secret service did not start" >&2
        cat "$home/daemon.log" >&2
        exit 1
    fi
    sleep 0.1
done

status=0
"$@" || status=$?
exit "$status"
