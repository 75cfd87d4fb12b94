#!/usr/bin/env python3
"""Fails when a text of the program has no finished translation.

Usage: check_translations.py LUPDATE TS_FILE SOURCE_ROOT FOLDER... -- LUPDATE_OPTION...

lupdate reads the folders into a copy of the .ts file, as the build's
update_translations does, so that a text added to the sources and not yet in
the .ts file shows as unfinished, and a text gone from the sources as
vanished. Then every message of the copy must have a finished translation
with the same placeholders (%1, %2, ...) as its source.
"""
import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET
from pathlib import Path


def problems_of(ts_file):
    for context in ET.parse(ts_file).getroot().iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            source = message.findtext("source")
            translation = message.find("translation")
            where = f"{name}: {source!r}"
            state = translation.get("type")
            if state:
                yield f"{where} is {state}"
            elif not (translation.text or "").strip():
                yield f"{where} has an empty translation"
            elif sorted(re.findall(r"%\d", source)) != sorted(re.findall(r"%\d", translation.text)):
                yield f"{where}: the translation {translation.text!r} has other placeholders"


def main():
    separator = sys.argv.index("--")
    lupdate, ts_file, root, *folders = sys.argv[1:separator]
    options = sys.argv[separator + 1:]
    with tempfile.TemporaryDirectory() as work:
        copy = Path(work) / Path(ts_file).name
        shutil.copyfile(ts_file, copy)
        subprocess.run([lupdate, *[str(Path(root) / folder) for folder in folders], *options, "-ts", str(copy)],
                       check=True, stdout=subprocess.DEVNULL)
        problems = list(problems_of(copy))
    for problem in problems:
        print(f"{ts_file}: {problem}")
    if problems:
        print("Bring the .ts file up to date with 'cmake --build BUILD --target update_translations' "
              "and translate what it marks unfinished.")
        return 1
    print(f"{ts_file}: every text of the sources has a finished translation")
    return 0


if __name__ == "__main__":
    sys.exit(main())
