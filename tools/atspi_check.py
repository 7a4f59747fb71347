#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""Checks what a screen reader hears of the key lists, through the real AT-SPI tree.

Starts the program on an X server with accessibility on, presses Generate,
and checks that both key lists are lists (AT-SPI role "list") with one item
per key row, that moving through a list with the Down key makes the right row
the focused item (its name the key, its index its position in the list), and
that a list of 1,073,975,855 rows (p = q = 46349) answers at once. Run it
under a virtual X server and a session bus of its own, with Debian's python3
and python3-pyatspi:

    xvfb-run -a dbus-run-session -- /usr/bin/python3 tools/atspi_check.py build/rsa-demo

Exits 0 when every check holds; otherwise prints what failed and the part of
the accessibility tree around it, and exits 1.
"""
import os
import shutil
import subprocess
import sys
import time

TIMEOUT = 20.0  # seconds for anything to happen; a healthy run takes a few seconds in all
BIG_P = "46349"
BIG_ROWS = 1073975855
BIG_LAST_KEY = "2148137103"


class CheckFailed(Exception):
    def __init__(self, message, show=None):
        super().__init__(message)
        self.show = show  # an accessible whose subtree tells what went wrong


def Say(text):
    print("atspi_check: " + text, flush=True)


try:
    import gi

    gi.require_version("Atspi", "2.0")
    from gi.repository import GLib
    import pyatspi
except (ImportError, ValueError) as error:
    Say(f"FAIL: needs Debian's python3-pyatspi under /usr/bin/python3 ({error})")
    sys.exit(1)


def Pump():
    """Delivers the AT-SPI events that have arrived."""
    context = GLib.MainContext.default()
    while context.pending():
        context.iteration(False)


def WaitFor(what, condition, timeout=TIMEOUT, show=None):
    """Polls condition() while delivering events until it returns a true value."""
    deadline = time.monotonic() + timeout
    last_error = None
    while True:
        Pump()
        try:
            value = condition()
            if value:
                return value
        except Exception as error:  # the program may not answer yet
            last_error = error
        if time.monotonic() > deadline:
            detail = f" (last error: {last_error})" if last_error else ""
            raise CheckFailed(f"timed out after {timeout:.0f} s waiting for {what}{detail}", show)
        time.sleep(0.02)


def Fresh(accessible):
    """The accessible with nothing cached, so that every property is asked anew."""
    accessible.clearCache()
    return accessible


def IsContainerOfRows(accessible):
    return accessible.getRoleName() in ("list", "table", "tree", "tree table")


def Walk(accessible):
    """Every accessible below, but not the rows of lists, which may be billions."""
    for index in range(accessible.childCount):
        child = accessible.getChildAtIndex(index)
        if child is None:
            continue
        yield child
        if not IsContainerOfRows(child):
            yield from Walk(child)


def Find(root, role, name):
    for accessible in Walk(root):
        if accessible.getRoleName() == role and accessible.name == name:
            return accessible
    return None


def Describe(accessible):
    states = [pyatspi.stateToString(s) for s in accessible.getState().getStates()]
    keep = {"focused", "selected", "focusable", "manages descendants", "showing"}
    text = f"[{accessible.getRoleName()}] {accessible.name!r}"
    if accessible.description:
        text += f" description={accessible.description!r}"
    if IsContainerOfRows(accessible):
        text += f" children={accessible.childCount}"
    shown = sorted(s for s in states if s in keep)
    if shown:
        text += " {" + ", ".join(shown) + "}"
    return text


def Dump(accessible, depth=0, rows=5):
    """Prints the tree under an accessible; of a list, its first rows only."""
    try:
        print("  " * depth + Describe(Fresh(accessible)), flush=True)
        count = accessible.childCount
        if IsContainerOfRows(accessible):
            count = min(count, rows)
        for index in range(count):
            child = accessible.getChildAtIndex(index)
            if child is not None:
                Dump(child, depth + 1, rows)
    except Exception as error:
        print("  " * depth + f"(cannot read: {error})", flush=True)


class Program:
    def __init__(self, path):
        environment = dict(os.environ)
        environment.update(
            {
                "QT_LINUX_ACCESSIBILITY_ALWAYS_ON": "1",
                "QT_ACCESSIBILITY": "1",
                "QT_QPA_PLATFORM": "xcb",
            }
        )
        self.process = subprocess.Popen([path], env=environment)
        self.name = os.path.basename(path)

    def Application(self):
        desktop = pyatspi.Registry.getDesktop(0)
        for index in range(desktop.childCount):
            application = desktop.getChildAtIndex(index)
            if application is not None and application.name == self.name:
                return application
        if self.process.poll() is not None:
            raise CheckFailed(f"{self.name} ended with exit code {self.process.returncode}")
        return None

    def MemoryKiB(self):
        with open(f"/proc/{self.process.pid}/status") as status:
            for line in status:
                if line.startswith("VmRSS:"):
                    return int(line.split()[1])
        return -1

    def Stop(self):
        if self.process.poll() is None:
            self.process.terminate()
            try:
                self.process.wait(timeout=10)
            except subprocess.TimeoutExpired:
                self.process.kill()
                self.process.wait()


class Focus:
    """Remembers the accessible that last said it gained the focus."""

    def __init__(self):
        self.item = None
        self.count = 0
        pyatspi.Registry.registerEventListener(self.Heard, "object:state-changed:focused")

    def Heard(self, event):
        if event.detail1 == 1:
            self.item = event.source
            self.count += 1


def Xdotool(*arguments):
    subprocess.run(["xdotool", *arguments], check=True, timeout=TIMEOUT)


def FocusWindow(window_title):
    """Gives the program's window the keyboard focus; there is no window manager to do it."""
    found = subprocess.run(
        ["xdotool", "search", "--sync", "--onlyvisible", "--name", f"^{window_title}$"],
        check=True, capture_output=True, text=True, timeout=TIMEOUT,
    )
    window = found.stdout.split()[0]
    Xdotool("windowfocus", "--sync", window)


def ExpectFocusedRow(focus, heard_before, keys, row, key, rows):
    """Waits for the focused item to be row `row` of list `keys`, named `key`, one of `rows`."""
    WaitFor(f"the focus on row {row + 1} of {keys.name!r}",
            lambda: focus.count > heard_before and focus.item is not None
            and Fresh(focus.item).getRoleName() == "list item", show=keys)
    item = Fresh(focus.item)
    if item.getIndexInParent() != row:
        raise CheckFailed(f"the focus went to item {item.getIndexInParent() + 1} ({item.name!r}), "
                          f"not to row {row + 1} ({key!r})", keys)
    parent = item.parent
    if parent is None or Fresh(parent).name != keys.name:
        raise CheckFailed(f"the focused row's list is {parent and parent.name!r}, not {keys.name!r}", keys)
    if item.name != key:
        raise CheckFailed(f"row {row + 1} is named {item.name!r}, not the key {key!r}", keys)
    if parent.childCount != rows:
        raise CheckFailed(f"the list of the focused row has {parent.childCount} items, not {rows}", keys)
    states = item.getState()
    if not (states.contains(pyatspi.STATE_FOCUSED) and states.contains(pyatspi.STATE_SELECTED)):
        raise CheckFailed(f"row {row + 1} is not focused and selected: {Describe(item)}", keys)
    description = f"{key}, row {row + 1} of {rows}"
    WaitFor(f"the description {description!r}", lambda: Fresh(keys).description == description, show=keys)
    Say(f"{keys.name}: focused item {item.name!r}, item {row + 1} of {parent.childCount}")


def ExpectSelectedRow(keys, row, key):
    """The other list of the pair selects the same row."""
    table = keys.queryTable()
    WaitFor(f"row {row + 1} selected in {keys.name!r}", lambda: list(table.getSelectedRows()) == [row], show=keys)
    cell = table.getAccessibleAt(row, 0)
    if cell is None or cell.name != key:
        raise CheckFailed(f"row {row + 1} of {keys.name!r} is {cell and cell.name!r}, not {key!r}", keys)


def Generate(window, p, q):
    for name, value in (("p", p), ("q", q)):
        field = Find(window, "text", name)
        if field is None:
            raise CheckFailed(f"no text field {name!r}", window)
        field.queryEditableText().setTextContents(value)
        WaitFor(f"{name} = {value}", lambda: Fresh(field).queryText().getText(0, -1) == value, show=window)
    button = Find(window, "push button", "Generate")
    if button is None:
        raise CheckFailed("no push button 'Generate'", window)
    action = button.queryAction()
    names = [action.getName(i) for i in range(action.nActions)]
    if "Press" not in names:
        raise CheckFailed(f"Generate has the actions {names}, not Press", window)
    action.doAction(names.index("Press"))


def Check(program_path):
    focus = Focus()
    program = Program(program_path)
    window = None
    try:
        application = WaitFor(f"{program.name} on the accessibility bus", program.Application)
        window = WaitFor("its window 'RSA'", lambda: next(
            (w for w in (application.getChildAtIndex(i) for i in range(application.childCount))
             if w is not None and w.name == "RSA"), None), show=application)
        keys = {}
        for name in ("Public Keys", "Private Keys"):
            found = WaitFor(f"the list {name!r}", lambda: next(
                (a for a in Walk(window) if a.name == name and a.getRoleName() != "label"), None),
                show=window)  # the label of the list has the same name
            if found.getRoleName() != "list":
                raise CheckFailed(f"{name!r} has the role {found.getRoleName()!r}, not 'list'", window)
            keys[name] = found
        public, private = keys["Public Keys"], keys["Private Keys"]
        Say("both key lists have the role 'list'")

        Generate(window, "23", "11")
        for keys_list in (public, private):
            WaitFor(f"79 rows in {keys_list.name!r}", lambda: Fresh(keys_list).childCount == 79, show=window)
            if keys_list.queryTable().nRows != 79 or keys_list.queryTable().nColumns != 1:
                raise CheckFailed(f"{keys_list.name!r} is not a table of 79 rows and one column", window)
        Say("Generate of 23, 11 lists 79 rows in each")
        for keys_list, first, last in ((public, "3", "219"), (private, "147", "219")):
            names = (keys_list.getChildAtIndex(0).name, keys_list.getChildAtIndex(78).name)
            if names != (first, last):
                raise CheckFailed(f"{keys_list.name!r} begins and ends with {names}, not {(first, last)}", keys_list)

        # Down from no row picks the first row, then the second; the focus follows.
        FocusWindow("RSA")
        public.queryComponent().grabFocus()
        WaitFor("the keyboard focus in 'Public Keys'",
                lambda: Fresh(public).getState().contains(pyatspi.STATE_FOCUSED), show=window)
        for row, key, private_key in ((0, "3", "147"), (1, "7", "63")):
            heard = focus.count
            Xdotool("key", "Down")
            ExpectFocusedRow(focus, heard, public, row, key, 79)
            ExpectSelectedRow(private, row, private_key)

        # A row picked in the private list through AT-SPI is picked in the public
        # list too, which has the keyboard focus, so its row becomes the focused item.
        heard = focus.count
        if not private.queryTable().addRowSelection(4):
            raise CheckFailed("'Private Keys' refused to select row 5", private)
        ExpectFocusedRow(focus, heard, public, 4, "17", 79)
        ExpectSelectedRow(private, 4, "13")

        # A list of more than a billion rows answers as fast as one of 79.
        started = time.monotonic()
        Generate(window, BIG_P, BIG_P)
        WaitFor(f"{BIG_ROWS} rows in 'Public Keys'", lambda: Fresh(public).childCount == BIG_ROWS, show=window)
        heard = focus.count
        Xdotool("key", "Down")
        ExpectFocusedRow(focus, heard, public, 0, "3", BIG_ROWS)
        heard = focus.count
        Xdotool("key", "End")
        ExpectFocusedRow(focus, heard, public, BIG_ROWS - 1, BIG_LAST_KEY, BIG_ROWS)
        ExpectSelectedRow(private, BIG_ROWS - 1, BIG_LAST_KEY)
        Say(f"p = q = {BIG_P}: {BIG_ROWS} rows, Generate to the focus on the last row in "
            f"{time.monotonic() - started:.2f} s; the program holds {program.MemoryKiB() // 1024} MiB")
    except CheckFailed as failure:
        Say(f"FAIL: {failure}")
        shown = failure.show or window
        if shown is not None:
            print("The accessibility tree there:", flush=True)
            Dump(shown)
        return 1
    finally:
        program.Stop()
    Say("all checks passed")
    return 0


def Main():
    if len(sys.argv) != 2:
        Say("usage: atspi_check.py PATH/TO/rsa-demo (under xvfb-run -a dbus-run-session --)")
        return 2
    if not os.environ.get("DISPLAY"):
        Say("FAIL: no X display; run it under xvfb-run -a dbus-run-session --")
        return 1
    if shutil.which("xdotool") is None:
        Say("FAIL: needs xdotool to press keys")
        return 1
    return Check(os.path.abspath(sys.argv[1]))


if __name__ == "__main__":
    sys.exit(Main())
