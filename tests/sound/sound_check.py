#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Finds each sound in a recording of the game and checks it was heard whole.

Run through scripts/sound-check.sh. Arguments: the recording (raw 16-bit mono),
its rate, the folder of the shipped sounds, and how many found sounds come
before the end. A sound is a run of 1 ms windows above a loudness floor; it is
named by the shipped file whose length it has, and heard whole when its length
is within a few milliseconds of that file's own at the same floor.
"""
import array
import sys
import wave

RECORDING, RATE, SOUNDS, FOUND = sys.argv[1], int(sys.argv[2]), sys.argv[3], int(sys.argv[4])
WINDOW = RATE // 1000
FLOOR = 150.0  # RMS of a window, in sample units
GAP_MS = 20  # a quieter stretch shorter than this stays inside one sound
TOLERANCE_MS = 5


def envelope(samples):
    out = []
    for at in range(0, len(samples) - WINDOW + 1, WINDOW):
        part = samples[at:at + WINDOW]
        out.append((sum(x * x for x in part) / WINDOW) ** 0.5)
    return out


def runs(env, floor):
    """(start, end) in ms of each stretch above the floor, short gaps joined."""
    out = []
    for ms, level in enumerate(env):
        if level < floor:
            continue
        if out and ms - out[-1][1] <= GAP_MS:
            out[-1][1] = ms + 1
        else:
            out.append([ms, ms + 1])
    return out


def shipped(name):
    with wave.open("%s/%s.wav" % (SOUNDS, name)) as w:
        if w.getframerate() != RATE or w.getnchannels() != 1 or w.getsampwidth() != 2:
            raise SystemExit("%s.wav is not 16-bit mono at %d Hz" % (name, RATE))
        samples = array.array("h", w.readframes(w.getnframes()))
    return envelope(samples)


def audible_length(env, gain):
    found = runs(env, FLOOR / gain)
    return found[-1][1] - found[0][0] if found else 0


files = {name: shipped(name) for name in ("found", "refused", "finished")}
with open(RECORDING, "rb") as f:
    recorded = array.array("h", f.read())
env = envelope(recorded)
print("recorded %.1f s" % (len(recorded) / RATE))

heard = []
for start, end in runs(env, FLOOR):
    peak = max(env[start:end])
    best = None
    for name, file_env in files.items():
        gain = peak / max(file_env)
        expected = audible_length(file_env, gain)
        miss = (end - start) - expected
        if best is None or abs(miss) < abs(best[2]):
            best = (name, expected, miss, gain)
    heard.append((start, end, *best))

wanted = ["found"] * (FOUND // 2 + 1) + ["refused"] + ["found"] * (FOUND - FOUND // 2 - 1) + ["finished"]
failures = 0
for i, (start, end, name, expected, miss, gain) in enumerate(heard):
    whole = abs(miss) <= TOLERANCE_MS
    want = wanted[i] if i < len(wanted) else "nothing"
    verdict = "ok" if whole and name == want else "FAIL"
    failures += verdict != "ok"
    print("%-4s %2d at %7.3f s: %-8s %4d ms (its file %4d ms, %+d ms, gain %.2f)%s"
          % (verdict, i + 1, start / 1000, name, end - start, expected, miss, gain,
             "" if name == want else ", wanted " + want))
if len(heard) < len(wanted):
    failures += 1
    print("FAIL heard %d sounds, wanted %d: %s missing" % (len(heard), len(wanted), " ".join(wanted[len(heard):])))
counts = {n: sum(1 for h in heard if h[2] == n) for n in files}
print("heard %d found, %d refused, %d finished" % (counts["found"], counts["refused"], counts["finished"]))
if failures:
    print("sound check: %d failure(s)" % failures)
    sys.exit(1)
print("sound check passed")
