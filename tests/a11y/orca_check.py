#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Plays Kelmora by keys with Orca running and checks what Orca spoke.

Run it through scripts/orca-check.sh, which starts the display, the buses,
speech-dispatcher (writing each utterance to ORCA_SPEECH_FILE) and Orca. The
accessible tree is read only to know where the words lie, as a player who
has read the rows would; every check is on the spoken text.
"""
import os
import re
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

CATEGORY = sys.argv[1] if len(sys.argv) > 1 else "Animals"
SPEECH = os.environ["ORCA_SPEECH_FILE"]
failures = []


def log(text):
    print(text, flush=True)


def fail(text):
    failures.append(text)
    log("FAIL  " + text)


def ok(text):
    log("PASS  " + text)


def pump(seconds=0.0):
    end = time.time() + seconds
    ctx = GLib.MainContext.default()
    while True:
        while ctx.pending():
            ctx.iteration(False)
        if time.time() >= end:
            return
        time.sleep(0.02)


def key(*names, delay=0.25):
    for name in names:
        subprocess.run(["xdotool", "key", "--clearmodifiers", name], check=True)
        pump(delay)


def typed(text):
    subprocess.run(["xdotool", "type", "--delay", "60", text], check=True)
    pump(0.3)


def spoken_lines():
    # The module is handed one sentence at a time; a sentence that goes on starts with a blank.
    out = []
    with open(SPEECH, encoding="utf-8", errors="replace") as f:
        for line in f:
            line = line.rstrip("\n")
            if line.startswith(" ") and out:
                out[-1] += line
            else:
                out.append(line)
    return out


class Listen:
    """What Orca spoke from here on."""

    def __init__(self):
        self.start = len(spoken_lines())

    def lines(self, settle=1.2):
        pump(settle)
        return spoken_lines()[self.start:]


def spoke(action, settle=1.2):
    heard = Listen()
    action()
    return heard.lines(settle)


def walk(acc):
    yield acc
    try:
        count = acc.childCount
    except Exception:
        return
    for i in range(count):
        child = acc.getChildAtIndex(i)
        if child is not None:
            yield from walk(child)


def showing(acc):
    try:
        return acc.getState().contains(pyatspi.STATE_SHOWING)
    except Exception:
        return False


def find(root, role, name=None):
    for acc in walk(root):
        try:
            if acc.getRoleName() == role and (name is None or acc.name == name) and showing(acc):
                return acc
        except Exception:
            continue
    return None


def game():
    desk = pyatspi.Registry.getDesktop(0)
    for _ in range(150):
        for i in range(desk.childCount):
            app = desk.getChildAtIndex(i)
            if app is not None and app.name == "Kelmora":
                return app
        time.sleep(0.1)
    raise SystemExit("the game never appeared on the accessibility bus")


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



def menu_steps(app, menu_name, item_name):
    """Down presses from the opened menu to the item (separators and disabled entries are skipped)."""
    bar = None
    for acc in walk(app):
        if acc.getRoleName() == "menu bar":
            bar = acc
            break
    steps = 0
    for i in range(bar.childCount):
        menu = bar.getChildAtIndex(i)
        if menu.name.replace("&", "") != menu_name:
            continue
        popup = menu.getChildAtIndex(0)
        for j in range(popup.childCount):
            item = popup.getChildAtIndex(j)
            if item.getRoleName() == "separator":
                continue
            if item.name.replace("&", "") == item_name:
                return steps
            if item.getState().contains(pyatspi.STATE_ENABLED):
                steps += 1
    raise SystemExit("no menu item %s in %s" % (item_name, menu_name))


def by_menu(app, letter, menu, item):
    steps = menu_steps(app, menu, item)
    key("alt+" + letter)
    key(*(["Down"] * steps), delay=0.1)
    key("Return", delay=0.8)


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
    for r in range(len(rows)):
        for c in range(len(rows[r])):
            for dr, dc in STEPS:
                er, ec = r + dr * (len(word) - 1), c + dc * (len(word) - 1)
                if not (0 <= er < len(rows) and 0 <= ec < len(rows[0])):
                    continue
                if all(rows[r + dr * i][c + dc * i] == word[i] for i in range(len(word))):
                    return (r, c), (er, ec)
    return None


def cursor_of(canvas, width):
    offset = canvas.queryText().caretOffset
    return offset // (width + 1), offset % (width + 1)


def move_to(canvas, width, target, delay=0.05):
    row, col = cursor_of(canvas, width)
    keys = ["Down" if target[0] > row else "Up"] * abs(target[0] - row)
    keys += ["Right" if target[1] > col else "Left"] * abs(target[1] - col)
    key(*keys, delay=delay)
    pump(0.3)
    return cursor_of(canvas, width) == target


def focused(acc):
    try:
        return acc.getState().contains(pyatspi.STATE_FOCUSED)
    except Exception:
        return False


def tab_to(acc, limit=8):
    """Tab as a player would until acc has the focus."""
    for _ in range(limit):
        if focused(acc):
            return True
        key("Tab", delay=0.4)
    return focused(acc)


def expect(what, lines, *words, once=True):
    """Passes when one utterance holds every word (once, unless told otherwise)."""
    hits = [l for l in lines if all(w.lower() in l.lower() for w in words)]
    if not hits:
        fail("%s was not spoken (wanted %r; Orca spoke %r)" % (what, words, lines))
    elif once and len(hits) > 1:
        fail("%s was spoken %d times: %r" % (what, len(hits), hits))
    else:
        ok("%s: Orca spoke %r" % (what, hits[0]))
    return hits[0] if hits else None


def expect_number(what, lines, number):
    """Passes when an utterance has the whole number, not a digit of it short."""
    pattern = re.compile(r"(^|[^0-9])%s([^0-9]|$)" % re.escape(number))
    hits = [l for l in lines if pattern.search(l)]
    if hits:
        ok("%s: Orca spoke %r" % (what, hits[0]))
    else:
        fail("%s was not spoken (wanted %s; Orca spoke %r)" % (what, number, lines))


def main():
    app = game()
    wait_window(app, "Introduction", 10)
    key("Return", delay=1.0)
    end = time.time() + 20
    while time.time() < end:
        win = active_window(app, 0.5)
        if win is not None and win.name == "Tip of the Day":
            key("Escape", delay=0.8)
            break
        pump(0.2)
    if wait_window(app, "Kelmora", 10) is None:
        raise SystemExit("the main window never became active")

    # A 10 x 10 game: the custom size by keys, then the category.
    heard = Listen()
    by_menu(app, "g", "Game", "Custom...")
    size_window = wait_window(app, "Custom Grid Size")
    if size_window is None:
        raise SystemExit("the custom size window did not open")
    opening = heard.lines()
    expect("the custom size window", opening, "Custom Grid Size")
    boxes = {}
    for label in ("Height:", "Width:"):
        box = boxes[label] = find(size_window, "text", label)
        number = box.queryText().getText(0, -1)
        if focused(box):
            lines = opening  # the window opens on it
        else:
            heard = Listen()
            tab_to(box)
            lines = heard.lines()
        expect_number("the %s box's number on entering it" % label.rstrip(":").lower(), lines, number)
        key("ctrl+a")
        typed("10")
    heard = Listen()
    for _ in range(4):
        if focused(boxes["Height:"]):
            break
        key("shift+Tab", delay=0.4)
    expect_number("the typed height on coming back to it", heard.lines(), "10")
    key("Return", delay=0.8)
    heard = Listen()
    by_menu(app, "c", "Categories", CATEGORY)
    pump(2.0)
    words_list = find(app, "list", "Word List")
    canvas = find(app, "canvas")
    if canvas is None or words_list is None:
        raise SystemExit("no grid or word list after the new game")
    entries = [words_list.getChildAtIndex(i) for i in range(words_list.childCount)]
    rows = read_grid(canvas)
    unfit = [e for e in entries if (e.description or "").startswith("did not fit")]
    placed = [e for e in entries if e not in unfit]
    parts = [CATEGORY, "10 by 10", "%d words" % len(entries)] + (["%d did not fit" % len(unfit)] if unfit else [])
    expect("the new game", heard.lines(), *parts)
    for r in rows:
        log("      " + " ".join(r))

    # R, C and S at a known cell, with a selection.
    tab_to(canvas)
    move_to(canvas, 10, (3, 6))
    expect("R", spoke(lambda: key("r")), "Row 4", " ".join(rows[3]))
    expect("C", spoke(lambda: key("c")), "Column 7", " ".join(r[6] for r in rows))
    key("space")
    move_to(canvas, 10, (3, 8))
    expect("S", spoke(lambda: key("s")), "Selected", " ".join(rows[3][6:9]), "row 4, column 7",
           "row 4, column 9")
    key("Escape")

    # Moves: a letter on Left and Right, the whole row on Up and Down.
    move_to(canvas, 10, (4, 4))
    expect("a move right", spoke(lambda: key("Right")), rows[4][5], once=False)
    expect("a move down (the whole row)", spoke(lambda: key("Down")), rows[5])

    where = {e.name: locate(rows, e.name.upper()) for e in placed}
    first, second = placed[0], placed[1]

    # A wrong tick: the second word's entry ticked with the first word selected.
    def select(entry):
        start, end = where[entry.name]
        tab_to(canvas)
        move_to(canvas, 10, start)
        key("space")
        move_to(canvas, 10, end)
        key("space")

    def tick(entry):
        tab_to(words_list)
        key("Home")
        key(*(["Down"] * entries.index(entry)), delay=0.1)
        key("space", delay=0.8)

    select(first)
    heard = Listen()
    tick(second)
    lines = heard.lines()
    expect("the refused tick", lines, "not found")
    key("Return", delay=0.8)
    heard = Listen()
    tick(first)
    expect("the accepted tick", heard.lines(), "Found " + first.name.upper(), "1 of %d" % len(placed))

    # A letter of a found word says so; P tells the cursor's place.
    start = where[first.name][0]
    tab_to(canvas)
    side = (start[0], start[1] - 1) if start[1] > 0 else (start[0], start[1] + 1)
    move_to(canvas, 10, side)
    step = "Right" if side[1] < start[1] else "Left"
    letter = rows[start[0]][start[1]]
    expect("a move onto a found word", spoke(lambda: key(step)),
           "%s, in %s, found" % (letter, first.name.upper()))
    expect("L", spoke(lambda: key("l")), "Row %d, column %d: %s" % (start[0] + 1, start[1] + 1, letter))

    # Entering the list reads its current entry.
    tab_to(canvas)
    heard = Listen()
    tab_to(words_list)
    expect("the list's current entry on entering it", heard.lines(), first.name, once=False)

    # A hint, with its penalty.
    heard = Listen()
    by_menu(app, "h", "Help", "Find Word...")
    typed(second.name)
    key("Return", delay=1.0)
    expect("the hint", heard.lines(), second.name.upper(), "50 seconds")

    # Pause and resume.
    expect("pause", spoke(lambda: key("F5")), "paused", "F5")
    expect("resume", spoke(lambda: key("F5")), "resumed")

    # A word that did not fit is told so, and never as ticked.
    if unfit:
        tab_to(words_list)
        row = entries.index(unfit[0])
        key("End" if row == 0 else "Home")
        heard = Listen()
        key(*(["Home"] if row == 0 else ["Down"] * row), delay=0.3)
        lines = [l for l in heard.lines() if unfit[0].name in l]
        said = expect("a word that did not fit", lines, unfit[0].name, "did not fit", once=False)
        if said and "checked" in said.lower():
            fail("a word that did not fit was read as checked: %r" % said)

    # The rest of the words, then the end and the fastest time.
    left = [e for e in placed if e is not first]
    heard = Listen()
    for entry in left:
        select(entry)
        tick(entry)
    lines = heard.lines(2.0)
    expect("the end of the game", lines, "All words found", "seconds")
    expect("the new fastest time", lines, "fastest time", "place 1")
    # The window's own reading: Orca reads a dialog as it is shown and as it is activated.
    expect("the new fastest time's window with its place", lines, "You came in place 1!", once=False)
    if wait_window(app, "High Score!", 3):
        typed("Orca")
        heard = Listen()
        key("Return", delay=1.0)
    if wait_window(app, "Fastest Times", 3):
        expect("the Fastest Times choice with its value", heard.lines(), CATEGORY, "10x10", once=False)
        key("Return", delay=0.5)


try:
    main()
finally:
    log("")
    log("Everything Orca spoke:")
    for line in spoken_lines():
        log("    " + line)
print()
if failures:
    print("orca check: %d failure(s)" % len(failures))
    sys.exit(1)
print("orca check passed")
