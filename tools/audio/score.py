"""Turns a score into notes, timed in sixteenths. assets/audio/README.md describes the notation."""

import re
from typing import NamedTuple

from sampler import Note, key_of, pitch_class

BAR = 16
FIGURE = re.compile(r"([^.\-])(-*)")
VELOCITIES = {"X": 112, "x": 90, "o": 58}
# Third, fifth, seventh (or what stands in for it), then any colour, in semitones above the root.
CHORD_TONES = {
    "": (4, 7, 12), "m": (3, 7, 12), "6": (4, 7, 9), "m6": (3, 7, 9), "7": (4, 7, 10), "m7": (3, 7, 10),
    "maj7": (4, 7, 11), "9": (4, 7, 10, 14), "m9": (3, 7, 10, 14), "maj9": (4, 7, 11, 14),
    "7b9": (4, 7, 10, 13), "sus": (5, 7, 10), "m7b5": (3, 6, 10), "dim": (3, 6, 9),
}
DRUMS = {
    "kick": 36, "stick": 37, "snare": 38, "clap": 39, "swirl": 40, "hat": 42, "floor_tom": 43, "pedal": 44,
    "open_hat": 46, "mid_tom": 47, "crash": 49, "high_tom": 50, "ride": 51, "tambourine": 54, "cowbell": 56,
    "bongo": 60, "low_bongo": 61, "slap_conga": 62, "conga": 63, "tumba": 64, "timbale": 65,
    "low_timbale": 66, "shaker": 70, "claves": 75, "block": 76, "low_block": 77,
}


class Chord(NamedTuple):
    root: int
    tones: tuple

    @staticmethod
    def named(name):
        root, quality = re.fullmatch(r"([A-G][#b]?)(.*)", name).groups()
        return Chord(pitch_class(root), CHORD_TONES[quality])

    def voicing(self, lowest):
        """Close position from `lowest` up, which keeps the voices still when the chord changes."""
        tones = self.tones if len(self.tones) > 3 else (0, *self.tones)
        return sorted({_at_or_above(self.root + tone, lowest) for tone in tones})


def _at_or_above(key, lowest):
    return lowest + (key - lowest) % 12


def _chords_by_step(text):
    steps = []
    for bar in text.split("|"):
        names = bar.split()
        steps += [Chord.named(name) for name in names for _ in range(BAR // len(names))]
    return steps


def _figures(pattern, steps):
    """The (step, length, symbol) of every stroke of a grid repeated over `steps`."""
    grid = (pattern.replace(" ", "") * steps)[:steps]
    return [(match.start(), len(match[0]), match[1]) for match in FIGURE.finditer(grid)]


def _tune(text, steps):
    notes, now, length = [], 0, 2
    for number, bar in enumerate(text.split("|"), 1):
        for word in bar.split():
            name, _, written = word.partition(":")
            length = int(written or length)
            if name == "-":
                notes[-1] = notes[-1]._replace(length=notes[-1].length + length)
            elif name != "r":
                notes.append(Note(now, length, key_of(name), 92 + 2 * min(length, 6) + 4 * (now % 4 == 0)))
            now += length
        if now != number * BAR:
            raise ValueError(f"bar {number} is not {BAR} sixteenths long: {bar.strip()}")
    if now != steps:
        raise ValueError(f"the tune and its chords differ in length: {text}")
    return notes


def _harmony(tune, chords):
    """A second voice on the nearest chord tone a third or more below the tune."""
    return [note._replace(key=chords[note.start].voicing(note.key - 14)[-1]) for note in tune]


def _bass(pattern, chords):
    lowest = key_of("E1")
    for step, length, degree in _figures(pattern, len(chords)):
        chord = chords[step]
        third, fifth, seventh = chord.tones[:3]
        if degree == "<":
            key = _at_or_above(chords[(step + length) % len(chords)].root, lowest) - 1
        else:
            intervals = {"1": 0, "3": third, "4": 5, "5": fifth, "6": 9, "7": seventh, "8": 12}
            key = _at_or_above(chord.root, lowest) + intervals[degree]
        yield Note(step, length, key, 106 if step % 4 == 0 else 94)


def _comping(pattern, chords, lowest):
    for step, length, symbol in _figures(pattern, len(chords)):
        chord = chords[step]
        voicing = chord.voicing(lowest)
        if symbol.isdigit():
            octave, index = divmod(int(symbol) - 1, len(voicing))
            yield Note(step, length, voicing[index] + 12 * octave, 94 if step % 4 == 0 else 82)
        elif symbol == "P":
            root = _at_or_above(chord.root, lowest)
            yield from (Note(step, length, root + interval, 96) for interval in (0, 7, 12))
        else:
            yield from (Note(step, length, key, VELOCITIES[symbol]) for key in voicing)


def _pad(chords, lowest):
    changes = [step for step, chord in enumerate(chords)
               if step % (2 * BAR) == 0 or chord != chords[step - 1]]
    for start, end in zip(changes, changes[1:] + [len(chords)]):
        yield from (Note(start, end - start, key, 80) for key in chords[start].voicing(lowest))


def _strokes(groove, steps, offset=0):
    return [Note(offset + step, 1, DRUMS[drum], VELOCITIES[symbol])
            for drum, pattern in groove.items() for step, _, symbol in _figures(pattern, steps)]


def _drums(groove, fill, steps):
    """The groove. With a fill, it opens on a cymbal and gives its last half bar to the fill."""
    notes = _strokes(groove, steps)
    if not fill:
        return notes
    fill_at = steps - BAR // 2
    kept = [note for note in notes if note.start < fill_at or note.key == DRUMS["kick"]]
    return [Note(0, 4, DRUMS["crash"], 84), *kept, *_strokes(fill, BAR // 2, fill_at)]


def _section_notes(part, name, section, grooves):
    chords = _chords_by_step(section["chords"])
    pattern = section.get(name, part.get("pattern"))
    lowest = key_of(part.get("from", "G3"))
    match part["role"]:
        case "tune":
            return _tune(section["tune"], len(chords))
        case "harmony":
            return _harmony(_tune(section["tune"], len(chords)), chords)
        case "bass":
            return _bass(pattern, chords)
        case "chords":
            return _comping(pattern, chords, lowest)
        case "pad":
            return _pad(chords, lowest)
        case "drums":
            groove, _, fill = pattern.partition(" + ")
            return _drums(grooves[groove], fill and grooves[fill], len(chords))
    raise ValueError(f"part {name} has an unknown role")


def arrange(score, grooves):
    """The notes of every part through the whole form, and the length of the piece."""
    notes, now = {name: [] for name in score["parts"]}, 0
    for entry in score["form"]:
        title, players = entry.split(":")
        section = score[title]
        for name in players.split():
            part = score["parts"][name]
            shift = 12 * part.get("octave", 0)
            notes[name] += [note._replace(start=now + note.start, key=note.key + shift)
                            for note in _section_notes(part, name, section, grooves)]
        now += len(_chords_by_step(section["chords"]))
    return notes, now
