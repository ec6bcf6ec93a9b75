"""Renders assets/audio/ from its sources: render.py [music] [effects] [voices] [announcer] (default: all).

Every recording seeds its own noise, so the same sources always give the same files.
"""

import json
import runpy
import subprocess
import sys
import tomllib
import zlib
from functools import cache
from multiprocessing import Pool
from pathlib import Path

import numpy as np

import dsp
import music
import speech

ASSETS = Path(__file__).resolve().parents[2] / "assets"
AUDIO = ASSETS / "audio"
SOURCES = AUDIO / "sources"
WORKERS = 3
MUSIC_QUALITY, EFFECT_QUALITY = 4, 5
EFFECT_CEILING = -4
VOICE_LOUDNESS = -15
FRAMES_PER_SECOND = 30
FIRST_NAME_ID = 302


@cache
def source(name):
    return tomllib.loads((SOURCES / name).read_text(encoding="utf-8"))


@cache
def recipes():
    return runpy.run_path(str(SOURCES / "effects.py"))["EFFECTS"]


def speaker(name):
    return source("voices.toml")["speakers"][name]


def encode(sound, folder, number, quality):
    path = AUDIO / folder / f"{number}.ogg"
    path.parent.mkdir(exist_ok=True)
    subprocess.run(
        ["ffmpeg", "-v", "error", "-y", "-f", "f32le", "-ar", str(dsp.RATE), "-ac", str(sound.ndim),
         "-i", "-", "-c:a", "libvorbis", "-q:a", str(quality),
         "-fflags", "+bitexact", "-flags", "+bitexact", path],
        input=sound.astype("<f4").tobytes(), check=True)


def mastered(sound, lufs):
    return dsp.limited(dsp.at_loudness(dsp.highpass(sound, 30), lufs), EFFECT_CEILING, "nearest")


def write_effect(number, sound, lufs):
    encode(dsp.trimmed(mastered(sound, lufs)), "effects", number, EFFECT_QUALITY)


def render_track(file):
    track = music.render(source(f"music/{file}"), source("grooves.toml"))
    encode(track, "music", int(file.partition("-")[0]), MUSIC_QUALITY)


def render_effect(number):
    lufs, recipe, *arguments = recipes()[number]
    write_effect(number, recipe(*arguments), lufs)


def render_reaction(number):
    line = source("voices.toml")["reactions"][number]
    sound = speech.say(speaker(line["by"]), line["says"], line["melody"], line.get("seconds"))
    write_effect(number, dsp.in_room(sound), line.get("loudness", VOICE_LOUDNESS - 1))


def render_intro_line(number):
    line = source("voices.toml")["intro"][number]
    captions = json.loads((ASSETS / "texts" / "en.json").read_text(encoding="utf-8"))["interface"]
    words = line.get("says") or captions[str(line["caption"])]
    window, tail = line["frames"] / FRAMES_PER_SECOND, 0.1
    sound = speech.say(speaker("boss"), words, line["melody"], within=window - tail)
    in_time = dsp.in_room(sound, 0.06, 0.3)[: dsp.samples(window - 0.02)]
    write_effect(number, dsp.faded(in_time, tail / 2), VOICE_LOUDNESS)


def render_name(index):
    table = source("voices.toml")["names"]
    name, melodies = table["in_order"][index], table["melodies"]
    words = table["sounds"].get(name, name)
    sound = speech.called_name(speaker("announcer"), words, melodies[index % len(melodies)])
    write_effect(FIRST_NAME_ID + 2 * index, sound, VOICE_LOUDNESS + 1)


def render_announcement(index):
    """Returns the take's cue."""
    halves = speech.announcement_halves(speaker("announcer"), source("voices.toml")["announcements"][index])
    before, after = (dsp.faded(mastered(half, VOICE_LOUDNESS), 0.01) for half in halves)
    take = np.concatenate([before, np.zeros(dsp.samples(speech.NAME_GAP_SECONDS)), after])
    encode(take, "announcer", index + 1, EFFECT_QUALITY)
    return {"name_at": round(dsp.duration(before), 3), "length": round(dsp.duration(take), 3)}


def seeded(render, item):
    dsp.random.seed(zlib.crc32(f"{render.__name__} {item}".encode()))
    return render(item)


def render_each(render, items):
    with Pool(WORKERS) as pool:
        return pool.starmap(seeded, [(render, item) for item in items], chunksize=1)


def all_music():
    render_each(render_track, sorted(path.name for path in (SOURCES / "music").glob("*.toml")))


def all_effects():
    render_each(render_effect, recipes())


def all_voices():
    render_each(render_reaction, source("voices.toml")["reactions"])
    render_each(render_intro_line, source("voices.toml")["intro"])


def all_announcer():
    voices = source("voices.toml")
    render_each(render_name, range(len(voices["names"]["in_order"])))
    cues = render_each(render_announcement, range(len(voices["announcements"])))
    (AUDIO / "announcer" / "cues.json").write_text(json.dumps(cues, indent=2) + "\n")


def main(wanted):
    groups = {"music": all_music, "effects": all_effects, "voices": all_voices, "announcer": all_announcer}
    if not set(wanted) <= set(groups):
        sys.exit(__doc__)
    for name in wanted or groups:
        print(f"rendering {name}", flush=True)
        groups[name]()


if __name__ == "__main__":
    main(sys.argv[1:])
