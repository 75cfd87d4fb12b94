"""The page in Debian's headless Chromium, driven through the DevTools
Protocol, served by a static web server of the test's own on 127.0.0.1.

Every request the page makes is recorded (`Page.requests`); the tests check
that none leaves 127.0.0.1. Time in the page can be frozen and advanced by the
test (`Page.freeze_clock`, `Page.advance`): the program's timers then tick
exactly when the test says, so that the states between two ticks of the
formation or the current can be compared with their golden pictures.
"""
import base64
import http.server
import json
import os
import pathlib
import shutil
import subprocess
import tempfile
import threading
import time
import urllib.request

import websocket  # Debian: python3-websocket

CHROMIUM = shutil.which("chromium") or "/usr/bin/chromium"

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

# Notes, in the page's own time since it was opened, when the program's
# canvas first shows a drawn pixel on its middle row: the first frame.
FIRST_FRAME_WATCH = r"""
(() => {
  const look = () => {
    const shadow = document.querySelector('#screen > div')?.shadowRoot;
    const canvas = shadow && [...shadow.querySelectorAll('canvas.qt-window-content')].find(c => c.checkVisibility());
    if (canvas && canvas.width) {
      const row = canvas.getContext('2d').getImageData(0, canvas.height >> 1, canvas.width, 1).data;
      for (let i = 0; i < row.length; i += 4)
        if (row[i + 3] && (row[i] !== 255 || row[i + 1] !== 255 || row[i + 2] !== 255)) {
          window.pnFirstFrame = performance.now();
          return;
        }
    }
    requestAnimationFrame(look);
  };
  requestAnimationFrame(look);
})();
"""

# The program's canvas: the one shown window fills Qt's screen, inside the
# shadow root that Qt's screen attaches to its container in #screen. (The
# client area has a hidden window of its own too while it is not embedded.)
CANVAS = ("[...document.querySelector('#screen > div').shadowRoot.querySelectorAll('canvas.qt-window-content')]"
          ".find(c => c.checkVisibility())")


class Server:
    """A static web server for a folder on 127.0.0.1, logging every request;
    on the port given, or on a free one."""

    def __init__(self, folder, port=0):
        self.requests = []
        requests = self.requests

        class Handler(http.server.SimpleHTTPRequestHandler):
            def __init__(self, *args, **kwargs):
                super().__init__(*args, directory=str(folder), **kwargs)

            def log_message(self, format, *args):
                requests.append(self.path)

        http.server.SimpleHTTPRequestHandler.extensions_map[".wasm"] = "application/wasm"
        self.httpd = http.server.ThreadingHTTPServer(("127.0.0.1", port), Handler)
        self.url = f"http://127.0.0.1:{self.httpd.server_address[1]}/"
        self.thread = threading.Thread(target=self.httpd.serve_forever, daemon=True)
        self.thread.start()

    def close(self):
        self.httpd.shutdown()
        self.httpd.server_close()


class Page:
    """One headless Chromium with a fresh profile and one tab."""

    def __init__(self, width, height, ratio=1, touch=False, tools=True):
        """tools=False leaves out the DevTools' page domain, and with it the
        scripts installed before the page's own (the page's clock and the
        watch for the first frame): while that domain is on, Chromium draws
        frames all the time, which would count as the page's CPU time."""
        self.profile = tempfile.mkdtemp(prefix="pn-chromium-")
        self.process = subprocess.Popen(
            [CHROMIUM, "--headless", "--no-sandbox", "--disable-gpu", "--disable-quic", "--no-first-run",
             "--disable-background-networking", "--disable-component-update", "--disable-sync",
             "--disable-default-apps", "--disable-extensions", "--no-default-browser-check",
             "--user-data-dir=" + self.profile, "--remote-debugging-port=0",
             f"--window-size={width},{height}", "about:blank"],
            stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
        self.stderr = b""
        port_file = pathlib.Path(self.profile, "DevToolsActivePort")
        deadline = time.monotonic() + 30
        while not (port_file.exists() and port_file.read_text().count("\n") >= 1):
            if self.process.poll() is not None or time.monotonic() > deadline:
                raise RuntimeError("Chromium did not start: " + self.process.stderr.read().decode(errors="replace"))
            time.sleep(0.05)
        port = port_file.read_text().split("\n")[0]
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

    def wait_for(self, expression, seconds, what):
        deadline = time.monotonic() + seconds
        while True:
            try:
                if self.evaluate(expression):
                    return
            except RuntimeError:
                pass
            if time.monotonic() > deadline:
                raise AssertionError(f"{what}: not within {seconds} s; console: {self.console[-10:]}")
            time.sleep(0.05)

    def close(self):
        try:
            self.socket.close()
        except Exception:
            pass
        self.process.terminate()
        try:
            self.process.wait(timeout=10)
        except subprocess.TimeoutExpired:
            self.process.kill()
            self.process.wait()
        shutil.rmtree(self.profile, ignore_errors=True)

    # -- the page

    def open(self, url):
        self.send("Page.navigate", url=url)

    def wait_for_program(self, seconds=30):
        """Until the program's canvas has been drawn on; returns when, in
        seconds after the page was opened, in the page's own time."""
        self.wait_for("window.pnFirstFrame !== undefined", seconds, "the program's first frame")
        return self.evaluate("pnFirstFrame") / 1000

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

    def tap(self, x, y):
        self.send("Input.dispatchTouchEvent", type="touchStart", touchPoints=[{"x": x, "y": y, "id": 1}])
        self.send("Input.dispatchTouchEvent", type="touchEnd", touchPoints=[])

    def touch_drag(self, start, end, steps=10):
        self.send("Input.dispatchTouchEvent", type="touchStart", touchPoints=[{"x": start[0], "y": start[1], "id": 1}])
        for i in range(1, steps + 1):
            x = start[0] + (end[0] - start[0]) * i / steps
            y = start[1] + (end[1] - start[1]) * i / steps
            self.send("Input.dispatchTouchEvent", type="touchMove", touchPoints=[{"x": x, "y": y, "id": 1}])
        self.send("Input.dispatchTouchEvent", type="touchEnd", touchPoints=[])

    KEYS = {"ArrowLeft": 37, "ArrowRight": 39, "Tab": 9, "Home": 36, "End": 35}

    def key(self, name):
        code = self.KEYS[name]
        self.send("Input.dispatchKeyEvent", type="rawKeyDown", key=name, code=name, windowsVirtualKeyCode=code)
        self.send("Input.dispatchKeyEvent", type="keyUp", key=name, code=name, windowsVirtualKeyCode=code)

    def scroll_offset(self):
        return self.evaluate("[scrollX, scrollY, visualViewport.scale, visualViewport.offsetLeft, visualViewport.offsetTop]")

    def accessibility_tree(self):
        return self.send("Accessibility.getFullAXTree")["nodes"]


def chromium_processes(root_pid):
    """The Chromium process and all its descendants."""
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
    """The CPU time, user and system, that these processes have used."""
    total = 0
    for pid in pids:
        try:
            fields = pathlib.Path("/proc", str(pid), "stat").read_text().rsplit(")", 1)[1].split()
            total += int(fields[11]) + int(fields[12])
        except OSError:
            continue
    return total / os.sysconf("SC_CLK_TCK")


def cpu_shares(pages, seconds):
    """The CPU time that each page's Chromium uses over the same seconds, as
    a share of one core."""
    processes = [chromium_processes(page.process.pid) for page in pages]
    before, started = [cpu_seconds(p) for p in processes], time.monotonic()
    time.sleep(seconds)
    elapsed = time.monotonic() - started
    return [(cpu_seconds(p) - b) / elapsed for p, b in zip(processes, before)]
