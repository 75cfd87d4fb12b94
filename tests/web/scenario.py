"""What the page's scenario files share: a scenario is a function of the
folders named on the command line that yields a line for each step it saw
pass and raises Failed at the first that does not.

    FILE.py SCENARIO FOLDER...

`run` runs the scenario named, prints its lines, one "ok" each, or the
failure, and the count in the form the test runner reads, and returns the
exit status.
"""
import pathlib
import sys


class Failed(Exception):
    pass


def check(condition, what):
    if not condition:
        raise Failed(what)


def run(scenarios, arguments=None):
    name, *folders = sys.argv[1:] if arguments is None else arguments
    try:
        for line in scenarios[name](*(pathlib.Path(folder) for folder in folders)):
            print("ok  ", line)
    except Failed as failure:
        print(f"FAIL {name}: {failure}")
        print("0 passed, 1 failed")
        return 1
    print("1 passed, 0 failed")
    return 0
