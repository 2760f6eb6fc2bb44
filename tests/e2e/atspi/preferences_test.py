"""The preferences dialog of the real zelvaronix, driven through its
accessibility tree: Edit > Preferences opens it, the colour scheme goes from
"Dark Fusion" to "Light Fusion" with the mouse, OK stores it, asks for a
restart, and the main window is painted in the light scheme at once.
One case per run: preferences_test.py CASE.
"""

import os
import subprocess

import pyatspi

from zdm_atspi import (SETTINGS_VERSION, application, check, extents, find, find_all, press, read_settings, run,
                       screenshot, start_program, wait_until, window, write_settings)

MAIN_TITLE = "Zelvaronix Download Manager"


def brightness(node):
    """The mean lightness (0 to 255) of the node's part of the screen."""
    from PIL import ImageGrab, ImageStat
    x, y, width, height = extents(node)
    image = ImageGrab.grab(xdisplay=os.environ["DISPLAY"]).crop((x, y, x + width, y + height))
    return ImageStat.Stat(image.convert("L")).mean[0]


def click(x, y):
    subprocess.run(["xdotool", "mousemove", "--sync", str(int(x)), str(int(y)), "click", "1"], check=True,
                   timeout=10)


def centre(node):
    x, y, width, height = extents(node)
    return x + width / 2, y + height / 2


def choose(combo, item_name):
    """Opens the combo box with a click and clicks the item, as a person does."""
    click(*centre(combo))
    item = find(combo, pyatspi.ROLE_LIST_ITEM, item_name)
    click(*centre(item))
    wait_until(lambda: combo.name == item_name or item_name in [n.name for n in find_all(combo, None, item_name)
                                                                if n.getState().contains(pyatspi.STATE_SELECTED)],
               f"{item_name!r} chosen in the combo box")


def color_scheme():
    write_settings({"settings": {"locale": "en_US", "style": "Fusion", "color-scheme": "Dark Fusion",
                                 "icons": "Breeze-Dark"},
                    "version": {"version": SETTINGS_VERSION}})
    program = start_program()
    app = application(program)
    frame = window(app, MAIN_TITLE)
    table = find(frame, pyatspi.ROLE_TABLE, "Download list")
    wait_until(lambda: extents(table)[2] > 0, "the laid-out main window")
    dark = wait_until(lambda: brightness(frame) or 0.1, "a picture of the main window")
    screenshot("preferences-before", frame)

    press(find(frame, pyatspi.ROLE_MENU_ITEM, "Preferences", only_showing=False))
    dialog = window(app, "Preferences")
    combo = find(dialog, pyatspi.ROLE_COMBO_BOX, "Color scheme:")
    check(combo.getState().contains(pyatspi.STATE_ENABLED), "the colour schemes of Fusion can be chosen")
    choose(combo, "Light Fusion")
    icons = find(dialog, pyatspi.ROLE_COMBO_BOX, "Icons:")
    wait_until(lambda: icons.name in ("Breeze", "Papirus"), f"a light icon theme offered (shows {icons.name!r})")
    screenshot("preferences-dialog", dialog)
    press(find(dialog, pyatspi.ROLE_PUSH_BUTTON, "OK"))

    restart = window(app, "Restart Zelvaronix!")
    press(find(restart, pyatspi.ROLE_PUSH_BUTTON, "OK"))
    wait_until(lambda: "Preferences" not in [app.getChildAtIndex(i).name for i in range(app.childCount)
                                             if app.getChildAtIndex(i) is not None],
               "the dialog to close")
    stored = read_settings().get("settings", {})
    check(stored.get("color-scheme") == "Light Fusion", f"stored colour scheme {stored.get('color-scheme')!r}")
    # The window is repainted light: far brighter than before.
    light = wait_until(lambda: brightness(frame) > dark + 60 and brightness(frame),
                       f"the main window painted light (it was {dark:.0f})")
    screenshot("preferences-after", frame)
    check(light > 150, f"the main window's mean lightness is {light:.0f}")


if __name__ == "__main__":
    raise SystemExit(run({"color_scheme": color_scheme}))
