"""Reads the running program as a screen reader does, through AT-SPI.

Finds the window, presses START through the button's action, waits for the
formation, sets the voltage in volts through the scroll bar's value and
checks at each step what a screen reader finds and hears: the read-out
label, the scroll bar's value, the descriptions of the scroll bar, the band
diagram, the current-voltage graph and the concentration chart shown, that
each change is announced exactly once however far the voltage jumps, and
that no showing leaf is unnamed. Prints what it read in each state.
Then, with keys pressed through the X server: the context menu's commands
as menu items, the pause and its end heard as the window's new name, and the
help window with its text.

Usage: screen_reader.py [cs|en]: the language the window speaks, Czech if none.
"""

import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

# What a screen reader finds in each language of the program.
CZECH = {
    "caption": "P-N přechod",
    "paused": "P-N přechod – pozastaveno",
    "menu": ["Kopírovat obrázek", "Uložit obrázek…", "Tisknout…", "Celá obrazovka", "Nápověda"],
    "help": "Nápověda – P-N přechod",
    "help text": "Ochuzená vrstva",
    "read-out": "Vnější napětí: {sign}{voltage}",
    "read-out start": "Vnější napětí:",
    "scroll bar": "Vnější napětí",
    "band diagram": "Pásový diagram přechodu P-N",
    "graph": "Voltampérová charakteristika diody",
    "chart": "Koncentrace nositelů náboje",
    "operating point": "Pracovní bod při napětí %s.",
    "apart": "Polovodiče typu P a N jsou odděleny. Stiskem START vznikne přechod P-N.",
    "forming": ("Přechod P-N se vytváří: elektrony a díry difundují přes rozhraní, rekombinují a u rozhraní "
                "vzniká ochuzená vrstva."),
    "equilibrium": "Bez vnějšího napětí: přechod je v rovnováze a proud neprochází.",
    "no voltage": "0,0 V",
    "charts": {
        "before contact": "Před spojením: v polovodiči P převládají díry, v polovodiči N elektrony.",
        "near equilibrium": ("Přechod v rovnováze nebo při malém napětí: koncentrace děr a elektronů se strmě "
                             "mění v ochuzené vrstvě u rozhraní."),
        "reverse": ("Napětí v závěrném směru: ochuzená vrstva je širší a koncentrace minoritních nositelů u ní "
                    "klesá."),
        "forward": ("Napětí v propustném směru: ochuzená vrstva je užší a koncentrace minoritních nositelů u "
                    "přechodu roste."),
    },
    # The voltages set through the value interface, each a jump of several
    # positions, with the read-out, the band diagram's sentence and the chart
    # case a screen reader must then find.
    "bias": [
        (-1.5, "-1,5 V", "Vnější napětí -1,5 V v závěrném směru: ochuzená vrstva je širší než bez napětí a proud "
                         "téměř neprochází.", "reverse"),
        (0.0, "0,0 V", "Bez vnějšího napětí: přechod je v rovnováze a proud neprochází.", "near equilibrium"),
        (0.4, "0,4 V", "Vnější napětí 0,4 V v propustném směru: ochuzená vrstva je užší než bez napětí a proud "
                       "zatím téměř neprochází.", "forward"),
        (0.8, "0,8 V", "Vnější napětí 0,8 V v propustném směru: ochuzená vrstva je velmi úzká a přechodem "
                       "prochází proud.", "forward"),
    ],
}

ENGLISH = {
    "caption": "P-N junction",
    "paused": "P-N junction – paused",
    "menu": ["Copy picture", "Save picture…", "Print…", "Full screen", "Help"],
    "help": "Help – P-N junction",
    "help text": "Depletion region",
    "read-out": "Applied bias: {sign}{voltage}",
    "read-out start": "Applied bias:",
    "scroll bar": "Applied voltage",
    "band diagram": "Band diagram of the P-N junction",
    "graph": "Current-voltage characteristic of the diode",
    "chart": "Charge carrier concentration",
    "operating point": "Operating point at %s.",
    "apart": ("The P-type and N-type semiconductors are separate (not yet in contact). Press START to form the "
              "P-N junction."),
    "forming": ("The P-N junction is forming: electrons and holes diffuse across the junction and recombine, "
                "leaving a depletion region."),
    "equilibrium": "No applied voltage: the junction is in equilibrium and no net current flows.",
    "no voltage": "0.0 V",
    "charts": {
        "before contact": ("Before contact: holes are the majority carriers in the P-type semiconductor, electrons "
                           "in the N-type."),
        "near equilibrium": ("The junction in equilibrium or at a small voltage: the concentrations of holes and "
                             "electrons change steeply in the depletion region at the junction."),
        "reverse": ("Reverse bias: the depletion region is wider and the concentration of minority carriers next "
                    "to it falls."),
        "forward": ("Forward bias: the depletion region is narrower and the concentration of minority carriers at "
                    "the junction rises."),
    },
    "bias": [
        (-1.5, "-1.5 V", "Reverse bias (-1.5 V): the depletion region is wider than at zero bias and almost no "
                         "current flows.", "reverse"),
        (0.0, "0.0 V", "No applied voltage: the junction is in equilibrium and no net current flows.",
         "near equilibrium"),
        (0.4, "0.4 V", "Forward bias (0.4 V): the depletion region is narrower than at zero bias and still "
                       "almost no current flows.", "forward"),
        (0.8, "0.8 V", "Forward bias (0.8 V): the depletion region is very narrow and a current flows through the "
                       "junction.", "forward"),
    ],
}

TEXTS = {"cs": CZECH, "en": ENGLISH}[sys.argv[1] if len(sys.argv) > 1 else "cs"]

failures = []
heard = []


def fail(message):
    failures.append(message)
    print("FAIL: " + message, file=sys.stderr)


def pump():
    context = GLib.MainContext.default()
    while context.pending():
        context.iteration(False)


def wait_for(what, probe, timeout=10.0):
    """Polls probe() until it returns something true; returns it, or None after a failure."""
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        pump()
        result = probe()
        if result:
            return result
        time.sleep(0.05)
    fail("timed out waiting for " + what)
    return None


def on_event(event):
    heard.append((event.type, event.source))


def showing(accessible):
    return accessible.getState().contains(pyatspi.STATE_SHOWING)


def find_window():
    for application in pyatspi.Registry.getDesktop(0):
        if application is None:
            continue
        for window in application:
            if window is not None and window.name == TEXTS["caption"]:
                return window
    return None


def find(window, role, name=None, only_showing=False):
    found = pyatspi.findAllDescendants(
        window, lambda a: a.getRole() == role and (name is None or a.name == name)
        and (not only_showing or showing(a)))
    if len(found) != 1:
        fail("expected one %s named %r%s, found %d" % (pyatspi.Role(role).value_nick, name,
                                                       " showing" if only_showing else "", len(found)))
        return None
    return found[0]


def unnamed_showing_leaves(window):
    leaves = []

    def walk(accessible):
        if accessible.childCount == 0:
            if showing(accessible) and not accessible.name:
                leaves.append(accessible.getRoleName())
            return
        for child in accessible:
            if child is not None:
                walk(child)

    walk(window)
    return leaves


class Window:
    def __init__(self, frame):
        self.frame = frame
        self.button = find(frame, pyatspi.ROLE_PUSH_BUTTON)
        self.scroll_bar = find(frame, pyatspi.ROLE_SCROLL_BAR, TEXTS["scroll bar"])
        self.diagram = find(frame, pyatspi.ROLE_IMAGE, TEXTS["band diagram"])
        self.graph = find(frame, pyatspi.ROLE_IMAGE, TEXTS["graph"])
        self.labels = pyatspi.findAllDescendants(frame, lambda a: a.getRole() == pyatspi.ROLE_LABEL)
        read_outs = [label for label in self.labels if label.name.startswith(TEXTS["read-out start"])]
        self.read_out_label = read_outs[0] if read_outs else None

    def read_out(self):
        return [label.name for label in self.labels if label.name.startswith(TEXTS["read-out start"])]

    def chart(self):
        return find(self.frame, pyatspi.ROLE_IMAGE, TEXTS["chart"], only_showing=True)

    def check(self, state, voltage, diagram, chart_case):
        """Checks every text a screen reader reads in this state, and prints them."""
        pump()
        sign = "-" if voltage.startswith("-") else " "
        expected = {
            "read-out": [TEXTS["read-out"].format(sign=sign, voltage=voltage.lstrip("-"))],
            "scroll bar": voltage,
            "band diagram": diagram,
            "graph": TEXTS["operating point"] % voltage,
            "chart": TEXTS["charts"][chart_case],
        }
        chart = self.chart()
        actual = {
            "read-out": self.read_out(),
            "scroll bar": self.scroll_bar.description,
            "band diagram": self.diagram.description,
            "graph": self.graph.description,
            "chart": chart.description if chart else None,
        }
        print("== %s" % state)
        print("   button: %s; scroll bar value %g%s" % (
            self.button.name, self.scroll_bar.queryValue().currentValue,
            "" if self.scroll_bar.getState().contains(pyatspi.STATE_SENSITIVE) else ", unavailable"))
        for key, value in actual.items():
            print("   %s: %s" % (key, value))
            if value != expected[key]:
                fail("%s: %s reads %r, expected %r" % (state, key, value, expected[key]))
        leaves = unnamed_showing_leaves(self.frame)
        if leaves:
            fail("%s: unnamed showing leaves: %s" % (state, ", ".join(leaves)))

    def expect_heard(self, state, change, source, times=1):
        """Checks that a screen reader was told of this change of the source, this many times.

        Qt sends the changed object with the event, not the new text: a screen
        reader reads the new text from the object, as check() does."""
        kind = "object:property-change:accessible-" + change
        count = sum(1 for (type_, origin) in heard if type_ == kind and origin == source)
        if count != times:
            fail("%s: %d %s from %s, expected %d" % (state, count, kind, source.name, times))


def find_window_named(name):
    for application in pyatspi.Registry.getDesktop(0):
        if application is None:
            continue
        for window in application:
            if window is not None and window.name == name and showing(window):
                return window
    return None


def x_window_named(name):
    """The X window with the caption, once the X server shows it. (xdotool
    matches a caption byte by byte in the C locale: any letter beyond ASCII
    matches any bytes.)"""
    pattern = "^%s$" % "".join(c if ord(c) < 128 else ".*" for c in name)

    def search():
        found = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", pattern],
                               capture_output=True, text=True).stdout.split()
        return found[0] if found else None
    return wait_for("an X window named %r" % name, search)


def press(x_window, *keys):
    """Presses keys on the X window, as the user does."""
    subprocess.run(["xdotool", "windowfocus", "--sync", x_window, "key", "--delay", "30", *keys], check=True)


def check_teachers_tools(window):
    """The context menu, the pause and the help, reached with the keys."""
    x_window = x_window_named(TEXTS["caption"])
    if x_window is None:
        return

    # The menu key opens the context menu; a screen reader hears each command
    # the arrow keys move to as a focused menu item.
    del heard[:]
    press(x_window, "Menu")
    items = []
    for _ in TEXTS["menu"]:
        press(x_window, "Down")
        item = wait_for("a menu item focused", lambda: next(
            (origin for (type_, origin) in heard if type_ == "object:state-changed:focused"
             and origin.getRole() == pyatspi.ROLE_MENU_ITEM and origin.name not in items), None))
        if item is None:
            break
        items.append(item.name)
    print("== context menu: %s" % ", ".join(items))
    if items != TEXTS["menu"]:
        fail("the context menu reads %r" % items)
    press(x_window, "Escape")

    # P pauses, and the same key goes on: the window's name says so, and is heard.
    for name in (TEXTS["paused"], TEXTS["caption"]):
        del heard[:]
        press(x_window, "p")
        if wait_for("the window named %r" % name, lambda: window.frame.name == name):
            print("== caption: %s" % name)
        wait_for("the window's new name heard", lambda: any(
            type_ == "object:property-change:accessible-name" and origin == window.frame for (type_, origin) in heard))

    # F1 opens the help, which a screen reader reads; Esc closes it.
    press(x_window, "F1")
    help_window = wait_for("the help window", lambda: find_window_named(TEXTS["help"]))
    if help_window is not None:
        texts = pyatspi.findAllDescendants(help_window, lambda a: TEXTS["help text"] in text_of(a))
        print("== help: %s" % ("its text is read" if texts else "no text read"))
        if not texts:
            fail("the help window has no text that reads %r" % TEXTS["help text"])
        help_x = x_window_named(TEXTS["help"])
        if help_x is not None:
            press(help_x, "Escape")
            wait_for("the help window to close", lambda: find_window_named(TEXTS["help"]) is None)


def text_of(accessible):
    try:
        text = accessible.queryText()
    except NotImplementedError:
        return ""
    return text.getText(0, text.characterCount)


def main():
    frame = wait_for("a window named %r" % TEXTS["caption"], find_window)
    if frame is None:
        return 1
    # Listen once the program's bridge is up: it sends only the events that
    # listeners registered, and one registered while the bridge starts can be
    # missed (it then sent no value changes at all). The bridge learns of the
    # listeners asynchronously; give it a moment.
    pyatspi.Registry.registerEventListener(on_event, "object:property-change:accessible-name",
                                           "object:property-change:accessible-description",
                                           "object:property-change:accessible-value",
                                           "object:state-changed:focused")
    deadline = time.monotonic() + 0.5
    while time.monotonic() < deadline:
        pump()
        time.sleep(0.05)
    if frame.getRole() != pyatspi.ROLE_FRAME:
        fail("the window is a %s, not a frame" % frame.getRoleName())
    window = Window(frame)
    if None in (window.button, window.scroll_bar, window.diagram, window.graph, window.read_out_label):
        return 1

    no_voltage = TEXTS["no voltage"]
    window.check("not started", no_voltage, TEXTS["apart"], "before contact")
    window.scroll_bar.queryValue().currentValue = 0.5
    pump()
    if window.scroll_bar.queryValue().currentValue != 0:
        fail("the disabled scroll bar took a value")

    del heard[:]
    window.button.queryAction().doAction(0)
    wait_for("STOP on the button", lambda: window.button.name == "STOP")
    window.check("forming", no_voltage, TEXTS["forming"], "near equilibrium")
    window.expect_heard("forming", "name", window.button)
    window.expect_heard("forming", "description", window.diagram)

    wait_for("the end of the formation", lambda: window.diagram.description == TEXTS["equilibrium"])
    window.check("formed", no_voltage, TEXTS["equilibrium"], "near equilibrium")

    value_heard = "object:property-change:accessible-value"
    for volts, voltage, diagram, chart_case in TEXTS["bias"]:
        del heard[:]
        window.scroll_bar.queryValue().currentValue = volts
        # The value is announced last; anything more would come at once after it.
        wait_for("the value of %s" % voltage,
                 lambda: any(type_ == value_heard and origin == window.scroll_bar for (type_, origin) in heard))
        time.sleep(0.3)
        state = "voltage %s" % voltage
        window.check(state, voltage, diagram, chart_case)
        if abs(window.scroll_bar.queryValue().currentValue - volts) > 1e-9:
            fail("%s: the scroll bar's value is %g" % (state, window.scroll_bar.queryValue().currentValue))
        for change, source in (("description", window.scroll_bar), ("description", window.diagram),
                               ("description", window.graph), ("name", window.read_out_label),
                               ("value", window.scroll_bar)):
            window.expect_heard(state, change, source)

    check_teachers_tools(window)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
