"""The page in the three browser engines of Debian's packages, each driven
through its own remote protocol, served by a static web server of the test's
own on 127.0.0.1:

  chromium  headless Chromium through the DevTools Protocol (`Page`);
  firefox   headless Firefox ESR through its own remote agent, WebDriver BiDi
            over a WebSocket (`Firefox`);
  webkit    WebKitGTK's MiniBrowser through WebKitWebDriver, W3C WebDriver
            over HTTP, in an Xvfb of its own (`WebKit`).

All three give the tests the same methods (`Engine`): open a page, evaluate
an expression, wait for one, read the canvas back, press and move the
pointer, press keys and touch where the engine has touch, close. Every
request the page makes is recorded (`requests`) where the protocol tells of
them; the tests check that none leaves 127.0.0.1. Time in the page can be
frozen and advanced by the test (`freeze_clock`, `advance`): the program's
timers then tick exactly when the test says, so that the states between two
ticks of the formation or the current can be compared with their golden
pictures.
"""
import base64
import http.server
import io
import json
import os
import pathlib
import re
import shutil
import signal
import subprocess
import tempfile
import threading
import time
import urllib.error
import urllib.request

import websocket  # Debian: python3-websocket

CHROMIUM = shutil.which("chromium") or "/usr/bin/chromium"
FIREFOX = shutil.which("firefox-esr") or "/usr/bin/firefox-esr"
WEBKIT_DRIVER = shutil.which("WebKitWebDriver") or "/usr/bin/WebKitWebDriver"
MINIBROWSER = "/usr/lib/x86_64-linux-gnu/webkit2gtk-4.1/MiniBrowser"
XVFB = shutil.which("Xvfb") or "/usr/bin/Xvfb"

# The page's clock, installed before any script of the page runs. Until
# pnClock.freeze() it is the browser's own. Frozen, performance.now() and
# Date.now() stand still and every setTimeout waits in a queue that
# pnClock.advance(ms) runs in order of time, moving the clock to each
# callback's moment. The program's timers and its posted events both wait for
# setTimeout, so after an input the test advances by 0 to let them run.
FAKE_CLOCK = r"""
(() => {
  const realSetTimeout = window.setTimeout.bind(window);
  const realClearTimeout = window.clearTimeout.bind(window);
  const realNow = performance.now.bind(performance);
  const realDateNow = Date.now.bind(Date);
  let frozen = null;          // {now, date}: the real clocks when frozen
  let now = 0;                // performance.now() while frozen
  let queue = [];
  let nextId = 1 << 30;
  window.pnClock = {
    freeze() { frozen = {now: realNow(), date: realDateNow()}; now = frozen.now; },
    advance(ms) {
      const end = now + ms;
      let ran = 0;
      for (;;) {
        queue.sort((a, b) => a.due - b.due || a.id - b.id);
        if (!queue.length || queue[0].due > end)
          break;
        const timeout = queue.shift();
        now = Math.max(now, timeout.due);
        timeout.callback(...timeout.args);
        ++ran;
      }
      now = end;
      return ran;
    },
    pending() { return queue.length; },
  };
  performance.now = () => frozen ? now : realNow();
  Date.now = () => frozen ? frozen.date + (now - frozen.now) : realDateNow();
  window.setTimeout = (callback, delay, ...args) => {
    if (!frozen)
      return realSetTimeout(callback, delay, ...args);
    const id = nextId++;
    queue.push({id, due: now + Math.max(0, Number(delay) || 0), callback, args});
    return id;
  };
  window.clearTimeout = id => {
    const before = queue.length;
    queue = queue.filter(timeout => timeout.id !== id);
    if (queue.length === before)
      realClearTimeout(id);
  };
})();
"""

# The page's console messages and uncaught errors, kept in the page for an
# engine whose protocol reports neither (classic WebDriver).
CONSOLE_WATCH = r"""
(() => {
  const kept = window.pnConsole = [];
  for (const level of ["error", "warn", "log"]) {
    const write = console[level].bind(console);
    console[level] = (...args) => { kept.push(`${level}: ${args.map(String).join(" ")}`); write(...args); };
  }
  addEventListener("error", event => kept.push(`exception: ${event.message} ${event.error?.stack ?? ""}`));
  addEventListener("unhandledrejection", event => kept.push(`unhandled rejection: ${event.reason?.stack ?? event.reason}`));
})();
"""

# Whether the program's canvas shows a drawn pixel on its middle row: its
# first frame has been drawn.
DRAWN = r"""
(() => {
  const shadow = document.querySelector('#screen > div')?.shadowRoot;
  const canvas = shadow && [...shadow.querySelectorAll('canvas.qt-window-content')].find(c => c.checkVisibility());
  if (!canvas || !canvas.width)
    return false;
  const row = canvas.getContext('2d').getImageData(0, canvas.height >> 1, canvas.width, 1).data;
  for (let i = 0; i < row.length; i += 4)
    if (row[i + 3] && (row[i] !== 255 || row[i + 1] !== 255 || row[i + 2] !== 255))
      return true;
  return false;
})()
"""

# Notes, in the page's own time since it was opened, when the first frame
# has been drawn.
FIRST_FRAME_WATCH = r"""
(() => {
  const look = () => {
    if (%s)
      window.pnFirstFrame = performance.now();
    else
      requestAnimationFrame(look);
  };
  requestAnimationFrame(look);
})();
""" % DRAWN.strip()

# The program's canvas: the one shown window fills Qt's screen, inside the
# shadow root that Qt's screen attaches to its container in #screen. (The
# client area has a hidden window of its own too while it is not embedded.)
CANVAS = ("[...document.querySelector('#screen > div').shadowRoot.querySelectorAll('canvas.qt-window-content')]"
          ".find(c => c.checkVisibility())")


class Server:
    """A static web server for a folder on 127.0.0.1, logging every request;
    on the port given, or on a free one.
    answer(handler), where given, may answer a GET itself, as another server
    would (slowly, with an error), and returns whether it did.

    An engine without scripts of its own before the page's (classic
    WebDriver has none) has them served instead: on open, a page tells the
    server that serves the address (`Server.serving`) which scripts to put at
    the top of the <head> of every HTML page it serves (`scripts`)."""

    running = []

    def __init__(self, folder, answer=None, port=0):
        self.requests = []
        self.scripts = []
        requests = self.requests
        server = self

        class Handler(http.server.SimpleHTTPRequestHandler):
            def __init__(self, *args, **kwargs):
                super().__init__(*args, directory=str(folder), **kwargs)

            def do_GET(self):
                if answer is None or not answer(self):
                    super().do_GET()

            def log_message(self, format, *args):
                requests.append(self.path)

            def send_head(self):
                path = pathlib.Path(self.translate_path(self.path))
                if path.is_dir():
                    path = path / "index.html"
                # Pages with scripts put in are no longer the folder's files,
                # which the page's service worker checks against their hashes:
                # it could never install, and would fetch the whole folder
                # again at each visit, beside the page's own loading. Such a
                # server has no worker to offer.
                if server.scripts and path.name == "service-worker.js":
                    self.send_error(404)
                    return None
                if not (server.scripts and path.suffix == ".html" and path.is_file()):
                    return super().send_head()
                page = path.read_bytes()
                head = re.search(rb"<head[^>]*>", page, re.IGNORECASE)
                at = head.end() if head else 0
                inserted = "".join(f"<script>{script}</script>" for script in server.scripts).encode()
                page = page[:at] + inserted + page[at:]
                # The page's <meta charset> no longer lies in its first 1024
                # bytes: the header names the encoding instead.
                self.send_response(200)
                self.send_header("Content-Type", "text/html; charset=utf-8")
                self.send_header("Content-Length", str(len(page)))
                self.end_headers()
                return io.BytesIO(page)

        http.server.SimpleHTTPRequestHandler.extensions_map[".wasm"] = "application/wasm"
        self.httpd = http.server.ThreadingHTTPServer(("127.0.0.1", port), Handler)
        self.url = f"http://127.0.0.1:{self.httpd.server_address[1]}/"
        self.thread = threading.Thread(target=self.httpd.serve_forever, daemon=True)
        self.thread.start()
        Server.running.append(self)

    @classmethod
    def serving(cls, url):
        """The running server whose address `url` lies under, if any."""
        return next((server for server in cls.running if url.startswith(server.url)), None)

    def close(self):
        """Stops the server; a second time does nothing."""
        if self not in Server.running:
            return
        Server.running.remove(self)
        self.httpd.shutdown()
        self.httpd.server_close()


# The W3C WebDriver names of the keys the tests press.
WEBDRIVER_KEYS = {"ArrowLeft": "\uE012", "ArrowRight": "\uE014", "Tab": "\uE004", "Home": "\uE011", "End": "\uE010"}


def languages_script(languages):
    """Gives navigator.languages (and navigator.language) the browser's
    languages, "cs-CZ,cs", for an engine that takes them from nothing but
    the machine's locale."""
    listed = json.dumps(languages.split(","))
    return (f"Object.defineProperty(Navigator.prototype, 'languages', {{get: () => {listed}}});"
            f"Object.defineProperty(Navigator.prototype, 'language', {{get: () => {listed}[0]}});")


class Engine:
    """What the tests do with a page, in every engine. An engine gives
    `navigate`, `evaluate` and, unless it has input of its own, `perform`
    (W3C actions); `requests` is None where its protocol records no request."""

    name = ""
    has_touch = False      # whether the engine's input has touch
    served_scripts = ()    # what the server must put into the page (see Server)
    requests = None
    console = ()

    def processes(self):
        """The browser's processes: the one the engine started, and all its
        descendants (in WebKit the driver, MiniBrowser and WebKit's own)."""
        return process_tree(self.process.pid)

    def open(self, url, seconds=30):
        """Opens the page at url; where the engine does not wait for the new
        page itself, waits for it up to `seconds`."""
        serving = Server.serving(url)
        if serving:
            serving.scripts = list(self.served_scripts)
        self.navigate(url, seconds)

    def evaluate_within(self, expression, seconds):
        """evaluate, where the engine can bound the time of one evaluation."""
        return self.evaluate(expression)

    def wait_for(self, expression, seconds, what):
        deadline = time.monotonic() + seconds
        while True:
            try:
                if self.evaluate_within(expression, max(deadline - time.monotonic(), 1)):
                    return
            except RuntimeError:
                pass
            if time.monotonic() > deadline:
                raise AssertionError(f"{what}: not within {seconds} s; console: {list(self.console)[-10:]}")
            time.sleep(0.05)

    def wait_for_program(self, seconds=30):
        """Until the program's canvas has been drawn on; returns when, in
        seconds after the page was opened, in the page's own time. (In a
        page without the watch for the first frame, a page of a file in an
        engine without scripts of its own, the time is when the test saw it.)"""
        self.wait_for(f"window.pnFirstFrame !== undefined || {DRAWN.strip()}", seconds, "the program's first frame")
        return self.evaluate("window.pnFirstFrame ?? performance.now()") / 1000

    def canvas(self, rect=None):
        """The canvas's pixels, or those of a rectangle (left, top, width,
        height) of it in device pixels: (width, height, RGB bytes)."""
        area = "0, 0, c.width, c.height" if rect is None else ", ".join(str(int(v)) for v in rect)
        value = self.evaluate(
            f"(() => {{ const c = {CANVAS}; const d = c.getContext('2d').getImageData({area}).data;"
            " const rgb = new Uint8Array(d.length / 4 * 3);"
            " for (let i = 0, j = 0; i < d.length; i += 4, j += 3) { rgb[j] = d[i]; rgb[j+1] = d[i+1]; rgb[j+2] = d[i+2]; }"
            " let s = ''; for (let i = 0; i < rgb.length; i += 32768) s += String.fromCharCode.apply(null, rgb.subarray(i, i + 32768));"
            f" return [{'c.width, c.height' if rect is None else f'{int(rect[2])}, {int(rect[3])}'}, btoa(s)]; }})()")
        return value[0], value[1], base64.b64decode(value[2])

    def frames(self, count=2):
        """Lets the browser draw `count` frames: the program draws in animation frames."""
        self.evaluate("new Promise(r => { let n = %d; const f = () => --n ? requestAnimationFrame(f) : r(); "
                      "requestAnimationFrame(f); })" % count, await_promise=True)

    def freeze_clock(self):
        self.evaluate("pnClock.freeze()")

    def advance(self, ms):
        """Moves the frozen clock on by ms, running what falls due, then lets the page draw."""
        self.evaluate(f"pnClock.advance({ms})")
        self.settle()

    def settle(self):
        """Runs what the program posted for now (its events, its repaints) and lets the page draw."""
        for _ in range(4):
            self.evaluate("pnClock.advance(0)")
            self.frames()

    def scroll_offset(self):
        return self.evaluate("[scrollX, scrollY, visualViewport.scale, visualViewport.offsetLeft, visualViewport.offsetTop]")

    def _leave_for(self, url, navigate, seconds):
        """Navigates and waits until the new page is there, not the one left
        (which may have the same address): the one left is marked."""
        self.evaluate("window.pnLeft = true")
        navigate()
        self.wait_for("window.pnLeft === undefined", seconds, f"the page {url} opened")

    # -- input, in CSS pixels of the page, as W3C actions

    def _pointer(self, kind, steps):
        """One pointer's actions: steps of ("move", x, y), ("down",), ("up",)."""
        actions = []
        for step in steps:
            if step[0] == "move":
                actions.append({"type": "pointerMove", "x": round(step[1]), "y": round(step[2]), "origin": "viewport"})
            else:
                actions.append({"type": "pointer" + step[0].capitalize(), "button": 0})
        self.perform([{"type": "pointer", "id": kind, "parameters": {"pointerType": kind}, "actions": actions}])

    def click(self, x, y):
        self._pointer("mouse", [("move", x, y), ("down",), ("up",)])

    def press_and_release_elsewhere(self, x, y, away):
        """Presses the mouse at (x, y) and releases it at `away`: no click, but the focus comes."""
        self._pointer("mouse", [("move", x, y), ("down",), ("move", *away), ("up",)])

    def move_mouse(self, x, y):
        self._pointer("mouse", [("move", x, y)])

    def mouse_drag(self, start, end, steps=10):
        self._pointer("mouse", [("move", *start), ("down",), *_path(start, end, steps), ("up",)])

    def tap(self, x, y):
        self._pointer("touch", [("move", x, y), ("down",), ("up",)])

    def touch_drag(self, start, end, steps=10):
        self._pointer("touch", [("move", *start), ("down",), *_path(start, end, steps), ("up",)])

    def key(self, name):
        code = WEBDRIVER_KEYS[name]
        self.perform([{"type": "key", "id": "keyboard",
                       "actions": [{"type": "keyDown", "value": code}, {"type": "keyUp", "value": code}]}])


def _path(start, end, steps):
    """The pointer's moves from start to end in equal steps."""
    return [("move", start[0] + (end[0] - start[0]) * i / steps, start[1] + (end[1] - start[1]) * i / steps)
            for i in range(1, steps + 1)]


def _evaluation(expression):
    """An expression that gives `expression`'s value, awaited, as JSON: the
    engines of WebDriver hand back JSON's values alike."""
    return f"(async () => JSON.stringify({{value: await ({expression})}}))()"


def _stop(process):
    """Ends a process started as the leader of a session of its own, and
    every process of its group: killed what has not ended within 10 s."""
    if process.poll() is None:
        os.killpg(process.pid, signal.SIGTERM)
        try:
            process.wait(timeout=10)
        except subprocess.TimeoutExpired:
            pass
    try:
        os.killpg(process.pid, signal.SIGKILL)
    except ProcessLookupError:
        pass
    process.wait()


class Page(Engine):
    """One headless Chromium with a fresh profile and one tab."""

    name = "chromium"
    has_touch = True

    def __init__(self, width, height, ratio=1, touch=False, tools=True, languages=None):
        """tools=False leaves out the DevTools' page domain, and with it the
        scripts installed before the page's own (the page's clock and the
        watch for the first frame): while that domain is on, Chromium draws
        frames all the time, which would count as the page's CPU time.
        languages, such as "cs-CZ,cs", are the browser's languages."""
        self.profile = tempfile.mkdtemp(prefix="pn-chromium-")
        self.process = subprocess.Popen(
            [CHROMIUM, "--headless", "--no-sandbox", "--disable-gpu", "--disable-quic", "--no-first-run",
             "--disable-background-networking", "--disable-component-update", "--disable-sync",
             "--disable-default-apps", "--disable-extensions", "--no-default-browser-check",
             # No name looked up, and every address but 127.0.0.1 through
             # a proxy that is nowhere: nothing of Chromium's own leaves
             # the machine.
             "--host-resolver-rules=MAP * ~NOTFOUND, EXCLUDE 127.0.0.1", "--proxy-server=127.0.0.1:9",
             "--user-data-dir=" + self.profile, "--remote-debugging-port=0",
             f"--window-size={width},{height}", "about:blank"],
            stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, start_new_session=True)
        self.stderr = b""
        port_file = pathlib.Path(self.profile, "DevToolsActivePort")
        deadline = time.monotonic() + 30
        while not (port_file.exists() and port_file.read_text().count("\n") >= 1):
            if self.process.poll() is not None or time.monotonic() > deadline:
                raise RuntimeError("Chromium did not start: " + self.process.stderr.read().decode(errors="replace"))
            time.sleep(0.05)
        port = port_file.read_text().split("\n")[0]
        self.port = int(port)  # the DevTools' port, where other tools can connect too
        with urllib.request.urlopen(f"http://127.0.0.1:{port}/json/list") as answer:
            target = next(t for t in json.load(answer) if t["type"] == "page")
        self.socket = websocket.create_connection(target["webSocketDebuggerUrl"], suppress_origin=True, timeout=60)
        self.next_id = 0
        self.events = []
        self.requests = []
        self.console = []
        if tools:
            self.send("Page.enable")
        self.send("Runtime.enable")
        self.send("Network.enable")
        self.send("Emulation.setDeviceMetricsOverride",
                  width=width, height=height, deviceScaleFactor=ratio, mobile=False)
        if touch:
            self.send("Emulation.setTouchEmulationEnabled", enabled=True, maxTouchPoints=1)
        if languages:
            self.send("Emulation.setUserAgentOverride", userAgent=self.evaluate("navigator.userAgent"),
                      acceptLanguage=languages)
        if tools:
            self.send("Page.addScriptToEvaluateOnNewDocument", source=FAKE_CLOCK)
            self.send("Page.addScriptToEvaluateOnNewDocument", source=FIRST_FRAME_WATCH)

    # -- the protocol

    def _record(self, message):
        method = message.get("method")
        if method == "Network.requestWillBeSent":
            self.requests.append(message["params"]["request"]["url"])
        elif method == "Runtime.consoleAPICalled":
            self.console.append(" ".join(str(a.get("value", a.get("description", ""))) for a in message["params"]["args"]))
        elif method == "Runtime.exceptionThrown":
            self.console.append("exception: " + json.dumps(message["params"]["exceptionDetails"])[:2000])
        self.events.append(message)

    def send(self, method, **params):
        self.next_id += 1
        wanted = self.next_id
        self.socket.send(json.dumps({"id": wanted, "method": method, "params": params}))
        while True:
            message = json.loads(self.socket.recv())
            if message.get("id") == wanted:
                if "error" in message:
                    raise RuntimeError(f"{method}: {message['error']}")
                return message.get("result", {})
            self._record(message)

    def evaluate(self, expression, await_promise=False):
        result = self.send("Runtime.evaluate", expression=expression, returnByValue=True, awaitPromise=await_promise)
        if "exceptionDetails" in result:
            raise RuntimeError(f"{expression[:200]}: {result['exceptionDetails']}")
        return result["result"].get("value")

    def close(self):
        try:
            self.socket.close()
        except Exception:
            pass
        # Every process of Chromium's, which would go on writing into the
        # profile a while after the first had ended.
        _stop(self.process)
        shutil.rmtree(self.profile, ignore_errors=True)

    # -- the page

    def navigate(self, url, seconds):
        self.send("Page.navigate", url=url)

    # -- input, in CSS pixels of the page

    def click(self, x, y):
        for kind in ("mousePressed", "mouseReleased"):
            self.send("Input.dispatchMouseEvent", type=kind, x=x, y=y, button="left", buttons=1 if kind == "mousePressed" else 0, clickCount=1)

    def press_and_release_elsewhere(self, x, y, away):
        """Presses the mouse at (x, y) and releases it at `away`: no click, but the focus comes."""
        self.send("Input.dispatchMouseEvent", type="mouseMoved", x=x, y=y)
        self.send("Input.dispatchMouseEvent", type="mousePressed", x=x, y=y, button="left", buttons=1, clickCount=1)
        self.send("Input.dispatchMouseEvent", type="mouseMoved", x=away[0], y=away[1], button="left", buttons=1)
        self.send("Input.dispatchMouseEvent", type="mouseReleased", x=away[0], y=away[1], button="left", buttons=0, clickCount=1)

    def move_mouse(self, x, y):
        self.send("Input.dispatchMouseEvent", type="mouseMoved", x=x, y=y)

    def mouse_drag(self, start, end, steps=10):
        self.send("Input.dispatchMouseEvent", type="mouseMoved", x=start[0], y=start[1])
        self.send("Input.dispatchMouseEvent", type="mousePressed", x=start[0], y=start[1], button="left", buttons=1,
                  clickCount=1)
        for _, x, y in _path(start, end, steps):
            self.send("Input.dispatchMouseEvent", type="mouseMoved", x=x, y=y, button="left", buttons=1)
        self.send("Input.dispatchMouseEvent", type="mouseReleased", x=end[0], y=end[1], button="left", buttons=0,
                  clickCount=1)

    def tap(self, x, y):
        self.send("Input.dispatchTouchEvent", type="touchStart", touchPoints=[{"x": x, "y": y, "id": 1}])
        self.send("Input.dispatchTouchEvent", type="touchEnd", touchPoints=[])

    def touch_drag(self, start, end, steps=10):
        self.send("Input.dispatchTouchEvent", type="touchStart", touchPoints=[{"x": start[0], "y": start[1], "id": 1}])
        for _, x, y in _path(start, end, steps):
            self.send("Input.dispatchTouchEvent", type="touchMove", touchPoints=[{"x": x, "y": y, "id": 1}])
        self.send("Input.dispatchTouchEvent", type="touchEnd", touchPoints=[])

    KEYS = {"ArrowLeft": 37, "ArrowRight": 39, "Tab": 9, "Home": 36, "End": 35, "Escape": 27, "F1": 112, "Pause": 19}
    CTRL = 2  # the modifiers' bit of Ctrl

    def key(self, name, modifiers=0):
        """Presses and releases a key of KEYS or a letter ("s"), with the
        modifiers held (CTRL); a letter alone also types its character."""
        if len(name) == 1:
            code, number = "Key" + name.upper(), ord(name.upper())
            down = {"type": "rawKeyDown"} if modifiers else {"type": "keyDown", "text": name}
        else:
            code, number, down = name, self.KEYS[name], {"type": "rawKeyDown"}
        for event in (down, {"type": "keyUp"}):
            self.send("Input.dispatchKeyEvent", key=name, code=code, windowsVirtualKeyCode=number, modifiers=modifiers,
                      **event)

    def accessibility_tree(self):
        return self.send("Accessibility.getFullAXTree")["nodes"]


# Firefox's settings for a test: nothing of its own on the network (no
# updates, telemetry, remote settings, safe browsing, captive portal or DNS
# over HTTPS), and as a net under them a proxy that is nowhere for every
# address but 127.0.0.1, which Firefox never sends through a proxy, with no
# way round it. (Firefox runs with MOZ_DISABLE_NONLOCAL_CONNECTIONS=1, its
# own switch for tests, which refuses every connection beyond the machine
# and alone lets the remote settings' server be moved.) No fingerprinting
# protection that would change a canvas read back.
FIREFOX_PREFERENCES = {
    "app.normandy.enabled": False,
    "app.update.disabledForTesting": True,
    "browser.aboutwelcome.enabled": False,
    "browser.newtabpage.enabled": False,
    "browser.ping-centre.telemetry": False,
    "browser.region.network.url": "",
    "browser.safebrowsing.blockedURIs.enabled": False,
    "browser.safebrowsing.downloads.enabled": False,
    "browser.safebrowsing.malware.enabled": False,
    "browser.safebrowsing.phishing.enabled": False,
    "browser.search.update": False,
    "browser.shell.checkDefaultBrowser": False,
    "browser.startup.homepage_override.mstone": "ignore",
    "browser.startup.page": 0,
    "datareporting.healthreport.uploadEnabled": False,
    "datareporting.policy.dataSubmissionEnabled": False,
    "extensions.blocklist.enabled": False,
    "extensions.getAddons.cache.enabled": False,
    "extensions.update.enabled": False,
    "geo.provider.network.url": "",
    "media.gmp-manager.url": "",
    "messaging-system.rsexperimentloader.enabled": False,
    "network.captive-portal-service.enabled": False,
    "network.connectivity-service.enabled": False,
    "network.dns.disablePrefetch": True,
    "network.http.speculative-parallel-limit": 0,
    "network.prefetch-next": False,
    "network.proxy.type": 1,
    "network.proxy.http": "127.0.0.1",
    "network.proxy.http_port": 9,
    "network.proxy.ssl": "127.0.0.1",
    "network.proxy.ssl_port": 9,
    "network.proxy.allow_hijacking_localhost": False,
    "network.proxy.failover_direct": False,
    "network.trr.mode": 5,
    "privacy.fingerprintingProtection": False,
    "privacy.resistFingerprinting": False,
    "services.settings.server": "http://127.0.0.1:9/",
    "toolkit.telemetry.enabled": False,
    "toolkit.telemetry.server": "",
}


class Firefox(Engine):
    """One headless Firefox ESR with a fresh profile, driven through its
    remote agent's WebDriver BiDi: the page's clock and the watch for the
    first frame as preload scripts, every request from network events. A
    finger's actions reach the page as touch (`touch` is taken as Chromium
    takes it and changes nothing)."""

    name = "firefox"
    has_touch = True

    def __init__(self, width, height, ratio=1, touch=False, languages=None, tools=True):
        """tools=False leaves out the scripts before the page's own (the
        page's clock and the watch for the first frame, which looks for the
        program's frame in every animation frame until it sees one)."""
        self.home = tempfile.mkdtemp(prefix="pn-firefox-")
        profile = pathlib.Path(self.home, "profile")
        profile.mkdir()
        preferences = dict(FIREFOX_PREFERENCES)
        if languages:
            preferences["intl.accept_languages"] = languages
        (profile / "user.js").write_text("".join(f"user_pref({json.dumps(name)}, {json.dumps(value)});\n"
                                                 for name, value in preferences.items()))
        self.log = pathlib.Path(self.home, "firefox.log")
        with self.log.open("wb") as log:
            self.process = subprocess.Popen(
                [FIREFOX, "--headless", "--no-remote", "--profile", str(profile), "--remote-debugging-port=0",
                 "about:blank"],
                stdout=log, stderr=subprocess.STDOUT, start_new_session=True,
                env=dict(os.environ, HOME=self.home, XDG_CACHE_HOME=self.home, XDG_CONFIG_HOME=self.home,
                         MOZ_DISABLE_NONLOCAL_CONNECTIONS="1"))
        self.socket = None
        self.next_id = 0
        self.requests = []
        self.console = []
        try:
            port_file = profile / "WebDriverBiDiServer.json"
            deadline = time.monotonic() + 30
            while True:
                try:
                    port = json.loads(port_file.read_text())["ws_port"]
                    break
                except (OSError, ValueError, KeyError):
                    pass
                if self.process.poll() is not None or time.monotonic() > deadline:
                    raise RuntimeError("Firefox did not start: " + self.log.read_text(errors="replace")[-3000:])
                time.sleep(0.05)
            self.socket = websocket.create_connection(f"ws://127.0.0.1:{port}/session", suppress_origin=True,
                                                      timeout=60)
            self.send("session.new", capabilities={})
            self.context = self.send("browsingContext.getTree")["contexts"][0]["context"]
            self.send("browsingContext.setViewport", context=self.context,
                      viewport={"width": width, "height": height}, devicePixelRatio=ratio)
            self.send("session.subscribe", events=["network.beforeRequestSent", "log.entryAdded"])
            for script in (FAKE_CLOCK, FIRST_FRAME_WATCH) if tools else ():
                self.send("script.addPreloadScript", functionDeclaration="() => {" + script + "}")
        except BaseException:
            self.close()
            raise

    def _record(self, message):
        method, params = message.get("method"), message.get("params", {})
        if method == "network.beforeRequestSent":
            self.requests.append(params["request"]["url"])
        elif method == "log.entryAdded":
            self.console.append(f"{params.get('level')}: {params.get('text')}")

    def send(self, method, **params):
        self.next_id += 1
        wanted = self.next_id
        self.socket.send(json.dumps({"id": wanted, "method": method, "params": params}))
        while True:
            message = json.loads(self.socket.recv())
            if message.get("id") == wanted:
                if message.get("type") == "error":
                    raise RuntimeError(f"{method}: {message.get('error')}: {message.get('message')}")
                return message.get("result", {})
            self._record(message)

    def evaluate(self, expression, await_promise=False):
        """The expression's value; a promise's is always awaited."""
        result = self.send("script.evaluate", expression=_evaluation(expression), target={"context": self.context},
                           awaitPromise=True)
        if result.get("type") == "exception":
            raise RuntimeError(f"{expression[:200]}: {result['exceptionDetails'].get('text')}")
        return json.loads(result["result"]["value"]).get("value")

    def navigate(self, url, seconds):
        self._leave_for(url, lambda: self.send("browsingContext.navigate", context=self.context, url=url, wait="none"),
                        seconds)

    def perform(self, actions):
        self.send("input.performActions", context=self.context, actions=actions)

    def close(self):
        if self.socket:
            try:
                self.socket.close()
            except Exception:
                pass
        _stop(self.process)
        shutil.rmtree(self.home, ignore_errors=True)


class WebKit(Engine):
    """One WebKitGTK MiniBrowser in an Xvfb of its own, driven through
    WebKitWebDriver (W3C WebDriver over HTTP). Classic WebDriver has no
    script before the page's own and no network events: the server puts the
    page's clock, the watch for the first frame, a watch of the console and
    the browser's languages into the page it serves, and the page's requests cannot be recorded
    (`requests` is None). WebKitGTK's driver has no touch: a pointer of type
    "touch" acts as the mouse. The device pixel ratio is GTK's scale of the
    windows, a whole number."""

    name = "webkit"

    def __init__(self, width, height, ratio=1, touch=False, languages=None, tools=True):
        """tools=False: as Firefox's, and WebAssembly compiled, as the
        browser runs it for its users (see _start)."""
        if ratio != int(ratio):
            raise ValueError("WebKitGTK scales its windows by whole numbers alone")
        self.ratio = int(ratio)
        self.tools = tools
        self.home = tempfile.mkdtemp(prefix="pn-webkit-")
        self.served_scripts = (([languages_script(languages)] if languages else []) + [CONSOLE_WATCH]
                               + ([FAKE_CLOCK, FIRST_FRAME_WATCH] if tools else []))
        self.xvfb = self.driver = None
        self.session = None
        try:
            self._start(width, height)
        except BaseException:
            self.close()
            raise

    def _start(self, width, height):
        # 1. An Xvfb on a display of its own choosing, which it names on a
        #    pipe, with room for the window at its ratio.
        readable, writable = os.pipe()
        screen = f"{(width + 100) * self.ratio}x{(height + 200) * self.ratio}x24"
        self.xvfb = subprocess.Popen([XVFB, "-displayfd", str(writable), "-screen", "0", screen,
                                      "-nolisten", "tcp"], pass_fds=[writable],
                                     stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, start_new_session=True)
        os.close(writable)
        display = b""
        deadline = time.monotonic() + 30
        with os.fdopen(readable, "rb", buffering=0) as pipe:
            while not display.endswith(b"\n"):
                if self.xvfb.poll() is not None or time.monotonic() > deadline:
                    raise RuntimeError("Xvfb did not start")
                chunk = pipe.read(16)
                if not chunk:
                    raise RuntimeError("Xvfb did not name its display")
                display += chunk
        # 2. The driver on a port the system chooses, read from its socket,
        #    with a home of its own, GTK on X11 at its scale, no
        #    accessibility bus to look for, and for the tests WebAssembly
        #    run by the engine's interpreter: WebKitGTK 2.50's compilers of WebAssembly
        #    on x86-64 now and then make code that traps ("Out of bounds
        #    memory access" inside FreeType's hinting interpreter, at about
        #    one start of the page in 200 on a busy machine), after which
        #    the program draws nothing more; interpreted, it never trapped
        #    (in 1 080 starts beside 20 traps in 3 914 compiled).
        self.log = pathlib.Path(self.home, "webkit.log")
        environment = {name: value for name, value in os.environ.items() if name != "WAYLAND_DISPLAY"}
        environment.update(DISPLAY=":" + display.decode().strip(), GDK_BACKEND="x11", GDK_SCALE=str(self.ratio),
                           HOME=self.home, XDG_CACHE_HOME=self.home, XDG_CONFIG_HOME=self.home,
                           XDG_DATA_HOME=self.home, XDG_RUNTIME_DIR=self.home, NO_AT_BRIDGE="1")
        if self.tools:
            environment.update(JSC_useBBQJIT="0", JSC_useOMGJIT="0")
        with self.log.open("wb") as log:
            self.driver = subprocess.Popen([WEBKIT_DRIVER, "--port=0"], stdout=log, stderr=subprocess.STDOUT,
                                           env=environment, start_new_session=True)
        deadline = time.monotonic() + 30
        while True:
            port = _listening_port(self.driver.pid)
            if port:
                break
            if self.driver.poll() is not None or time.monotonic() > deadline:
                raise RuntimeError("WebKitWebDriver did not start: " + self.log.read_text(errors="replace")[-3000:])
            time.sleep(0.05)
        self.url = f"http://127.0.0.1:{port}"
        # 3. The session: the page is not awaited on opening (the tests wait
        #    for what they need), the window grown so that its page, below
        #    MiniBrowser's bar, is width x height.
        self.session = self.call("POST", "/session", {"capabilities": {"alwaysMatch": {
            "pageLoadStrategy": "none",
            "webkitgtk:browserOptions": {"binary": MINIBROWSER, "args": ["--automation"]}}}})["sessionId"]
        #    The window takes its size a while after the driver answers.
        self.call("POST", self._in_session("/window/rect"), {"width": width, "height": height})
        self.wait_for(f"outerWidth === {width} && outerHeight === {height}", 10, "MiniBrowser's window resized")
        inner = self.evaluate("[innerWidth, innerHeight]")
        self.call("POST", self._in_session("/window/rect"),
                  {"width": 2 * width - inner[0], "height": 2 * height - inner[1]})
        self.wait_for(f"innerWidth === {width} && innerHeight === {height}", 10,
                      f"MiniBrowser's page resized to {width} x {height}")

    def _in_session(self, path):
        return f"/session/{self.session}{path}"

    @property
    def console(self):
        """What the page wrote to its console and the errors it did not
        catch, as far as the page answers."""
        try:
            return self.evaluate_within("window.pnConsole ?? []", 10)
        except RuntimeError as error:
            return [f"(the page's console cannot be read: {error})"]

    def call(self, method, path, body=None, timeout=60):
        """The driver's answer; its errors, and no answer within `timeout`
        seconds (a page busy in a script answers nothing), raise RuntimeError."""
        request = urllib.request.Request(self.url + path, method=method,
                                         data=None if body is None else json.dumps(body).encode(),
                                         headers={"Content-Type": "application/json"})
        try:
            with urllib.request.urlopen(request, timeout=timeout) as answer:
                return json.load(answer)["value"]
        except urllib.error.HTTPError as error:
            value = json.load(error).get("value", {})
            raise RuntimeError(f"{method} {path}: {value.get('error')}: {value.get('message')}") from None
        except TimeoutError:
            raise RuntimeError(f"{method} {path}: no answer within {timeout:.0f} s") from None

    def evaluate(self, expression, await_promise=False):
        """The expression's value; a promise's is always awaited."""
        return self.evaluate_within(expression, 60)

    def evaluate_within(self, expression, seconds):
        script = ("const done = arguments[arguments.length - 1];"
                  f" {_evaluation(expression)}.then(done, e => done(JSON.stringify({{error: String(e)}})));")
        answer = json.loads(self.call("POST", self._in_session("/execute/async"), {"script": script, "args": []},
                                      timeout=seconds))
        if "error" in answer:
            raise RuntimeError(f"{expression[:200]}: {answer['error']}")
        return answer.get("value")

    def navigate(self, url, seconds):
        self._leave_for(url, lambda: self.call("POST", self._in_session("/url"), {"url": url}), seconds)

    def perform(self, actions):
        self.call("POST", self._in_session("/actions"), {"actions": actions})

    def close(self):
        if self.session:
            try:
                self.call("DELETE", self._in_session(""), timeout=10)
            except (OSError, RuntimeError):
                pass
        for process in (self.driver, self.xvfb):
            if process:
                _stop(process)
        shutil.rmtree(self.home, ignore_errors=True)

    def processes(self):
        return process_tree(self.driver.pid)


ENGINES = {engine.name: engine for engine in (Page, Firefox, WebKit)}


def _listening_port(pid):
    """The port on 127.0.0.1 that the process listens on, if any yet."""
    try:
        sockets = {os.readlink(f"/proc/{pid}/fd/{fd}") for fd in os.listdir(f"/proc/{pid}/fd")}
        table = pathlib.Path(f"/proc/{pid}/net/tcp").read_text().splitlines()[1:]
    except OSError:
        return None
    for row in table:
        fields = row.split()
        local, state, inode = fields[1], fields[3], fields[9]
        if state == "0A" and local.startswith("0100007F:") and f"socket:[{inode}]" in sockets:
            return int(local.split(":")[1], 16)
    return None


def process_tree(root_pid):
    """The process and all its descendants."""
    children = {}
    for entry in os.listdir("/proc"):
        if entry.isdigit():
            try:
                fields = pathlib.Path("/proc", entry, "stat").read_text().rsplit(")", 1)[1].split()
                children.setdefault(int(fields[1]), []).append(int(entry))
            except OSError:
                continue
    found, todo = [], [root_pid]
    while todo:
        pid = todo.pop()
        found.append(pid)
        todo.extend(children.get(pid, []))
    return found


def cpu_seconds(pids):
    """The CPU time, user and system, that these processes have used, with
    that of their children that have ended and been waited for: a process of
    a tree that ends counts on in its parent's."""
    total = 0
    for pid in pids:
        try:
            fields = pathlib.Path("/proc", str(pid), "stat").read_text().rsplit(")", 1)[1].split()
            total += sum(int(field) for field in fields[11:15])
        except OSError:
            continue
    return total / os.sysconf("SC_CLK_TCK")


def cpu_shares(pages, seconds):
    """The CPU time that each page's browser uses over the same seconds, as
    a share of one core: all its processes, those it starts meanwhile too."""
    before, started = [cpu_seconds(page.processes()) for page in pages], time.monotonic()
    time.sleep(seconds)
    elapsed = time.monotonic() - started
    return [(cpu_seconds(page.processes()) - first) / elapsed for page, first in zip(pages, before)]
