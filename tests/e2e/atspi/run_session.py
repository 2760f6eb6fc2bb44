#!/usr/bin/python3
"""Runs one accessibility test of the real zelvaronix in a desktop of its own.

    run_session.py --binary BIN --screenshots DIR --display-base N TEST.py [ARGS...]

Makes a fresh home under /tmp, then runs, as the unprivileged user "zdmtest"
when started as root (as the current user otherwise):

    xvfb-run -a -n N dbus-run-session -- sh -c 'at-spi-bus-launcher & python3 TEST.py'

so that the X server, the session bus, the accessibility bus and the program
all belong to that one user. HOME, XDG_CONFIG_HOME and XDG_RUNTIME_DIR point
into the fresh home. Screenshots the test writes into the home are copied to
DIR. The home, the program's lock file and every process of the session are
gone when this ends.
"""

import argparse
import os
import pwd
import shutil
import signal
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))

# The X server keeps running when its last client goes (-noreset), so that a
# program started after another one ended finds it ready.
# Inside the session: the accessibility bus first, then the test; the bus
# launcher is ended by its PID whatever the test did.
INNER = r'''
/usr/libexec/at-spi-bus-launcher --launch-immediately &
launcher=$!
/usr/bin/python3 "$@"
status=$?
kill "$launcher" 2>/dev/null
wait "$launcher" 2>/dev/null
exit $status
'''


def program_user():
    """(uid, gid, name) of the user that runs the session."""
    if os.getuid() != 0:
        entry = pwd.getpwuid(os.getuid())
        return entry.pw_uid, entry.pw_gid, entry.pw_name
    try:
        entry = pwd.getpwnam("zdmtest")
    except KeyError:
        sys.exit("running as root and there is no user zdmtest (./setup.sh test creates it)")
    return entry.pw_uid, entry.pw_gid, entry.pw_name


def make_home(uid, gid):
    """A fresh home that the program's user owns, with a copy of the test scripts (the source
    folder need not be readable by that user)."""
    home = tempfile.mkdtemp(prefix="zdm-atspi-", dir="/tmp")
    subs = (".config", "runtime", "screenshots", "atspi")
    for sub in subs:
        os.mkdir(os.path.join(home, sub), 0o700)
    for name in os.listdir(HERE):
        if name.endswith(".py"):
            shutil.copyfile(os.path.join(HERE, name), os.path.join(home, "atspi", name))
    for folder in (home, *(os.path.join(home, sub) for sub in subs)):
        os.chown(folder, uid, gid)
        for name in os.listdir(folder):
            os.chown(os.path.join(folder, name), uid, gid)
    return home


def session_environment(home, user, binary):
    return {
        "HOME": home,
        "USER": user,
        "LOGNAME": user,
        "PATH": "/usr/local/bin:/usr/bin:/bin",
        "LANG": "C.UTF-8",
        "XDG_CONFIG_HOME": os.path.join(home, ".config"),
        "XDG_DATA_HOME": os.path.join(home, ".local/share"),
        "XDG_CACHE_HOME": os.path.join(home, ".cache"),
        "XDG_RUNTIME_DIR": os.path.join(home, "runtime"),
        "QT_LINUX_ACCESSIBILITY_ALWAYS_ON": "1",
        "PYTHONPATH": os.path.join(home, "atspi"),
        "PYTHONDONTWRITEBYTECODE": "1",
        "ZDM_BINARY": binary,
        "ZDM_SCREENSHOTS": os.path.join(home, "screenshots"),
    }


def end_group(process):
    """Ends the session's process group (it is ours: the session leader is the child we started)."""
    for sig, wait in ((signal.SIGTERM, 5), (signal.SIGKILL, 5)):
        try:
            os.killpg(process.pid, sig)
        except ProcessLookupError:
            return
        try:
            process.wait(wait)
            return
        except subprocess.TimeoutExpired:
            continue


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--binary", required=True)
    parser.add_argument("--screenshots", required=True)
    parser.add_argument("--display-base", type=int, default=99)
    parser.add_argument("--timeout", type=float, default=90)
    parser.add_argument("test")
    parser.add_argument("args", nargs=argparse.REMAINDER)
    options = parser.parse_args()

    uid, gid, user = program_user()
    home = make_home(uid, gid)
    lock_file = "/tmp/zelvaronix_exec_" + os.path.basename(home) + ".lock"
    command = ["xvfb-run", "-a", "-n", str(options.display_base), "-s", "-screen 0 1280x1024x24 -noreset",
               "dbus-run-session", "--", "/bin/sh", "-c", INNER, "session",
               os.path.join(home, "atspi", options.test), *options.args]
    if os.getuid() == 0:
        command = ["setpriv", "--reuid", str(uid), "--regid", str(gid), "--clear-groups", "--"] + command
    status = 1
    try:
        process = subprocess.Popen(command, env=session_environment(home, user, os.path.abspath(options.binary)),
                                   cwd=home, stdin=subprocess.DEVNULL, start_new_session=True)
        try:
            status = process.wait(options.timeout)
        except subprocess.TimeoutExpired:
            print(f"the test did not end within {options.timeout:.0f} s", file=sys.stderr)
            status = 1
        finally:
            end_group(process)
        shots = os.path.join(home, "screenshots")
        if os.listdir(shots):
            os.makedirs(options.screenshots, exist_ok=True)
            for name in os.listdir(shots):
                shutil.copyfile(os.path.join(shots, name), os.path.join(options.screenshots, name))
    finally:
        shutil.rmtree(home, ignore_errors=True)
        if os.path.exists(lock_file):
            os.remove(lock_file)
    return status


if __name__ == "__main__":
    sys.exit(main())
