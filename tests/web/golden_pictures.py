"""The page's canvas in the states of a lesson, pixel for pixel, against the
same golden pictures as the window on Linux and Windows: at device pixel
ratio 1 (tests/golden/) and 2 (tests/golden/x2/), in Czech (the browser's
language) and English (?lang=en). The page is exactly as large as the
window's client area, so the canvas is the client area.

The states are reached as a student reaches them, with the mouse: START, the
scroll bar's arrows one click at a time. The page's clock is frozen after the
program's start, so the formation and the current tick only when the test
moves the clock on: three ticks of the formation are 3 x 300 ms, five ticks
of the current at +0,8 V are 5 x 70 ms.

    golden_pictures.py FOLDER GOLDEN_FOLDER MISMATCH_FOLDER RATIO LANGUAGE [ENGINE]

in ENGINE, chromium (the default), firefox or webkit (browser.py).

On a mismatch <state>.actual.png and <state>.diff.png (the differing pixels
in red) are written into MISMATCH_FOLDER.
"""
import pathlib
import sys

from PIL import Image  # Debian: python3-pil

import browser

CLIENT = (903, 615)
START = (85, 324)
LEFT_ARROW = (32, 392)
RIGHT_ARROW = (137, 392)
# Where the pointer rests between steps: on no control, so that none is drawn
# hovered.
AWAY = (600, 600)
FORMATION_TICK = 300
CURRENT_TICK_AT_0_8_V = 70


def click_button(page):
    page.click(*START)
    page.move_mouse(*AWAY)
    page.settle()


def form_junction(page, ticks=7):
    click_button(page)
    page.advance(ticks * FORMATION_TICK + FORMATION_TICK // 2)


def step_scroll_bar(page, steps):
    """Clicks an arrow once per 0,1 V; the button gets the focus back from a
    press on it released elsewhere, which is no click (the golden pictures
    show the focus where START put it)."""
    arrow = LEFT_ARROW if steps < 0 else RIGHT_ARROW
    for _ in range(abs(steps)):
        page.click(*arrow)
        page.settle()
    page.press_and_release_elsewhere(*START, AWAY)
    page.settle()


def tick_current(page, ticks):
    page.advance(ticks * CURRENT_TICK_AT_0_8_V + CURRENT_TICK_AT_0_8_V // 2)


def formed_at(steps, ticks=0):
    def reach(page):
        form_junction(page)
        step_scroll_bar(page, steps)
        if ticks:
            tick_current(page, ticks)
    return reach


def stopped_from(steps, ticks=0):
    def reach(page):
        formed_at(steps, ticks)(page)
        click_button(page)
    return reach


STATES = {
    "start": lambda page: None,
    "after_start": click_button,
    "formation_tick_3": lambda page: form_junction(page, 3),
    "formation_tick_7": form_junction,
    "minus_0_1_V": formed_at(-1),
    "minus_1_5_V": formed_at(-15),
    "minus_3_0_V": formed_at(-30),
    "plus_0_6_V": formed_at(6),
    "plus_0_8_V_tick_5": formed_at(8, 5),
    "plus_0_8_V_tick_12": formed_at(8, 12),
    "stop_from_plus_0_8_V": stopped_from(8, 5),
    "stop_from_minus_1_5_V": stopped_from(-15),
}
ENGLISH_STATES = ["start", "minus_1_5_V", "plus_0_8_V_tick_5"]


def compare(actual, golden_path, mismatches, name):
    """None when the canvas is the golden picture, else what differs."""
    width, height, pixels = actual
    golden = Image.open(golden_path).convert("RGB")
    picture = Image.frombytes("RGB", (width, height), pixels)
    if picture.size != golden.size:
        mismatches.mkdir(parents=True, exist_ok=True)
        picture.save(mismatches / f"{name}.actual.png")
        return f"the canvas is {picture.size}, the golden picture {golden.size}"
    if picture.tobytes() == golden.tobytes():
        return None
    mismatches.mkdir(parents=True, exist_ok=True)
    picture.save(mismatches / f"{name}.actual.png")
    difference = Image.blend(picture, Image.new("RGB", picture.size, "white"), 0.75)
    differing = 0
    a, g, d = picture.load(), golden.load(), difference.load()
    for y in range(height):
        for x in range(width):
            if a[x, y] != g[x, y]:
                d[x, y] = (255, 0, 0)
                differing += 1
    difference.save(mismatches / f"{name}.diff.png")
    return f"{differing} pixels differ; see {mismatches / name}.actual.png and .diff.png"


def main():
    folder, golden, mismatches = (pathlib.Path(a) for a in sys.argv[1:4])
    ratio, language = int(sys.argv[4]), sys.argv[5]
    engine = browser.ENGINES[sys.argv[6] if len(sys.argv) > 6 else "chromium"]
    if language == "en":
        names, query, suffix = ENGLISH_STATES, "?lang=en", "_en"
    else:
        names, query, suffix = list(STATES), "", ""
    golden_folder = golden if ratio == 1 else golden / f"x{ratio}"
    server = browser.Server(folder)
    # The browser speaks Czech: the program follows navigator.languages.
    page = engine(*CLIENT, ratio=ratio, languages="cs-CZ,cs")
    passed = failed = 0
    try:
        for name in names:
            page.open(server.url + "index.html" + query)
            page.wait_for_program()
            page.frames()
            page.freeze_clock()
            page.settle()
            STATES[name](page)
            problem = compare(page.canvas(), golden_folder / f"{name}{suffix}.png", mismatches, name + suffix)
            if problem:
                failed += 1
                print(f"FAIL {name}{suffix} at ratio {ratio} in {page.name}: {problem}")
            else:
                passed += 1
                print(f"ok   {name}{suffix} at ratio {ratio} in {page.name}")
        if page.requests is None:
            print(f"     {page.name}: its protocol records no request; the page's requests are not checked")
        else:
            outside = [url for url in page.requests if not url.startswith((server.url, "data:", "blob:"))]
            if outside:
                failed += 1
                print(f"FAIL requests outside {server.url}: {outside}")
            else:
                passed += 1
                print(f"ok   all {len(page.requests)} requests went to {server.url}")
    finally:
        page.close()
        server.close()
    print(f"{passed} passed, {failed} failed")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
