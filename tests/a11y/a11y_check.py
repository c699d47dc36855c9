#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Plays Kelmora the way a screen reader user does, through AT-SPI only.

It knows nothing of the code and looks at no pixels: it reads the accessible
tree, sends keys, and listens to the accessibility bus. Run it through
scripts/a11y-check.sh, which starts the display, the buses and the game.

Steps: every window's controls have names; a 10 x 10 game is started by
keyboard; the grid is read row by row through its accessible text; each word
is found from what was read, selected with the keys and ticked in the word
list, each tick arriving as a checked state change; the end of the game is
announced.
"""
import os
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

CATEGORY = sys.argv[1] if len(sys.argv) > 1 else "Animals"
failures = []
events = []


def log(text):
    print(text, flush=True)


def fail(text):
    failures.append(text)
    log("FAIL  " + text)


def ok(text):
    log("PASS  " + text)


def pump(seconds=0.0):
    """Lets the bus deliver events for a while."""
    end = time.time() + seconds
    ctx = GLib.MainContext.default()
    while True:
        while ctx.pending():
            ctx.iteration(False)
        if time.time() >= end:
            return
        time.sleep(0.02)


def key(*names, delay=0.08):
    for name in names:
        subprocess.run(["xdotool", "key", "--clearmodifiers", name], check=True)
        pump(delay)


def typed(text):
    subprocess.run(["xdotool", "type", "--delay", "30", text], check=True)
    pump(0.2)


def on_event(event):
    # Qt sends a changed description without its text: it is read from the
    # object when the event is heard, as a screen reader does.
    try:
        source = event.source
        if event.type.startswith("object:state-changed:showing"):
            # A notification shown says its text for its window.
            if source.getRoleName() != "notification" or not event.detail1:
                return
            events.append(("object:announcement", source.parent.getRoleName(), source.parent.name, 1,
                           source.name or ""))
            return
        data = source.description if "accessible-description" in event.type else str(event.any_data)
        events.append((event.type, source.getRoleName(), source.name, event.detail1, data or ""))
    except Exception:
        events.append((event.type, "", "", event.detail1, ""))


for kind in ("object:state-changed:checked", "object:property-change:accessible-description",
             "object:announcement", "object:text-caret-moved", "object:property-change:accessible-name",
             "object:state-changed:showing"):
    pyatspi.Registry.registerEventListener(on_event, kind)


def game():
    desk = pyatspi.Registry.getDesktop(0)
    for _ in range(100):
        for i in range(desk.childCount):
            app = desk.getChildAtIndex(i)
            if app is not None and app.name == "Kelmora":
                return app
        time.sleep(0.1)
    raise SystemExit("the game never appeared on the accessibility bus")


def walk(acc, depth=0):
    yield acc, depth
    try:
        count = acc.childCount
    except Exception:
        return
    for i in range(count):
        child = acc.getChildAtIndex(i)
        if child is not None:
            yield from walk(child, depth + 1)


def where(acc):
    """The way from the window down to an object, as roles and names."""
    steps = []
    while acc is not None:
        try:
            role = acc.getRoleName()
        except Exception:
            break
        if role == "application":
            break
        steps.append("%s '%s'" % (role, acc.name or ""))
        acc = acc.parent
    return " > ".join(reversed(steps))


def showing(acc):
    try:
        return acc.getState().contains(pyatspi.STATE_SHOWING)
    except Exception:
        return False


def find(root, role, name=None, shown=True):
    for acc, _ in walk(root):
        try:
            if acc.getRoleName() == role and (name is None or acc.name == name) and (not shown or showing(acc)):
                return acc
        except Exception:
            continue
    return None


def active_window(app, timeout=5.0):
    end = time.time() + timeout
    while time.time() < end:
        for i in range(app.childCount):
            win = app.getChildAtIndex(i)
            try:
                if win.getState().contains(pyatspi.STATE_ACTIVE):
                    return win
            except Exception:
                pass
        pump(0.1)
    return None


def wait_window(app, name, timeout=12.0):
    end = time.time() + timeout
    while time.time() < end:
        win = active_window(app, 0.2)
        if win is not None and win.name == name:
            return win
        pump(0.1)
    return None


# Roles a player operates or reads; containers and decoration may stay unnamed.
CONTROL_ROLES = {"push button", "check box", "radio button", "list", "text", "combo box", "spin button",
                 "canvas", "page tab", "slider", "table", "tree", "panel", "menu item", "scroll bar",
                 "dialog", "frame", "label", "list item", "toggle button", "password text"}


def unnamed_controls(win):
    out = []
    for acc, depth in walk(win):
        try:
            role = acc.getRoleName()
            if role in CONTROL_ROLES and showing(acc) and not (acc.name or "").strip():
                if role == "label":  # a label with no text says nothing
                    continue
                out.append(where(acc))
        except Exception:
            continue
    return out


def check_names(app, title):
    win = active_window(app)
    if win is None:
        fail("no active window for " + title)
        return
    if os.environ.get("A11Y_DUMP"):
        for acc, depth in walk(win):
            try:
                log("    %s%s '%s' desc '%s'%s" % ("  " * depth, acc.getRoleName(), acc.name, acc.description,
                                                 "" if showing(acc) else " (hidden)"))
            except Exception:
                pass
    missing = unnamed_controls(win)
    if missing:
        fail("%s: %d control(s) without a name: %s" % (title, len(missing), "; ".join(missing[:8])))
    else:
        ok("%s: every control has a name" % title)


def open_by_menu(menu_key, steps):
    key("alt+" + menu_key)
    key(*(["Down"] * steps))
    key("Return", delay=0.5)


def menu_items(app, menu_name):
    bar = find(app, "menu bar", shown=False)
    for i in range(bar.childCount):
        menu = bar.getChildAtIndex(i)
        if menu.name.replace("&", "") == menu_name:
            popup = menu.getChildAtIndex(0)
            return [popup.getChildAtIndex(j) for j in range(popup.childCount)]
    return []


def menu_steps(app, menu_name, item_name):
    """Down presses from the opened menu to the item (separators and disabled entries are skipped)."""
    steps = 0
    for item in menu_items(app, menu_name):
        role = item.getRoleName()
        if role == "separator":
            continue
        enabled = item.getState().contains(pyatspi.STATE_ENABLED)
        if item.name.replace("&", "") == item_name:
            return steps
        if enabled:
            steps += 1
    raise SystemExit("no menu item %s in %s" % (item_name, menu_name))


def dialog_round(app, menu_letter, menu_name, item, title):
    steps = menu_steps(app, menu_name, item)
    open_by_menu(menu_letter, steps)
    win = wait_window(app, title)
    if win is None:
        fail("%s did not open the window %s" % (item, title))
        return
    check_names(app, title)
    key("Escape", delay=0.6)


def read_grid(canvas):
    text = canvas.queryText()
    rows, offset = [], 0
    while offset < text.characterCount:
        line, start, end = text.getTextAtOffset(offset, pyatspi.TEXT_BOUNDARY_LINE_START)
        if end <= offset:
            break
        rows.append(line.rstrip("\n"))
        offset = end
    return rows


STEPS = [(0, 1), (0, -1), (1, 0), (-1, 0), (1, 1), (1, -1), (-1, 1), (-1, -1)]


def locate(rows, word):
    height, width = len(rows), max(len(r) for r in rows)
    for r in range(height):
        for c in range(width):
            for dr, dc in STEPS:
                er, ec = r + dr * (len(word) - 1), c + dc * (len(word) - 1)
                if not (0 <= er < height and 0 <= ec < width):
                    continue
                if all(rows[r + dr * i][c + dc * i] == word[i] for i in range(len(word))):
                    return (r, c), (er, ec)
    return None


def cursor_of(canvas, width):
    offset = canvas.queryText().caretOffset
    return offset // (width + 1), offset % (width + 1)


def move_to(canvas, width, target):
    row, col = cursor_of(canvas, width)
    keys = []
    keys += ["Down" if target[0] > row else "Up"] * abs(target[0] - row)
    keys += ["Right" if target[1] > col else "Left"] * abs(target[1] - col)
    key(*keys, delay=0.03)
    pump(0.2)
    return cursor_of(canvas, width) == target


def has_focus(acc):
    # A list's current entry counts as focused even when the list is not: ask the list itself.
    try:
        return acc.getState().contains(pyatspi.STATE_FOCUSED)
    except Exception:
        return False


def focus(acc):
    """Focus by the accessible component, or else by Tab as a player would."""
    try:
        acc.queryComponent().grabFocus()
    except Exception:
        pass
    pump(0.3)
    for _ in range(6):
        if has_focus(acc):
            return True
        key("Tab", delay=0.2)
    return has_focus(acc)


def check_clock(app):
    clock = find(app, "label", "Time")
    if clock is None:
        fail("no label named 'Time' for the clock")
        return
    try:
        seconds = clock.queryText().getText(0, -1)
    except Exception as exc:
        seconds = ""
        log("      the clock has no text: %s (interfaces %s)" % (exc, clock.get_interfaces()))
    events.clear()
    pump(2.5)
    renamed = [e for e in events if e[0] == "object:property-change:accessible-name" and e[1] == "label"]
    if not seconds.strip().isdigit():
        fail("the clock's text is not its seconds: %r" % seconds)
    elif renamed:
        fail("the clock renamed itself while running: %r" % renamed[:3])
    else:
        ok("the clock is named 'Time', shows %s seconds as its text and keeps its name" % seconds)


def said(canvas, key_name, timeout=1.0):
    """The grid's description after a key, from the change events it sends."""
    events.clear()
    key(key_name)
    pump(timeout)
    texts = [e[4] for e in events if e[0] == "object:property-change:accessible-description" and e[1] == "canvas"]
    return texts[-1] if texts else None


def check_reading(canvas, rows, width):
    focus(canvas)
    move_to(canvas, width, (3, 6))
    row_text = said(canvas, "r")
    if row_text and " ".join(rows[3]) in row_text:
        ok("R reads the cursor's row: %s" % row_text)
    else:
        fail("R did not read row 4 (%s): %r" % (rows[3], row_text))
    column = " ".join(r[6] for r in rows)
    column_text = said(canvas, "c")
    if column_text and column in column_text:
        ok("C reads the cursor's column: %s" % column_text)
    else:
        fail("C did not read column 7 (%s): %r" % (column, column_text))
    key("space")
    move_to(canvas, width, (3, 8))
    selection_text = said(canvas, "s")
    letters = " ".join(rows[3][6:9])
    if selection_text and letters in selection_text and "4" in selection_text and "9" in selection_text:
        ok("S reads the selection with its ends: %s" % selection_text)
    else:
        fail("S did not read the selection %s with its ends: %r" % (letters, selection_text))
    key("Escape")


def check_burst(canvas, width):
    """Two keys in one burst: each move tells its own cell."""
    focus(canvas)
    move_to(canvas, width, (5, 5))
    pump(0.3)
    events.clear()
    subprocess.run(["xdotool", "key", "--clearmodifiers", "--delay", "0", "Right", "Down"], check=True)
    pump(0.8)
    offsets = [e[3] for e in events if e[0] == "object:text-caret-moved" and e[1] == "canvas"]
    want = [5 * (width + 1) + 6, 6 * (width + 1) + 6]
    if offsets[-2:] == want:
        ok("two keys in one burst each told their own cell (caret offsets %r)" % offsets)
    else:
        fail("a burst of two keys told caret offsets %r, not %r" % (offsets, want))


def main():
    app = game()
    ok("the game is on the accessibility bus")
    # The introduction, then the tip of the day.
    splash = wait_window(app, "Introduction", 10)
    if splash is None:
        fail("the introduction window has no name 'Introduction'")
    else:
        ok("the introduction window is named 'Introduction'")
    key("Return", delay=1.0)
    # The tip of the day follows the main window; either may take a while to be active.
    end, main_window = time.time() + 20, None
    while time.time() < end:
        win = active_window(app, 0.5)
        name = win.name if win is not None else None
        if name == "Tip of the Day":
            check_names(app, "Tip of the Day")
            key("Escape", delay=0.6)
            main_window = wait_window(app, "Kelmora", 10)
            break
        if name == "Kelmora" and main_window is None:
            main_window, seen = win, time.time()
        if main_window is not None and time.time() - seen > 4:
            break
        pump(0.2)
    if main_window is None:
        for i in range(app.childCount):
            w = app.getChildAtIndex(i)
            log("window %r states %r" % (w.name, [pyatspi.stateToString(s) for s in w.getState().getStates()]))
        raise SystemExit("the main window never became active")
    check_names(app, "Kelmora")

    for item, title in (("Properties...", "Properties"), ("Fastest Times...", "Fastest Times"),
                        ("Custom...", "Custom Grid Size"), ("Open...", "Open Game")):
        dialog_round(app, "g", "Game", item, title)
    dialog_round(app, "c", "Categories", "Add/Edit Categories...", "Words Input")
    for item, title in (("About", "About Kelmora"), ("Contents...", "Kelmora Help"),
                        ("Tip of the Day...", "Tip of the Day")):
        dialog_round(app, "h", "Help", item, title)

    # A 10 x 10 game by keyboard: the custom size first, then the category.
    open_by_menu("g", menu_steps(app, "Game", "Custom..."))
    if wait_window(app, "Custom Grid Size") is None:
        raise SystemExit("the custom size window did not open")
    size_window = active_window(app)
    for label in ("Height:", "Width:"):
        box = find(size_window, "text", label)
        if box is None:
            raise SystemExit("no %s box in the custom size window" % label)
        focus(box)
        key("ctrl+a")
        typed("10")
    key("Return", delay=0.6)
    open_by_menu("c", menu_steps(app, "Categories", CATEGORY))
    pump(1.5)
    if wait_window(app, "Tip of the Day", 1.5):
        key("Escape", delay=0.5)

    canvas = find(app, "canvas")
    words_list = find(app, "list", "Word List")
    if canvas is None or words_list is None:
        raise SystemExit("no grid or word list after the new game")
    entries = [words_list.getChildAtIndex(i) for i in range(words_list.childCount)]
    # Qt 6.4's bridge has no checkable state for AT-SPI (newer Qt sends it);
    # there the entry's description tells a reader that it is a tick box.
    told = 0
    for item in entries:
        state = item.getState()
        ticked = state.contains(pyatspi.STATE_CHECKED)
        if (item.description or "").startswith("did not fit"):
            # Not the player's to tick: told as that alone.
            told += not ticked
        elif state.contains(pyatspi.STATE_CHECKABLE):
            told += 1
        elif "tick box" in (item.description or "") and ("not ticked" in item.description) != ticked:
            told += 1
        else:
            fail("word list entry %s does not tell that it is a tick box and its state (states %s, description %r)"
                 % (item.name, [pyatspi.stateToString(s) for s in state.getStates()], item.description))
    if told == len(entries):
        ok("all %d word list entries tell that they are tick boxes, with their state" % told)
    check_clock(app)
    try:
        rows = read_grid(canvas)
    except NotImplementedError:
        rows = []
    except Exception as exc:
        rows = []
        log("reading the grid failed: %s" % exc)
    if len(rows) != 10 or any(len(r) != 10 for r in rows):
        fail("the grid did not read as 10 rows of 10 letters: %r" % rows)
        return
    ok("read the grid as text, row by row")
    for r in rows:
        log("      " + " ".join(r))

    placed = []
    for item in entries:
        if (item.description or "").startswith("did not fit"):
            # Not placed in this grid: a reader is told so, with no tick to hear.
            if item.getState().contains(pyatspi.STATE_CHECKED):
                fail("%s did not fit but reads as checked" % item.name)
            continue
        where_ = locate(rows, item.name.upper())
        if where_ is None:
            fail("could not find %s in what the grid read" % item.name)
        else:
            placed.append((item, where_))
    ok("found %d word(s) from the text alone" % len(placed))

    width = 10
    check_reading(canvas, rows, width)
    check_burst(canvas, width)
    for index, (item, (start, end)) in enumerate(placed):
        focus(canvas)
        if not move_to(canvas, width, start):
            fail("cursor did not reach %s's first letter" % item.name)
            continue
        key("space")
        if not move_to(canvas, width, end):
            fail("cursor did not reach %s's last letter" % item.name)
            continue
        key("space")
        pump(0.3)
        events.clear()
        focus(words_list)
        # The list's current entry is where the keyboard starts; go to the word's entry.
        target = entries.index(item)
        key("Home")
        key(*(["Down"] * target), delay=0.03)
        key("space", delay=0.6)
        pump(0.5)
        checked = [e for e in events if e[0].startswith("object:state-changed:checked") and e[3] == 1]
        if any(e[2] == item.name for e in checked):
            ok("ticked %s by keys; the tick arrived as a checked state change" % item.name)
        else:
            fail("no checked state change for %s (events: %r)" % (item.name, events[-6:]))
        found = [e[4] for e in events if e[0] == "object:property-change:accessible-description"
                 and e[1] == "canvas" and e[4].upper().startswith("FOUND " + item.name.upper())]
        if not found:
            fail("the grid did not tell that %s was found" % item.name)
        elif index == 0:
            ok("the grid told the accepted tick: %s" % found[-1])
        if index == len(placed) - 1:
            break

    # The end of the game: an announcement, then the fastest-time windows.
    pump(1.0)
    told = [e for e in events if e[0] in ("object:announcement", "object:property-change:accessible-description")]
    announced = [e for e in told if e[1] == "frame" and "seconds" in e[4].lower()]
    if announced:
        ok("the end of the game was announced: %s" % announced[-1][4])
    else:
        fail("the end of the game was not announced (events: %r)" % events[-8:])
    fastest = [e for e in told if e[1] == "dialog" and "fastest" in e[4].lower()]
    if fastest:
        ok("the new fastest time was announced: %s" % fastest[-1][4])
    if wait_window(app, "High Score!", 3):
        typed("Orca")
        key("Return", delay=0.8)
    if wait_window(app, "Fastest Times", 3):
        key("Return", delay=0.5)


main()
print()
if failures:
    print("a11y check: %d failure(s)" % len(failures))
    sys.exit(1)
print("a11y check passed")
