#!/usr/bin/env python3
"""Copies a TrueType face under a family name of the program's own.

Usage: rename_face.py SOURCE.ttf TARGET.ttf FAMILY [--subset]

Only the naming table changes: every record that names the family, the full
name, the PostScript name or the unique id is written anew from FAMILY and
the face's own style name (Regular, Bold, Italic, Bold Italic). The outlines,
metrics and hinting instructions are copied byte for byte, so the glyphs draw
exactly as those of the installed face.

With --subset the face keeps only the glyphs of the characters below, which
hold every text of the program and of Qt's dialogs in Czech and English,
with everything else as it was: every table, every layout feature, the
hinting, the metrics and the ranges the face claims to cover, so that the
glyphs kept draw and are chosen exactly as before. (The browser's page is
downloaded, and the fewer glyphs the smaller.)
"""
import sys

from fontTools import subset
from fontTools.ttLib import TTFont

KEPT_CHARACTERS = [
    *range(0x0020, 0x007F),  # ASCII
    *range(0x00A0, 0x0180),  # Latin-1 and Latin Extended-A: Czech and Slovak
    *range(0x0370, 0x0400),  # Greek: µ's neighbours, the symbols of physics
    *range(0x2000, 0x2070),  # general punctuation: dashes, quotes, ellipsis
    *range(0x2070, 0x20A0),  # superscripts and subscripts
    *range(0x2100, 0x2150),  # letterlike symbols
    *range(0x2190, 0x2300),  # arrows and mathematical operators
    0xFFFD,                  # the replacement character
]


def subset_face(face):
    options = subset.Options()
    options.layout_features = ["*"]
    options.name_IDs = ["*"]
    options.name_languages = ["*"]
    options.name_legacy = True
    options.notdef_outline = True
    options.glyph_names = True
    options.legacy_kern = True
    options.legacy_cmap = True
    options.symbol_cmap = True
    options.hinting = True
    options.drop_tables = []
    options.passthrough_tables = True
    options.prune_unicode_ranges = False
    options.recalc_bounds = False
    options.recalc_timestamp = False
    options.recalc_average_width = False
    options.recalc_max_context = False
    subsetter = subset.Subsetter(options)
    subsetter.populate(unicodes=KEPT_CHARACTERS)
    subsetter.subset(face)

FAMILY, SUBFAMILY, UNIQUE_ID, FULL_NAME, POSTSCRIPT_NAME = 1, 2, 3, 4, 6
TYPOGRAPHIC_FAMILY, TYPOGRAPHIC_SUBFAMILY, COMPATIBLE_FULL = 16, 17, 18
WWS_FAMILY, WWS_SUBFAMILY = 21, 22


def main(source, target, family, *flags):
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
    if "--subset" in flags:
        subset_face(face)
    face.save(target)


if __name__ == "__main__":
    if len(sys.argv) not in (4, 5) or sys.argv[4:] not in ([], ["--subset"]):
        sys.exit(__doc__)
    main(*sys.argv[1:])
