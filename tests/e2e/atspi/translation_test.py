"""The real zelvaronix in German, read through its accessibility tree: the
window title, the menus of the menu bar and their entries are the texts of
the compiled German translation, and English where it has none yet.

    translation_test.py german_menus LCONVERT UI_DE_QM
"""

import os
import subprocess
import sys
import xml.etree.ElementTree as ET

import pyatspi

from zdm_atspi import HOME, SETTINGS_VERSION, application, check, find, run, screenshot, start_program, \
    write_settings

LCONVERT, QM_FILE = sys.argv[2:4]

# The menus of the menu bar and their entries, as the sources write them.
MENUS = {
    "&File": ["Add New Download Link...", "Import Links from Text File...", "Import Links from Clipboard...",
              "Open File...", "Open Download Folder", "Open Default Download Folder", "Exit"],
    "&Edit": ["Clear Download List", "Remove Selected Downloads from List", "Delete Selected Download Files",
              "Move Selected Download Files to Another Folder...", "Preferences"],
    "&View": ["Sort by", "Show System Tray Icon", "Show Menubar", "Show Side Panel", "Minimize to System Tray"],
    "&Download": ["Stop All Active Downloads", "Resume Download", "Pause Download", "Stop Download", "Properties",
                  "Progress"],
    "&Queue": ["Create New Queue...", "Remove Queue", "Start this queue", "Stop this queue", "Move Selected Items Up",
               "Move Selected Items Down"],
    "V&ideo Finder": ["Find Video Links..."],
    "&Help": ["About", "Report an Issue", "Show Log File", "Help"],
}
TITLE = "Zelvaronix Download Manager"


def compiled_translations(context):
    """{source: translation} of `context` in the compiled German file (what the program loads)."""
    ts_file = os.path.join(HOME, "ui_de_compiled.ts")
    subprocess.run([LCONVERT, "-i", QM_FILE, "-if", "qm", "-o", ts_file, "-of", "ts"], check=True)
    found = {}
    for node in ET.parse(ts_file).getroot().iter("context"):
        if node.findtext("name") != context:
            continue
        for message in node.iter("message"):
            translation = message.findtext("translation") or ""
            if translation:
                found[message.findtext("source")] = translation
    return found


def spoken(text):
    """A menu text as a screen reader says it: accelerator marks gone, "&&" a plain "&"."""
    return text.replace("&&", "\0").replace("&", "").replace("\0", "&")


def german_menus():
    """With "settings/locale" "de" the window title and every menu of the menu bar, with its entries,
    read as the German translation has them."""
    german = compiled_translations("mainwindow_ui_tr")
    check(TITLE in german, f"the compiled German translation has no window title: {sorted(german)[:10]}")
    write_settings({"settings": {"locale": "de"}, "version": {"version": SETTINGS_VERSION}})
    program = start_program()
    app = application(program)
    frame = find(app, pyatspi.ROLE_FRAME, german[TITLE])
    translated = 1
    for menu_text, items in MENUS.items():
        # A menu of the menu bar is an entry of the bar that holds the menu.
        menu = find(frame, pyatspi.ROLE_MENU_ITEM, spoken(german.get(menu_text, menu_text)), only_showing=False)
        translated += menu_text in german
        for item in items:
            name = spoken(german.get(item, item))
            find(menu, pyatspi.ROLE_MENU_ITEM, name, timeout=5, only_showing=False)
            translated += item in german
    print(f"{translated} of {1 + len(MENUS) + sum(len(items) for items in MENUS.values())} "
          "menu texts read in German")
    screenshot("main-window-de", frame)


if __name__ == "__main__":
    raise SystemExit(run({"german_menus": german_menus}))
