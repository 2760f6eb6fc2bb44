"""A queue of the real zelvaronix, run as a person runs it: the queue is clicked in the category
tree and "Start this queue" is pressed; its downloads arrive byte-exact, one after another, top row
first. One case per run: queue_test.py CASE SERVER, where SERVER is the fault-injecting file server
program.
"""

import hashlib
import os
import sqlite3
import subprocess
import sys

import pyatspi

from zdm_atspi import (BINARY, DATABASE, HOME, SETTINGS_VERSION, application, check, extents, find, find_all,
                       run, screenshot, serve_file, start_program, wait_until, window, write_settings)

MAIN_TITLE = "Zelvaronix Download Manager"
QUEUE = "Night"
# Oldest first: the list keeps them so, the table shows the last one on top.
DOWNLOADS = [("2700000000000001", "first-added.bin", 700 * 1024 + 1),
             ("2700000000000002", "second-added.bin", 900 * 1024 + 7),
             ("2700000000000003", "third-added.bin", 500 * 1024 + 3)]
RATE = 1024 * 1024


def store_queue(links, folder):
    """The queue with three stopped downloads, as the database keeps it."""
    made = subprocess.run([BINARY, "--clear"], capture_output=True, timeout=30, check=False)
    check(made.returncode == 0 and os.path.exists(DATABASE), f"--clear made no database: {made}")
    gids = [gid for gid, _, _ in DOWNLOADS]
    with sqlite3.connect(DATABASE) as db:
        db.execute("INSERT INTO category_db_table VALUES (?, 'no', '0:0', 'no', '0:0', 'no', 'no', '0K', 'no', ?)",
                   (QUEUE, str(gids)))
        for (gid, name, _), link in zip(DOWNLOADS, links):
            db.execute("INSERT INTO download_db_table (file_name, status, size, downloaded_size, percent, "
                       "connections, rate, estimate_time_left, gid, link, first_try_date, last_try_date, category) "
                       "VALUES (?, 'stopped', '***', '***', '***', '***', '***', '***', ?, ?, "
                       "'2026/12/15 , 01:00:00', '2026/12/15 , 01:00:00', ?)", (name, gid, link, QUEUE))
            db.execute("INSERT INTO addlink_db_table (gid, link, download_path, connections) VALUES (?, ?, ?, '4')",
                       (gid, link, folder))
        db.execute("UPDATE category_db_table SET gid_list = ? WHERE category = 'All Downloads'", (str(gids),))
    write_settings({"settings": {"locale": "en_US", "sound": "no", "after-dialog": "no"},
                    "version": {"version": SETTINGS_VERSION}})


def cell(table, row, column):
    return table.queryTable().getAccessibleAt(row, column).name


def click(node):
    """A left click in the middle of the node, with the pointer, as a person clicks."""
    x, y, width, height = extents(node)
    subprocess.run(["xdotool", "mousemove", str(x + width // 2), str(y + height // 2), "click", "1"],
                   check=True, timeout=10)


def enabled_button(frame, name):
    """The tool bar button `name` while it is enabled. The tool bar is rebuilt for each category, and the
    tree may still hold the buttons of an earlier one: those that are gone are passed over."""
    for button in find_all(frame, pyatspi.ROLE_PUSH_BUTTON, name):
        try:
            if button.getState().contains(pyatspi.STATE_ENABLED):
                button.queryAction()
                return button
        except Exception:
            continue
    return None


def press_button(frame, name):
    """Clicks the enabled button `name` with the pointer."""
    def pressed():
        for button in find_all(frame, pyatspi.ROLE_PUSH_BUTTON, name):
            try:
                if button.getState().contains(pyatspi.STATE_ENABLED):
                    click(button)
                    return True
            except Exception:
                continue
        return False
    wait_until(pressed, f"{name} to be pressed")


def start_queue():
    folder = os.path.join(HOME, "e2e-queue")
    os.makedirs(folder)
    served = {}
    servers = []
    try:
        links = []
        for gid, name, size in DOWNLOADS:
            data = os.urandom(size)
            source = os.path.join(HOME, "served-" + name)
            with open(source, "wb") as out:
                out.write(data)
            server, port = serve_file(sys.argv[2], source, "/" + name, RATE)
            servers.append(server)
            links.append(f"http://127.0.0.1:{port}/{name}")
            served[name] = data
        store_queue(links, folder)

        program = start_program()
        app = application(program)
        frame = window(app, MAIN_TITLE)
        tree = find(frame, pyatspi.ROLE_TREE, "Category")
        table = find(frame, pyatspi.ROLE_TABLE, "Download list")
        queue_cell = wait_until(lambda: next(iter(find_all(tree, pyatspi.ROLE_TABLE_CELL, QUEUE)), None),
                                f"the queue {QUEUE!r} in the tree")
        click(queue_cell)
        # The list shows the queue, newest on top; the tool bar offers its commands.
        expected_order = [name for _, name, _ in reversed(DOWNLOADS)]
        wait_until(lambda: table.queryTable().nRows == 3 and
                   [cell(table, row, 0) for row in range(3)] == expected_order, "the queue's three rows")
        wait_until(lambda: enabled_button(frame, "Start this queue"), "Start this queue to be enabled")
        screenshot("queue-ready", frame)
        press_button(frame, "Start this queue")
        wait_until(lambda: enabled_button(frame, "Stop this queue"), "Stop this queue to be enabled")

        # One after another: the order in which rows leave "stopped", and never two at once.
        started = []

        def progress():
            statuses = [cell(table, row, 1) for row in range(3)]
            names = [cell(table, row, 0) for row in range(3)]
            running = [name for name, status in zip(names, statuses) if status not in ("stopped", "complete")]
            check(len(running) <= 1, f"two downloads of the queue run at once: {running}")
            for name, status in zip(names, statuses):
                if status != "stopped" and name not in started:
                    started.append(name)
            return all(status == "complete" for status in statuses)

        wait_until(progress, "every download of the queue to complete", timeout=60, interval=0.05)
        check(started == expected_order, f"the queue ran {started}, expected the top row first: {expected_order}")
        for name, data in served.items():
            target = os.path.join(folder, name)
            wait_until(lambda: os.path.exists(target) and os.path.getsize(target) == len(data), f"the whole {name}")
            with open(target, "rb") as done:
                check(hashlib.sha256(done.read()).digest() == hashlib.sha256(data).digest(),
                      f"{name} differs from the served file")
            check(not os.path.exists(target + ".zelvaronix"), f"the control file of {name} is left")
        # Done: the queue can be started again.
        wait_until(lambda: enabled_button(frame, "Start this queue"), "Start this queue to be enabled again")
        screenshot("queue-complete", frame)
    finally:
        for server in servers:
            server.stdin.close()
            server.wait(10)


if __name__ == "__main__":
    raise SystemExit(run({"start_queue": start_queue}))
