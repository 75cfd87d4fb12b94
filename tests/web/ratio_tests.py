"""The page at a browser's zoom, in headless Chromium: at device pixel ratios
that put a CSS pixel between device pixels (110 % and 90 %), on a page whose
size is no whole number of device pixels, Qt's screen is, and every line one
pixel thick in the window's design is one crisp line in the canvas and in
what the browser shows: one thickness along its whole length, and on both
sides a colour of the design, not a blend with the line's. These are the lines the desktop's
test of sharp lines reads at -3,0 V: the operating-point mark, drawn by the
plot's paint box, and the frame of the concentration chart, a picture.

    ratio_tests.py SCENARIO DIST_FOLDER GOLDEN_FOLDER

where SCENARIO is zoom110 or zoom90.
"""
import base64
import io
import math
import sys

from PIL import Image  # Debian: python3-pil

import browser
import scenario
from page_tests import no_request_left
from scenario import Failed

CLIENT = (903, 615)
# A laptop's page under the browser's bars: at 110 % it is 1502,6 x 705,1
# device pixels, at 90 % 1229,4 x 576,9.
VIEWPORT = (1366, 641)
START = (85, 324)
FORMATION_TICK = 300
# Chromium gives a zoom's ratio as a float: 110 % is 1.100000023841858.
RATIOS = {"zoom110": 1.100000023841858, "zoom90": 0.8999999761581421}

BLACK, RED, WHITE, BLUE = (0, 0, 0), (255, 0, 0), (255, 255, 255), (0, 0, 255)
DESIGN_COLOURS = {BLACK, RED, WHITE, BLUE}

# (name, horizontal, at, from, to, colour) in client pixels: the row of a
# horizontal line over columns from..to, or the column of a vertical one over
# rows from..to.
LINES = [
    ("operating point, horizontal", True, 376 + 115, 264 + 55, 264 + 137, RED),
    ("operating point, vertical", False, 264 + 50, 376 + 105, 376 + 113, RED),
    ("concentration chart, top of the frame", True, 396, 628 + 140, 628 + 230, BLACK),
    ("concentration chart, bottom of the frame", True, 396 + 167, 628 + 62, 628 + 88, BLACK),
    ("concentration chart, left of the frame", False, 628, 396 + 10, 396 + 40, BLACK),
    ("concentration chart, right of the frame", False, 628 + 240, 396 + 40, 396 + 100, BLACK),
]


def corner(free, ratio):
    """Where the page puts the client area along one side, in CSS pixels: the
    margin nearest the middle whose device position is a whole device pixel."""
    middle = free // 2
    for distance in range(free // 2 + 1):
        for margin in (middle - distance, middle + distance):
            if 0 <= margin <= free and abs(margin * ratio - round(margin * ratio)) < 1e-3:
                return margin
    raise Failed(f"no margin of {free} px is a whole device pixel at ratio {ratio}")


def cross_section(image, nominal, horizontal, colour):
    """The run of the colour across the line through a device pixel, looked
    for within two device pixels of where the design puts it, and the colours
    just outside it: (length, before, after)."""
    step = (0, 1) if horizontal else (1, 0)

    def at(point, k):
        return point[0] + step[0] * k, point[1] + step[1] * k

    pixel = at(nominal, -2)
    for _ in range(4):
        if image.getpixel(pixel) == colour:
            break
        pixel = at(pixel, 1)
    if image.getpixel(pixel) != colour:
        return 0, None, None
    first = last = pixel
    while image.getpixel(at(first, -1)) == colour:
        first = at(first, -1)
    while image.getpixel(at(last, 1)) == colour:
        last = at(last, 1)
    length = (last[0] - first[0]) + (last[1] - first[1]) + 1
    return length, image.getpixel(at(first, -1)), image.getpixel(at(last, 1))


def blurred_lines(image, left, top, ratio):
    """What is wrong with the design's lines in a picture of the page in
    device pixels, the client area's corner at (left, top) CSS pixels."""
    faults = []
    widths = set()
    for name, horizontal, at, start, end, colour in LINES:
        offset_across, offset_along = (top, left) if horizontal else (left, top)
        across = math.floor((offset_across + at + 0.5) * ratio)
        first = math.ceil((offset_along + start) * ratio)
        last = math.floor((offset_along + end + 1) * ratio) - 1
        thicknesses = set()
        for along in range(first, last + 1):
            pixel = (along, across) if horizontal else (across, along)
            length, before, after = cross_section(image, pixel, horizontal, colour)
            thicknesses.add(length)
            if not length:
                faults.append(f"{name}: no line of its colour where the design puts it, at {along}")
                break
            if before not in DESIGN_COLOURS or after not in DESIGN_COLOURS:
                faults.append(f"{name}: a blended colour beside the line at {along}: {before}, {after}")
                break
        if len(thicknesses) != 1:
            faults.append(f"{name}: thicknesses {sorted(thicknesses)} along its length")
        widths |= thicknesses
    if len(widths) > 1:
        faults.append(f"lines one pixel wide in the design are {sorted(widths)} device pixels wide")
    return faults


def zoomed(ratio, dist):
    server = browser.Server(dist / "pn-prechod-web")
    page = browser.Page(*VIEWPORT, ratio=ratio)
    results = []
    try:
        page.open(server.url + "index.html?lang=cs")
        page.wait_for_program()
        # Qt's screen as large as the page, but whole device pixels: the
        # canvas shown one of its pixels on one device pixel.
        screen = page.evaluate("[document.getElementById('screen').clientWidth,"
                               " document.getElementById('screen').clientHeight]")
        for length, page_length in zip(screen, VIEWPORT):
            if not (page_length - 20 < length <= page_length and abs(length * ratio - round(length * ratio)) < 1e-3):
                raise Failed(f"Qt's screen is {screen[0]} x {screen[1]} CSS pixels on a page of {VIEWPORT}")
        left = corner(screen[0] - CLIENT[0], ratio)
        top = corner(screen[1] - CLIENT[1], ratio)
        # START, the junction formed, the keyboard on the scroll bar, Home: -3,0 V.
        page.freeze_clock()
        page.click(left + START[0], top + START[1])
        page.move_mouse(VIEWPORT[0] - 10, VIEWPORT[1] - 10)
        page.settle()
        page.advance(7 * FORMATION_TICK + FORMATION_TICK // 2)
        page.key("Tab")
        page.key("Home")
        page.settle()

        width, height, pixels = page.canvas()
        wanted = (round(screen[0] * ratio), round(screen[1] * ratio))
        if (width, height) != wanted:
            raise Failed(f"the canvas is {width} x {height} device pixels, not {wanted}")
        canvas = Image.frombytes("RGB", (width, height), pixels)
        faults = blurred_lines(canvas, left, top, ratio)
        if faults:
            raise Failed("in the canvas: " + "; ".join(faults))
        results.append(f"ratio {ratio}: Qt's screen {screen[0]} x {screen[1]} on a page of {VIEWPORT[0]} x {VIEWPORT[1]}, "
                       f"the canvas {width} x {height}, the client area at ({left}, {top}), {len(LINES)} lines crisp")

        # What the browser shows of the canvas, device pixel for device pixel.
        shot = page.send("Page.captureScreenshot", format="png")
        shown = Image.open(io.BytesIO(base64.b64decode(shot["data"]))).convert("RGB")
        faults = blurred_lines(shown, left, top, ratio)
        if faults:
            raise Failed("as the browser shows it: " + "; ".join(faults))
        results.append("as the browser shows it, the same lines crisp")

        results.append(no_request_left(page, server.url))
    finally:
        page.close()
        server.close()
    return results


SCENARIOS = {name: (lambda dist, *, ratio=ratio: zoomed(ratio, dist)) for name, ratio in RATIOS.items()}


if __name__ == "__main__":
    sys.exit(scenario.run(SCENARIOS))
