"""What a screen reader meets in the window, read from the AT-SPI tree itself.

Run by atspi_check.sh, which gives it a private X server and session bus. Starts the program with
Qt's accessibility bridge on, types into it with xdotool as a user would, and checks: the window
is a frame; each field and the result are labelled by their captions, Ukrainian first; the
result's name carries the number (an empty result has none) and its change is announced; the
button's disabled state shows; the error box is a modal alert whose text is the message, shown as
plain text.
Usage: atspi_check.py PROGRAM
"""

import os
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

PROGRAM = sys.argv[1]
WAIT_SECONDS = 20
CAPTIONS = {
    "Edit1": ("Кількість боїв на аккаунті   ", "Количество боев на аккаунте  "),
    "Edit2": ("Поточний %", "Текущий %"),
    "Edit3": ("Бажаний %", "Желаемый %"),
    "Label1": ("Необхідно замовити ", "Необходимо заказать"),
}

failures = []
name_changes = []


def check(condition, what):
    print(("ok    " if condition else "FAIL  ") + what)
    if not condition:
        failures.append(what)


def pump(seconds):
    """Lets the bus deliver events for a while."""
    context = GLib.MainContext.default()
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        while context.iteration(False):
            pass
        time.sleep(0.02)


def wait_for(condition, what):
    deadline = time.monotonic() + WAIT_SECONDS
    while time.monotonic() < deadline:
        result = condition()
        if result:
            return result
        pump(0.1)
    sys.exit(f"FAIL  timed out waiting for {what}")


def walk(node):
    yield node
    for child in node:
        if child is not None:
            yield from walk(child)


def states(node):
    return set(node.getState().getStates())


def labelled_by(node):
    """The captions of `node`, in the order a screen reader reads them."""
    return tuple(
        relation.getTarget(index).name
        for relation in node.getRelationSet()
        if relation.getRelationType() == pyatspi.RELATION_LABELLED_BY
        for index in range(relation.getNTargets())
    )


def find_by_labels(window, captions):
    for node in walk(window):
        if labelled_by(node) == captions:
            return node
    return None


def application():
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.name == os.path.basename(PROGRAM) and app.childCount:
            return app
    return None


def xdotool(*arguments):
    subprocess.run(["xdotool", *arguments], check=True)


def modal_alert(app):
    for window in app:
        if window is not None and window.getRole() == pyatspi.ROLE_ALERT:
            return window
    return None


def report_of(app, field, text):
    """Puts `text` into `field` and presses the focused button; returns the box's texts."""
    field.queryEditableText().setTextContents(text)
    pump(0.2)
    xdotool("key", "space")
    alert = wait_for(lambda: modal_alert(app), "the error box")
    exposed = [node.name for node in walk(alert)]
    check(pyatspi.STATE_MODAL in states(alert), f"the error box for {text!r} is modal")
    xdotool("key", "Return")
    wait_for(lambda: modal_alert(app) is None, "the error box to close")
    return exposed


pyatspi.Registry.registerEventListener(
    lambda event: name_changes.append(event.source.name), "object:property-change:accessible-name"
)
process = subprocess.Popen(
    [PROGRAM],
    env=dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_QPA_PLATFORM="xcb"),
    stdin=subprocess.DEVNULL,
)
try:
    app = wait_for(application, "the program in the accessibility tree")
    window = app[0]
    check(window.getRole() in (pyatspi.ROLE_FRAME, pyatspi.ROLE_WINDOW),
          f"the window is a frame (it is a {window.getRoleName()})")

    fields = {name: find_by_labels(window, captions) for name, captions in CAPTIONS.items()}
    for name, node in fields.items():
        check(node is not None, f"{name} is labelled by {' then '.join(CAPTIONS[name])!r}")
    if None in fields.values():
        sys.exit(1)
    result = fields["Label1"]
    button = next(node for node in walk(window) if node.getRole() == pyatspi.ROLE_PUSH_BUTTON)
    check(pyatspi.STATE_ENABLED not in states(button), "the button is disabled at first")
    check(result.name == "", f"the empty result has no name ({result.name!r})")

    # The program activates its window, so the keys go to Edit1; the last Tab reaches the button.
    xdotool("type", "--delay", "30", "1000")
    xdotool("key", "Tab")
    xdotool("type", "--delay", "30", "48")
    xdotool("key", "Tab")
    xdotool("type", "--delay", "30", "50")
    wait_for(lambda: pyatspi.STATE_ENABLED in states(button), "the button to be enabled")
    xdotool("key", "Tab", "space")
    wait_for(lambda: result.name == "134", "the result")
    pump(0.5)
    check(result.name == "134", f"the result's name is the number ({result.name!r})")
    check("134" in name_changes, f"the new result is announced ({name_changes!r})")

    plain = report_of(app, fields["Edit1"], "<b>x")
    # Exactly the message: no direction isolates around a text that cannot turn its direction.
    check("'<b>x' is not a valid floating point value." in plain,
          f"the box shows the message as plain text ({plain!r})")
    # Not the caption beside it, which Qt would read out for an empty label.
    check(result.name == "", f"the result has no name after the report ({result.name!r})")
finally:
    process.terminate()
    process.wait()

sys.exit(1 if failures else 0)
