"""Models of small physical events, from which the effects are layered."""

import numpy as np

import dsp
from dsp import bandpass, decayed, mix, noise, random, shaped, tone
from sampler import Note, key_of, perform

# The frequencies at which a body rings, as multiples of its lowest.
WOOD = (1, 1.58, 2.31, 3.42, 4.9)
GLASS = (1, 2.32, 2.71, 4.25, 6.63)
COIN = (1, 1.007, 1.73, 2.33, 3.91)
BELL = (1, 1.004, 2.02, 2.76, 4.07, 5.4)
SHEET_METAL = (1, 1.31, 1.74, 2.18, 2.83, 3.37, 4.41, 5.62, 7.1, 9.3, 12.4, 15.9)
HIGHEST_MODE = 16000


def burst(low, high, seconds):
    return decayed(bandpass(noise(seconds), low, high))


def struck(body, hertz, seconds):
    """A body's modes, the higher dying sooner, under the tick of the contact."""
    modes = [(0, random.uniform(0.6, 1) / ratio**0.6, decayed(tone(hertz * ratio, seconds / ratio**0.5)))
             for ratio in body if hertz * ratio < HIGHEST_MODE]
    return mix(*modes, (0, 0.8, burst(min(hertz, 3000), 9000, 0.015)))


def thud(hertz, seconds):
    body = decayed(tone([1.7 * hertz, hertz, 0.8 * hertz, 0.7 * hertz], seconds, (1, 0.4, 0.15)), 0.002)
    return mix((0, 1, body), (0, 0.6, burst(hertz, 8 * hertz, seconds / 2)))


def latch(hertz):
    """The two clicks of a small mechanism."""
    return mix((0, 0.6, struck(SHEET_METAL, hertz, 0.04)), (0.035, 1, struck(SHEET_METAL, 0.8 * hertz, 0.07)))


def whoosh(hertz, seconds, envelope=(0, 0.4, 1, 0.3, 0)):
    return shaped(dsp.swept(noise(seconds), hertz, 1.1), envelope)


def scatter(count, seconds, make):
    """`count` sounds from `make`, thinning out and dying away over `seconds`."""
    moments = (np.arange(count) + random.uniform(0, 0.8, count)) / count
    return mix(*[(seconds * moment**1.4, random.uniform(0.5, 1) * (1 - 0.7 * moment), make())
                 for moment in moments])


def _clatter(body, pitches, count, seconds):
    return scatter(count, seconds, lambda: struck(body, random.uniform(*pitches), random.uniform(0.1, 0.3)))


def coins(count, seconds):
    return _clatter(COIN, (2600, 4600), count, seconds)


def bottles(count, seconds):
    return _clatter(GLASS, (1300, 2500), count, seconds)


def bubbles(count, seconds, low, high):
    def bubble():
        hertz = random.uniform(low, high)
        return decayed(tone([hertz, 1.7 * hertz], random.uniform(0.03, 0.08)), 0.003)

    return scatter(count, seconds, bubble)


def rustle(low, high, seconds, envelope=(0, 1, 0.6, 0)):
    """Paper, cloth or spray: noise that comes in uneven grains."""
    grains = random.uniform(0.15, 1, int(90 * seconds) + 2) ** 2
    return shaped(shaped(bandpass(noise(seconds), low, high), grains), envelope)


def creak(slips, hertz, seconds):
    """Stick-slip friction, at `slips` a second, ringing through a body."""
    count = dsp.samples(seconds)
    phase = np.cumsum(dsp.curve(slips, count) * dsp.curve(random.uniform(0.9, 1.1, 20), count)) / dsp.RATE
    pulses = np.diff(np.floor(phase), prepend=0)
    return np.convolve(shaped(pulses, (0, 1, 0.7, 1, 0)), dsp.lowpass(struck(WOOD, hertz, 0.04), 2 * hertz))


def phrase(instrument, words, step, ring):
    """Notes `step` seconds apart, the last held for `ring`: "C4+E4" is a chord and "." a rest."""
    words = words.split()
    notes = [Note(index * step, ring if index == len(words) - 1 else 0.9 * step, key_of(name), 108)
             for index, word in enumerate(words) if word != "." for name in word.split("+")]
    length = dsp.samples((len(words) - 1) * step + ring + 0.25)
    return dsp.faded(perform(instrument, notes).mean(axis=1)[:length], 0.25 + ring / 2)


def cymbal(seconds):
    return phrase("standard kit", "C#3", 0, seconds)


def applause(seconds):
    def clap():
        hertz = random.uniform(700, 1800)
        return burst(hertz, 2.2 * hertz, 0.06)

    claps = [(random.uniform(0, seconds), random.uniform(0.2, 1), clap()) for _ in range(int(70 * seconds))]
    crowd = mix((0, 1, mix(*claps)), (0, 0.6, phrase("applause", "C4", 0, seconds)))
    return dsp.in_room(shaped(crowd, (0.3, 1, 1, 0.7, 0.3, 0)), 0.4, 0.8)


def whistle(hertz, seconds):
    air = dsp.swept(noise(seconds), hertz, 0.3)
    return shaped(mix((0, 1, tone(hertz, seconds, (1, 0.06))), (0, 0.3, air)), (0, 1, 1, 1, 0.8, 0))
