#!/usr/bin/env python3
"""Copies a TrueType face under a family name of the program's own.

Usage: rename_face.py SOURCE.ttf TARGET.ttf FAMILY

Only the naming table changes: every record that names the family, the full
name, the PostScript name or the unique id is written anew from FAMILY and
the face's own style name (Regular, Bold, Italic, Bold Italic). The outlines,
metrics and hinting instructions are copied byte for byte, so the glyphs draw
exactly as those of the installed face.
"""
import sys

from fontTools.ttLib import TTFont

FAMILY, SUBFAMILY, UNIQUE_ID, FULL_NAME, POSTSCRIPT_NAME = 1, 2, 3, 4, 6
TYPOGRAPHIC_FAMILY, TYPOGRAPHIC_SUBFAMILY, COMPATIBLE_FULL = 16, 17, 18
WWS_FAMILY, WWS_SUBFAMILY = 21, 22


def main(source, target, family):
    face = TTFont(source, recalcBBoxes=False, recalcTimestamp=False)
    names = face["name"]
    style = names.getDebugName(SUBFAMILY) or "Regular"
    full = family if style == "Regular" else f"{family} {style}"
    new_names = {
        FAMILY: family,
        UNIQUE_ID: full,
        FULL_NAME: full,
        POSTSCRIPT_NAME: f"{family}-{style}".replace(" ", ""),
        COMPATIBLE_FULL: full,
    }
    # Names this program does not set (typographic and WWS families) would
    # keep the installed family's name alive beside the new one.
    names.names = [record for record in names.names
                   if record.nameID not in (TYPOGRAPHIC_FAMILY, TYPOGRAPHIC_SUBFAMILY, WWS_FAMILY, WWS_SUBFAMILY)]
    for record in names.names:
        if record.nameID in new_names:
            record.string = new_names[record.nameID]
    face.save(target)


if __name__ == "__main__":
    if len(sys.argv) != 4:
        sys.exit(__doc__)
    main(*sys.argv[1:])
