"""Leaving the real zelvaronix and handing it links, as a person and a browser do: File > Exit while
a download runs, closing the window with and without "hide-window", a second start that brings the
hidden window back, links handed over by second starts, and a browser start that outlives the
browser's connection. One case per run: tray_exit_test.py CASE SERVER, where SERVER is the
fault-injecting file server program.
"""

import functools
import hashlib
import http.server
import os
import sqlite3
import struct
import subprocess
import sys
import threading
import time

import pyatspi

from zdm_atspi import (BINARY, CONFIG, DATABASE, HOME, SETTINGS_VERSION, application, check, find, find_all, press,
                       run, screenshot, showing, start_program, text_of, wait_until, window, write_settings)

MAIN_TITLE = "Zelvaronix Download Manager"
ADD_LINK_TITLE = "Add Download Link"
SCRATCH = os.path.join(CONFIG, "zelvaronix_tmp")
LOCK = os.path.join(os.environ["XDG_RUNTIME_DIR"], "zelvaronix_exec.lock")
INIT_LOG = os.path.join(CONFIG, "initialization_log_file.log")


def serve(path_on_disk, url_path, rate):
    """The fault-injecting file server on 127.0.0.1; returns (process, port). It ends when its
    standard input closes."""
    server = subprocess.Popen([sys.argv[2], path_on_disk, url_path, str(rate)], stdin=subprocess.PIPE,
                              stdout=subprocess.PIPE, text=True)
    return server, int(server.stdout.readline())


def stop_server(server):
    server.stdin.close()
    server.wait(10)


class Site(http.server.ThreadingHTTPServer):
    """A folder served on 127.0.0.1 at a port of its own."""

    def __init__(self, folder):
        super().__init__(("127.0.0.1", 0), functools.partial(Quiet, directory=folder))
        threading.Thread(target=self.serve_forever, daemon=True).start()

    def url(self, path):
        return "http://127.0.0.1:%d%s" % (self.server_address[1], path)


class Quiet(http.server.SimpleHTTPRequestHandler):
    def log_message(self, *args):
        pass


def settings(folder, **extra):
    values = {"locale": "en_US", "sound": "no", "after-dialog": "no", "download_path": folder}
    values.update({key.replace("_", "-"): value for key, value in extra.items()})
    write_settings({"settings": values, "version": {"version": SETTINGS_VERSION}})


def rows():
    """(gid, file_name, status, link) of every stored download."""
    if not os.path.exists(DATABASE):
        return []
    with sqlite3.connect(f"file:{DATABASE}?mode=ro", uri=True) as db:
        return db.execute("SELECT gid, file_name, status, link FROM download_db_table").fetchall()


def stored_path(gid):
    with sqlite3.connect(f"file:{DATABASE}?mode=ro", uri=True) as db:
        return db.execute("SELECT download_path FROM addlink_db_table WHERE gid = ?", (gid,)).fetchone()[0]


def lock_held():
    import fcntl
    try:
        fd = os.open(LOCK, os.O_RDONLY)
    except OSError:
        return False
    try:
        fcntl.flock(fd, fcntl.LOCK_SH | fcntl.LOCK_NB)
        return False
    except OSError:
        return True
    finally:
        os.close(fd)


def frame_shown(app):
    frames = find_all(app, pyatspi.ROLE_FRAME, only_showing=False)
    return any(showing(frame) for frame in frames)


def x_window(pid):
    """The X window id of the program's main window."""
    def lookup():
        found = subprocess.run(["xdotool", "search", "--all", "--pid", str(pid), "--name", MAIN_TITLE],
                               capture_output=True, text=True, check=False).stdout.split()
        return found[0] if found else None
    return wait_until(lookup, "the main window on the X server")


def close_with_escape(pid):
    """Escape in the main window closes it, as the window's close does."""
    target = x_window(pid)
    subprocess.run(["xdotool", "windowfocus", "--sync", target], check=False, timeout=10)
    subprocess.run(["xdotool", "key", "--clearmodifiers", "Escape"], check=True, timeout=10)


def exit_from_menu(frame):
    """File > Exit. The program may be gone before it answers the press; what it did is checked
    afterwards by its exit status."""
    item = find(frame, pyatspi.ROLE_MENU_ITEM, "Exit", only_showing=False)
    try:
        item.queryAction().doAction(0)
    except Exception:  # the reply of a program that has ended
        pass


def ended(process, timeout=30):
    try:
        return process.wait(timeout)
    except subprocess.TimeoutExpired:
        raise AssertionError("the program did not end") from None


def cell(table, row, column):
    return table.queryTable().getAccessibleAt(row, column).name


def exit_while_downloading():
    """File > Exit while a download runs: the download stops, the program waits for its session,
    deletes its hidden scratch files, logs "Zelvaronix closed!" and ends with 0, lock released. The
    next start lists the row "stopped", and "Resume Download" finishes the file byte-exact."""
    size = 6 * 1024 * 1024 + 777
    data = os.urandom(size)
    source = os.path.join(HOME, "served.bin")
    with open(source, "wb") as out:
        out.write(data)
    folder = os.path.join(HOME, "e2e-downloads")
    os.makedirs(folder)
    settings(folder, dont_show_addlinkwindow="yes")
    # Slow enough (six parts at 128 KiB/s each, about 8 s) that File > Exit
    # comes while it runs, even on a busy machine.
    server, port = serve(source, "/exit.bin", 128 * 1024)
    link = f"http://127.0.0.1:{port}/exit.bin"
    try:
        program = start_program()
        app = application(program)
        frame = window(app, MAIN_TITLE)
        # A second start hands the link over; the running program starts it.
        messenger = start_program("--link", link)
        check(ended(messenger) == 0, "the second start did not end with 0")
        table = find(frame, pyatspi.ROLE_TABLE, "Download list")
        wait_until(lambda: rows() and rows()[0][2] == "downloading" and table.queryTable().nRows == 1
                   and cell(table, 0, 1) == "downloading", "the handed link to download", timeout=30)
        screenshot("main-window-downloading", frame)
        leftover = os.path.join(SCRATCH, ".import-leftover")
        with open(leftover, "w") as out:
            out.write("scratch")

        exit_from_menu(frame)
        check(ended(program) == 0, f"the exit status is {program.returncode}")
        with open(INIT_LOG, encoding="utf-8") as log:
            check(" - INFO - Zelvaronix closed!" in log.read(), "the log does not say Zelvaronix closed!")
        check(not os.path.exists(leftover), "the hidden scratch file is left")
        check(not lock_held(), "the lock is still held")
        gid, _, status, _ = rows()[0]
        check(status == "stopped", f"the stored status is {status!r}")
        partial = os.path.join(folder, "exit.bin")
        check(os.path.exists(partial + ".zelvaronix"), "the control file of the stopped download is gone")

        program = start_program()
        app = application(program)
        frame = window(app, MAIN_TITLE)
        table = find(frame, pyatspi.ROLE_TABLE, "Download list")
        wait_until(lambda: table.queryTable().nRows == 1 and cell(table, 0, 1) == "stopped", "the stopped row")
        resume = find(frame, pyatspi.ROLE_PUSH_BUTTON, "Resume Download")
        check(table.queryTable().addRowSelection(0), "the row could not be selected")
        wait_until(lambda: resume.getState().contains(pyatspi.STATE_ENABLED), "Resume to be enabled")
        press(resume)
        wait_until(lambda: rows()[0][2] == "complete", "the resumed download to complete", timeout=60)
        with open(stored_path(gid), "rb") as done:
            check(hashlib.sha256(done.read()).digest() == hashlib.sha256(data).digest(),
                  "the resumed file differs from the served one")
        exit_from_menu(frame)
        check(ended(program) == 0, "the second exit status is not 0")
    finally:
        stop_server(server)


def hide_and_show():
    """With "hide-window" "yes" closing only hides the window and the program goes on; a second
    start without links brings the window back; with "no" closing ends the program."""
    folder = os.path.join(HOME, "e2e-downloads")
    os.makedirs(folder)
    settings(folder, hide_window="yes")
    program = start_program()
    app = application(program)
    frame = window(app, MAIN_TITLE)
    close_with_escape(program.pid)
    wait_until(lambda: not frame_shown(app), "the window to hide")
    time.sleep(1)
    check(program.poll() is None, "closing the window ended the program")
    check(lock_held(), "the hidden program let go of its lock")

    messenger = start_program()
    check(ended(messenger) == 0, "the second start did not end with 0")
    wait_until(lambda: frame_shown(app), "the hidden window to come back")
    check(not os.path.exists(os.path.join(SCRATCH, "show-window")), "the marker is left")
    menu_entry = find(app, pyatspi.ROLE_MENU_ITEM, "Minimize to system tray", only_showing=False)
    check(menu_entry is not None, "the menu entry does not offer to minimise")

    # The same program, told not to hide: closing ends it.
    with open(os.path.join(CONFIG, "zelvaronix.conf"), encoding="utf-8") as conf:
        text = conf.read()
    with open(os.path.join(CONFIG, "zelvaronix.conf"), "w", encoding="utf-8") as conf:
        conf.write(text.replace("hide-window=yes", "hide-window=no"))
    close_with_escape(program.pid)
    check(ended(program) == 0, f"closing without hide-window ended with {program.returncode}")
    check(not lock_held(), "the lock is still held")


def handed_links():
    """Second starts with "--link" and "dont-show-addlinkwindow" "yes": five starts a second apart
    give five complete files under distinct names, no dialog; with "no" the add-link dialog opens
    with the link filled in."""
    site_folder = os.path.join(HOME, "site")
    os.makedirs(site_folder)
    body = os.urandom(256 * 1024 + 3)
    with open(os.path.join(site_folder, "same.bin"), "wb") as out:
        out.write(body)
    site = Site(site_folder)
    folder = os.path.join(HOME, "e2e-downloads")
    os.makedirs(folder)
    settings(folder, dont_show_addlinkwindow="yes", show_progress="no")
    try:
        program = start_program()
        app = application(program)
        frame = window(app, MAIN_TITLE)
        links = [site.url(f"/same.bin?copy={n}") for n in range(5)]
        for link in links:
            messenger = start_program("--link", link)
            check(ended(messenger) == 0, "a second start did not end with 0")
            time.sleep(1)
        wait_until(lambda: len(rows()) == 5 and all(row[2] == "complete" for row in rows()),
                   "five complete downloads", timeout=60)
        check(sorted(row[3] for row in rows()) == sorted(links), f"the stored links {rows()}")
        paths = [stored_path(row[0]) for row in rows()]
        check(len(set(paths)) == 5, f"the files share names: {paths}")
        for path in paths:
            with open(path, "rb") as done:
                check(done.read() == body, f"{path} does not hold the served bytes")
        check(ADD_LINK_TITLE not in [child.name for child in find_all(app, only_showing=True)
                                     if child.getRole() in (pyatspi.ROLE_DIALOG, pyatspi.ROLE_FRAME)],
              "a dialog opened for a link the user wanted without one")
        table = find(frame, pyatspi.ROLE_TABLE, "Download list")
        wait_until(lambda: table.queryTable().nRows == 5, "five rows in the list")

        with open(os.path.join(CONFIG, "zelvaronix.conf"), encoding="utf-8") as conf:
            text = conf.read()
        with open(os.path.join(CONFIG, "zelvaronix.conf"), "w", encoding="utf-8") as conf:
            conf.write(text.replace("dont-show-addlinkwindow=yes", "dont-show-addlinkwindow=no"))
        asked = site.url("/same.bin?asked=1")
        messenger = start_program("--link", asked)
        check(ended(messenger) == 0, "the last second start did not end with 0")
        dialog = window(app, ADD_LINK_TITLE)
        field = find(dialog, pyatspi.ROLE_TEXT, "Download link:")
        wait_until(lambda: text_of(field) == asked, "the handed link in the dialog's link field")
        screenshot("addlink-from-second-start", dialog)
        check(len(rows()) == 5, "the asked link was added without its dialog")
        exit_from_menu(frame)
        check(ended(program) == 0, "the exit status is not 0")
    finally:
        site.shutdown()


def program_by_name(timeout=30.0):
    """The application whose process holds the lock (it is not a process this test started)."""
    def lookup():
        desktop = pyatspi.Registry.getDesktop(0)
        for index in range(desktop.childCount):
            app = desktop.getChildAtIndex(index)
            if app is not None and app.name in ("zelvaronix", "ZelvaronixDM"):
                return app
        return None
    return wait_until(lookup, "the program in the accessibility tree", timeout)


def browser_start():
    """A browser start with no instance running answers, hands its link over and opens the program;
    the browser closing its end of the connection ends neither the program nor its download."""
    size = 3 * 1024 * 1024 + 5
    data = os.urandom(size)
    source = os.path.join(HOME, "served.bin")
    with open(source, "wb") as out:
        out.write(data)
    folder = os.path.join(HOME, "e2e-downloads")
    os.makedirs(folder)
    settings(folder, dont_show_addlinkwindow="yes")
    server, port = serve(source, "/browser.bin", 512 * 1024)
    env = dict(os.environ)
    env["QT_LINUX_ACCESSIBILITY_ALWAYS_ON"] = "1"
    pid = 0
    browser = subprocess.Popen([BINARY, "chrome-extension://zelvaronixtestextension/"], env=env, cwd=HOME,
                               stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)
    try:
        length = struct.unpack("=I", browser.stdout.read(4))[0]
        check(browser.stdout.read(length) == b'{"enable": true, "version": "1.85"}', "the answer")
        message = ('{"url_links": [{"url": "http://127.0.0.1:%d/browser.bin"}]}' % port).encode()
        browser.stdin.write(struct.pack("=I", len(message)) + message)
        browser.stdin.close()
        browser.stdout.close()
        check(ended(browser) == 0, "the browser's process did not end with 0")
        app = program_by_name()
        pid = app.get_process_id()
        check(pid != browser.pid, "the program is still the browser's process")
        check(os.getsid(pid) == pid, "the program did not leave the browser's session")
        wait_until(lambda: rows() and rows()[0][2] == "complete", "the download to complete", timeout=60)
        with open(stored_path(rows()[0][0]), "rb") as done:
            check(done.read() == data, "the downloaded file differs from the served one")
        check(lock_held(), "the program let go of its lock")
        # It ends as it should: brought forward by a start without links, then File > Exit.
        messenger = start_program()
        check(ended(messenger) == 0, "the start that shows the window did not end with 0")
        frame = window(app, MAIN_TITLE)
        exit_from_menu(frame)
        wait_until(lambda: gone(pid), "the program to end", timeout=30)
        check(not lock_held(), "the lock is still held")
    finally:
        if browser.poll() is None:
            browser.kill()
            browser.wait(5)
        if pid and not gone(pid):
            os.kill(pid, 9)
        stop_server(server)


def gone(pid):
    try:
        with open(f"/proc/{pid}/stat") as stat:
            return stat.read().split(") ")[1].startswith("Z")
    except OSError:
        return True


if __name__ == "__main__":
    raise SystemExit(run({
        "exit_while_downloading": exit_while_downloading,
        "hide_and_show": hide_and_show,
        "handed_links": handed_links,
        "browser_start": browser_start,
    }))
