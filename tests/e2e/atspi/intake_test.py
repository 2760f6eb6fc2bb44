"""Links reaching the real zelvaronix from outside, as a person's desktop hands them over: a browser
start with four media links, a clipboard of three lines, and a link dragged from another program
and dropped on the main window. The windows that open are found in the accessibility tree by
their names. One case per run: intake_test.py CASE HELPER, where HELPER is the test's clipboard
owner and drag source (zdm_x_helper).
"""

import os
import struct
import subprocess
import sys
import time

import pyatspi

from tray_exit_test import ADD_LINK_TITLE, MAIN_TITLE, ended, exit_from_menu, gone, program_by_name, settings
from zdm_atspi import (BINARY, HOME, SETTINGS_VERSION, application, check, find, find_all, press, run, screenshot, showing,
                       start_program, text_of, wait_until, window, window_titles, write_settings)

MEDIA_TITLE = "Video Finder"
LINK_FIELD = "Download link:"


def helper(mode, text):
    """The X helper in `mode` with `text`; returns (process, its "ready" line's words)."""
    process = subprocess.Popen([sys.argv[2], mode, text], stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True)
    words = process.stdout.readline().split()
    check(words[:1] == ["ready"], f"the {mode} helper did not get ready: {words}")
    return process, words[1:]


def end_helper(process):
    if process.poll() is None:
        process.stdin.close()
        try:
            process.wait(5)
        except subprocess.TimeoutExpired:
            process.kill()
            process.wait(5)


def shown_windows(app, title):
    """The application's shown top-level windows named `title`."""
    found = []
    for index in range(app.childCount):
        child = app.getChildAtIndex(index)
        if child is not None and child.name == title and showing(child):
            found.append(child)
    return found


def link_in(dialog):
    return text_of(find(dialog, pyatspi.ROLE_TEXT, LINK_FIELD))


def browser_media_links():
    """A browser start with no instance running hands over four media links with a maximum of 3:
    three media list dialogs open with the first three, one add-link dialog with the fourth, and
    nothing says that the media tools are missing."""
    folder = os.path.join(HOME, "e2e-downloads")
    os.makedirs(folder)
    write_settings({"settings": {"locale": "en_US", "sound": "no", "after-dialog": "no", "download_path": folder,
                                 "dont-show-addlinkwindow": "no", "video_finder\\max_links": "3"},
                    "version": {"version": SETTINGS_VERSION}})
    # Links of the supported media sites' forms, all pointing at this machine (nothing is fetched
    # until a person asks the dialog to).
    links = ["http://127.0.0.1:9/youtube.com/watch?v=first", "http://127.0.0.1:9/vimeo.com/2",
             "http://127.0.0.1:9/dailymotion.com/video/third", "http://127.0.0.1:9/aparat.com/v/fourth"]
    env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
    browser = subprocess.Popen([BINARY, "chrome-extension://zelvaronixtestextension/"], env=env, cwd=HOME,
                               stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)
    pid = 0
    try:
        length = struct.unpack("=I", browser.stdout.read(4))[0]
        browser.stdout.read(length)
        message = ('{"url_links": [%s]}' % ", ".join('{"url": "%s"}' % link for link in links)).encode()
        browser.stdin.write(struct.pack("=I", len(message)) + message)
        browser.stdin.close()
        length = struct.unpack("=I", browser.stdout.read(4))[0]
        answer = browser.stdout.read(length)
        check(answer == b'{"taken": 4}', f"the program's answer {answer!r}")
        browser.stdout.close()
        check(ended(browser) == 0, "the browser's process did not end with 0")
        app = program_by_name()
        pid = app.get_process_id()

        def all_open():
            titles = window_titles(app)
            return titles.count(MEDIA_TITLE) == 3 and titles.count(ADD_LINK_TITLE) == 1
        wait_until(all_open, "three media list dialogs and one add-link dialog", timeout=30)
        time.sleep(1)  # a window too many would show by now
        titles = sorted(title for title in window_titles(app) if title != MAIN_TITLE)
        check(titles == sorted([MEDIA_TITLE] * 3 + [ADD_LINK_TITLE]), f"the windows shown: {titles}")
        media = sorted(link_in(dialog) for dialog in shown_windows(app, MEDIA_TITLE))
        check(media == sorted(links[:3]), f"the media dialogs hold {media}")
        add_link = window(app, ADD_LINK_TITLE)
        wait_until(lambda: link_in(add_link) == links[3], "the fourth link in the add-link dialog")
        screenshot("intake-media-links")
        for dialog in shown_windows(app, MEDIA_TITLE) + [add_link]:
            press(find(dialog, pyatspi.ROLE_PUSH_BUTTON, "Cancel"))
        wait_until(lambda: not [title for title in window_titles(app) if title != MAIN_TITLE],
                   "the dialogs to close")
        # The program is brought to the front and left through its menu.
        check(ended(start_program()) == 0, "the start that shows the window did not end with 0")
        exit_from_menu(window(app, MAIN_TITLE))
        wait_until(lambda: gone(pid), "the program to end", timeout=30)
    finally:
        if browser.poll() is None:
            browser.kill()
            browser.wait(5)
        if pid and not gone(pid):
            os.kill(pid, 9)


def text_import_dialogs(app):
    """The shown text import dialogs: windows of the program's title that list links."""
    return [dialog for dialog in shown_windows(app, MAIN_TITLE)
            if find_all(dialog, pyatspi.ROLE_TABLE, "Links")]


def listed_links(dialog):
    table = find(dialog, pyatspi.ROLE_TABLE, "Links").queryTable()
    return [table.getAccessibleAt(row, 1).name for row in range(table.nRows)]


def clipboard_lines():
    """A clipboard of three lines (http, a word, https), watched by the program, opens the text
    import dialog with the two links; "Import Links from Clipboard..." opens it again."""
    folder = os.path.join(HOME, "e2e-downloads")
    os.makedirs(folder)
    settings(folder, check_clipboard="yes")
    links = ["http://127.0.0.1:9/first.bin", "https://127.0.0.1:9/second.bin"]
    program = start_program()
    app = application(program)
    frame = window(app, MAIN_TITLE)
    owner, _ = helper("clipboard", f"{links[0]}\nword\n{links[1]}")
    try:
        dialog = wait_until(lambda: (text_import_dialogs(app) or [None])[0], "the text import dialog")
        wait_until(lambda: listed_links(dialog) == links, f"the two links listed (listed: {listed_links(dialog)})")
        check(len(text_import_dialogs(app)) == 1, "more than one text import dialog opened")
        screenshot("intake-clipboard-lines", dialog)
        press(find(dialog, pyatspi.ROLE_PUSH_BUTTON, "Cancel"))
        wait_until(lambda: not text_import_dialogs(app), "the text import dialog to close")

        press(find(frame, pyatspi.ROLE_MENU_ITEM, "Import Links from Clipboard...", only_showing=False))
        dialog = wait_until(lambda: (text_import_dialogs(app) or [None])[0], "the text import dialog from the menu")
        wait_until(lambda: listed_links(dialog) == links, "the two links listed again")
    finally:
        end_helper(owner)
    exit_from_menu(frame)
    check(ended(program) == 0, "the exit status is not 0")


def xdotool(*arguments):
    subprocess.run(["xdotool", *arguments], check=True, timeout=10)


def dropped_link():
    """A link dragged from another program and dropped on the main window opens the add-link
    dialog with the link filled in."""
    folder = os.path.join(HOME, "e2e-downloads")
    os.makedirs(folder)
    settings(folder)
    link = "http://127.0.0.1:9/dropped/file.iso"
    program = start_program()
    app = application(program)
    frame = window(app, MAIN_TITLE)
    table = find(frame, pyatspi.ROLE_TABLE, "Download list")
    box = table.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    target = (box.x + box.width // 2, box.y + box.height // 2)
    source, (x, y) = helper("drag", link)
    try:
        check(ADD_LINK_TITLE not in window_titles(app), "the add-link dialog is open before the drop")
        xdotool("mousemove", "--sync", x, y)
        xdotool("mousedown", "1")
        # Through the X drag-and-drop protocol: the pointer travels onto the window and lets go.
        steps = 12
        for step in range(1, steps + 1):
            xdotool("mousemove", "--sync", str(int(x) + (target[0] - int(x)) * step // steps),
                    str(int(y) + (target[1] - int(y)) * step // steps))
            time.sleep(0.05)
        xdotool("mouseup", "1")
        check(source.stdout.readline().split() == ["dropped", "copy"], "the window did not take the drop")
        dialog = window(app, ADD_LINK_TITLE)
        wait_until(lambda: link_in(dialog) == link, "the dropped link in the add-link dialog")
        check(len(shown_windows(app, ADD_LINK_TITLE)) == 1, "more than one add-link dialog opened")
        screenshot("intake-dropped-link", dialog)
    finally:
        end_helper(source)
    exit_from_menu(frame)
    check(ended(program) == 0, "the exit status is not 0")


if __name__ == "__main__":
    raise SystemExit(run({
        "browser_media_links": browser_media_links,
        "clipboard_lines": clipboard_lines,
        "dropped_link": dropped_link,
    }))
