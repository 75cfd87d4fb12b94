"""A link to a state of the lesson, in headless Chromium:

  opened   the page opened with ?voltage= (and &tick=, &lang=) shows that
           state, as the golden picture of the state shows it: formed, the
           bar at the voltage, the current after its ticks.
  bad      a bad value in the address is named in one line on the browser's
           console, and the page opens at its start.
  copied   "Kopírovat odkaz" in the window's context menu copies the page's
           address with the present state (during the formation, at -1,5 V
           straight and after -3,0 V, with the current running at +0,8 V);
           the link opened in a fresh page shows the state it was copied in.

    link_tests.py SCENARIO DIST_FOLDER GOLDEN_FOLDER

The page's clock stands still from the page's first script on, so that no
tick of the formation or the current comes between the state the address
names and the picture of it: the program's own posted events run when the
test lets them (browser.Page.settle).
"""
import sys
import time

from PIL import Image  # Debian: python3-pil

import browser
import golden_pictures
import scenario
from page_tests import check, golden, no_request_left

CLIENT = golden_pictures.CLIENT
AWAY = golden_pictures.AWAY

# The page's clipboard, as the test reads it: what the page writes there is
# kept in pnCopied.
CLIPBOARD = r"""
navigator.clipboard.writeText = text => { window.pnCopied = text; return Promise.resolve(); };
"""


def shown(page):
    width, height, pixels = page.canvas()
    return Image.frombytes("RGB", (width, height), pixels)


def frozen_page():
    """A page of the client area's size whose clock stands still from its
    first script on, with its clipboard read by the test."""
    page = browser.Page(*CLIENT)
    page.send("Page.addScriptToEvaluateOnNewDocument", source="pnClock.freeze();")
    page.send("Page.addScriptToEvaluateOnNewDocument", source=CLIPBOARD)
    return page


def open_frozen(page, url, seconds=30):
    """Opens the address and lets the program run what it posts, but no
    time pass, until its first frame is drawn."""
    page.open(url)
    deadline = time.monotonic() + seconds
    while True:
        try:
            if page.evaluate("pnClock.advance(0), window.pnFirstFrame !== undefined"):
                break
        except RuntimeError:
            pass  # the page is still on its way
        check(time.monotonic() < deadline, f"{url}: no first frame within {seconds} s; console: {page.console[-10:]}")
        time.sleep(0.05)
    page.settle()


def differing(picture, wanted):
    """How many pixels differ, or None where both are the same."""
    if picture.size != wanted.size:
        return f"the canvas is {picture.size}, the picture {wanted.size}"
    if picture.tobytes() == wanted.tobytes():
        return None
    a, b = picture.load(), wanted.load()
    count = sum(a[x, y] != b[x, y] for y in range(picture.height) for x in range(picture.width))
    return f"{count} pixels differ"


def opened(dist, goldens):
    results = []
    server = browser.Server(dist / "pn-prechod-web")
    rows = [("?voltage=-1.5", "minus_1_5_V"), ("?voltage=-1,5&lang=en", "minus_1_5_V_en"),
            ("?lang=cs&voltage=0.6", "plus_0_6_V"), ("?voltage=-3.0", "minus_3_0_V"),
            ("?voltage=0.8&tick=5", "plus_0_8_V_tick_5"), ("?voltage=%2B0.8&tick=12", "plus_0_8_V_tick_12"),
            ("?tick=3", "formation_tick_3")]
    try:
        for query, name in rows:
            page = frozen_page()
            try:
                # The browser speaks Czech; ?lang= may say otherwise.
                page.send("Emulation.setUserAgentOverride", userAgent=page.evaluate("navigator.userAgent"),
                          acceptLanguage="cs-CZ,cs")
                open_frozen(page, server.url + "index.html" + query)
                problem = differing(shown(page), golden(goldens, name))
                check(problem is None, f"{query}: not the picture {name}: {problem}")
                results.append(f"{query}: {name}")
                results.append(no_request_left(page, server.url))
            finally:
                page.close()
    finally:
        server.close()
    return results


def bad(dist, goldens):
    results = []
    server = browser.Server(dist / "pn-prechod-web")
    # The address, and what the console's line must name.
    rows = [("?voltage=0.9", "„0.9“"), ("?voltage=volt", "„volt“"), ("?voltage=", "„“"),
            ("?voltage=-1.5&tick=3", "„3“"), ("?tick=8", "„8“"), ("?voltage=0.8&tick=-1", "„-1“"),
            ("?voltage=--help", "„--help“")]
    try:
        for query, named in rows:
            page = frozen_page()
            try:
                open_frozen(page, server.url + "index.html" + query + "&lang=cs")
                problem = differing(shown(page), golden(goldens, "start"))
                check(problem is None, f"{query}: the page is not at its start: {problem}")
                lines = [line for line in page.console if named in line]
                check(len(lines) == 1, f"{query}: not one line on the console names {named}: {page.console}")
                check(page.evaluate("document.getElementById('failure').hidden"), f"{query}: the page failed")
                results.append(f"{query}: at the start; the console says {lines[0].strip()!r}")
            finally:
                page.close()
    finally:
        server.close()
    return results


def copy_link(page):
    """The window's context menu by a right click where no control is, its
    second command chosen by the keys."""
    page.send("Input.dispatchMouseEvent", type="mouseMoved", x=AWAY[0], y=AWAY[1])
    for kind in ("mousePressed", "mouseReleased"):
        page.send("Input.dispatchMouseEvent", type=kind, x=AWAY[0], y=AWAY[1], button="right",
                  buttons=2 if kind == "mousePressed" else 0, clickCount=1)
    page.settle()
    for key, code in (("ArrowDown", 40), ("ArrowDown", 40), ("Enter", 13)):
        page.send("Input.dispatchKeyEvent", type="rawKeyDown", key=key, code=key, windowsVirtualKeyCode=code)
        page.send("Input.dispatchKeyEvent", type="keyUp", key=key, code=key, windowsVirtualKeyCode=code)
        page.settle()
    return page.evaluate("window.pnCopied")


def copied(dist, goldens):
    results = []
    server = browser.Server(dist / "pn-prechod-web")
    page = frozen_page()
    address = server.url + "index.html?lang=cs"
    # The states a student reaches with the mouse one after the other, their
    # golden pictures, and the link each gives.
    steps = [("three ticks of the formation", lambda p: golden_pictures.form_junction(p, 3), "formation_tick_3",
              "&tick=3"),
             ("-1,5 V", lambda p: (p.advance(4 * golden_pictures.FORMATION_TICK),
                                   golden_pictures.step_scroll_bar(p, -15)), "minus_1_5_V", "&voltage=-1.5"),
             # Where the bar went first shows in the carriers at the strip's edges.
             ("-1,5 V after -3,0 V",
              lambda p: (golden_pictures.step_scroll_bar(p, -15), golden_pictures.step_scroll_bar(p, 15)), None,
              "&voltage=-3.0&voltage=-1.5"),
             ("+0,8 V, five ticks of the current",
              lambda p: (golden_pictures.step_scroll_bar(p, 23), golden_pictures.tick_current(p, 5)),
              "plus_0_8_V_tick_5", "&voltage=0.8&tick=5")]
    try:
        open_frozen(page, address)
        for what, reach, name, query in steps:
            reach(page)
            before = shown(page)
            if name:
                problem = differing(before, golden(goldens, name))
                check(problem is None, f"{what}: the page is not the picture {name}: {problem}")
            link = copy_link(page)
            check(link == address + query, f"{what}: the link copied is {link!r}, not {address + query!r}")
            check(differing(shown(page), before) is None, f"{what}: copying the link changed the window")
            fresh = frozen_page()
            try:
                open_frozen(fresh, link)
                problem = differing(shown(fresh), before)
                check(problem is None, f"{what}: the link {link} opens another state: {problem}")
                results.append(no_request_left(fresh, server.url))
            finally:
                fresh.close()
            results.append(f"{what}: copied {link}, which opens the same picture")
        results.append(no_request_left(page, server.url))
    finally:
        page.close()
        server.close()
    return results


SCENARIOS = {"opened": opened, "bad": bad, "copied": copied}


if __name__ == "__main__":
    sys.exit(scenario.run(SCENARIOS))
