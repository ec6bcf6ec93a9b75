"""Lists what `velmora-bench` measured beside the game's targets."""
import json
import sys


def main(paths):
    runs = {}
    for path in paths:
        with open(path, encoding="utf-8") as file:
            runs.update({run["run_name"].split("/")[0]: run for run in json.load(file)["benchmarks"]})

    def value(name, field, scale=1.0):
        run = runs.get(name)
        return None if run is None or field not in run else run[field] * scale

    def ms(name):
        run = runs.get(name)
        if run is None:
            return None
        factor = {"ns": 1e-6, "us": 1e-3, "ms": 1.0, "s": 1e3}[run["time_unit"]]
        return run["real_time"] * factor

    launch = ms("LaunchToFirstFrame")
    load = ms("ProgramLoads")
    events = ("PanelOpens", "SomeoneArrives", "GameSaves", "GameSavesOnASlowDisk")
    worst = [value(name, "worst_ms") for name in events]
    own = [value(name, "own_frame_ms") for name in events]
    event = [value(name, "event_ms") for name in events]
    rows = [
        ("a full club's frame, not drawn", ms("ClubFrame"), 1000, "us", 0.050),
        ("the same frame drawn at 1600 x 960", ms("ClubFrameDrawn"), 1, "ms", 15),
        ("  its draw calls", value("ClubFrameDrawn", "draw_calls"), 1, "", 20),
        ("worst frame: a panel opens", worst[0], 1, "ms", 50),
        ("  the frame it opens in", own[0], 1, "ms", 50),
        ("worst frame: someone arrives", worst[1], 1, "ms", 50),
        ("  the frame they come in", own[1], 1, "ms", 50),
        ("worst frame: the game saves", worst[2], 1, "ms", 50),
        ("  the frame it saves in", own[2], 1, "ms", 50),
        ("worst frame: a save, writes of 300 ms", worst[3], 1, "ms", 50),
        ("  the frame it saves in", own[3], 1, "ms", 20),
        ("  the save itself", event[3], 1, "ms", 20),
        ("launch to the first frame", None if launch is None or load is None else launch + load, 1, "ms", 300),
        ("peak memory, full club at 1600 x 960", value("ClubFrameDrawn", "peak_MB"), 1, "MB", 220),
    ]
    print(f"\n{'':40} {'measured':>12} {'target':>12}")
    for label, measured, factor, unit, target in rows:
        shown = "-" if measured is None else f"{measured * factor:.1f} {unit}"
        verdict = "" if measured is None else ("ok" if measured <= target else "MISSED")
        print(f"{label:40} {shown:>12} {'<= ' + format(target * factor, 'g') + ' ' + unit:>12}  {verdict}")


if __name__ == "__main__":
    main(sys.argv[1:])
