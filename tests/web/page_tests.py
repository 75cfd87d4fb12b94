"""The page as students and teachers meet it, in a browser engine:

  lesson         a lesson given by touch and keys on a page larger than the
                 window, at the browser's own clock: START tapped, the
                 formation, Tab and the left arrow key to -1,5 V, the scroll
                 bar's handle dragged by a finger to +0,8 V, the current
                 running, STOP tapped; nothing scrolls or zooms the page. The
                 same lesson again by the mouse, and by the mouse alone where
                 the engine has no touch. The time to the first frame is
                 measured.
  cpu            a measurement for docs/performance.md, not among the
                 tests (its figures vary too much from run to run to bear a
                 bound): the CPU share of the page while the current runs
                 at +0,8 V and that of a page that changes a square of a
                 canvas of the same size as often (the browser's own cost of
                 a frame), 20 s each after 20 s to warm up, alternating,
                 three rounds, and their ratio, counting every process of
                 the browser, with none of the tests' scripts in the page
                 (and in Chromium no DevTools page domain on).
  fitting        the page on a laptop's and a phone's viewport: the window
                 scaled down uniformly to fit, centred on white, at the
                 device's pixel ratio; START tapped, and the button drawn as
                 nothing were over it once the finger lifts.
  language       navigator.languages and ?lang= choose the language; the
                 page's title is the window's caption.
  accessibility  the page's accessibility tree, as Chromium gives it to a
                 screen reader: the page's title, and Qt's button that
                 switches the program's accessibility on, named in Czech;
                 once it is on, START, the scroll bar with its name and
                 value, and the read-out, following the lesson, each once;
                 the same on a tablet turned upright, a phone and the tablet
                 turned back, and on a phone from the start.
  zip            the zip unpacked into a fresh folder, served from there.
  file           the single page opened from file://, with no server: the
                 start shown within 10 s of opening it, and START clicked.

    page_tests.py SCENARIO DIST_FOLDER GOLDEN_FOLDER [ENGINE]

in ENGINE, chromium (the default), firefox or webkit (browser.py). The
accessibility tree is Chromium's alone (the DevTools give the tree a screen
reader gets); the other scenarios run in each engine. Every scenario also checks that no
request of the page left 127.0.0.1 (or, from a file, the file), where the
engine's protocol records requests.
"""
import pathlib
import shutil
import sys
import tempfile
import time
import zipfile

from PIL import Image  # Debian: python3-pil

import browser
import scenario
from scenario import Failed, check

CLIENT = (903, 615)
# The window's components, in client pixels: (left, top, width, height).
BUTTON = (48, 312, 75, 25)
SCROLL_BAR = (24, 384, 121, 17)
CONTROL_PANEL = (0, 288, 177, 129)
CIRCUIT_PANEL = (24, 440, 217, 161)
# The scroll bar's range: -3,0 V to +0,8 V in steps of 0,1 V.
MINIMUM, MAXIMUM = -30, 8
# The engine of the scenarios that run in every engine (main sets it).
ENGINE = browser.Page


def centre(rect):
    return rect[0] + rect[2] / 2, rect[1] + rect[3] / 2


def client_on_page(page, viewport, ratio=1):
    """The client area cut out of the canvas where the page centres it at 1x,
    and whether every pixel around it is white."""
    width, height, pixels = page.canvas()
    canvas = Image.frombytes("RGB", (width, height), pixels)
    left = (viewport[0] - CLIENT[0]) // 2 * ratio
    top = (viewport[1] - CLIENT[1]) // 2 * ratio
    client = canvas.crop((left, top, left + CLIENT[0] * ratio, top + CLIENT[1] * ratio))
    around = canvas.copy()
    around.paste((255, 255, 255), (left, top, left + CLIENT[0] * ratio, top + CLIENT[1] * ratio))
    white = around.getextrema() == ((255, 255), (255, 255), (255, 255))
    return client, white


def masked(picture, rects):
    picture = picture.copy()
    for left, top, width, height in rects:
        picture.paste((255, 0, 255), (left, top, left + width, top + height))
    return picture


def same(a, b):
    return a.size == b.size and a.tobytes() == b.tobytes()


def golden(folder, name):
    return Image.open(folder / f"{name}.png").convert("RGB")


def await_picture(page, viewport, wanted, seconds, what, outside=()):
    """Until the client area shows `wanted` (outside the given rectangles)."""
    deadline = time.monotonic() + seconds
    while True:
        client, white = client_on_page(page, viewport)
        if white and same(masked(client, outside), masked(wanted, outside)):
            return client
        if time.monotonic() > deadline:
            raise Failed(f"{what}: the page does not show it within {seconds} s"
                         + ("" if white else " (the page around the window is not white)"))
        time.sleep(0.1)


def no_request_left(page, allowed):
    if page.requests is None:
        return f"{page.name}'s protocol records no request: the page's requests are not checked"
    # data: and blob: addresses are the page's own memory: Qt draws its icons from them.
    outside = [url for url in page.requests if not url.startswith((allowed, "data:", "blob:"))]
    check(not outside, f"requests outside {allowed}: {outside}")
    return f"all {len(page.requests)} requests went to {allowed}"


# -- the scenarios


def lesson(dist, goldens):
    results = []
    for by in ("touch", "mouse") if ENGINE.has_touch else ("mouse",):
        results += [f"by {by}: {line}" for line in lesson_by(dist, goldens, by)]
    return results


def lesson_by(dist, goldens, by):
    """The lesson with START and STOP pressed and the handle dragged by touch
    or by the mouse."""
    viewport = (1280, 720)
    server = browser.Server(dist / "pn-prechod-web")
    page = ENGINE(*viewport, touch=by == "touch")
    press, drag = (page.tap, page.touch_drag) if by == "touch" else (page.click, page.mouse_drag)
    results = []
    try:
        page.open(server.url + "index.html?lang=cs")
        first_frame = page.wait_for_program()
        results.append(f"first frame {first_frame:.2f} s after the page was opened")
        check(first_frame < 3, f"the first frame took {first_frame:.2f} s")
        await_picture(page, viewport, golden(goldens, "start"), 5, "start, centred at 1x")
        offset = ((viewport[0] - CLIENT[0]) // 2, (viewport[1] - CLIENT[1]) // 2)

        def on_page(point):
            return point[0] + offset[0], point[1] + offset[1]

        # START pressed: the junction forms in seven ticks of 300 ms. Once a
        # finger lifts the button is drawn as nothing were over it, as the
        # golden pictures show it; after a click the mouse stays over it, and
        # Qt draws it hovered, as no golden picture shows it.
        press(*on_page(centre(BUTTON)))
        await_picture(page, viewport, golden(goldens, "formation_tick_7"), 10, "START pressed, the junction formed",
                      outside=[] if by == "touch" else [BUTTON])
        results.append(f"START pressed by {by}: the junction formed")

        # Tab to the scroll bar, 15 presses of the left arrow: -1,5 V. The
        # scroll bar now shows the keyboard's focus mark, which no golden
        # picture of the window shows, and the button has lost the focus that
        # the golden pictures show on it; everything else is the golden
        # picture.
        page.key("Tab")
        for _ in range(15):
            page.key("ArrowLeft")
        client = await_picture(page, viewport, golden(goldens, "minus_1_5_V"), 5, "keys to -1,5 V",
                               outside=[SCROLL_BAR, BUTTON])
        bar = (SCROLL_BAR[0], SCROLL_BAR[1], SCROLL_BAR[0] + SCROLL_BAR[2], SCROLL_BAR[1] + SCROLL_BAR[3])
        check(client.crop(bar).tobytes() != golden(goldens, "minus_1_5_V").crop(bar).tobytes(),
              "the scroll bar shows no keyboard focus after Tab")
        results.append("Tab and 15 x Left: -1,5 V")

        # The handle dragged by a finger past the right end: +0,8 V, the
        # current runs. The handle's middle at -1,5 V lies between the
        # arrows, at the position's share of the groove.
        arrow = SCROLL_BAR[3]
        groove = SCROLL_BAR[2] - 2 * arrow
        handle = arrow  # the program draws a square handle
        x = SCROLL_BAR[0] + arrow + (groove - handle) * (-15 - MINIMUM) / (MAXIMUM - MINIMUM) + handle / 2
        y = SCROLL_BAR[1] + SCROLL_BAR[3] / 2
        drag(on_page((x, y)), on_page((SCROLL_BAR[0] + SCROLL_BAR[2] + 60, y)))
        at_0_8 = golden(goldens, "plus_0_8_V_tick_5")
        panel_only = [(0, 0, CLIENT[0], CONTROL_PANEL[1]), (0, CONTROL_PANEL[1] + CONTROL_PANEL[3], *CLIENT),
                      (CONTROL_PANEL[0] + CONTROL_PANEL[2], 0, *CLIENT), SCROLL_BAR, BUTTON]
        await_picture(page, viewport, at_0_8, 5, f"the handle dragged by {by} to +0,8 V (the control panel)",
                              outside=panel_only)
        check(page.scroll_offset() == [0, 0, 1, 0, 0], f"the page scrolled or zoomed: {page.scroll_offset()}")
        results.append(f"the handle dragged by {by} to +0,8 V; the page neither scrolled nor zoomed")

        # The current runs: the circuit changes. Only the circuit is read,
        # often, for its phases come round in about half a second, and a
        # busy machine reads the whole canvas slowly.
        circuit = (CIRCUIT_PANEL[0] + offset[0], CIRCUIT_PANEL[1] + offset[1], CIRCUIT_PANEL[2], CIRCUIT_PANEL[3])
        shown = page.canvas(circuit)[2]
        deadline = time.monotonic() + 2
        changed = False
        while not changed and time.monotonic() < deadline:
            changed = page.canvas(circuit)[2] != shown
        check(changed, "the current does not run at +0,8 V")
        results.append("the current runs")

        # STOP pressed: the state before START, the button with the focus,
        # which it shows as the keyboard's since the keyboard moved it (Tab),
        # as no golden picture shows it.
        press(*on_page(centre(BUTTON)))
        await_picture(page, viewport, golden(goldens, "stop_from_plus_0_8_V"), 5, "STOP pressed", outside=[BUTTON])
        results.append("STOP pressed: the state before START")
        results.append(no_request_left(page, server.url))
    finally:
        page.close()
        server.close()
    return results


# A page that changes a small square of a canvas of the program's page's size
# as often as the program's current ticks at +0,8 V (70 ms): what the browser
# itself spends on showing a changed frame that often.
REFERENCE_PAGE = """<!doctype html>
<html><body style="margin: 0"><canvas id="c" width="1280" height="720"></canvas><script>
const context = document.getElementById("c").getContext("2d");
let tick = 0;
setInterval(() => { context.fillStyle = tick++ % 2 ? "#f00" : "#00f"; context.fillRect(200, 500, 20, 20); }, 70);
</script></body></html>
"""


def cpu(dist, goldens):
    viewport = (1280, 720)
    offset = ((viewport[0] - CLIENT[0]) // 2, (viewport[1] - CLIENT[1]) // 2)

    def share(folder, path, prepare, seconds=20, warm_up=20):
        """The browser's CPU share over the seconds with the page at `path`
        prepared, after `warm_up` seconds more: in the first half minute of
        the current the engine still compiles the module's hot functions
        anew for speed (Chromium: 7 ms of a worker's CPU a second), which a
        lesson pays once."""
        server = browser.Server(folder)
        page = ENGINE(*viewport, tools=False)
        try:
            page.open(server.url + path)
            prepare(page)
            time.sleep(warm_up)
            return browser.cpu_shares([page], seconds)[0]
        finally:
            page.close()
            server.close()

    def current_at_0_8_V(page):
        page.wait_for(f"(() => {{ try {{ return {browser.CANVAS}.width > 0; }} catch (e) {{ return false; }} }})()",
                      30, "the program's canvas")
        time.sleep(1)
        # START, the formation (seven ticks of 300 ms), End: +0,8 V.
        page.click(centre(BUTTON)[0] + offset[0], centre(BUTTON)[1] + offset[1])
        time.sleep(3)
        page.key("Tab")
        page.key("End")
        circuit = (CIRCUIT_PANEL[0] + offset[0], CIRCUIT_PANEL[1] + offset[1], CIRCUIT_PANEL[2], CIRCUIT_PANEL[3])
        shown = page.canvas(circuit)[2]
        deadline = time.monotonic() + 3
        while page.canvas(circuit)[2] == shown:
            check(time.monotonic() < deadline, "the current does not run at +0,8 V after End")

    # Three rounds of the reference page and the program, 20 s each,
    # alternating, so that both meet the same load of a shared machine.
    results, references, programs = [], [], []
    with tempfile.TemporaryDirectory(prefix="pn-reference-page-") as folder:
        pathlib.Path(folder, "index.html").write_text(REFERENCE_PAGE)
        for round_ in range(1, 4):
            references.append(share(pathlib.Path(folder), "index.html", lambda page: time.sleep(2)))
            programs.append(share(dist / "pn-prechod-web", "index.html?lang=cs", current_at_0_8_V))
            results.append(f"{ENGINE.name}, round {round_}: the program at +0,8 V {programs[-1] * 100:.2f} % of a core, "
                           f"the page that changes a square of its canvas as often {references[-1] * 100:.2f} %")
    program, reference = sum(programs) / 3, sum(references) / 3
    results.append(f"{ENGINE.name}, mean: the program {program * 100:.2f} %, the reference {reference * 100:.2f} %, "
                   f"ratio {program / reference:.2f}")
    return results


def fitting(dist, goldens):
    results = []
    server = browser.Server(dist / "pn-prechod-web")
    try:
        # A laptop of 1366 x 768 with the browser's bars, and a phone held
        # sideways at ratio 3.
        for viewport, ratio in (((1366, 641), 1), ((844, 390), 3)):
            page = ENGINE(*viewport, ratio=ratio, touch=True)
            try:
                page.open(server.url + "index.html?lang=cs")
                page.wait_for_program()
                page.frames()
                width, height, pixels = page.canvas()
                check((width, height) == (viewport[0] * ratio, viewport[1] * ratio),
                      f"the canvas is {width} x {height} for a page of {viewport} at ratio {ratio}")
                canvas = Image.frombytes("RGB", (width, height), pixels)
                # The drawing's extent: every column and row that is not white.
                box = Image.eval(canvas.convert("L"), lambda v: 255 if v < 255 else 0).getbbox()
                scale = min(viewport[0] / CLIENT[0], viewport[1] / CLIENT[1], 1)
                drawn = ((box[2] - box[0]) / ratio, (box[3] - box[1]) / ratio)
                check(abs((box[1] + box[3]) / 2 / ratio - viewport[1] / 2) <= 40,
                      f"not centred vertically: {box} on {viewport}")
                # The drawing of the start, scaled: its extent in the golden
                # picture times the scale, within two pixels.
                start = Image.eval(golden(goldens, "start").convert("L"), lambda v: 255 if v < 255 else 0).getbbox()
                wanted = ((start[2] - start[0]) * scale, (start[3] - start[1]) * scale)
                check(abs(drawn[0] - wanted[0]) <= 2 and abs(drawn[1] - wanted[1]) <= 2,
                      f"drawn over {drawn} on a page of {viewport}, expected {wanted} (scale {scale:.3f})")
                results.append(f"page {viewport[0]} x {viewport[1]} at ratio {ratio}: drawn over "
                               f"{drawn[0]:.0f} x {drawn[1]:.0f} CSS pixels, scale {scale:.3f}")
                # START tapped where the scaled button shows, where the
                # engine's input has touch: once the finger lifts the button
                # is drawn as with nothing over it, so a mouse that comes and
                # goes in the white beside the window changes nothing of it.
                if page.has_touch:
                    corner = ((viewport[0] - CLIENT[0] * scale) / 2, (viewport[1] - CLIENT[1] * scale) / 2)
                    at = [round((corner[i] + BUTTON[i] * scale) * ratio) for i in (0, 1)]
                    button = (*at, round(BUTTON[2] * scale * ratio), round(BUTTON[3] * scale * ratio))
                    untapped = canvas.crop((at[0], at[1], at[0] + button[2], at[1] + button[3])).tobytes()
                    page.tap(corner[0] + centre(BUTTON)[0] * scale, corner[1] + centre(BUTTON)[1] * scale)
                    deadline = time.monotonic() + 5
                    while page.canvas(button)[2] == untapped:
                        check(time.monotonic() < deadline, "the tap on START did not change the button")
                    page.frames(4)
                    tapped = page.canvas(button)[2]
                    page.move_mouse(viewport[0] - 2, viewport[1] - 2)
                    page.frames(4)
                    check(page.canvas(button)[2] == tapped, "the button is drawn hovered after the finger lifted")
                    results.append("START tapped: the button drawn as nothing were over it once the finger lifted")
                results.append(no_request_left(page, server.url))
            finally:
                page.close()
    finally:
        server.close()
    return results


def language(dist, goldens):
    results = []
    server = browser.Server(dist / "pn-prechod-web")
    try:
        rows = [("cs-CZ,cs", "", "P-N přechod", "cs"), ("en-GB,en", "", "P-N junction", "en"),
                ("de-DE,de,cs", "", "P-N přechod", "cs"), ("sk-SK,sk", "", "P-N přechod", "cs"),
                ("de-DE,de", "", "P-N junction", "en"),
                ("en-US,en", "?lang=cs", "P-N přechod", "cs"), ("cs-CZ,cs", "?lang=en", "P-N junction", "en")]
        for languages, query, title, lang in rows:
            page = ENGINE(*CLIENT, languages=languages)
            try:
                page.open(server.url + "index.html" + query)
                page.wait_for_program()
                page.wait_for(f"document.title === {title!r}", 5, f"the title {title!r} for {languages}{query}")
                check(page.evaluate("document.documentElement.lang") == lang, f"the page's language for {languages}{query}")
                results.append(f"browser {languages} {query or '(no ?lang)'}: {title}")
                results.append(no_request_left(page, server.url))
            finally:
                page.close()
    finally:
        server.close()
    return results


def accessibility(dist, goldens):
    results = []
    server = browser.Server(dist / "pn-prechod-web")

    def tree(page):
        """The page's accessibility tree as a screen reader gets it: for each
        node shown, its role, name, value and description. (The tree that
        the DevTools give leaves out a value's text.)"""
        nodes = []
        for node in page.accessibility_tree():
            if not node.get("ignored"):
                nodes.append(tuple(node.get(key, {}).get("value", default)
                                   for key, default in (("role", None), ("name", ""), ("value", None),
                                                        ("description", None))))
        return nodes

    def kind(node):
        """The window has one button and one scroll bar, and one text box
        that reads "Vnější napětí: ..."."""
        return node[0] if node[0] != "textbox" else (node[0], str(node[2]).split(":")[0])

    def await_in_tree(page, wanted, what):
        """Until the tree holds the node, and no other of its kind."""
        deadline = time.monotonic() + 5
        while True:
            nodes = tree(page)
            alike = [n for n in nodes if kind(n) == kind(wanted)]
            if alike == [wanted]:
                break
            if time.monotonic() > deadline:
                raise Failed(f"{what}: {wanted} is not in the tree once: {[n for n in nodes if n[1] or n[2]]}")
            time.sleep(0.1)
        results.append(f"{what}: {wanted}")

    def switch_on(page):
        """A screen reader's user first meets Qt's one button that switches the
        program's accessibility on, and presses it."""
        before = {(role, name) for role, name, *_ in tree(page)}
        enable = [name for role, name in before if role == "button"]
        check(enable == ["Zapnout čtečku obrazovky"],
              f"no Czech button to switch the screen reader on; the tree: {sorted(map(str, before))}")
        check(("RootWebArea", "P-N přechod") in before, f"the page is not named P-N přechod: {sorted(map(str, before))}")
        page.evaluate("document.querySelector('#screen > div').shadowRoot.querySelector('button').click()")
        return enable

    def resize(page, width, height):
        """The page turned to another size, and the window drawn at it."""
        page.send("Emulation.setDeviceMetricsOverride", width=width, height=height, deviceScaleFactor=1, mobile=False)
        page.wait_for(f"(() => {{ const c = {browser.CANVAS}; return c.width === {width} && c.height === {height}; }})()",
                      5, f"the window on a page of {width} x {height}")
        page.frames()

    page = browser.Page(*CLIENT)
    try:
        page.open(server.url + "index.html?lang=cs")
        page.wait_for_program()
        enable = switch_on(page)
        results.append(f"before it is switched on the page offers the button {enable}")

        # Switched on: the button, the scroll bar with its name, range and
        # spoken value, and the read-out.
        await_in_tree(page, ("button", "START", None, None), "the button")
        await_in_tree(page, ("scrollbar", "Vnější napětí", 0, "0,0 V"), "the scroll bar at 0,0 V")
        # The read-out named by its text, as on the desktop (the name's spaces
        # collapsed), its text the value.
        await_in_tree(page, ("textbox", "Vnější napětí: 0,0 V", "Vnější napětí:  0,0 V", None), "the read-out")

        # START, the formation, and the bar stepped by keys to -1,5 V: the
        # tree follows.
        page.click(*centre(BUTTON))
        await_in_tree(page, ("button", "STOP", None, None), "START clicked")
        time.sleep(2.5)
        page.key("Tab")
        for _ in range(15):
            page.key("ArrowLeft")
        await_in_tree(page, ("scrollbar", "Vnější napětí", -1.5, "-1,5 V"), "the scroll bar at -1,5 V")
        await_in_tree(page, ("textbox", "Vnější napětí: -1,5 V", "Vnější napětí: -1,5 V", None), "the read-out at -1,5 V")

        # A tablet turned upright and a phone, where the window is scaled down
        # to fit, and the tablet turned back: the same, wherever it is read.
        def await_state(where, voltage, value):
            await_in_tree(page, ("button", "STOP", None, None), f"{where}, the button")
            await_in_tree(page, ("scrollbar", "Vnější napětí", value, f"{voltage} V"), f"{where}, the scroll bar")
            await_in_tree(page, ("textbox", f"Vnější napětí: {voltage} V", f"Vnější napětí: {voltage} V", None),
                          f"{where}, the read-out")

        for width, height in ((768, 1024), (390, 844)):
            resize(page, width, height)
            await_state(f"{width} x {height}", "-1,5", -1.5)
        # On the phone the bar goes on by a key: Home, a walk of 15 steps to
        # -3,0 V, and its element described once.
        page.evaluate("window.pnDescribed = 0; new MutationObserver(m => window.pnDescribed += m.length)"
                      ".observe(document.querySelector('#screen > div').shadowRoot.querySelector('[role=scrollbar]"
                      "[aria-label]'), {attributeFilter: ['aria-valuetext']})")
        page.key("Home")
        await_state("390 x 844, Home", "-3,0", -3)
        described = page.evaluate("pnDescribed")
        check(described == 1, f"the scroll bar's element described {described} times in one walk")
        results.append("the walk of Home described the scroll bar's element once")
        resize(page, 1024, 768)
        await_state("1024 x 768", "-3,0", -3)
        results.append(no_request_left(page, server.url))
    finally:
        page.close()

    # A phone from the start: switched on, the same; START pressed as a
    # screen reader presses it, on its element.
    page = browser.Page(390, 844)
    try:
        page.open(server.url + "index.html?lang=cs")
        page.wait_for_program()
        switch_on(page)
        await_in_tree(page, ("button", "START", None, None), "a phone, the button")
        await_in_tree(page, ("scrollbar", "Vnější napětí", 0, "0,0 V"), "a phone, the scroll bar")
        await_in_tree(page, ("textbox", "Vnější napětí: 0,0 V", "Vnější napětí:  0,0 V", None), "a phone, the read-out")
        page.evaluate("[...document.querySelector('#screen > div').shadowRoot.querySelectorAll('button')]"
                      ".find(b => b.textContent === 'START').click()")
        await_in_tree(page, ("button", "STOP", None, None), "a phone, START pressed by the screen reader")
        results.append(no_request_left(page, server.url))
    finally:
        page.close()
        server.close()
    return results


def unpacked_zip(dist, goldens):
    results = []
    zips = list(dist.glob("pn-prechod-*-web.zip"))
    check(len(zips) == 1, f"one zip expected in {dist}: {zips}")
    with tempfile.TemporaryDirectory(prefix="pn-web-zip-") as fresh:
        with zipfile.ZipFile(zips[0]) as packed:
            names = sorted(packed.namelist())
            packed.extractall(fresh)
        results.append(f"the zip holds {names}")
        folder = pathlib.Path(fresh, "pn-prechod-web")
        for name in ("index.html", "pn-prechod.js", "pn-prechod.wasm", "qtloader.js"):
            check((folder / name).is_file(), f"no {name} in the zip's folder")
        server = browser.Server(folder)
        page = ENGINE(*CLIENT)
        try:
            page.open(server.url + "?lang=cs")
            page.wait_for_program()
            await_picture(page, CLIENT, golden(goldens, "start"), 15, "the unpacked page at start")
            results.append("the unpacked folder's page shows the start")
            results.append(no_request_left(page, server.url))
        finally:
            page.close()
            server.close()
    return results


def single_file(dist, goldens):
    """The start within 10 s of opening the page, as the served page shows it."""
    results = []
    limit = 10
    with tempfile.TemporaryDirectory(prefix="pn-web-file-") as fresh:
        copy = pathlib.Path(fresh, "pn-prechod.html")
        shutil.copy(dist / "pn-prechod.html", copy)
        page = ENGINE(*CLIENT)
        try:
            opened = time.monotonic()
            try:
                page.open(copy.as_uri() + "?lang=cs", seconds=limit)
                page.wait_for_program(limit - (time.monotonic() - opened))
                await_picture(page, CLIENT, golden(goldens, "start"), limit - (time.monotonic() - opened),
                              "the page from a file at start")
            except (AssertionError, Failed) as failure:
                raise Failed(f"the page from file:// does not show the start within {limit} s of opening it "
                             f"in {page.name} ({failure})") from None
            results.append(f"the page from file:// shows the start {time.monotonic() - opened:.1f} s after it was opened")
            page.click(*centre(BUTTON))
            await_picture(page, CLIENT, golden(goldens, "formation_tick_7"), 10, "START clicked in the page from a file",
                          outside=[BUTTON])
            results.append("START clicked: the junction formed")
            results.append(no_request_left(page, copy.as_uri()))
        finally:
            page.close()
    return results


SCENARIOS = {"lesson": lesson, "cpu": cpu, "fitting": fitting, "language": language, "accessibility": accessibility,
             "zip": unpacked_zip, "file": single_file}


# The scenarios that run in every engine; the others need Chromium's own protocol.
EVERY_ENGINE = {"lesson", "cpu", "fitting", "language", "zip", "file"}


def main():
    global ENGINE
    engine = sys.argv[4] if len(sys.argv) > 4 else "chromium"
    if engine != "chromium" and sys.argv[1] not in EVERY_ENGINE:
        print(f"page_tests.py: {sys.argv[1]} runs in Chromium alone")
        return 2
    ENGINE = browser.ENGINES[engine]
    return scenario.run(SCENARIOS, sys.argv[1:4])


if __name__ == "__main__":
    sys.exit(main())
