#!/usr/bin/env python3
"""Writes a translation in which every text of a .ts file is its English
source twice, for layout tests that need texts longer than English:

    long_texts.py SOURCE.ts OUTPUT.ts
"""

import sys
import xml.etree.ElementTree as ET


def main(source_path, output_path):
    tree = ET.parse(source_path)
    for message in tree.getroot().iter("message"):
        source = message.findtext("source", default="")
        doubled = source + " " + source
        translation = message.find("translation")
        if translation is None:
            translation = ET.SubElement(message, "translation")
        translation.attrib.clear()
        forms = list(translation.iter("numerusform"))
        if forms:
            for form in forms:
                form.text = doubled
        else:
            translation.text = doubled
    tree.write(output_path, encoding="utf-8", xml_declaration=True)


if __name__ == "__main__":
    main(*sys.argv[1:3])
