"""Synthetic speech, acted: each line is re-timed and given its own melody, one glottal pulse at a time."""

import subprocess
import tempfile
from pathlib import Path

import numpy as np
from scipy import ndimage, signal
from scipy.io import wavfile

import dsp
from dsp import RATE

PITCH_RANGES = {"rms": (65, 170), "awb": (80, 210), "slt": (130, 280)}
HOP = dsp.samples(0.005)
VOICED_CORRELATION = 0.5
NAME_SECONDS = 0.88
NAME_SPEECH_SECONDS = 0.72
NAME_GAP_SECONDS = 1.0


def _synthesised(words, voice):
    """Words between slashes are phones, for what the dictionary gets wrong."""
    source = ["-p", f"pau {words.strip('/')} pau"] if words.startswith("/") else ["-t", words]
    with tempfile.TemporaryDirectory() as folder:
        path = Path(folder, "line.wav")
        subprocess.run(["flite", "-voice", voice, *source, "-o", path], check=True, capture_output=True)
        rate, recording = wavfile.read(path)
    sound = dsp.highpass(signal.resample_poly(recording.astype(float), RATE, rate), 55)
    return dsp.normalised(dsp.trimmed(sound, -40))


def _periods(sound, voice):
    """The pitch period in samples at every hop; 0 where the sound is not voiced."""
    low, high = PITCH_RANGES[voice]
    shortest, longest = RATE // high, RATE // low
    size = 3 * longest
    window = np.hanning(size)
    padded = np.pad(dsp.lowpass(sound, 1500), size // 2 + 1)
    frames = np.lib.stride_tricks.sliding_window_view(padded, size)[::HOP] * window

    def correlation(frame):
        lags = np.fft.irfft(np.abs(np.fft.rfft(frame, 4096)) ** 2)[..., :longest]
        return lags / (lags[..., :1] + 1e-9)

    # The slope favours the shorter of two lags that fit, so that the pitch does not drop an octave.
    slope = np.linspace(1, 0.85, longest - shortest)
    fits = slope * (correlation(frames) / correlation(window))[:, shortest:]
    periods = np.where(fits.max(axis=1) > VOICED_CORRELATION, fits.argmax(axis=1) + shortest, 0)
    return ndimage.median_filter(periods, 5)


def _pulses(sound, periods):
    """A mark on each glottal pulse, and evenly spaced marks through the unvoiced stretches."""
    # The upper formants ring hardest just after a pulse, whatever the phase of the fundamental.
    bursts = ndimage.gaussian_filter1d(dsp.highpass(np.gradient(sound), 500) ** 2, dsp.samples(0.0005))
    marks = [0]
    while marks[-1] < len(sound) - 2 * periods.max():
        period = periods[marks[-1] // HOP]
        start = marks[-1] + int(0.75 * period)
        marks.append(start + bursts[start : start + period // 2].argmax() if period else marks[-1] + HOP)
    return np.append(marks, np.arange(marks[-1] + HOP, len(sound), HOP)).astype(int)


def _resung(sound, speaker, melody, seconds):
    """Pitch-synchronous overlap-add: lays the pulses out anew along `melody`, in semitones."""
    periods = _periods(sound, speaker["voice"])
    marks, usual = _pulses(sound, periods), np.median(periods[periods > 0])
    margin, length = dsp.samples(0.03), dsp.samples(seconds)
    pitch = speaker["pitch"] * 2 ** (ndimage.uniform_filter1d(dsp.curve(melody, length), margin) / 12)
    source, result = np.pad(sound, margin), np.zeros(length + 2 * margin)
    now = 0.0
    while now < length:
        place = int(now * len(sound) / length)
        period = periods[place // HOP]
        mark = marks[np.abs(marks - place).argmin()] if period else place
        reach = int((period or HOP) / speaker["throat"])
        offsets = np.arange(-reach, reach + 1)
        grain = np.interp(margin + mark + offsets * speaker["throat"], np.arange(len(source)), source)
        result[margin + int(now) + offsets] += grain * np.hanning(len(offsets))
        if period:
            inflection = (usual / period) ** speaker.get("lilt", 0.6)
            now += RATE / (pitch[int(now)] * inflection) * dsp.random.normal(1, speaker.get("gravel", 0.002))
        else:
            now += reach
    return dsp.trimmed(result)


def say(speaker, words, melody=0, seconds=None, within=np.inf):
    """A dry line, `seconds` long if that is given, and hurried if it would run over `within`."""
    sound = _synthesised(words, speaker["voice"])
    seconds = min(seconds or dsp.duration(sound) / speaker.get("pace", 1), within)
    line = _resung(sound, speaker, melody, seconds)
    breath = dsp.bandpass(dsp.noise(dsp.duration(line)), 1500, 9000) * dsp.lowpass(np.abs(line), 300)
    voiced = line + 0.6 * dsp.highpass(line, 2200) + speaker.get("breath", 0.02) * breath
    return dsp.saturated(voiced, speaker.get("drive", 0.5))


def over_the_pa(line, tail):
    """Horn loudspeakers and the slap from the far wall, gone `tail` seconds after the last word."""
    horn = dsp.bandpass(dsp.saturated(dsp.highpass(line, 180), 1.1), 180, 5500)
    slap = dsp.lowpass(horn, 2200)
    echoing = dsp.mix((0, 1, horn), (0.11, 0.15, slap), (0.22, 0.05, slap))
    return dsp.faded(dsp.in_room(echoing, 0.11, 0.9)[: len(line) + dsp.samples(tail)], tail)


def called_name(announcer, words, melody):
    line = say(announcer, words, melody, NAME_SPEECH_SECONDS)
    return over_the_pa(line, NAME_SECONDS - dsp.duration(line))


def announcement_halves(announcer, take):
    """What comes before the name, rising towards it, and what comes after."""
    before = over_the_pa(say(announcer, take["before"], take["rise"]), 0.14)
    return before, over_the_pa(say(announcer, take["after"], take["fall"]), 0.5)
