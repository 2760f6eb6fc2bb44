"""The preferences dialog of the real zelvaronix, driven through its
accessibility tree: Edit > Preferences opens it, the colour scheme goes from
"Dark Fusion" to "Light Fusion" with the mouse, OK stores it, asks for a
restart, and the main window is painted in the light scheme at once.
One case per run: preferences_test.py CASE.
"""

import os
import subprocess

import pyatspi

from zdm_atspi import (SETTINGS_VERSION, application, check, extents, find, press, read_settings, run,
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


def labelled(root, label_text):
    """The control a label names (its buddy), as a screen reader pairs them; a combo box itself is
    named by the item it shows."""
    label = find(root, pyatspi.ROLE_LABEL, label_text)
    for relation in label.getRelationSet():
        if relation.getRelationType() == pyatspi.RELATION_LABEL_FOR and relation.getNTargets() > 0:
            return relation.getTarget(0)
    raise AssertionError(f"the label {label_text!r} names no control")


def choose(combo, item_name):
    """Opens the combo box with a click and clicks the item, as a person does."""
    click(*centre(combo))
    item = find(combo, None, item_name)
    wait_until(lambda: extents(item)[2] > 0, f"the item {item_name!r} on the screen")
    click(*centre(item))
    wait_until(lambda: combo.name == item_name, f"{item_name!r} chosen (the box shows {combo.name!r})")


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
    combo = labelled(dialog, "Color scheme: ")
    check(combo.name == "Dark Fusion", f"the colour scheme shown at opening is {combo.name!r}")
    check(combo.getState().contains(pyatspi.STATE_ENABLED), "the colour schemes of Fusion can be chosen")
    choose(combo, "Light Fusion")
    icons = labelled(dialog, "Icons: ")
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
