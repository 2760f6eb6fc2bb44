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
import shutil
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.dirname(HERE))

from program_home import ProgramHome, end_group  # noqa: E402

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


def prepare(home):
    """The test's own folders in the home, with a copy of the test scripts (the source folder need
    not be readable by the programs' user)."""
    for sub in ("screenshots", "atspi"):
        os.mkdir(os.path.join(home.path, sub), 0o700)
    for name in os.listdir(HERE):
        if name.endswith(".py"):
            shutil.copyfile(os.path.join(HERE, name), os.path.join(home.path, "atspi", name))
    home.hand_over()


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--binary", required=True)
    parser.add_argument("--screenshots", required=True)
    parser.add_argument("--display-base", type=int, default=99)
    parser.add_argument("--timeout", type=float, default=90)
    parser.add_argument("test")
    parser.add_argument("args", nargs=argparse.REMAINDER)
    options = parser.parse_args()

    home = ProgramHome("zdm-atspi-")
    command = ["xvfb-run", "-a", "-n", str(options.display_base), "-s", "-screen 0 1280x1024x24 -noreset",
               "dbus-run-session", "--", "/bin/sh", "-c", INNER, "session",
               os.path.join(home.path, "atspi", options.test), *options.args]
    status = 1
    try:
        prepare(home)
        process = home.spawn(command, extra_env={
            "QT_LINUX_ACCESSIBILITY_ALWAYS_ON": "1",
            "PYTHONPATH": os.path.join(home.path, "atspi"),
            "PYTHONDONTWRITEBYTECODE": "1",
            "ZDM_BINARY": os.path.abspath(options.binary),
            "ZDM_SCREENSHOTS": os.path.join(home.path, "screenshots"),
        })
        try:
            status = process.wait(options.timeout)
        except subprocess.TimeoutExpired:
            print(f"the test did not end within {options.timeout:.0f} s", file=sys.stderr)
            status = 1
        finally:
            end_group(process)
        shots = os.path.join(home.path, "screenshots")
        if os.listdir(shots):
            os.makedirs(options.screenshots, exist_ok=True)
            for name in os.listdir(shots):
                shutil.copyfile(os.path.join(shots, name), os.path.join(options.screenshots, name))
    finally:
        home.remove()
    return status


if __name__ == "__main__":
    sys.exit(main())
