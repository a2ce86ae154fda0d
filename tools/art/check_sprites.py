#!/usr/bin/env python3
"""Checks that every sprite keeps to what the game's SVG loader reads.

Usage: check_sprites.py [SPRITES_DIR]
Every file must be well-formed SVG with width, height and viewBox, and use only
the plain elements nanosvg draws (no filters, masks, text, CSS or external links).
Prints one line per fault and exits 1 if there is any.
"""
import os
import sys
import xml.etree.ElementTree as ET

ALLOWED = {"svg", "g", "path", "rect", "circle", "ellipse", "polygon", "polyline", "line", "defs",
           "linearGradient", "radialGradient", "stop"}
FORBIDDEN_ATTRS = {"class", "style", "filter", "mask", "clip-path", "href"}


def check(path):
    faults = []
    try:
        root = ET.parse(path).getroot()
    except ET.ParseError as e:
        return ["%s: not well-formed: %s" % (path, e)]
    for key in ("width", "height", "viewBox"):
        if key not in root.attrib:
            faults.append("%s: the svg element lacks %s" % (path, key))
    for el in root.iter():
        tag = el.tag.split("}")[-1]
        if tag not in ALLOWED:
            faults.append("%s: element <%s> is not drawn by the game's loader" % (path, tag))
        for a in el.attrib:
            if a.split("}")[-1] in FORBIDDEN_ATTRS:
                faults.append("%s: attribute %s on <%s> is not allowed" % (path, a, tag))
    return faults


def main(argv):
    here = os.path.dirname(os.path.abspath(__file__))
    root = argv[1] if len(argv) > 1 else os.path.join(here, "..", "..", "assets", "sprites")
    faults, count = [], 0
    for dirpath, _, files in os.walk(root):
        for f in sorted(files):
            if f.endswith(".svg"):
                count += 1
                faults += check(os.path.join(dirpath, f))
    for line in faults:
        print(line)
    print("%d sprites checked, %d faults" % (count, len(faults)))
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
