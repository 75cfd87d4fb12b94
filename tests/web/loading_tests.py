"""The page before and around the program, in headless Chromium:

  loading   the module served slowly: from the start the page shows the
            program's name in its language and a loading bar, centred on
            white, which fills as the module arrives; the bar is gone in the
            frames after the program's first. The page for a file fills it
            as it reads the module from itself.
  failure   the module missing (404), the browser without WebAssembly, or
            the running program's code trapping: the page says so in one
            sentence of its language.
  zoom      a tablet's page, zoomable: a finger drags the scroll bar's
            handle to +0,8 V and neither scrolls nor zooms the page; two
            fingers spread apart zoom it, and drawn together unzoom it; the
            program then still takes a finger's tap on STOP.
  audits    what the web's audits ask of the page: a description and a
            name for Qt's unseen text field in the page's language, and
            pasting into that field not cancelled.

    loading_tests.py SCENARIO DIST_FOLDER GOLDEN_FOLDER
"""
import base64
import io
import pathlib
import shutil
import sys
import tempfile
import time

from PIL import Image  # Debian: python3-pil

import browser
import scenario
from page_tests import (BUTTON, CLIENT, CONTROL_PANEL, MAXIMUM, MINIMUM, SCROLL_BAR, await_picture, centre,
                        check, golden, no_request_left)

MODULE = "pn-prechod.wasm"

# The page's language as the browser's languages and ?lang= choose it, and
# its name in that language.
LANGUAGES = [("cs-CZ,cs", "", "P-N přechod"), ("en-GB,en", "", "P-N junction"), ("cs-CZ,cs", "?lang=en", "P-N junction"),
             ("de-DE,de", "?lang=cs", "P-N přechod")]


def module_answer(answer):
    """A server's answer for the module alone; the other files as they are."""
    def answering(handler):
        if handler.path.split("?")[0] != "/" + MODULE:
            return False
        try:
            answer(handler)
        except ConnectionError:
            pass  # the page was closed before the module had arrived
        return True
    return answering


def slowly(folder, seconds):
    """The module in 100 parts over about `seconds`, with its length."""
    module = (folder / MODULE).read_bytes()

    def answer(handler):
        handler.send_response(200)
        handler.send_header("Content-Type", "application/wasm")
        handler.send_header("Content-Length", str(len(module)))
        handler.end_headers()
        part = len(module) // 100 + 1
        for start in range(0, len(module), part):
            handler.wfile.write(module[start:start + part])
            handler.wfile.flush()
            time.sleep(seconds / 100)
    return module_answer(answer)


def open_in(page, server, languages, query):
    page.send("Emulation.setUserAgentOverride", userAgent=page.evaluate("navigator.userAgent"),
              acceptLanguage=languages)
    page.open(server.url + "index.html" + query)


def screenshot(page):
    shot = page.send("Page.captureScreenshot", format="png")["data"]
    return Image.open(io.BytesIO(base64.b64decode(shot))).convert("RGB")


# Records, from before the page's first byte, each value the loading bar
# takes (its position, -1 while it only shows that the page is busy) and
# when, in the page's time, the bar is removed.
LOADING_WATCH = r"""
(() => {
  window.pnLoading = {values: [], gone: null};
  new MutationObserver(() => {
    const bar = document.getElementById('loading-progress');
    if (bar && pnLoading.values.at(-1) !== bar.position)
      pnLoading.values.push(bar.position);
    if (!bar && pnLoading.values.length && pnLoading.gone === null)
      pnLoading.gone = performance.now();
  }).observe(document, {subtree: true, childList: true, attributes: true, attributeFilter: ['value']});
})();
"""


def check_loading_went(page, what):
    """The bar's values grew as the module came in, in many steps, to full;
    the bar was removed in the frames after the program's first."""
    first_frame = page.wait_for_program(30) * 1000
    page.wait_for("pnLoading.gone !== null", 2, f"{what}: the loading bar gone after the first frame")
    seen = page.evaluate("pnLoading")
    values, gone = seen["values"], seen["gone"]
    arriving = [v for v in values if 0 < v < 0.9]
    check(values == sorted(values) and len(arriving) >= 10 and values[-1] == 1,
          f"{what}: the bar does not fill as the module comes in: {values}")
    check(first_frame <= gone < first_frame + 500,
          f"{what}: the bar went at {gone:.0f} ms, the first frame was drawn at {first_frame:.0f} ms")
    return f"{what}: the bar in {len(values)} steps to full, gone {gone - first_frame:.0f} ms after the first frame"


def loading(dist, goldens):
    folder = dist / "pn-prechod-web"
    server = browser.Server(folder, answer=slowly(folder, 4))
    viewport = (1280, 720)
    results = []
    try:
        for languages, query, name in LANGUAGES:
            what = f"{languages}{query}"
            page = browser.Page(*viewport)
            try:
                page.send("Page.addScriptToEvaluateOnNewDocument", source=LOADING_WATCH)
                open_in(page, server, languages, query)
                # While the module streams in: the name and the bar, centred
                # on white.
                page.wait_for("pnLoading.values.some(v => v > 0.2)", 5, f"{what}: the module arriving")
                shown = page.evaluate("[document.getElementById('loading-name')?.textContent,"
                                      " document.getElementById('loading')?.checkVisibility()]")
                check(shown == [name, True], f"{what}: while the module arrives the page shows {shown}, not {name!r}")
                # The name and the bar laid out in the page's middle, and
                # nothing but them drawn, on white.
                laid_out = page.evaluate(
                    "(() => { const a = document.getElementById('loading-name').getBoundingClientRect(),"
                    " b = document.getElementById('loading-progress').getBoundingClientRect();"
                    " return [Math.min(a.left, b.left), Math.min(a.top, b.top), Math.max(a.right, b.right),"
                    " Math.max(a.bottom, b.bottom)]; })()")
                middle = ((laid_out[0] + laid_out[2]) / 2, (laid_out[1] + laid_out[3]) / 2)
                check(abs(middle[0] - viewport[0] / 2) <= 1 and abs(middle[1] - viewport[1] / 2) <= 1,
                      f"{what}: the loading is not centred: laid out over {laid_out} on {viewport}")
                picture = screenshot(page)
                drawn = Image.eval(picture.convert("L"), lambda v: 255 if v < 255 else 0).getbbox()
                inside = drawn and all(laid_out[0] - 1 <= drawn[i] <= laid_out[2] + 1 for i in (0, 2)) and \
                    all(laid_out[1] - 1 <= drawn[i] <= laid_out[3] + 1 for i in (1, 3))
                check(inside, f"{what}: the page draws over {drawn}, the loading lies over {laid_out}")
                results.append(f"{what}: {name!r} and the bar, centred on white over {drawn}")
                results.append(check_loading_went(page, what))
                results.append(no_request_left(page, server.url))
            finally:
                page.close()
    finally:
        server.close()

    # The page for a file reads the module from its own pieces.
    with tempfile.TemporaryDirectory(prefix="pn-web-file-") as fresh:
        copy = pathlib.Path(fresh, "pn-prechod.html")
        shutil.copy(dist / "pn-prechod.html", copy)
        page = browser.Page(*viewport)
        try:
            page.send("Page.addScriptToEvaluateOnNewDocument", source=LOADING_WATCH)
            page.open(copy.as_uri() + "?lang=cs")
            results.append(check_loading_went(page, "the page from a file"))
            results.append(no_request_left(page, copy.as_uri()))
        finally:
            page.close()
    return results


# The failures, and the sentence for each in the page's language.
NOT_LOADED = {"cs": "Simulaci se nepodařilo načíst; zkontrolujte připojení k síti a načtěte stránku znovu.",
              "en": "The simulation could not be loaded; check the network connection and reload the page."}
NO_WEBASSEMBLY = {"cs": "Tento prohlížeč simulaci nespustí, protože neumí WebAssembly; otevřete ji v novějším prohlížeči.",
                  "en": "This browser cannot run the simulation, for it has no WebAssembly; open it in a newer browser."}
STOPPED = {"cs": "Simulace se zastavila kvůli chybě; načtěte stránku znovu.",
           "en": "The simulation stopped on an error; reload the page."}


def failure(dist, goldens):
    cause = None
    missing = module_answer(lambda handler: handler.send_error(404))
    server = browser.Server(dist / "pn-prechod-web", answer=lambda handler: cause == "404" and missing(handler))
    results = []
    rows = [("cs-CZ,cs", "", "404", NOT_LOADED["cs"]), ("en-US,en", "", "404", NOT_LOADED["en"]),
            ("cs-CZ,cs", "?lang=en", "no WebAssembly", NO_WEBASSEMBLY["en"]),
            ("en-US,en", "?lang=cs", "no WebAssembly", NO_WEBASSEMBLY["cs"]),
            ("cs-CZ,cs", "", "a trap", STOPPED["cs"]), ("en-US,en", "", "a trap", STOPPED["en"])]
    try:
        for languages, query, cause, sentence in rows:
            page = browser.Page(*CLIENT)
            try:
                if cause == "no WebAssembly":
                    page.send("Page.addScriptToEvaluateOnNewDocument", source="delete window.WebAssembly;")
                open_in(page, server, languages, query)
                if cause == "a trap":
                    # As the code traps in a frame of the running program.
                    page.wait_for_program()
                    page.evaluate("requestAnimationFrame(() => { throw new WebAssembly.RuntimeError("
                                  "'Out of bounds memory access'); }), true")
                page.wait_for("document.getElementById('failure').checkVisibility()", 15, f"a failure shown for {cause}")
                shown = page.evaluate("[document.getElementById('failure').textContent,"
                                      " document.getElementById('loading') === null]")
                check(shown == [sentence, True], f"{cause}, {languages}{query}: the page shows {shown}")
                results.append(f"{cause}, {languages}{query}: {sentence!r}")
                results.append(no_request_left(page, server.url))
            finally:
                page.close()
    finally:
        server.close()
    return results


def zoom(dist, goldens):
    # A tablet held sideways: the window at its own size, and the browser's
    # rules for a mobile page's viewport, by which a page may forbid zooming.
    viewport = (1024, 768)
    server = browser.Server(dist / "pn-prechod-web")
    page = browser.Page(*viewport, touch=True)
    results = []
    try:
        page.send("Emulation.setDeviceMetricsOverride", width=viewport[0], height=viewport[1], deviceScaleFactor=1,
                  mobile=True)
        page.open(server.url + "index.html?lang=cs")
        page.wait_for_program()
        await_picture(page, viewport, golden(goldens, "start"), 5, "start, centred at 1x")
        offset = ((viewport[0] - CLIENT[0]) // 2, (viewport[1] - CLIENT[1]) // 2)

        def on_page(point):
            return point[0] + offset[0], point[1] + offset[1]

        # START tapped; the handle, at 0,0 V, dragged by a finger past the
        # bar's right end: +0,8 V in the control panel, the page as it was.
        page.tap(*on_page(centre(BUTTON)))
        await_picture(page, viewport, golden(goldens, "formation_tick_7"), 10, "START tapped, the junction formed",
                      outside=[BUTTON])
        arrow = SCROLL_BAR[3]
        x = SCROLL_BAR[0] + arrow + (SCROLL_BAR[2] - 3 * arrow) * (0 - MINIMUM) / (MAXIMUM - MINIMUM) + arrow / 2
        y = SCROLL_BAR[1] + SCROLL_BAR[3] / 2
        page.touch_drag(on_page((x, y)), on_page((SCROLL_BAR[0] + SCROLL_BAR[2] + 60, y)))
        panel_only = [(0, 0, CLIENT[0], CONTROL_PANEL[1]), (0, CONTROL_PANEL[1] + CONTROL_PANEL[3], *CLIENT),
                      (CONTROL_PANEL[0] + CONTROL_PANEL[2], 0, *CLIENT), SCROLL_BAR, BUTTON]
        await_picture(page, viewport, golden(goldens, "plus_0_8_V_tick_5"), 5,
                      "the handle dragged by touch to +0,8 V (the control panel)", outside=panel_only)
        check(page.scroll_offset() == [0, 0, 1, 0, 0], f"the drag scrolled or zoomed the page: {page.scroll_offset()}")
        results.append("a finger dragged the handle to +0,8 V; the page neither scrolled nor zoomed")

        # Two fingers spread apart over the window: the page zooms; drawn
        # together again, it comes back to its own size.
        middle = on_page(centre((0, 0, *CLIENT)))

        def pinch(distances):
            def fingers(apart):
                return [{"x": middle[0] - apart, "y": middle[1], "id": 1},
                        {"x": middle[0] + apart, "y": middle[1], "id": 2}]
            page.send("Input.dispatchTouchEvent", type="touchStart", touchPoints=fingers(distances[0]))
            for apart in distances[1:]:
                page.send("Input.dispatchTouchEvent", type="touchMove", touchPoints=fingers(apart))
            page.send("Input.dispatchTouchEvent", type="touchEnd", touchPoints=[])

        pinch(range(20, 160, 10))
        page.wait_for("visualViewport.scale > 1.5", 5, "the page zoomed by a pinch")
        results.append(f"a pinch zoomed the page to {page.evaluate('visualViewport.scale'):.2f}")
        pinch(range(150, 10, -10))
        page.wait_for("visualViewport.scale === 1", 5, "the page back at its own size after a pinch")

        # The program still takes a finger: STOP tapped.
        page.tap(*on_page(centre(BUTTON)))
        await_picture(page, viewport, golden(goldens, "stop_from_plus_0_8_V"), 5, "STOP tapped after the pinches",
                      outside=[BUTTON])
        exceptions = [line for line in page.console if line.startswith("exception")]
        check(not exceptions, f"exceptions in the page: {exceptions}")
        results.append("after two pinches a finger taps STOP, and the page met no exception")
        results.append(no_request_left(page, server.url))
    finally:
        page.close()
        server.close()
    return results


def audits(dist, goldens):
    """What the web's audits ask of the page: a description, a name for
    Qt's unseen text field, both in the page's language, and pasting allowed."""
    server = browser.Server(dist / "pn-prechod-web")
    results = []
    seen = {}
    try:
        for languages, query in (("cs-CZ,cs", ""), ("en-US,en", ""), ("en-US,en", "?lang=cs")):
            page = browser.Page(*CLIENT)
            try:
                open_in(page, server, languages, query)
                page.wait_for_program()
                texts = page.evaluate("[document.documentElement.lang,"
                                      " document.querySelector('meta[name=description]')?.content,"
                                      " document.querySelector('section#keyboard > input')?.getAttribute('aria-label')]")
                check(texts[1] and texts[2], f"{languages}{query}: no description or no name of Qt's text field: {texts}")
                check(seen.setdefault(texts[0], texts) == texts, f"{languages}{query}: {texts}, before {seen[texts[0]]}")
                # As the audit tries it: a paste into the field is not cancelled.
                pasted = page.evaluate("document.querySelector('section#keyboard > input')"
                                       ".dispatchEvent(new ClipboardEvent('paste', {cancelable: true}))")
                check(pasted, f"{languages}{query}: a paste into Qt's text field is cancelled")
                results.append(f"{languages}{query}: {texts}, pasting allowed")
            finally:
                page.close()
        check(seen.keys() == {"cs", "en"} and all(a != b for a, b in zip(seen["cs"][1:], seen["en"][1:])),
              f"the Czech and the English page do not differ in their texts: {seen}")
    finally:
        server.close()
    return results


SCENARIOS = {"loading": loading, "failure": failure, "zoom": zoom, "audits": audits}


if __name__ == "__main__":
    sys.exit(scenario.run(SCENARIOS))
