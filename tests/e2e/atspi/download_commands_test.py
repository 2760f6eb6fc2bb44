"""The download commands of the real zelvaronix, driven as a person drives them: a stopped
download is selected in the list and "Resume Download" is pressed; the file arrives byte-exact
and the row reads "complete". One case per run: download_commands_test.py CASE SERVER, where
SERVER is the fault-injecting file server program.
"""

import hashlib
import os
import sqlite3
import subprocess
import sys

import pyatspi

from zdm_atspi import (BINARY, DATABASE, HOME, SETTINGS_VERSION, application, check, find, press, run,
                       screenshot, serve_file, start_program, wait_until, window, write_settings)

MAIN_TITLE = "Zelvaronix Download Manager"
GID = "2600000000000001"
SIZE = 3 * 1024 * 1024 + 12345


def store_stopped_download(link, folder):
    """A download of "Single Downloads" that was stopped before, as the database keeps it."""
    made = subprocess.run([BINARY, "--clear"], capture_output=True, timeout=30, check=False)
    check(made.returncode == 0 and os.path.exists(DATABASE), f"--clear made no database: {made}")
    with sqlite3.connect(DATABASE) as db:
        db.execute("INSERT INTO download_db_table (file_name, status, size, downloaded_size, percent, connections, "
                   "rate, estimate_time_left, gid, link, first_try_date, last_try_date, category) "
                   "VALUES ('resumed.bin', 'stopped', '***', '***', '***', '***', '***', '***', ?, ?, "
                   "'2026/12/15 , 09:00:00', '2026/12/15 , 09:00:00', 'Single Downloads')", (GID, link))
        db.execute("INSERT INTO addlink_db_table (gid, link, download_path, connections) VALUES (?, ?, ?, '4')",
                   (GID, link, folder))
        for category in ("All Downloads", "Single Downloads"):
            db.execute("UPDATE category_db_table SET gid_list = ? WHERE category = ?", (f"['{GID}']", category))
    write_settings({"settings": {"locale": "en_US", "sound": "no", "after-dialog": "no"},
                    "version": {"version": SETTINGS_VERSION}})


def cell(table, row, column):
    return table.queryTable().getAccessibleAt(row, column).name


def resume_download():
    data = os.urandom(SIZE)
    source = os.path.join(HOME, "served.bin")
    with open(source, "wb") as out:
        out.write(data)
    folder = os.path.join(HOME, "e2e-downloads")
    os.makedirs(folder)
    server, port = serve_file(sys.argv[2], source, "/resumed.bin", 1024 * 1024)
    try:
        store_stopped_download(f"http://127.0.0.1:{port}/resumed.bin", folder)
        program = start_program()
        app = application(program)
        frame = window(app, MAIN_TITLE)
        table = find(frame, pyatspi.ROLE_TABLE, "Download list")
        wait_until(lambda: table.queryTable().nRows == 1 and cell(table, 0, 1) == "stopped", "the stopped row")
        resume = find(frame, pyatspi.ROLE_PUSH_BUTTON, "Resume Download")
        check(not resume.getState().contains(pyatspi.STATE_ENABLED), "Resume is live with nothing selected")

        check(table.queryTable().addRowSelection(0), "the row could not be selected")
        wait_until(lambda: resume.getState().contains(pyatspi.STATE_ENABLED), "Resume to be enabled for the row")
        screenshot("download-list-stopped", frame)
        press(resume)

        wait_until(lambda: cell(table, 0, 1) in ("waiting", "downloading", "complete"), "the download to start")
        wait_until(lambda: cell(table, 0, 1) == "complete", "the row to read complete", timeout=40)
        check(cell(table, 0, 4) == "100%", f"percentage {cell(table, 0, 4)!r}")
        target = os.path.join(folder, "resumed.bin")
        wait_until(lambda: os.path.exists(target) and os.path.getsize(target) == SIZE, "the whole file")
        with open(target, "rb") as done:
            check(hashlib.sha256(done.read()).digest() == hashlib.sha256(data).digest(),
                  "the downloaded file differs from the served one")
        check(not os.path.exists(target + ".zelvaronix"), "the control file is left")
        # A complete row of "Single Downloads" allows neither resume, pause nor stop.
        for name in ("Resume Download", "Pause Download", "Stop Download"):
            button = find(frame, pyatspi.ROLE_PUSH_BUTTON, name)
            wait_until(lambda: not button.getState().contains(pyatspi.STATE_ENABLED), f"{name} to be disabled")
        screenshot("download-list-complete", frame)
    finally:
        server.stdin.close()
        server.wait(10)


if __name__ == "__main__":
    raise SystemExit(run({"resume_download": resume_download}))
