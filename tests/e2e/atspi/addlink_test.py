"""Adding a download as a person does, through the accessibility tree of the
real zelvaronix: the tool bar's add-link button opens the dialog, a link to a
local server typed into its link field is probed for its name and size, and
OK puts the download into the list and the download database, where it runs
to "complete" with the served bytes and the after-download dialog opens.
One case per run: addlink_test.py CASE.
"""

import functools
import hashlib
import http.server
import os
import sqlite3
import threading

import pyatspi

from zdm_atspi import (DATABASE, HOME, application, check, find, find_all, press, run, screenshot, start_program,
                       text_of, wait_until, window)

MAIN_TITLE = "Zelvaronix Download Manager"
DIALOG_TITLE = "Add Download Link"


class Site(http.server.ThreadingHTTPServer):
    """A folder served on 127.0.0.1 at a port of its own."""

    def __init__(self, folder):
        handler = functools.partial(Quiet, directory=folder)
        super().__init__(("127.0.0.1", 0), handler)
        self.thread = threading.Thread(target=self.serve_forever, daemon=True)
        self.thread.start()

    def url(self, path):
        return "http://127.0.0.1:%d%s" % (self.server_address[1], path)


class Quiet(http.server.SimpleHTTPRequestHandler):
    def log_message(self, *args):
        pass


def download_rows():
    with sqlite3.connect(f"file:{DATABASE}?mode=ro", uri=True) as db:
        return db.execute("SELECT gid, file_name, status, link, category FROM download_db_table").fetchall()


def request_record(gid):
    with sqlite3.connect(f"file:{DATABASE}?mode=ro", uri=True) as db:
        db.row_factory = sqlite3.Row
        return dict(db.execute("SELECT * FROM addlink_db_table WHERE gid = ?", (gid,)).fetchone())


def add_link():
    """Tool bar button, link typed, the probe's size and name shown, OK: the download is listed."""
    folder = os.path.join(HOME, "site", "files")
    os.makedirs(folder)
    body = os.urandom(300 * 1024)
    with open(os.path.join(folder, "sample.bin"), "wb") as out:
        out.write(body)
    site = Site(os.path.dirname(folder))
    link = site.url("/files/sample.bin")
    try:
        program = start_program()
        app = application(program)
        frame = window(app, MAIN_TITLE)
        press(find(frame, pyatspi.ROLE_PUSH_BUTTON, "Add New Download Link"))
        dialog = window(app, DIALOG_TITLE)
        ok = find(dialog, pyatspi.ROLE_PUSH_BUTTON, "OK")
        check(not ok.getState().contains(pyatspi.STATE_ENABLED), "OK is enabled before a link is typed")

        field = find(dialog, pyatspi.ROLE_TEXT, "Download link:")
        check(field.queryEditableText().setTextContents(link), "the link field refused the link")
        find(dialog, pyatspi.ROLE_LABEL, "Size: 300 KiB")
        name = find(dialog, pyatspi.ROLE_TEXT, "Change file name:")
        wait_until(lambda: text_of(name) == "sample.bin", "the probed name in the name field")
        check(ok.getState().contains(pyatspi.STATE_ENABLED), "OK stays disabled with a link")
        screenshot("addlink-window", dialog)

        press(ok)
        wait_until(lambda: DIALOG_TITLE not in [app.getChildAtIndex(i).name for i in range(app.childCount)
                                                if app.getChildAtIndex(i) is not None],
                   "the add-link dialog to close")
        rows = wait_until(download_rows, "the new download in the database")
        check(len(rows) == 1, f"download rows {rows}")
        gid, _, _, stored_link, category = rows[0]
        check((stored_link, category) == (link, "Single Downloads"), f"the stored row {rows[0]}")
        record = request_record(gid)
        check(record["link"] == link and record["out"] == "sample.bin" and record["limit_value"] in (10, "10"),
              f"the stored request record {record}")

        # The download runs at once and finishes: the list says so, and the
        # file holds the served bytes where the record says it is.
        table = find(frame, pyatspi.ROLE_TABLE, "Download list")
        wait_until(lambda: table.queryTable().nRows == 1, "one row in the download list")
        wait_until(lambda: download_rows()[0][2] == "complete", "the download to complete", timeout=60)

        def list_says_complete():
            cells = [cell.name for cell in find_all(table, pyatspi.ROLE_TABLE_CELL, only_showing=False)]
            return "sample.bin" in cells and "complete" in cells

        wait_until(list_says_complete, "the row to read complete")
        path = request_record(gid)["download_path"]
        with open(path, "rb") as done:
            check(done.read() == body, f"the downloaded file {path} holds the served bytes")
        screenshot("addlink-main-window", frame)
        # The moment of success: the after-download dialog offers the folder.
        find(app, pyatspi.ROLE_PUSH_BUTTON, "Open Download Folder", timeout=30)
    finally:
        site.shutdown()


def checksum_row(gid):
    with sqlite3.connect(f"file:{DATABASE}?mode=ro", uri=True) as db:
        return db.execute("SELECT algorithm, expected, source, result FROM checksum_db_table WHERE gid = ?",
                          (gid,)).fetchone()


def checksum_mismatch():
    """A wrong digest typed into the Advanced Options tab: the row ends "error" and says why; the file stays."""
    folder = os.path.join(HOME, "site", "files")
    os.makedirs(folder)
    body = os.urandom(200 * 1024)
    with open(os.path.join(folder, "image.iso"), "wb") as out:
        out.write(body)
    got = hashlib.sha256(body).hexdigest()
    wrong = "0" * 64
    site = Site(os.path.dirname(folder))
    try:
        program = start_program()
        app = application(program)
        frame = window(app, MAIN_TITLE)
        press(find(frame, pyatspi.ROLE_PUSH_BUTTON, "Add New Download Link"))
        dialog = window(app, DIALOG_TITLE)
        field = find(dialog, pyatspi.ROLE_TEXT, "Download link:")
        check(field.queryEditableText().setTextContents(site.url("/files/image.iso")), "the link field refused the link")
        find(dialog, pyatspi.ROLE_LABEL, "Size: 200 KiB")

        press(find(dialog, pyatspi.ROLE_PAGE_TAB, "Advanced Options", only_showing=False))
        checksum = find(dialog, pyatspi.ROLE_TEXT, "Checksum:")
        check(checksum.queryEditableText().setTextContents("sha-256:" + wrong), "the checksum field refused the text")
        screenshot("addlink-checksum", dialog)
        press(find(dialog, pyatspi.ROLE_PUSH_BUTTON, "OK"))

        rows = wait_until(download_rows, "the new download in the database")
        gid = rows[0][0]
        wait_until(lambda: download_rows()[0][2] == "error", "the download to end in error", timeout=60)
        check(checksum_row(gid) == ("sha-256", wrong, "user", "mismatch"), f"the checksum row {checksum_row(gid)}")

        message = f"Error: checksum mismatch: expected {wrong}, got {got}"
        table = find(frame, pyatspi.ROLE_TABLE, "Download list")

        def status_cell():
            for cell in find_all(table, pyatspi.ROLE_TABLE_CELL, only_showing=False):
                if cell.name == "error":
                    return cell
            return None

        cell = wait_until(status_cell, "the row to read error")
        wait_until(lambda: status_cell().description == message, f"the status cell to say {message!r}")
        path = os.path.join(request_record(gid)["download_path"], "image.iso")
        with open(path, "rb") as kept:
            check(kept.read() == body, f"the file {path} stays for the user to judge")
        screenshot("checksum-mismatch-main-window", frame)
    finally:
        site.shutdown()


if __name__ == "__main__":
    raise SystemExit(run({"add_link": add_link, "checksum_mismatch": checksum_mismatch}))
