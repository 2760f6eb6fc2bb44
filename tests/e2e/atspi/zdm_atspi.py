"""Driving the real zelvaronix through its accessibility tree.

Runs inside the session that run_session.py makes (X server, session bus,
accessibility bus, a fresh HOME). Controls are found by role and accessible
name, as a screen reader finds them; every wait polls against a deadline.
"""

import configparser
import os
import signal
import sqlite3
import subprocess
import sys
import time

import pyatspi

BINARY = os.environ["ZDM_BINARY"]
HOME = os.environ["HOME"]
CONFIG = os.path.join(os.environ["XDG_CONFIG_HOME"], "zelvaronix_download_manager")
SETTINGS_FILE = os.path.join(CONFIG, "zelvaronix.conf")
DATABASE = os.path.join(CONFIG, "zelvaronix.db")
LOG_FILES = ("initialization_log_file.log", "downloads_log_file.log", "errors_log_file.log")
FIXED_CATEGORIES = ["All Downloads", "Single Downloads", "Scheduled Downloads"]
# The settings version of a store that needs no upgrade at start.
SETTINGS_VERSION = "5.1"

_started = []


class Failure(Exception):
    pass


def check(condition, message):
    if not condition:
        raise Failure(message)


def wait_until(predicate, what, timeout=20.0, interval=0.1):
    """The first true value of predicate() before the deadline; fails naming `what` after it."""
    deadline = time.monotonic() + timeout
    last_error = None
    while True:
        try:
            value = predicate()
            if value:
                return value
        except Exception as error:  # the tree changes under us; try again
            last_error = error
        if time.monotonic() > deadline:
            detail = f" (last error: {last_error!r})" if last_error else ""
            raise Failure(f"timed out after {timeout:.0f} s waiting for {what}{detail}")
        time.sleep(interval)


# --- files the program reads and writes ------------------------------------

def prepare_config_folder():
    os.makedirs(CONFIG, mode=0o700, exist_ok=True)


def write_settings(sections):
    """Writes the settings store as QSettings reads it: {"settings": {"locale": "fa_IR"}, ...}."""
    prepare_config_folder()
    parser = configparser.ConfigParser(interpolation=None)
    parser.optionxform = str
    for section, values in sections.items():
        parser[section] = values
    with open(SETTINGS_FILE, "w", encoding="utf-8") as out:
        parser.write(out, space_around_delimiters=False)
    os.chmod(SETTINGS_FILE, 0o600)


def read_settings():
    """The settings store as {section: {key: value}}; top-level keys under "General"."""
    parser = configparser.ConfigParser(interpolation=None, strict=False)
    parser.optionxform = str
    parser.read(SETTINGS_FILE, encoding="utf-8")
    return {section: dict(parser[section]) for section in parser.sections()}


def category_lists():
    """{category: gid_list text} from the download database."""
    with sqlite3.connect(f"file:{DATABASE}?mode=ro", uri=True) as db:
        return dict(db.execute("SELECT category, gid_list FROM category_db_table ORDER BY rowid"))


def count_rows(table):
    with sqlite3.connect(f"file:{DATABASE}?mode=ro", uri=True) as db:
        return db.execute(f"SELECT count(*) FROM {table}").fetchone()[0]


# --- the program -------------------------------------------------------------

def start_program(*arguments):
    """Starts zelvaronix with the session's environment; output goes to files in HOME."""
    env = dict(os.environ)
    env["QT_LINUX_ACCESSIBILITY_ALWAYS_ON"] = "1"
    env.pop("QT_QPA_PLATFORM", None)
    tag = len(_started)
    out = open(os.path.join(HOME, f"program-{tag}.out"), "wb")
    err = open(os.path.join(HOME, f"program-{tag}.err"), "wb")
    process = subprocess.Popen([BINARY, *arguments], env=env, cwd=HOME, stdin=subprocess.DEVNULL,
                               stdout=out, stderr=err)
    _started.append((process, out, err))
    return process


def program_output(process):
    for started, out, err in _started:
        if started is process:
            out.flush()
            err.flush()
            with open(out.name, "rb") as o, open(err.name, "rb") as e:
                return o.read().decode(errors="replace"), e.read().decode(errors="replace")
    return "", ""


def end_program(process, timeout=5.0):
    """Ends a program this test started, by its PID: SIGTERM, then SIGKILL."""
    if process.poll() is not None:
        return
    os.kill(process.pid, signal.SIGTERM)
    try:
        process.wait(timeout)
    except subprocess.TimeoutExpired:
        os.kill(process.pid, signal.SIGKILL)
        process.wait(timeout)


def end_all():
    for process, out, err in reversed(_started):
        end_program(process)
        out.close()
        err.close()


# --- the accessibility tree --------------------------------------------------

def application(process, timeout=20.0):
    """The program's application object in the tree, found by its PID."""
    def lookup():
        check(process.poll() is None, f"the program ended early with {process.returncode}: "
                                      f"{program_output(process)[1][-2000:]}")
        desktop = pyatspi.Registry.getDesktop(0)
        for index in range(desktop.childCount):
            app = desktop.getChildAtIndex(index)
            if app is not None and app.get_process_id() == process.pid:
                return app
        return None
    return wait_until(lookup, f"the application of PID {process.pid} in the accessibility tree", timeout)


def descendants(root, max_nodes=20000):
    """Every node under root, breadth first; nodes that vanish meanwhile are skipped."""
    queue = [root]
    seen = 0
    while queue and seen < max_nodes:
        node = queue.pop(0)
        seen += 1
        yield node
        try:
            count = node.childCount
        except Exception:
            continue
        for index in range(count):
            try:
                child = node.getChildAtIndex(index)
            except Exception:
                continue
            if child is not None:
                queue.append(child)


def showing(node):
    try:
        return node.getState().contains(pyatspi.STATE_SHOWING)
    except Exception:
        return False


def find_all(root, role=None, name=None, only_showing=True):
    found = []
    for node in descendants(root):
        try:
            if role is not None and node.getRole() != role:
                continue
            if name is not None and node.name != name:
                continue
            if only_showing and not showing(node):
                continue
        except Exception:
            continue
        found.append(node)
    return found


def find(root, role=None, name=None, timeout=20.0, only_showing=True):
    """The first node under root with this role and name, waited for."""
    what = f"{pyatspi.Atspi.Role(role).value_nick if role is not None else 'a node'} named {name!r}"
    return wait_until(lambda: (find_all(root, role, name, only_showing) or [None])[0], what, timeout)


def window(app, title, timeout=20.0):
    """A top-level window (frame or dialog) of the application, by its title."""
    def lookup():
        for index in range(app.childCount):
            child = app.getChildAtIndex(index)
            if child is not None and child.name == title and showing(child):
                return child
        return None
    return wait_until(lookup, f"the window {title!r}", timeout)


def window_titles(app):
    titles = []
    for index in range(app.childCount):
        child = app.getChildAtIndex(index)
        if child is not None and showing(child):
            titles.append(child.name)
    return titles


def press(node):
    """Runs the node's first action (press, click, toggle)."""
    action = node.queryAction()
    check(action.nActions > 0, f"{node.getRoleName()} {node.name!r} offers no action")
    check(action.doAction(0), f"{node.getRoleName()} {node.name!r} refused its action")


def text_of(node):
    text = node.queryText()
    return text.getText(0, text.characterCount)


def extents(node):
    """(x, y, width, height) on the screen."""
    box = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    return box.x, box.y, box.width, box.height


# --- pictures ------------------------------------------------------------------

def screenshot(name, node=None):
    """Saves the screen, or the node's part of it, as e2e-<name>.png; a picture is a bonus, never a failure."""
    try:
        from PIL import ImageGrab
        image = ImageGrab.grab(xdisplay=os.environ["DISPLAY"])
        if node is not None:
            x, y, width, height = extents(node)
            if width > 0 and height > 0:
                image = image.crop((max(x, 0), max(y, 0), x + width, y + height))
        image.save(os.path.join(os.environ["ZDM_SCREENSHOTS"], f"e2e-{name}.png"))
    except Exception as error:
        print(f"screenshot {name}: {error!r}", file=sys.stderr)


# --- running a test ------------------------------------------------------------

def run(cases):
    """Runs the case named on the command line (from the dict `cases`), then ends every program it started."""
    name = sys.argv[1] if len(sys.argv) > 1 else ""
    if name not in cases:
        print(f"usage: {sys.argv[0]} {'|'.join(cases)}", file=sys.stderr)
        return 2
    try:
        cases[name]()
        print(f"{name}: passed")
        return 0
    except Failure as failure:
        print(f"{name}: FAILED: {failure}", file=sys.stderr)
        for process, _, _ in _started:
            out, err = program_output(process)
            if err.strip():
                print(f"--- program {process.pid} standard error:\n{err[-3000:]}", file=sys.stderr)
        return 1
    finally:
        end_all()


def serve_file(server_program, path_on_disk, url_path, rate):
    """Starts the fault-injecting file server on one file; returns (process, port). It ends when its
    standard input closes."""
    server = subprocess.Popen([server_program, path_on_disk, url_path, str(rate)], stdin=subprocess.PIPE,
                              stdout=subprocess.PIPE, text=True)
    port = int(server.stdout.readline())
    return server, port
