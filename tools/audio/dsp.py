"""Signal primitives. A sound is a float array at RATE: (samples,) in mono, (samples, 2) in stereo."""

import numpy as np
from scipy import ndimage, signal

RATE = 44100
random = np.random.RandomState()


def samples(seconds):
    return int(round(seconds * RATE))


def duration(sound):
    return len(sound) / RATE


def clock(seconds):
    return np.arange(samples(seconds)) / RATE


def gain(decibels):
    return 10 ** (decibels / 20)


def curve(points, count):
    """`count` values along a line through evenly spaced points; one number gives a constant."""
    points = np.atleast_1d(points)
    return np.interp(np.linspace(0, 1, count), np.linspace(0, 1, len(points)), points)


def shaped(sound, points):
    return sound * curve(points, len(sound))


def normalised(sound):
    return sound / np.abs(sound).max()


def noise(seconds):
    return random.uniform(-1, 1, samples(seconds))


def tone(hertz, seconds, partials=(1,)):
    """An oscillator that glides through `hertz`; `partials` are the strengths of its harmonics."""
    phase = 2 * np.pi * np.cumsum(curve(hertz, samples(seconds))) / RATE
    return sum(strength * np.sin(number * phase) for number, strength in enumerate(partials, 1))


def decayed(sound, attack=0.001):
    """A struck envelope, 60 dB down by the end of the sound."""
    time = np.arange(len(sound)) / RATE
    return sound * np.minimum(time / attack, 1) * gain(-60 * time / duration(sound))


def _butterworth(sound, hertz, kind):
    return signal.sosfilt(signal.butter(2, hertz, kind, fs=RATE, output="sos"), sound, axis=0)


def lowpass(sound, hertz):
    return _butterworth(sound, hertz, "lowpass")


def highpass(sound, hertz):
    return _butterworth(sound, hertz, "highpass")


def bandpass(sound, low, high):
    return _butterworth(sound, (low, high), "bandpass")


def swept(sound, hertz, octaves):
    """A band `octaves` wide whose centre glides through `hertz`."""
    bins, _, spectra = signal.stft(sound, RATE, nperseg=512)
    distance = np.log2(np.maximum(bins, 1)[:, None] / curve(hertz, spectra.shape[1])) / octaves
    return signal.istft(spectra * np.exp(-2 * distance**2), RATE)[1][: len(sound)]


def saturated(sound, drive):
    return np.tanh(drive * normalised(sound))


def mix(*layers):
    """Sums mono layers given as (start in seconds, peak level, sound)."""
    total = np.zeros(max(samples(start) + len(sound) for start, _, sound in layers))
    for start, level, sound in layers:
        total[samples(start) :][: len(sound)] += level * normalised(sound)
    return total


def reverberation(sound, seconds):
    """The wet part alone, from a synthetic room whose highs die first."""
    bright = np.pad(decayed(bandpass(noise(seconds / 2), 2500, 8000), 0.01), (0, samples(seconds)))
    response = decayed(bandpass(noise(seconds), 220, 2500), 0.015)
    response += 0.6 * bright[: len(response)]
    response = np.pad(response, (samples(0.012), 0))
    return signal.fftconvolve(sound, response / np.linalg.norm(response))


def in_room(sound, wet=0.12, seconds=0.45):
    room = wet * reverberation(sound, seconds)
    room[: len(sound)] += sound
    return room


def faded(sound, seconds):
    time = np.arange(len(sound)) / RATE
    return sound * np.minimum(1, np.minimum(time / 0.0005, time[::-1] / seconds))


def trimmed(sound, floor=-52):
    audible = np.flatnonzero(np.abs(normalised(sound)) > gain(floor))
    return faded(sound[audible[0] : audible[-1] + 1], 0.01)


def _block_powers(sound):
    """The K-weighted power of overlapping 400 ms blocks, after ITU-R BS.1770."""
    shelf = signal.lfilter([1.53084, -2.65098, 1.16908], [1, -1.66366, 0.71260], sound, axis=0)
    weighted = signal.lfilter([1, -2, 1], [1, -1.98917, 0.98920], shelf, axis=0)
    block, hop = samples(0.4), samples(0.1)
    power = (weighted**2).reshape(len(sound), -1).sum(axis=1)
    energy = np.cumsum(np.pad(power, (1, max(0, block - len(power)))))
    return (energy[block::hop] - energy[:-block:hop]) / block


def _lufs(power):
    return -0.691 + 10 * np.log10(power)


def loudness(sound):
    """Gated loudness in LUFS; a sound shorter than a block is measured over one block."""
    powers = _block_powers(sound)
    powers = powers[powers > powers.max() * 1e-5]
    return _lufs(powers[powers > powers.mean() / 10].mean())


def at_loudness(sound, lufs):
    return sound * gain(lufs - loudness(sound))


def true_peaks(sound):
    oversampled = np.abs(signal.resample_poly(sound, 4, 1, axis=0))
    return oversampled.reshape(len(sound), -1).max(axis=1)


def limited(sound, ceiling, edges):
    """A look-ahead limiter. `edges` is "wrap" for a loop and "nearest" for a sound that plays once."""
    window = samples(0.012) | 1
    allowed = gain(ceiling) / np.maximum(true_peaks(sound), gain(ceiling))
    held = ndimage.minimum_filter1d(allowed, window, mode=edges)
    return (sound.T * ndimage.uniform_filter1d(held, window, mode=edges)).T
