"""The real zelvaronix on a desktop, read and driven through its accessibility
tree: the main window and its categories, the right-to-left layout of the
Persian locale, the log window, the about window, and the error window with
its reset. One case per run: zelvaronix_windows_test.py CASE.
"""

import os
import sqlite3
import subprocess

import pyatspi

from zdm_atspi import (BINARY, CONFIG, DATABASE, FIXED_CATEGORIES, LOG_FILES, SETTINGS_VERSION, application,
                       category_lists, check, count_rows, end_program, extents, find, find_all,
                       press, read_settings, run, screenshot, start_program, text_of, wait_until, window,
                       write_settings)

MAIN_TITLE = "Zelvaronix Download Manager"


def main_frame(app):
    """The main window: the application's frame (its title may be translated)."""
    return find(app, pyatspi.ROLE_FRAME)


def category_names(tree):
    return [cell.name for cell in find_all(tree, pyatspi.ROLE_TABLE_CELL)]


def open_from_help_menu(app, frame, item_name, title):
    """Runs an entry of the Help menu and returns the window it opens."""
    press(find(frame, pyatspi.ROLE_MENU_ITEM, item_name, only_showing=False))
    return window(app, title)


def main_window():
    """A first start shows the main window with the three fixed categories, "All Downloads" selected."""
    program = start_program()
    app = application(program)
    frame = window(app, MAIN_TITLE)
    tree = find(frame, pyatspi.ROLE_TREE, "Category")
    wait_until(lambda: category_names(tree) == FIXED_CATEGORIES, f"the categories {FIXED_CATEGORIES}")
    selected = [cell.name for cell in find_all(tree, pyatspi.ROLE_TABLE_CELL)
                if cell.getState().contains(pyatspi.STATE_SELECTED)]
    check(selected == ["All Downloads"], f"selected categories {selected}")
    table = find(frame, pyatspi.ROLE_TABLE, "Download list")
    headers = [h.name for h in find_all(table, pyatspi.ROLE_TABLE_COLUMN_HEADER)]
    check(headers[:3] == ["File Name", "Status", "Size"], f"download list columns {headers}")
    check(table.queryTable().nRows == 0, "a first start lists no download")
    for button in ("Add New Download Link", "Find Video Links", "Exit"):
        find(frame, pyatspi.ROLE_PUSH_BUTTON, button)
    screenshot("main-window", frame)


def layout_directions():
    """The stored locale decides the direction: the side panel of categories is left of the
    download list for "en_US" and right of it for "fa_IR" (read from the screen positions)."""
    for locale, tree_on_the_right in (("en_US", False), ("fa_IR", True)):
        write_settings({"settings": {"locale": locale}, "version": {"version": SETTINGS_VERSION}})
        program = start_program()
        app = application(program)
        frame = main_frame(app)
        tree = find(frame, pyatspi.ROLE_TREE)
        table = find(frame, pyatspi.ROLE_TABLE)
        # The positions settle once the window is laid out and mapped.
        def placed():
            tx, _, tw, _ = extents(tree)
            lx, _, lw, _ = extents(table)
            return tw > 0 and lw > 0 and (tx, tw, lx, lw)
        tx, tw, lx, lw = wait_until(placed, f"the laid-out main window ({locale})")
        frame_x, _, frame_width, _ = extents(frame)
        if tree_on_the_right:
            check(tx >= lx + lw - 1, f"{locale}: category tree at x={tx}..{tx + tw}, list at {lx}..{lx + lw}: "
                                     "the tree should be right of the list")
            check(tx + tw > frame_x + frame_width / 2, f"{locale}: the tree is not on the window's right half")
        else:
            check(tx + tw <= lx + 1, f"{locale}: category tree at x={tx}..{tx + tw}, list at {lx}..{lx + lw}: "
                                     "the tree should be left of the list")
        settings = read_settings()
        check(settings.get("General", {}).get("ui_direction") == ("rtl" if tree_on_the_right else "ltr"),
              f"{locale}: stored ui_direction {settings.get('General')}")
        if tree_on_the_right:
            screenshot("main-window-rtl", frame)
        end_program(program)


def log_window():
    """The Help menu's log window shows the three log files line by line; Refresh starts each with
    "Log file:"; Clear empties the files on disk and the three tabs."""
    os.makedirs(CONFIG, mode=0o700, exist_ok=True)
    known = {}
    for name in LOG_FILES:
        lines = [f"first line of {name}", f"second line of {name}"]
        known[name] = lines
        with open(os.path.join(CONFIG, name), "w", encoding="utf-8") as log:
            log.write("".join(line + "\n" for line in lines))
    program = start_program()
    app = application(program)
    frame = window(app, MAIN_TITLE)
    log = open_from_help_menu(app, frame, "Show Log File", "Zelvaronix Log")
    tabs = find(log, pyatspi.ROLE_PAGE_TAB_LIST)
    tab_names = [tab.name for tab in find_all(tabs, pyatspi.ROLE_PAGE_TAB)]
    check(tab_names == ["Initialization and information", "Downloads", "Errors and warnings"], f"tabs {tab_names}")
    boxes = [find(log, pyatspi.ROLE_TEXT, name, only_showing=False) for name in tab_names]
    for box, name in zip(boxes, LOG_FILES):
        a, b = known[name]
        # Each line is followed by one more line end, so lines are spaced by empty ones.
        wait_until(lambda: f"{a}\n\n{b}\n\n" in text_of(box), f"the lines of {name} in its tab")
        check(not text_of(box).startswith("Log file:"), f"{name}: 'Log file:' before a refresh")
    screenshot("log-window", log)

    press(find(log, pyatspi.ROLE_PUSH_BUTTON, "Refresh Log Messages"))
    for box, name in zip(boxes, LOG_FILES):
        a, b = known[name]
        wait_until(lambda: text_of(box).startswith("Log file:\n") and f"{a}\n\n{b}\n\n" in text_of(box),
                   f"'Log file:' and the lines of {name} after Refresh")

    # The last line of the start comes from the media-library probe on a thread of its own; the
    # files are cleared after it, so that nothing from this start lands in them afterwards.
    paths = [os.path.join(CONFIG, name) for name in LOG_FILES]
    wait_until(lambda: "media-extraction library" in open(paths[0], encoding="utf-8").read(),
               "the media-library probe's line in the initialization log")
    press(find(log, pyatspi.ROLE_PUSH_BUTTON, "Clear Log Messages"))
    def contents():
        return {os.path.basename(path): open(path, encoding="utf-8").read() for path in paths}
    try:
        wait_until(lambda: all(os.path.getsize(path) == 0 for path in paths), "three empty log files")
    except Exception as failure:
        raise type(failure)(f"{failure}; the files hold {contents()}")
    check(all(os.path.exists(path) for path in paths), "the log files stay in place")
    wait_until(lambda: all(text_of(box) == "" for box in boxes), "three empty tabs")

    press(find(log, pyatspi.ROLE_PUSH_BUTTON, "Close"))
    wait_until(lambda: not find_all(app, None, "Zelvaronix Log"), "the log window to close")


def about_window():
    """The Help menu's About window has its five tabs, in order, the version and an OK button."""
    program = start_program()
    app = application(program)
    frame = window(app, MAIN_TITLE)
    about = open_from_help_menu(app, frame, "About", "About Zelvaronix")
    tabs = find(about, pyatspi.ROLE_PAGE_TAB_LIST)
    names = [tab.name for tab in find_all(tabs, pyatspi.ROLE_PAGE_TAB, only_showing=False)]
    expected = ["About Zelvaronix", "Developers", "Acknowledgments", "Translators", "License"]
    check(names == expected, f"about tabs {names}")
    version = subprocess.run([BINARY, "--version"], capture_output=True, text=True, timeout=20, check=False)
    version_text = version.stdout.strip().rsplit(" ", 1)[-1]
    find(about, pyatspi.ROLE_LABEL, "Version " + version_text)
    screenshot("about-window", about)
    # Every tab can be shown; the licence tab holds a notice.
    press(find(tabs, pyatspi.ROLE_PAGE_TAB, "License", only_showing=False))
    licence = find(about, pyatspi.ROLE_TEXT, "License")
    check(len(text_of(licence).strip()) > 0, "the License tab is empty")
    press(find(about, pyatspi.ROLE_PUSH_BUTTON, "OK"))
    wait_until(lambda: not find_all(app, None, "About Zelvaronix"), "the about window to close")


def break_download_database():
    """A download database with a list, a queue and a download, whose media-job table has a layout
    this program cannot use (it lacks the "checking" column): the main window cannot be built."""
    made = subprocess.run([BINARY, "--clear"], capture_output=True, timeout=30, check=False)
    check(made.returncode == 0 and os.path.exists(DATABASE), f"--clear made no database: {made}")
    with sqlite3.connect(DATABASE) as db:
        db.execute("INSERT INTO category_db_table (category, gid_list) VALUES ('Night', \"['0000000000000002']\")")
        for gid, category in (("0000000000000001", "Single Downloads"), ("0000000000000002", "Night")):
            db.execute("INSERT INTO download_db_table (file_name, status, gid, link, category) "
                       "VALUES (?, 'stopped', ?, 'http://127.0.0.1/file', ?)", (gid + ".iso", gid, category))
        db.execute("UPDATE category_db_table SET gid_list = \"['0000000000000001', '0000000000000002']\" "
                   "WHERE category = 'All Downloads'")
        db.execute("UPDATE category_db_table SET gid_list = \"['0000000000000001']\" "
                   "WHERE category = 'Single Downloads'")
        db.execute("DROP TABLE video_finder_db_table")
        db.execute("CREATE TABLE video_finder_db_table (ID INTEGER PRIMARY KEY, video_gid TEXT, audio_gid TEXT)")
    write_settings({"settings": {"locale": "en_US", "max-tries": "7"},
                    "version": {"version": SETTINGS_VERSION}})


def error_window():
    """When the main window cannot be built, the error window shows the failure; its reset leaves the
    three fixed categories empty, no other category, no download, and an empty settings store."""
    break_download_database()
    program = start_program()
    app = application(program)
    error = window(app, MAIN_TITLE)
    trace = text_of(find(error, pyatspi.ROLE_TEXT, "Error message"))
    check("checking" in trace, f"the error window shows {trace!r}")
    check(not find_all(app, pyatspi.ROLE_FRAME), "a main window was built after all")
    for button in ("Report Issue", "Reset Zelvaronix", "close"):
        find(error, pyatspi.ROLE_PUSH_BUTTON, button)
    screenshot("error-window", error)
    check(category_lists().get("Night") is not None and count_rows("download_db_table") == 2,
          "the broken database lost its data before the reset")

    press(find(error, pyatspi.ROLE_PUSH_BUTTON, "Reset Zelvaronix"))
    wait_until(lambda: category_lists() == {name: "[]" for name in FIXED_CATEGORIES},
               "the three fixed categories with empty lists and no other")
    check(count_rows("download_db_table") == 0, "downloads are left after the reset")
    wait_until(lambda: not any(read_settings().values()), f"an empty settings store (it holds {read_settings()})")
    # The window stays open, with no question asked.
    window(app, MAIN_TITLE)
    check(program.poll() is None, "the program ended with the reset")
    # With no main window, closing the error window ends the program.
    press(find(error, pyatspi.ROLE_PUSH_BUTTON, "close"))
    wait_until(lambda: program.poll() is not None, "the program to end with its error window")
    check(program.returncode == 0, f"the program ended with {program.returncode}")


if __name__ == "__main__":
    raise SystemExit(run({
        "main_window": main_window,
        "layout_directions": layout_directions,
        "log_window": log_window,
        "about_window": about_window,
        "error_window": error_window,
    }))
