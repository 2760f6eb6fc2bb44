"""A fresh home for one end-to-end run of the real programs.

The programs run as the unprivileged test user "zdmtest" when the tests run
as root (the program refuses the superuser), as the current user otherwise,
with HOME and the XDG folders inside a fresh folder under /tmp that this
user owns. Everything started is ended by its process group, and the home
and the program's lock file go at the end.
"""

import os
import pwd
import shutil
import signal
import subprocess
import sys
import tempfile
import time


def program_user():
    """(uid, gid, name) of the user that runs the programs."""
    if os.getuid() != 0:
        entry = pwd.getpwuid(os.getuid())
        return entry.pw_uid, entry.pw_gid, entry.pw_name
    try:
        entry = pwd.getpwnam("zdmtest")
    except KeyError:
        sys.exit("running as root and there is no user zdmtest (./setup.sh test creates it)")
    return entry.pw_uid, entry.pw_gid, entry.pw_name


def wait_until(condition, timeout, step=0.1):
    """The first true value of condition() within `timeout` seconds, else its last value."""
    deadline = time.monotonic() + timeout
    while True:
        value = condition()
        if value or time.monotonic() > deadline:
            return value
        time.sleep(step)


def end_group(process):
    """Ends the process group that `process` leads (started by us with start_new_session)."""
    if process is None:
        return
    for sig in (signal.SIGTERM, signal.SIGKILL):
        try:
            os.killpg(process.pid, sig)
        except ProcessLookupError:
            break
        try:
            process.wait(5)
            return
        except subprocess.TimeoutExpired:
            continue
    if process.poll() is None:
        process.wait(5)


class ProgramHome:
    """A fresh home folder owned by the user that runs the programs."""

    def __init__(self, prefix):
        self.uid, self.gid, self.user = program_user()
        self.path = tempfile.mkdtemp(prefix=prefix, dir="/tmp")
        os.makedirs(os.path.join(self.path, ".config"))
        os.makedirs(os.path.join(self.path, "runtime"), mode=0o700)
        os.chmod(self.path, 0o755)
        self.hand_over()

    def hand_over(self):
        """Gives everything in the home to the programs' user (after files were written as root)."""
        for root, dirs, files in os.walk(self.path):
            os.lchown(root, self.uid, self.gid)
            for name in dirs + files:
                os.lchown(os.path.join(root, name), self.uid, self.gid)

    @property
    def scratch(self):
        """The program's folder of hand-off files ("plugins.db" and the markers)."""
        return os.path.join(self.path, ".config/zelvaronix_download_manager/zelvaronix_tmp")

    @property
    def lock_file(self):
        """The program's per-user lock, in the home's private runtime folder."""
        return os.path.join(self.path, "runtime", "zelvaronix_exec.lock")

    def env(self):
        return {
            "HOME": self.path,
            "USER": self.user,
            "LOGNAME": self.user,
            "PATH": "/usr/local/bin:/usr/bin:/bin",
            "LANG": "C.UTF-8",
            "XDG_CONFIG_HOME": os.path.join(self.path, ".config"),
            "XDG_DATA_HOME": os.path.join(self.path, ".local/share"),
            "XDG_CACHE_HOME": os.path.join(self.path, ".cache"),
            "XDG_RUNTIME_DIR": os.path.join(self.path, "runtime"),
        }

    def spawn(self, argv, log_name=None, extra_env=None):
        """Starts argv as the home's user, in the home, in a process group of its own; its output
        goes to the file log_name in the home, or stays with ours."""
        uid, gid = self.uid, self.gid

        def drop():
            if os.getuid() == 0:
                os.setgroups([])
                os.setgid(gid)
                os.setuid(uid)

        env = self.env()
        env.update(extra_env or {})
        log = open(os.path.join(self.path, log_name), "wb") if log_name else None
        try:
            return subprocess.Popen(argv, env=env, cwd=self.path, stdin=subprocess.DEVNULL, stdout=log,
                                    stderr=log, preexec_fn=drop, start_new_session=True)
        finally:
            if log:
                log.close()

    def log(self, name):
        """The end of the file `name` in the home, as text."""
        try:
            with open(os.path.join(self.path, name), "rb") as f:
                return f.read().decode("utf-8", "replace")[-4000:]
        except OSError:
            return ""

    def remove(self):
        # Processes that are still ending may write a last file.
        for _ in range(10):
            shutil.rmtree(self.path, ignore_errors=True)
            if not os.path.exists(self.path):
                break
            time.sleep(0.5)
        try:
            os.remove(self.lock_file)
        except OSError:
            pass
