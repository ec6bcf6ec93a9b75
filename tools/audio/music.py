"""Performs a score part by part and mixes it into a seamless loop."""

import numpy as np

import dsp
from sampler import Note, perform
from score import arrange

LOUDNESS = -20
CEILING = -8  # Leaves room for the effects that play on top.
HALL_SECONDS = 1.7
LEGATO = 0.9
# Loudness against the tune in LU, share of reverberation, low cut in hertz.
ROLE_MIX = {
    "tune": (0, 0.26, 140), "harmony": (-6, 0.3, 140), "bass": (-3, 0, 58),
    "chords": (-6, 0.2, 130), "pad": (-10, 0.4, 180), "drums": (-2, 0.07, 45),
}


def _seconds(step, score):
    """When a step falls: the second of each pair of eighths or sixteenths is late by the swing."""
    unit = score.get("swing_unit", 1)
    pair, within = divmod(step / unit, 2)
    swung = 2 * pair + np.interp(within, (0, 1, 2), (0, 1 + score.get("swing", 0), 2))
    return swung * unit * 15 / score["tempo"]


def _played(note, score):
    start, end = _seconds(note.start, score), _seconds(note.start + note.length, score)
    late = dsp.random.uniform(0, score.get("looseness", 0.008))
    length = max(LEGATO * (end - start), end - start - 0.04)
    return Note(start + late, length, note.key, note.velocity + dsp.random.uniform(-5, 5))


def _looped(sound, length):
    """Folds whatever rings past the end back onto the beginning."""
    padded = np.pad(sound, ((0, -len(sound) % length), (0, 0)))
    return padded.reshape(-1, length, 2).sum(axis=0)


def _with_echo(stem, delay):
    """Two repeats, one to each side."""
    repeats = [level * np.roll(stem.mean(axis=1), dsp.samples(number * delay))
               for number, level in ((1, 0.3), (2, 0.18))]
    return stem + np.stack(repeats, axis=1)


def _pumped(stem, beat):
    """Ducks on every beat, as if the kick drum pushed it aside."""
    phase = np.arange(len(stem)) / dsp.RATE / beat % 1
    return stem * np.interp(phase, (0, 0.1, 0.55, 0.97, 1), (0.3, 0.3, 1, 1, 0.3))[:, None]


def _stem(part, notes, score, length):
    level, _, low_cut = ROLE_MIX[part["role"]]
    beat = 60 / score["tempo"]
    take = perform(part["on"], [_played(note, score) for note in notes])
    stem = _looped(dsp.highpass(take, low_cut), length)
    if part.get("echo"):
        stem = _with_echo(stem, 0.75 * beat)
    if part.get("pump"):
        stem = _pumped(stem, beat)
    pan = part.get("pan", 0)
    return dsp.at_loudness(stem * (1 - pan, 1 + pan), LOUDNESS + level + part.get("level", 0))


def render(score, grooves):
    notes, steps = arrange(score, grooves)
    length = dsp.samples(_seconds(steps, score))
    dry, send = np.zeros((length, 2)), np.zeros(length)
    for name, part in score["parts"].items():
        stem = _stem(part, notes[name], score, length)
        dry += stem
        send += ROLE_MIX[part["role"]][1] * stem.mean(axis=1)
    hall = np.stack([dsp.reverberation(send, HALL_SECONDS) for _side in range(2)], axis=1)
    track = dsp.at_loudness(dry + _looped(hall, length), score.get("loudness", LOUDNESS))
    return dsp.limited(track, CEILING, "wrap")
