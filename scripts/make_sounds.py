#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Synthesises the game's three sounds into data/sounds/ (16-bit mono WAV).

Every sample is computed here from sine partials and envelopes, so the files
are our own and can be made again at will: python3 scripts/make_sounds.py
"""
import math
import os
import struct
import wave

RATE = 44100


def tone(freq, start, length, volume, partials=((1, 1.0), (2, 0.25), (3, 0.08)), decay=6.0):
    """One plucked note: a few harmonics under a quick attack and an exponential tail."""
    out = []
    for i in range(int(length * RATE)):
        t = i / RATE
        attack = min(1.0, t / 0.008)
        env = attack * math.exp(-decay * t)
        s = sum(a * math.sin(2 * math.pi * freq * k * t) for k, a in partials)
        out.append((start + i, volume * env * s))
    return out


def render(notes, length):
    buf = [0.0] * int(length * RATE)
    for note in notes:
        for idx, v in note:
            if idx < len(buf):
                buf[idx] += v
    peak = max(1e-9, max(abs(v) for v in buf))
    scale = min(1.0, 0.7 / peak)
    return [v * scale for v in buf]


def write(path, samples):
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(b"".join(struct.pack("<h", int(max(-1.0, min(1.0, s)) * 32767)) for s in samples))


def at(seconds):
    return int(seconds * RATE)


def main():
    folder = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "data", "sounds")
    os.makedirs(folder, exist_ok=True)
    # A word found: two rising notes, a bright major sixth.
    found = render([tone(660, at(0.0), 0.25, 0.6), tone(1100, at(0.07), 0.3, 0.5)], 0.4)
    # A tick refused: a short low pair falling a semitone, softer.
    refused = render([tone(220, at(0.0), 0.18, 0.5, decay=14), tone(207.65, at(0.09), 0.2, 0.5, decay=14)], 0.32)
    # The end of the game: a rising major arpeggio that rings out.
    chord = [523.25, 659.25, 783.99, 1046.5]
    finish = render([tone(f, at(0.11 * i), 1.1, 0.45, decay=3.5) for i, f in enumerate(chord)], 1.5)
    write(os.path.join(folder, "found.wav"), found)
    write(os.path.join(folder, "refused.wav"), refused)
    write(os.path.join(folder, "finished.wav"), finish)


if __name__ == "__main__":
    main()
