"""Plays notes on the General MIDI sound font."""

import re
import struct
import subprocess
import tempfile
from pathlib import Path
from typing import NamedTuple

import numpy as np

from dsp import RATE

SOUND_FONT = "/usr/share/sounds/sf2/FluidR3_GM.sf2"
RELEASE_MS = 2500
DRUM_CHANNEL = 9
NOTE_OFF, NOTE_ON, CONTROL, PROGRAM_CHANGE = 0x80, 0x90, 0xB0, 0xC0
END_OF_TRACK = b"\0\xff\x2f\0"
TICKS_PER_BEAT = 500  # At MIDI's default tempo this makes a tick one millisecond.

KITS = {"standard kit": 0, "room kit": 8, "power kit": 16, "electronic kit": 24, "analog kit": 25,
        "jazz kit": 32, "brush kit": 40}
INSTRUMENTS = {
    "piano": 0, "bright piano": 1, "electric piano": 4, "clavinet": 7, "celesta": 8, "glockenspiel": 9,
    "vibraphone": 11, "marimba": 12, "xylophone": 13, "organ": 16, "percussive organ": 17, "rock organ": 18,
    "harmonica": 22, "nylon guitar": 24, "jazz guitar": 26, "clean guitar": 27, "muted guitar": 28,
    "overdriven guitar": 29, "upright bass": 32, "finger bass": 33, "picked bass": 34, "fretless bass": 35,
    "slap bass": 36, "synth bass": 38, "rubber bass": 39, "tremolo strings": 44, "pizzicato": 45, "harp": 46,
    "timpani": 47, "strings": 48, "slow strings": 49, "synth strings": 50, "trumpet": 56, "trombone": 57,
    "muted trumpet": 59, "brass": 61, "synth brass": 62, "alto sax": 65, "tenor sax": 66, "baritone sax": 67,
    "clarinet": 71, "flute": 73, "square lead": 80, "saw lead": 81, "warm pad": 89, "polysynth": 90,
    "applause": 126,
}
SEMITONES = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}


class Note(NamedTuple):
    start: float
    length: float
    key: int
    velocity: float


def pitch_class(name):
    return SEMITONES[name[0]] + {"": 0, "#": 1, "b": -1}[name[1:]]


def key_of(name):
    """The MIDI key of a name such as "C4" (60) or "Bb3"."""
    letter, octave = re.fullmatch(r"([A-G][#b]?)(\d)", name).groups()
    return pitch_class(letter) + 12 * (int(octave) + 1)


def _variable_length(number):
    groups = [number & 0x7F]
    while number := number >> 7:
        groups.append(number & 0x7F | 0x80)
    return bytes(reversed(groups))


def _midi_file(instrument, notes):
    channel = DRUM_CHANNEL if instrument in KITS else 0
    events = []
    for note in notes:
        velocity = int(np.clip(note.velocity, 1, 127))
        events.append((round(1000 * note.start), NOTE_ON | channel, note.key, velocity))
        events.append((round(1000 * (note.start + note.length)), NOTE_OFF | channel, note.key, 0))
    events.sort()
    # The synthesiser stops at the last event, so an idle one leaves the notes time to ring out.
    events.append((events[-1][0] + RELEASE_MS, CONTROL | channel, 1, 0))
    track = bytearray([0, PROGRAM_CHANGE | channel, (KITS | INSTRUMENTS)[instrument]])
    now = 0
    for tick, *message in events:
        track += _variable_length(tick - now) + bytes(message)
        now = tick
    track += END_OF_TRACK
    return struct.pack(">4sIHHH4sI", b"MThd", 6, 0, 1, TICKS_PER_BEAT, b"MTrk", len(track)) + track


def perform(instrument, notes):
    """The notes (timed in seconds) as a dry stereo recording."""
    with tempfile.TemporaryDirectory() as folder:
        midi, raw = Path(folder, "notes.mid"), Path(folder, "notes.raw")
        midi.write_bytes(_midi_file(instrument, notes))
        subprocess.run(
            ["fluidsynth", "-niq", "-R0", "-C0", "-r", str(RATE), "-o", "synth.dynamic-sample-loading=1",
             "-T", "raw", "-O", "float", "-F", raw, SOUND_FONT, midi],
            check=True, capture_output=True)
        return np.fromfile(raw, np.float32).reshape(-1, 2).astype(float)
