"""The teacher's tools in the page, in headless Chromium, on the keys a
teacher presses:

  pictures   at -1,5 V, Ctrl+C puts the window at ratio 2 on the clipboard,
             pixel for pixel; Ctrl+S: the browser downloads it as the PNG
             named for the state; Ctrl+P: it downloads a PDF of one page of
             the window's size under the same name, to print from the
             browser's PDF viewer.
  pause      P and Pause hold the formation and name the page "P-N přechod –
             pozastaveno"; pressed again, the page's name is the window's and
             the formation goes on to its end.
  help       F1 opens the help in front of the window, in the page's
             language (its button for a screen reader too), inside the page;
             Esc closes it.

In every scenario the page gets each key first and keeps it from the browser
(its keydown is default-prevented, so no browser opens its own save or print
dialog or its help; Ctrl+C alone it shares with the browser), the browser
downloads nothing else (no copy of the page itself), and no request leaves
127.0.0.1.

    tools_tests.py SCENARIO DIST_FOLDER GOLDEN_FOLDER
"""
import base64
import io
import pathlib
import re
import sys
import tempfile
import time

from PIL import Image  # Debian: python3-pil

import browser
import scenario
import golden_pictures
from page_tests import CLIENT, check, golden, no_request_left, same

# Every keydown that reaches the page, seen before the program's own
# handlers; whether the program kept it from the browser is read afterwards.
KEY_WATCH = """
window.pnKeys = [];
addEventListener('keydown', event => pnKeys.push(event), true);
"""
KEYS_SEEN = "pnKeys.map(e => [e.key, e.ctrlKey, e.defaultPrevented])"

# The PNG on the clipboard, in base64.
CLIPBOARD_PNG = """
navigator.clipboard.read().then(items => items[0].getType('image/png')).then(blob => blob.arrayBuffer())
  .then(buffer => { let s = ''; const bytes = new Uint8Array(buffer);
                    for (let i = 0; i < bytes.length; i += 32768) s += String.fromCharCode.apply(null, bytes.subarray(i, i + 32768));
                    return btoa(s); })
"""

# The Qt windows the page shows, by their names, each with its rectangle in
# CSS pixels, whether it is the one in front at its middle, and the share of
# its canvas that is drawn dark (text).
SHOWN_WINDOWS = """
(() => {
  const screen = document.querySelector('#screen > div').shadowRoot;
  return [...screen.querySelectorAll('.qt-window')].filter(w => w.checkVisibility()).map(w => {
    const r = w.getBoundingClientRect();
    const front = screen.elementFromPoint(r.left + r.width / 2, r.top + r.height / 2);
    const canvas = w.querySelector('canvas.qt-window-content');
    const pixels = canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height).data;
    let dark = 0;
    for (let i = 0; i < pixels.length; i += 4)
      dark += pixels[i] + pixels[i + 1] + pixels[i + 2] < 3 * 128;
    return {name: w.querySelector('.window-name')?.textContent ?? '', rect: [r.left, r.top, r.width, r.height],
            front: w.contains(front), dark: dark / (pixels.length / 4),
            reader: w.querySelector('.qt-window-a11y-container > button')?.textContent};
  });
})()
"""


class Session:
    """The page served on 127.0.0.1 in one Chromium, its downloads kept in
    a folder of the test's own."""

    def __init__(self, dist, downloads, query="?lang=cs"):
        self.server = browser.Server(dist / "pn-prechod-web")
        self.page = browser.Page(*CLIENT)
        self.downloads = downloads
        try:
            self.page.send("Browser.setDownloadBehavior", behavior="allow", downloadPath=str(downloads),
                           eventsEnabled=True)
            self.page.open(self.server.url + "index.html" + query)
            self.page.wait_for_program()
            self.page.frames()
            self.page.evaluate(KEY_WATCH)
            self.page.freeze_clock()
            self.page.settle()
        except BaseException:
            self.close()
            raise

    def close(self):
        self.page.close()
        self.server.close()

    def press(self, name, modifiers=0):
        self.page.key(name, modifiers)
        self.page.settle()

    def begun(self):
        """The downloads begun so far, in order: (name, guid)."""
        return [(e["params"]["suggestedFilename"], e["params"]["guid"]) for e in self.page.events
                if e.get("method") == "Browser.downloadWillBegin"]

    def await_download(self, number, seconds=10):
        """The contents of the download of that number (from 1), once
        complete, and its name."""
        deadline = time.monotonic() + seconds
        while True:
            begun = self.begun()
            if len(begun) >= number:
                name, guid = begun[number - 1]
                states = [e["params"] for e in self.page.events if e.get("method") == "Browser.downloadProgress"
                          and e["params"]["guid"] == guid and e["params"]["state"] != "inProgress"]
                if states:
                    check(states[0]["state"] == "completed", f"the download of {name} was {states[0]['state']}")
                    return name, pathlib.Path(states[0]["filePath"]).read_bytes()
            check(time.monotonic() < deadline, f"no download {number} within {seconds} s; begun: {begun}")
            self.page.evaluate("0")  # reads the events that came meanwhile
            time.sleep(0.05)

    def await_clipboard_png(self, seconds=5):
        """The PNG on the clipboard, in base64, once the page has written it."""
        deadline = time.monotonic() + seconds
        while True:
            try:
                return self.page.evaluate(CLIPBOARD_PNG, await_promise=True)
            except RuntimeError as error:
                check(time.monotonic() < deadline, f"no picture on the clipboard within {seconds} s: {error}; "
                                                   f"console: {self.page.console[-3:]}")
            time.sleep(0.1)

    def keys_kept(self, wanted, shared=()):
        """That the page got exactly these keydowns, (key, Ctrl held), and kept
        each from the browser but those shared with it."""
        seen = self.page.evaluate(KEYS_SEEN)
        check([(key, ctrl) for key, ctrl, _ in seen] == wanted, f"the page got the keydowns {seen}, not {wanted}")
        taken = [key for key, _, prevented in seen if not prevented and key not in shared]
        check(not taken, f"the page left {taken} to the browser")
        return f"the page got {[key for key, _ in wanted]} and kept them from the browser" + (
            f" but {list(shared)}" if shared else "")

    def nothing_else(self, names):
        """That the browser downloaded these alone, and the page asked
        nothing beyond the server."""
        begun = [name for name, _ in self.begun()]
        check(begun == names, f"the browser downloaded {begun}, not {names}")
        files = sorted(path.name for path in self.downloads.iterdir())
        check(files == sorted(names), f"the download folder holds {files}")
        return [f"the browser downloaded {names or 'nothing'}", no_request_left(self.page, self.server.url)]


def pdf_problem(contents):
    """None for a complete PDF file of one page of the window's size at 96
    pixels to the inch, titled with the window's name; else what is wrong."""
    if not contents.startswith(b"%PDF-1.") or not contents.rstrip().endswith(b"%%EOF"):
        return "no PDF header or end"
    xref = re.findall(rb"startxref\s+(\d+)", contents)
    if not xref or not contents[int(xref[-1]):].startswith(b"xref"):
        return "its cross-reference table is not where the file says"
    pages = re.findall(rb"/Type\s*/Page\b", contents)
    if len(pages) != 1:
        return f"{len(pages)} pages"
    boxes = [[float(v) for v in box.split()] for box in re.findall(rb"/MediaBox\s*\[([^\]]*)\]", contents)]
    points = [round(side * 72 / 96) for side in CLIENT]
    if len(boxes) != 1 or [round(v) for v in boxes[0]] != [0, 0, *points]:
        return f"the page is {boxes}, not the window's {points} points"
    title = "P-N přechod".encode("utf-16-be")
    if b"/Title (\xfe\xff" + title + b")" not in contents:
        return "not titled P-N přechod"
    return None


def pictures(dist, goldens):
    results = []
    wanted = golden(goldens / "x2", "minus_1_5_V")
    with tempfile.TemporaryDirectory(prefix="pn-downloads-") as folder:
        session = Session(dist, pathlib.Path(folder))
        try:
            golden_pictures.formed_at(-15)(session.page)

            # Ctrl+C: the window as it shows now at ratio 2, on the clipboard.
            session.page.send("Browser.grantPermissions", permissions=["clipboardReadWrite", "clipboardSanitizedWrite"],
                              origin=session.server.url.rstrip("/"))
            session.press("c", browser.Page.CTRL)
            picture = Image.open(io.BytesIO(base64.b64decode(session.await_clipboard_png())))
            check(same(picture.convert("RGB"), wanted),
                  f"the clipboard's picture ({picture.size[0]} x {picture.size[1]}) is not the window at -1,5 V at ratio 2")
            results.append("Ctrl+C copies the window at -1,5 V at ratio 2")

            # Ctrl+S: the same picture as a download.
            session.press("s", browser.Page.CTRL)
            name, contents = session.await_download(1)
            check(name == "pn-prechod-minus-1-5-V.png", f"Ctrl+S downloads {name}")
            picture = Image.open(io.BytesIO(contents)).convert("RGB")
            check(same(picture, wanted),
                  f"{name} ({picture.size[0]} x {picture.size[1]}) is not the window at -1,5 V at ratio 2")
            results.append(f"Ctrl+S downloads {name}, the window at -1,5 V at ratio 2")

            # Ctrl+P: the PDF to print.
            session.press("p", browser.Page.CTRL)
            name, contents = session.await_download(2)
            check(name == "pn-prechod-minus-1-5-V.pdf", f"Ctrl+P downloads {name}")
            problem = pdf_problem(contents)
            check(problem is None, f"{name}: {problem}")
            results.append(f"Ctrl+P downloads {name}, a PDF of one page of the window's size")

            # Qt leaves Ctrl+C to the browser as well: with nothing selected
            # the browser copies nothing, and the clipboard held the picture
            # after the key (above).
            results.append(session.keys_kept([("c", True), ("s", True), ("p", True)], shared=["c"]))
            results += session.nothing_else(["pn-prechod-minus-1-5-V.png", "pn-prechod-minus-1-5-V.pdf"])
        finally:
            session.close()
    return results


def pause(dist, goldens):
    results = []
    paused, going = "P-N přechod – pozastaveno", "P-N přechod"
    formation = 7 * golden_pictures.FORMATION_TICK + golden_pictures.FORMATION_TICK // 2
    with tempfile.TemporaryDirectory(prefix="pn-downloads-") as folder:
        session = Session(dist, pathlib.Path(folder))
        page = session.page
        try:
            golden_pictures.click_button(page)
            held = golden(goldens, "after_start")
            for key in ("p", "Pause"):
                # Paused, the formation's whole time passes and nothing moves.
                session.press(key)
                page.wait_for(f"document.title === {paused!r}", 5, f"the title after {key}")
                page.advance(formation)
                shown = Image.frombytes("RGB", CLIENT, page.canvas()[2])
                check(same(shown, held), f"the formation went on while paused by {key}")
                session.press(key)
                page.wait_for(f"document.title === {going!r}", 5, f"the title after {key} again")
                results.append(f"{key}: the page is named {paused!r} and the formation holds; again: {going!r}")
            page.advance(formation)
            shown = Image.frombytes("RGB", CLIENT, page.canvas()[2])
            check(same(shown, golden(goldens, "formation_tick_7")), "the formation does not go on to its end")
            results.append("going on, the junction forms")
            results.append(session.keys_kept([("p", False)] * 2 + [("Pause", False)] * 2))
            results += session.nothing_else([])
        finally:
            session.close()
    return results


def help_window(dist, goldens):
    results = []
    for query, title, reader in (("?lang=cs", "Nápověda – P-N přechod", "Zapnout čtečku obrazovky"),
                                 ("?lang=en", "Help – P-N junction", "Enable screen reader")):
        with tempfile.TemporaryDirectory(prefix="pn-downloads-") as folder:
            session = Session(dist, pathlib.Path(folder), query)
            page = session.page
            try:
                caption = page.evaluate("document.title")
                session.press("F1")
                page.wait_for(f"({SHOWN_WINDOWS}).some(w => w.name === {title!r})", 5, f"the help {title!r}")
                help_shown = next(w for w in page.evaluate(SHOWN_WINDOWS) if w["name"] == title)
                left, top, width, height = help_shown["rect"]
                check(help_shown["front"], f"the help is not in front: {page.evaluate(SHOWN_WINDOWS)}")
                check(left >= 0 and top >= 0 and left + width <= CLIENT[0] and top + height <= CLIENT[1],
                      f"the help lies outside the page: {help_shown['rect']}")
                # Its text drawn: a page of dark letters on white.
                check(0.02 < help_shown["dark"] < 0.3, f"the help's text is not drawn: {help_shown['dark']:.3f} dark")
                check(page.evaluate("document.title") == caption, "the help renamed the page")
                # A screen reader's user meets the button that switches it on
                # in the page's language.
                page.wait_for(f"({SHOWN_WINDOWS}).some(w => w.name === {title!r} && w.reader === {reader!r})", 5,
                              f"the help's button {reader!r} for a screen reader")
                results.append(f"{query}: F1 opens {title!r} in front, inside the page, at {help_shown['rect']}, "
                               f"{help_shown['dark'] * 100:.0f} % of it text, its button {reader!r}")

                session.press("Escape")
                page.wait_for(f"!({SHOWN_WINDOWS}).some(w => w.name === {title!r})", 5, "the help closed by Esc")
                results.append(f"{query}: Esc closes it")
                results.append(session.keys_kept([("F1", False), ("Escape", False)]))
                results += session.nothing_else([])
            finally:
                session.close()
    return results


SCENARIOS = {"pictures": pictures, "pause": pause, "help": help_window}


if __name__ == "__main__":
    sys.exit(scenario.run(SCENARIOS))
