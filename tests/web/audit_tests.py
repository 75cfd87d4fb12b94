"""The web's own audits of the page, served by the tests' server on
127.0.0.1, in Debian's headless Chromium:

  lighthouse  one run of Lighthouse (on a phone's screen, as it audits by
              default, with the browser's own network and CPU: the page is
              served from this machine): accessibility, best practices and
              SEO each 100; its first contentful paint and total blocking
              time are printed (for docs/performance.md), not judged.
  axe         axe-core in the page, on a page of the window's size and on a
              phone's held upright (the window scaled down), each before and
              after the user switches the program's accessibility on: no
              violation of any of its rules.

Lighthouse and axe-core are the npm registry's, pinned by audit/'s lock and
installed by audit/install.sh into the toolchain cache; Lighthouse needs
Node.js (Debian 12's 18 will do) and connects to the Chromium that browser.py
starts, so it runs with the same flags and downloads no browser.

    audit_tests.py SCENARIO DIST_FOLDER
"""
import json
import os
import pathlib
import subprocess
import sys
import tempfile
import time

import browser
import scenario
from page_tests import CLIENT, check, no_request_left

HERE = pathlib.Path(__file__).resolve().parent
CATEGORIES = {"accessibility": 100, "best-practices": 100, "seo": 100}


def packages():
    """The folder whose node_modules/ holds the audits' packages."""
    installed = subprocess.run(["bash", str(HERE / "audit" / "install.sh")], stdout=subprocess.PIPE,
                               stderr=subprocess.PIPE, text=True, timeout=600)
    check(installed.returncode == 0, f"the audits' packages are not installed: {installed.stderr.strip()}")
    return pathlib.Path(installed.stdout.strip())


def failing_audits(report, category):
    """The audits of a category that count towards its score and do not pass."""
    failing = []
    for reference in report["categories"][category]["auditRefs"]:
        audit = report["audits"][reference["id"]]
        if reference["weight"] > 0 and audit["score"] is not None and audit["score"] < 1:
            items = audit.get("details", {}).get("items", [])
            where = [item.get("node", {}).get("snippet", item.get("url", "")) for item in items]
            failing.append(f"{reference['id']} ({audit['title']}){': ' + ', '.join(where) if where else ''}")
    return failing


def lighthouse(dist):
    folder = packages()
    server = browser.Server(dist / "pn-prechod-web")
    page = browser.Page(*CLIENT, tools=False)
    results, problems = [], []
    try:
        with tempfile.TemporaryDirectory(prefix="pn-lighthouse-") as scratch:
            output = pathlib.Path(scratch, "report.json")
            started = time.monotonic()
            run = subprocess.run(
                ["node", str(folder / "node_modules" / "lighthouse" / "cli" / "index.js"), server.url + "index.html",
                 f"--port={page.port}", "--hostname=127.0.0.1", "--throttling-method=provided",
                 "--only-categories=performance,accessibility,best-practices,seo",
                 "--output=json", f"--output-path={output}", "--quiet"],
                stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True, timeout=300,
                env=dict(os.environ, TMPDIR=scratch))
            check(run.returncode == 0 and output.exists(), f"Lighthouse failed: {run.stderr.strip()[-2000:]}")
            report = json.loads(output.read_text())
        check(not report.get("runtimeError"), f"Lighthouse could not audit the page: {report.get('runtimeError')}")
        node = subprocess.run(["node", "--version"], stdout=subprocess.PIPE, text=True, timeout=30).stdout.strip()
        results.append(f"Lighthouse {report['lighthouseVersion']} on Node.js {node} in {time.monotonic() - started:.0f} s")
        for category, wanted in CATEGORIES.items():
            score = round(report["categories"][category]["score"] * 100)
            results.append(f"{category} {score}")
            if score < wanted:
                problems.append(f"{category} {score}, not {wanted}: {'; '.join(failing_audits(report, category))}")
        for metric in ("first-contentful-paint", "total-blocking-time"):
            audit = report["audits"][metric]
            results.append(f"{metric} {audit.get('displayValue') or audit.get('errorMessage')}")
        urls = [item["url"] for item in report["audits"]["network-requests"]["details"]["items"]]
        outside = [url for url in urls if not url.startswith((server.url, "data:", "blob:"))]
        if outside:
            problems.append(f"requests outside {server.url}: {outside}")
        results.append(f"all {len(urls)} requests of the audited page went to {server.url}")
    finally:
        page.close()
        server.close()
    check(not problems, "; ".join(problems) + f" (all: {', '.join(results)})")
    return results


# axe-core's run on the whole page, its shadow roots with it.
AXE_RUN = """axe.run(document, {resultTypes: ['violations']}).then(result => result.violations.map(v =>
  `${v.id} (${v.impact}: ${v.help}): ${v.nodes.map(n => n.html.slice(0, 160)).join(', ')}`))"""


def axe(dist):
    script = (packages() / "node_modules" / "axe-core" / "axe.min.js").read_text()
    server = browser.Server(dist / "pn-prechod-web")
    results, problems = [], []
    try:
        # The window's size, and a phone held upright.
        for viewport in (CLIENT, (390, 844)):
            page = browser.Page(*viewport)
            try:
                page.open(server.url + "index.html?lang=cs")
                page.wait_for_program()
                page.frames()
                page.evaluate(script)
                for moment in ("at start", "with the screen reader switched on"):
                    if moment != "at start":
                        page.evaluate("document.querySelector('#screen > div').shadowRoot"
                                      ".querySelector('.qt-window-a11y-container > button').click()")
                        page.wait_for("document.querySelector('#screen > div').shadowRoot"
                                      ".querySelector('[id^=\"QApplication.\"]') !== null", 5, "the program's accessibility")
                        page.frames()
                    violations = page.evaluate(AXE_RUN, await_promise=True)
                    where = f"page {viewport[0]} x {viewport[1]} {moment}"
                    results.append(f"{where}: {len(violations)} violations")
                    problems += [f"{where}: {violation}" for violation in violations]
                results.append(no_request_left(page, server.url))
            finally:
                page.close()
    finally:
        server.close()
    check(not problems, "axe-core finds " + "; ".join(problems) + f" (all: {', '.join(results)})")
    return results


SCENARIOS = {"lighthouse": lighthouse, "axe": axe}


if __name__ == "__main__":
    sys.exit(scenario.run(SCENARIOS))
