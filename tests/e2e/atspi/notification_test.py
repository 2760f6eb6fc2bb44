"""The desktop notifications of the real zelvaronix, as the desktop's notification service receives
them on the session bus: a link handed over by a second start is downloaded, and the service (a
stand-in of the tests that records every call of Notify) gets exactly the arguments of "Download
Starts" and of "Download Complete". One case per run: notification_test.py CASE SERVICE, where
SERVICE is the stand-in (zdm_notification_service).
"""

import json
import os
import subprocess
import sys

from tray_exit_test import MAIN_TITLE, Site, ended, exit_from_menu, rows, settings
from zdm_atspi import HOME, application, check, run, start_program, wait_until, window

# The program's own tray icon, installed in the user's icon theme folder as a package installs it.
ICON_NAME = "zelvaronix-tray"
ICON = """<svg xmlns="http://www.w3.org/2000/svg" width="48" height="48"><circle cx="24" cy="24" r="20"/></svg>"""


def start_service(record):
    service = subprocess.Popen([sys.argv[2], record, "answer"], stdout=subprocess.PIPE, text=True)
    check(service.stdout.readline().strip() == "ready", "the notification service did not take its name")
    return service


def recorded(record):
    if not os.path.exists(record):
        return []
    with open(record, encoding="utf-8") as calls:
        return [json.loads(line) for line in calls if line.strip()]


def arguments(call):
    """A call's arguments, without the time it arrived."""
    return {key: value for key, value in call.items() if key != "received_ms"}


def download_complete():
    """A finished download: "Download Starts" with no body, then "Download Complete" with the
    file's name; both with the program's name and icon, no actions, no hints and 10 s."""
    icons = os.path.join(HOME, ".local", "share", "icons", "hicolor", "scalable", "apps")
    os.makedirs(icons)
    with open(os.path.join(icons, ICON_NAME + ".svg"), "w") as out:
        out.write(ICON)
    site_folder = os.path.join(HOME, "site")
    os.makedirs(site_folder)
    with open(os.path.join(site_folder, "report.pdf"), "wb") as out:
        out.write(os.urandom(64 * 1024 + 1))
    site = Site(site_folder)
    folder = os.path.join(HOME, "e2e-downloads")
    os.makedirs(folder)
    settings(folder, dont_show_addlinkwindow="yes", show_progress="no", notification="Native notification")
    record = os.path.join(HOME, "notifications.jsonl")
    service = start_service(record)
    try:
        program = start_program()
        frame = window(application(program), MAIN_TITLE)
        check(ended(start_program("--link", site.url("/report.pdf"))) == 0, "the second start did not end with 0")
        wait_until(lambda: rows() and rows()[0][2] == "complete", "the download to complete", timeout=30)
        wait_until(lambda: len(recorded(record)) >= 2, "two notifications")
        common = {"signature": "susssasa{sv}i", "app_name": "Zelvaronix", "replaces_id": 0, "app_icon": ICON_NAME,
                  "actions": [], "hints": {}, "expire_timeout": 10000}
        expected = [dict(common, summary="Download Starts", body=""),
                    dict(common, summary="Download Complete", body="report.pdf")]
        calls = [arguments(call) for call in recorded(record)]
        check(calls == expected, f"the notifications sent: {calls}")
        exit_from_menu(frame)
        check(ended(program) == 0, "the exit status is not 0")
        check(len(recorded(record)) == 2, f"more notifications came: {recorded(record)[2:]}")
    finally:
        site.shutdown()
        service.terminate()
        service.wait(5)


if __name__ == "__main__":
    raise SystemExit(run({"download_complete": download_complete}))
