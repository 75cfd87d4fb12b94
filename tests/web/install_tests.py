"""The served page installed and kept for offline use, in headless Chromium:

  manifest  the page in Czech and in English links the manifest of its
            language, which Chromium reads without an error and finds
            installable; the manifest's icons and Safari's home-screen icon
            load at the sizes they claim, the transparent ones drawn on
            transparent, the maskable ones and Safari's opaque, on white, with
            the drawing inside the circle that a platform may cut out.
            (Chromium's check of installability asks for no service worker:
            offline and update test it.)
  offline   the folder of the zip visited once, then its server stopped: the
            page opens again at the folder's address, where the installed
            page starts, and a lesson starts (START, the junction formed).
  update    a new version of the folder on the server is kept at the next
            visit and shown, whole, once the page of the version before is
            closed; a half-finished upload (a new worker, a file still of the
            version before) is not kept; every visit shows one version.
  single    the page for a file, served from a web server, asks for nothing
            but itself: no manifest, no icon, no service worker.

    install_tests.py SCENARIO DIST_FOLDER GOLDEN_FOLDER
"""
import base64
import io
import json
import os
import pathlib
import shutil
import subprocess
import sys
import tempfile
import time
import zipfile

from PIL import Image  # Debian: python3-pil

import browser
import scenario
from page_tests import BUTTON, CLIENT, await_picture, centre, check, golden, no_request_left

FOLDER = "pn-prechod-web"
MAKE_SERVICE_WORKER = pathlib.Path(__file__).resolve().parents[2] / "web" / "make_service_worker.py"
WORKER = MAKE_SERVICE_WORKER.parent / "service-worker.js"


def fetched(page, url):
    """A file as the page fetches it."""
    text = page.evaluate(f"fetch({url!r}).then(r => r.ok ? r.arrayBuffer() : Promise.reject(r.status))"
                         ".then(b => { let s = ''; const a = new Uint8Array(b);"
                         " for (let i = 0; i < a.length; i += 32768) s += String.fromCharCode.apply(null, a.subarray(i, i + 32768));"
                         " return btoa(s); })", await_promise=True)
    return base64.b64decode(text)


def check_icon(page, url, size, on_white):
    """The icon at `url` is a PNG of `size` px: on white, opaque, drawn only
    within the circle of 40 % of the size (a maskable icon's safe zone), or
    drawn on transparent."""
    icon = Image.open(io.BytesIO(fetched(page, url)))
    check(icon.format == "PNG" and icon.size == (size, size), f"{url}: {icon.format} of {icon.size}, not {size} px")
    pixels = icon.convert("RGBA").load()
    alphas = {pixels[x, y][3] for x in range(size) for y in range(size)}
    if not on_white:
        check(0 in alphas and 255 in alphas, f"{url}: not drawn on transparent")
        return
    check(alphas == {255}, f"{url}: not opaque")
    radius = 0.4 * size
    outside = inside = 0
    for y in range(size):
        for x in range(size):
            if pixels[x, y][:3] != (255, 255, 255):
                if (x + 0.5 - size / 2) ** 2 + (y + 0.5 - size / 2) ** 2 > radius ** 2:
                    outside += 1
                else:
                    inside += 1
    check(inside > size * size // 10 and outside == 0,
          f"{url}: {inside} drawn pixels within the safe circle, {outside} outside it")


NAMES = {"cs": "P-N přechod", "en": "P-N junction"}


def manifest(dist, goldens):
    results = []
    server = browser.Server(dist / FOLDER)
    try:
        for language, name in NAMES.items():
            page = browser.Page(*CLIENT)
            try:
                page.open(server.url + f"index.html?lang={language}")
                page.wait_for_program()
                page.wait_for(f"document.documentElement.lang === {language!r}", 5, f"the page in {language}")
                page.wait_for(f"document.querySelector('link[rel=manifest]').href.endsWith('manifest-{language}.webmanifest')",
                              5, f"the manifest of {language}")
                # As Chromium reads it for installing the page.
                deadline = time.monotonic() + 10
                while not (answer := page.send("Page.getAppManifest"))["url"].endswith(f"-{language}.webmanifest"):
                    check(time.monotonic() < deadline, f"Chromium reads {answer['url']!r} for the page in {language}")
                    time.sleep(0.1)
                check(answer["errors"] == [], f"the manifest of {language} has errors: {answer['errors']}")
                parsed, written = answer["manifest"], json.loads(answer["data"])
                # Chromium's reading of the members it knows; the rest as written.
                wanted = {"name": name, "display": "kStandalone", "startUrl": server.url + f"?lang={language}",
                          "scope": server.url, "backgroundColor": "rgba(255,255,255,1)",
                          "themeColor": "rgba(255,255,255,1)"}
                differing = {key: parsed.get(key) for key, value in wanted.items() if parsed.get(key) != value}
                differing |= {key: written.get(key) for key, value in (("short_name", name), ("lang", language))
                              if written.get(key) != value}
                check(not differing, f"the manifest of {language}: {differing}; wanted {wanted}")
                errors = page.send("Page.getInstallabilityErrors")["installabilityErrors"]
                check(errors == [], f"not installable in {language}: {errors}")
                results.append(f"{language}: {answer['url'][len(server.url):]}, {name!r}, standalone, white, installable")

                # The icons: any shape and maskable, 192 and 512 px; Safari's 180 px.
                icons = {(icon["sizes"], icon["purpose"]): icon["src"] for icon in written["icons"]}
                for size in (192, 512):
                    for purpose in ("any", "maskable"):
                        src = icons.get((f"{size}x{size}", purpose))
                        check(src is not None, f"no {purpose} icon of {size} px in {written['icons']}")
                        check_icon(page, src, size, on_white=purpose == "maskable")
                touch = page.evaluate("[...document.querySelectorAll('link[rel=apple-touch-icon]')].map(l => [l.href, l.sizes.value])")
                check(len(touch) == 1 and touch[0][1] == "180x180", f"Safari's icon: {touch}")
                check_icon(page, touch[0][0], 180, on_white=True)
                results.append(f"{language}: the icons of 192 and 512 px (any, maskable) and Safari's of 180 px "
                               "load at their sizes, the maskable and Safari's on white within the safe circle")
                results.append(no_request_left(page, server.url))
            finally:
                page.close()
    finally:
        server.close()
    return results


def await_worker(page, seconds=60):
    """Until the page's service worker is active: the folder is kept."""
    deadline = time.monotonic() + seconds
    while not page.evaluate("navigator.serviceWorker.getRegistration().then(r => r?.active?.state === 'activated')",
                            await_promise=True):
        check(time.monotonic() < deadline, f"the service worker is not active within {seconds} s")
        time.sleep(0.1)


def offline(dist, goldens):
    results = []
    with tempfile.TemporaryDirectory(prefix="pn-web-offline-") as fresh:
        zips = list(dist.glob("pn-prechod-*-web.zip"))
        check(len(zips) == 1, f"one zip expected in {dist}: {zips}")
        with zipfile.ZipFile(zips[0]) as packed:
            packed.extractall(fresh)
        server = browser.Server(pathlib.Path(fresh, FOLDER))
        page = browser.Page(*CLIENT)
        try:
            page.open(server.url + "index.html?lang=cs")
            page.wait_for_program()
            await_worker(page)
            kept = page.evaluate("caches.keys()", await_promise=True)
            results.append(f"the first visit keeps the zip's folder in {kept}")

            # The network off: nothing answers at the server's address. The
            # page opened as the installed page opens: at the folder's address.
            server.close()
            page.open("about:blank")
            page.open(server.url + "?lang=cs")
            page.wait_for_program()
            await_picture(page, CLIENT, golden(goldens, "start"), 15, "the page opened offline at start")
            page.click(*centre(BUTTON))
            await_picture(page, CLIENT, golden(goldens, "formation_tick_7"), 10, "START clicked offline, the junction formed",
                          outside=[BUTTON])
            check(page.evaluate("navigator.serviceWorker.controller !== null"), "the page offline is not the worker's")
            results.append("with the server stopped the page opens from what it kept, START forms the junction")
            results.append(no_request_left(page, server.url))
        finally:
            page.close()
            server.close()
    return results


class Folder:
    """A copy of the served folder whose page (index.html) and program
    (pn-prechod.js) carry a version's mark, published as the build does: the
    service worker written for the folder's files. Every file published is
    dated later than the one it replaces, as after an upload, so that the
    server answers the browser's "changed since?" anew."""

    MARKED = ("index.html", "pn-prechod.js")

    def __init__(self, source, path):
        shutil.copytree(source, path)
        self.path = path
        self.originals = {name: (path / name).read_bytes() for name in self.MARKED}
        self.date = int(time.time())

    def marked(self, name, version):
        if name == "index.html":
            return self.originals[name].replace(b'<meta charset="utf-8">',
                                                f'<meta charset="utf-8"><meta name="pn-version" content="{version}">'.encode(), 1)
        return self.originals[name] + f'\nself.pnVersion = "{version}";\n'.encode()

    def write(self, name, content):
        self.date += 10
        (self.path / name).write_bytes(content)
        os.utime(self.path / name, (self.date, self.date))

    def publish(self, version):
        for name in self.MARKED:
            self.write(name, self.marked(name, version))
        subprocess.run([sys.executable, str(MAKE_SERVICE_WORKER), str(WORKER), str(self.path)], check=True)
        os.utime(self.path / "service-worker.js", (self.date, self.date))


class Workers:
    """The page's service workers' versions as the DevTools see them."""

    def __init__(self, page):
        self.page = page
        page.send("ServiceWorker.enable")

    def statuses(self):
        self.page.evaluate("0")  # the events that came before
        statuses = {}
        for event in self.page.events:
            if event.get("method") == "ServiceWorker.workerVersionUpdated":
                for version in event["params"]["versions"]:
                    statuses[version["versionId"]] = version["status"]
        return statuses

    def await_new(self, known, wanted, seconds=60):
        """Until a version not in `known` reaches the status `wanted`; returns it."""
        deadline = time.monotonic() + seconds
        while True:
            new = {id: status for id, status in self.statuses().items() if id not in known}
            if wanted in new.values():
                return next(id for id, status in new.items() if status == wanted)
            check(time.monotonic() < deadline, f"no new service worker {wanted} within {seconds} s: {new}")
            time.sleep(0.1)

    def await_status(self, id, wanted, seconds=30):
        deadline = time.monotonic() + seconds
        while self.statuses().get(id) != wanted:
            check(time.monotonic() < deadline, f"the service worker {id} is not {wanted} within {seconds} s: {self.statuses()}")
            time.sleep(0.1)


def update(dist, goldens):
    results = []
    with tempfile.TemporaryDirectory(prefix="pn-web-update-") as fresh:
        folder = Folder(dist / FOLDER, pathlib.Path(fresh, FOLDER))
        folder.publish("v1")
        server = browser.Server(folder.path)
        page = browser.Page(*CLIENT)
        workers = Workers(page)
        url = server.url + "index.html?lang=cs"

        def visit(wanted, what):
            """The page opened anew; both marked files are of the version wanted."""
            page.open("about:blank")
            page.open(url)
            page.wait_for_program()
            shown = page.evaluate("[document.querySelector('meta[name=pn-version]')?.content ?? null, self.pnVersion ?? null]")
            check(shown == [wanted, wanted], f"{what}: the page of {shown[0]} with the program of {shown[1]}, not {wanted}")
            results.append(f"{what}: {wanted}")

        try:
            visit("v1", "the first visit")
            first = workers.await_new(set(), "activated")
            visit("v1", "the second visit, from what the first kept")

            # v2 on the server: kept at the next visit, which still shows v1;
            # the page opened after it shows v2, and only v2 is kept.
            folder.publish("v2")
            visit("v1", "the visit after v2 was put on the server")
            second = workers.await_new({first}, "installed")
            # A page opened beside the page of v1 (another tab) is of v1 too:
            # v2 waits until the last page of v1 is closed.
            beside = page.send("Runtime.evaluate", userGesture=True, awaitPromise=True, returnByValue=True, expression="""
                new Promise(resolve => { const tab = open("index.html?lang=cs");
                  tab.addEventListener("load", () => {
                    resolve([tab.document.querySelector("meta[name=pn-version]")?.content ?? null, tab.pnVersion ?? null]);
                    tab.close(); }); })""")["result"].get("value")
            check(beside == ["v1", "v1"], f"a page opened beside the page of v1 while v2 waits: {beside}")
            results.append("a page opened beside it while v2 waits: v1")
            page.open("about:blank")
            workers.await_status(second, "activated")
            visit("v2", "the visit after that")
            kept = page.evaluate("caches.keys()", await_promise=True)
            check(len(kept) == 1, f"the caches of more than one version are kept: {kept}")

            # v3's worker and page on the server, its program still v2: the
            # upload is not finished, v3 is not kept, v2 stays whole.
            folder.publish("v3")
            folder.write("pn-prechod.js", folder.marked("pn-prechod.js", "v2"))
            visit("v2", "the visit during an upload of v3")
            workers.await_new({first, second}, "redundant")
            visit("v2", "the visit after the half-finished upload")
            results.append(f"the half-finished upload is not kept: {page.evaluate('caches.keys()', await_promise=True)}")

            # The upload finished: v3 is kept and then shown.
            known = set(workers.statuses())
            folder.write("pn-prechod.js", folder.marked("pn-prechod.js", "v3"))
            visit("v2", "the visit after the upload of v3 finished")
            third = workers.await_new(known, "installed")
            page.open("about:blank")
            workers.await_status(third, "activated")
            visit("v3", "the visit after that")
            results.append(no_request_left(page, server.url))
        finally:
            page.close()
            server.close()
    return results


def single(dist, goldens):
    results = []
    with tempfile.TemporaryDirectory(prefix="pn-web-single-") as fresh:
        shutil.copy(dist / "pn-prechod.html", fresh)
        server = browser.Server(pathlib.Path(fresh))
        page = browser.Page(*CLIENT)
        try:
            page.open(server.url + "pn-prechod.html?lang=cs")
            page.wait_for_program(60)
            page.wait_for("document.readyState === 'complete'", 10, "the page loaded")
            page.frames(10)
            check(page.send("Page.getAppManifest")["url"] == "", "the page for a file links a manifest")
            links = page.evaluate("[...document.querySelectorAll('[href], [src]')].map(e => e.href || e.src)"
                                  ".filter(a => !a.startsWith('data:') && !a.startsWith('blob:'))")
            check(links == [], f"the page for a file links {links}")
            registrations = page.evaluate("navigator.serviceWorker.getRegistrations().then(r => r.length)", await_promise=True)
            check(registrations == 0, f"the page for a file registers {registrations} service workers")
            check(server.requests == ["/pn-prechod.html?lang=cs"], f"the page for a file asks the server for {server.requests}")
            results.append("served, the page for a file asks for itself alone: no manifest, icon or service worker")
        finally:
            page.close()
            server.close()
    return results


SCENARIOS = {"manifest": manifest, "offline": offline, "update": update, "single": single}


if __name__ == "__main__":
    sys.exit(scenario.run(SCENARIOS))
