#!/usr/bin/env python3
"""Checks the translation files against each other and against the sources.

    check_translations.py [--lupdate PROGRAM --sources FOLDER] FILE.ts...

Every file must be finished: no entry left unfinished or empty, none
obsolete or vanished, every placeholder of the source ("%1", "%L2", "%n")
kept and none added, and the keyboard accelerator ("&File") kept where the
source has one. With --lupdate, lupdate runs over the sources into copies of
the files (the originals are not touched), and every text it would add or
drop is a fault too. Prints one line per fault and exits 1 when there is one.
"""

import argparse
import os
import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

PLACEHOLDER = re.compile(r"%(?:L?[1-9][0-9]?|n)")
ENTITY = re.compile(r"&(?:[A-Za-z]+|#[0-9]+|#x[0-9A-Fa-f]+);")

# The options of the build's update_translations target, so that the check
# sees what that target would write.
LUPDATE_OPTIONS = ["-no-obsolete", "-locations", "none", "-disable-heuristic", "sametext",
                   "-disable-heuristic", "similartext", "-disable-heuristic", "number"]


def placeholders(text):
    return set(PLACEHOLDER.findall(text))


def has_accelerator(text):
    """True when `text` marks a keyboard accelerator: a single "&" before a
    character; "&&" is a plain ampersand and "&amp;" an entity of rich text."""
    text = ENTITY.sub("", text).replace("&&", "")
    return re.search(r"&[^\s&]", text) is not None


def messages(path):
    """Yields (context, source, comment, translation element) of a file."""
    root = ET.parse(path).getroot()
    for context in root.iter("context"):
        name = context.findtext("name", default="")
        for message in context.iter("message"):
            yield (name, message.findtext("source", default=""), message.findtext("comment", default=""),
                   message.find("translation"), message.get("numerus") == "yes")


def label(context, source, comment):
    where = f'{context} / "{source}"'
    return where + (f' ({comment})' if comment else "")


def entry_faults(path):
    faults = []
    for context, source, comment, translation, numerus in messages(path):
        where = label(context, source, comment)
        kind = translation.get("type", "") if translation is not None else "unfinished"
        if kind in ("obsolete", "vanished"):
            faults.append(f"{where}: obsolete entry")
            continue
        if numerus:
            forms = [form.text or "" for form in translation.iter("numerusform")] if translation is not None else []
        else:
            forms = [translation.text or ""] if translation is not None else []
        if kind == "unfinished" or not forms or any(not form.strip() for form in forms):
            faults.append(f"{where}: unfinished")
            continue
        wanted = placeholders(source)
        for form in forms:
            found = placeholders(form)
            for missing in sorted(wanted - found):
                faults.append(f"{where}: placeholder {missing} missing in \"{form}\"")
            for added in sorted(found - wanted):
                faults.append(f"{where}: placeholder {added} added in \"{form}\"")
            if has_accelerator(source) and not has_accelerator(form):
                faults.append(f"{where}: accelerator lost in \"{form}\"")
    return faults


def keys(path):
    return {(context, source, comment) for context, source, comment, _, _ in messages(path)}


def lupdate_faults(lupdate, sources, files):
    faults = {}
    with tempfile.TemporaryDirectory(prefix="ts-check-") as folder:
        copies = []
        for path in files:
            copy = os.path.join(folder, os.path.basename(path))
            shutil.copyfile(path, copy)
            copies.append(copy)
        run = subprocess.run([lupdate, *LUPDATE_OPTIONS, sources, "-ts", *copies],
                             stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True, check=False)
        if run.returncode != 0:
            return {path: [f"lupdate failed: {run.stdout.strip()}"] for path in files}
        for path, copy in zip(files, copies):
            before, after = keys(path), keys(copy)
            faults[path] = ([f"{label(*key)}: lupdate would add this text" for key in sorted(after - before)] +
                            [f"{label(*key)}: no longer in the sources" for key in sorted(before - after)])
    return faults


def main(argv):
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--lupdate", help="lupdate program; with --sources, checks that no text is missing")
    parser.add_argument("--sources", help="the folder lupdate scans")
    parser.add_argument("files", nargs="+")
    args = parser.parse_args(argv)
    by_file = {path: entry_faults(path) for path in args.files}
    if args.lupdate and args.sources:
        for path, faults in lupdate_faults(args.lupdate, args.sources, args.files).items():
            by_file[path].extend(faults)
    count = 0
    for path, faults in by_file.items():
        for fault in faults:
            print(f"{os.path.basename(path)}: {fault}")
        count += len(faults)
    if count:
        print(f"{count} fault(s) in {sum(1 for f in by_file.values() if f)} of {len(by_file)} file(s)")
        return 1
    print(f"{len(by_file)} file(s) complete")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
