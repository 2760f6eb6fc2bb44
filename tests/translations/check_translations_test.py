#!/usr/bin/env python3
"""The translation check finds each kind of fault: every case makes one
change to a complete fixture file and names the fault the check must report
(or none, for changes that are fine).

    check_translations_test.py LUPDATE
"""

import os
import subprocess
import sys
import tempfile
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
CHECK = os.path.join(HERE, "check_translations.py")
FIXTURES = os.path.join(HERE, "fixtures")
LUPDATE = sys.argv.pop(1) if len(sys.argv) > 1 else "/usr/lib/qt6/bin/lupdate"

# (case, text in complete.ts, its replacement, fault the check reports or None)
CASES = [
    ("complete file", "", "", None),
    ("entry left unfinished", "<translation>%1 von %2</translation>",
     '<translation type="unfinished">%1 von %2</translation>', 'sample_ui_tr / "%1 of %2": unfinished'),
    ("empty translation", "<translation>Fertig</translation>", "<translation></translation>",
     'sample_src_ui_tr / "Done": unfinished'),
    ("empty plural form", "<numerusform>%n Dateien</numerusform>", "<numerusform></numerusform>",
     'sample_ui_tr / "%n file(s)": unfinished'),
    ("obsolete entry", "<translation>Fertig</translation>", '<translation type="obsolete">Fertig</translation>',
     'sample_src_ui_tr / "Done": obsolete entry'),
    ("vanished entry", "<translation>Fertig</translation>", '<translation type="vanished">Fertig</translation>',
     'sample_src_ui_tr / "Done": obsolete entry'),
    ("placeholder missing", "<translation>%1 von %2</translation>", "<translation>%1 von allen</translation>",
     'sample_ui_tr / "%1 of %2": placeholder %2 missing in "%1 von allen"'),
    ("placeholder added", "<translation>%1 von %2</translation>", "<translation>%1 von %2 (%3)</translation>",
     'sample_ui_tr / "%1 of %2": placeholder %3 added in "%1 von %2 (%3)"'),
    ("placeholders in another order", "<translation>%1 von %2</translation>", "<translation>%2: %1</translation>",
     None),
    ("plural number missing in one form", "<numerusform>%n Datei</numerusform>",
     "<numerusform>eine Datei</numerusform>", 'sample_ui_tr / "%n file(s)": placeholder %n missing in "eine Datei"'),
    ("accelerator lost", "<translation>Ö&amp;ffnen</translation>", "<translation>Öffnen</translation>",
     'sample_ui_tr / "&Open": accelerator lost in "Öffnen"'),
    ("doubled ampersand is no accelerator", "<translation>Ö&amp;ffnen</translation>",
     "<translation>Ö&amp;&amp;ffnen</translation>", 'sample_ui_tr / "&Open": accelerator lost in "Ö&&ffnen"'),
    ("accelerator in brackets", "<translation>Ö&amp;ffnen</translation>", "<translation>打开(&amp;O)</translation>",
     None),
    ("entity is no accelerator", "<translation>Speichern &amp;amp; schließen</translation>",
     "<translation>Speichern und schließen</translation>", None),
    ("text lupdate would add",
     "<message>\n        <source>Done</source>\n        <translation>Fertig</translation>\n    </message>", "",
     'sample_src_ui_tr / "Done": lupdate would add this text'),
    ("text no longer in the sources", "</context>\n</TS>",
     "    <message>\n        <source>Gone</source>\n        <translation>Weg</translation>\n    </message>\n"
     "</context>\n</TS>", 'sample_ui_tr / "Gone": no longer in the sources'),
]


class CheckTranslationsTest(unittest.TestCase):
    def test_each_fault_is_found(self):
        with open(os.path.join(FIXTURES, "complete.ts"), encoding="utf-8") as fixture:
            complete = fixture.read()
        # One file per case, all checked in one run (one lupdate run).
        with tempfile.TemporaryDirectory(prefix="ts-selftest-") as folder:
            texts = {}
            for number, (case, old, new, _) in enumerate(CASES):
                self.assertIn(old, complete, case)
                name = f"case{number:02}.ts"
                texts[name] = complete.replace(old, new, 1) if old else complete
                with open(os.path.join(folder, name), "w", encoding="utf-8") as out:
                    out.write(texts[name])
            run = subprocess.run([sys.executable, CHECK, "--lupdate", LUPDATE, "--sources",
                                  os.path.join(FIXTURES, "src"), *(os.path.join(folder, name) for name in texts)],
                                 stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True, check=False)
            for name, text in texts.items():
                with open(os.path.join(folder, name), encoding="utf-8") as back:
                    self.assertEqual(back.read(), text, "the check must not change the files it checks")
        self.assertEqual(run.returncode, 1, run.stdout)
        for number, (case, _, _, fault) in enumerate(CASES):
            with self.subTest(case):
                prefix = f"case{number:02}.ts: "
                found = [line[len(prefix):] for line in run.stdout.splitlines() if line.startswith(prefix)]
                self.assertEqual(found, [fault] if fault else [], run.stdout)

    def test_every_file_is_reported(self):
        with open(os.path.join(FIXTURES, "complete.ts"), encoding="utf-8") as fixture:
            complete = fixture.read()
        with tempfile.TemporaryDirectory(prefix="ts-selftest-") as folder:
            paths = []
            for name, text in (("ui_de.ts", complete), ("ui_fr_FR.ts", complete.replace("Fertig", ""))):
                paths.append(os.path.join(folder, name))
                with open(paths[-1], "w", encoding="utf-8") as out:
                    out.write(text)
            run = subprocess.run([sys.executable, CHECK, *paths], stdout=subprocess.PIPE, text=True, check=False)
        self.assertEqual(run.returncode, 1)
        self.assertIn('ui_fr_FR.ts: sample_src_ui_tr / "Done": unfinished', run.stdout)
        self.assertNotIn("ui_de.ts:", run.stdout)


if __name__ == "__main__":
    unittest.main()
