"""Writes the folder's service worker: the worker of web/ with the folder's
files and their SHA-256 in FILES and the hash of that table in VERSION. A
change to any file of the folder makes a new version.

    make_service_worker.py WORKER FOLDER

writes FOLDER/service-worker.js; every other file of FOLDER is kept.
"""
import hashlib
import json
import pathlib
import sys

NAME = "service-worker.js"


def main():
    worker, folder = pathlib.Path(sys.argv[1]), pathlib.Path(sys.argv[2])
    files = {path.relative_to(folder).as_posix(): hashlib.sha256(path.read_bytes()).hexdigest()
             for path in sorted(folder.rglob("*")) if path.is_file() and path.relative_to(folder).as_posix() != NAME}
    table = json.dumps(files, indent=2)
    version = hashlib.sha256(table.encode("utf-8")).hexdigest()[:16]
    text = worker.read_text(encoding="utf-8")
    for placeholder, value in (('"@VERSION@"', json.dumps(version)), ('"@FILES@"', table)):
        if text.count(placeholder) != 1:
            sys.exit(f"make_service_worker.py: {worker} has no single {placeholder}")
        text = text.replace(placeholder, value)
    (folder / NAME).write_text(text, encoding="utf-8")


if __name__ == "__main__":
    main()
