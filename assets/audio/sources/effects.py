"""The recipe of every effect that is not speech. A layer is (start in seconds, level, sound)."""

import numpy as np

from dsp import decayed, in_room, mix, saturated, shaped, tone
from foley import (BELL, GLASS, SHEET_METAL, WOOD, applause, bottles, bubbles, burst, coins, creak, cymbal,
                   latch, phrase, rustle, struck, thud, whistle, whoosh)

# Interface


def button_tick():
    return mix((0, 1, struck(WOOD, 1150, 0.06)), (0, 0.6, decayed(tone([420, 760], 0.06))))


def button_confirm():
    chime = phrase("marimba", "G5 D6", 0.06, 0.1)
    return mix((0, 0.6, latch(1500)), (0, 0.5, thud(190, 0.08)), (0.005, 1, chime))


def speech_bubble():
    pop = decayed(tone([280, 900, 1150], 0.1, (1, 0.2)), 0.004)
    return in_room(mix((0, 1, pop), (0, 0.2, burst(1500, 5000, 0.02)), (0.05, 0.35, struck(WOOD, 1320, 0.1))))


def panel_slide():
    return mix((0, 1, whoosh([500, 1400, 3200], 0.24)), (0.19, 0.5, struck(WOOD, 520, 0.07)))


def counter_tick():
    return mix((0, 1, struck(WOOD, 1900, 0.035)), (0, 0.4, struck(BELL, 2637, 0.06)))


def page_turn():
    return mix((0, 0.7, rustle(1800, 9000, 0.2)), (0.04, 0.6, whoosh([900, 2600], 0.18)),
               (0.19, 1, burst(500, 4500, 0.06)))


def binder_opens():
    return in_room(mix((0, 0.8, thud(150, 0.12)), (0.04, 0.6, page_turn()), (0.3, 1, latch(1250))))


def blueprint_unrolls():
    tape = [(0.16 + 0.022 * notch, 0.35, struck(WOOD, 1500 + 60 * notch, 0.025)) for notch in range(9)]
    return in_room(mix((0, 0.7, rustle(900, 6000, 0.35)), *tape, (0.39, 1, latch(900))))


def order_to_woman():
    snap = mix((0, 1, burst(1800, 4200, 0.05)), (0, 0.5, struck(WOOD, 2100, 0.03)))
    return in_room(mix((0, 1, snap), (0.02, 0.4, phrase("celesta", "E6 A6", 0.05, 0.1))), 0.2)


def order_to_man():
    chirp = saturated(decayed(tone([1250, 1250, 1700, 1700], 0.14)), 2)
    return mix((0, 0.8, latch(700)), (0.03, 0.6, rustle(900, 3200, 0.14)), (0.04, 0.4, chirp))


# Money and rewards


def income():
    return mix((0, 1, coins(3, 0.14)), (0.02, 0.5, struck(BELL, 2093, 0.35)))


def till():
    drawer = mix((0, 0.5, rustle(300, 2200, 0.18)), (0.17, 1, thud(140, 0.12)), (0.17, 0.6, coins(7, 0.25)))
    return in_room(mix((0, 0.7, latch(620)), (0.1, 1, struck(BELL, 2350, 1.1)), (0.08, 0.7, drawer)))


def windfall():
    run = phrase("glockenspiel", "C6 E6 G6 C7", 0.08, 0.5)
    return mix((0, 1, till()), (0.2, 0.7, coins(34, 1.1)), (0.25, 0.5, run))


def cash_counted():
    notes = [(0.045 * note, 0.7, burst(1200 + 90 * note, 7000, 0.06)) for note in range(9)]
    return in_room(mix(*notes, (0.42, 0.7, thud(170, 0.1)), (0.42, 0.8, coins(10, 0.4)),
                       (0.44, 0.7, struck(BELL, 1760, 0.8))))


def safe_opens():
    dial = [(0.04 * notch, 0.4, struck(SHEET_METAL, 1700, 0.03)) for notch in range(6)]
    return in_room(mix(*dial, (0.28, 0.9, latch(420)), (0.32, 1, thud(80, 0.3)),
                       (0.32, 0.5, struck(SHEET_METAL, 160, 0.6)), (0.45, 0.3, creak([70, 150], 600, 0.4))))


def star_appears():
    return in_room(mix((0, 0.6, decayed(tone([500, 1500], 0.09), 0.004)),
                       (0.03, 1, phrase("celesta", "G6 D7", 0.05, 0.15))), 0.2)


def star_collected(run):
    bells, harp = (phrase(instrument, run, 0.045, 0.3) for instrument in ("glockenspiel", "harp"))
    return in_room(mix((0, 1, bells), (0, 0.6, harp), (0, 0.15, whoosh([4000, 9000], 0.3))), 0.25, 0.7)


def achievement():
    horns = phrase("brass", "G4+E4 G4+E4 A4+F4 . B4+G4 . E5+C5+G4+C4", 0.09, 0.7)
    sparkle = phrase("glockenspiel", "C6 E6 G6 C7", 0.06, 0.6)
    return in_room(mix((0, 1, horns), (0.54, 0.4, cymbal(1.1)), (0.54, 0.4, sparkle),
                       (0.54, 0.6, phrase("timpani", "C3", 0, 0.6))), 0.25, 1.1)


def rank_changes():
    horns = phrase("brass", "F4+D4 Bb4+F4 D5+Bb4 . C5+A4 D5+Bb4 F5+D5+Bb4+Bb3", 0.11, 0.8)
    roll = shaped(phrase("standard kit", "D2 " * 14, 0.046, 0.05), (0.3, 1, 1))
    return in_room(mix((0, 0.4, roll), (0, 1, horns), (0.66, 0.4, cymbal(1.2)),
                       (0.6, 0.45, applause(1.8))), 0.2, 1)


def work_finished():
    knocks = [(start, 0.7, struck(WOOD, 430, 0.12)) for start in (0, 0.13)]
    return in_room(mix(*knocks, (0.27, 1, phrase("vibraphone", "F5 A5 C6+F6", 0.09, 0.6)),
                       (0.45, 0.4, struck(BELL, 2794, 0.8))), 0.2, 0.8)


def time_skipped():
    ticks = [(0.42 * (tick / 12) ** 0.6, 0.5, struck(WOOD, 1100 + 300 * (tick % 2), 0.04))
             for tick in range(12)]
    return in_room(mix(*ticks, (0, 0.5, whoosh([600, 6000], 0.5)), (0.45, 1, struck(BELL, 1568, 0.9)),
                       (0.45, 0.5, coins(6, 0.3))), 0.2)


def smoke_puff():
    air = whoosh([2600, 700, 300], 0.5, (0, 1, 0.5, 0.2, 0.1, 0))
    return in_room(mix((0, 1, thud(75, 0.3)), (0, 0.9, air)))


def new_level_shines():
    return in_room(mix((0, 1, phrase("harp", "D4 F#4 A4 D5 E5 F#5 A5 D6", 0.04, 0.6)),
                       (0.32, 0.7, phrase("glockenspiel", "D6+F#6+A6", 0, 0.7))), 0.3, 1)


def here_we_go():
    return in_room(mix((0, 0.5, whoosh([400, 4000], 0.25)), (0.16, 0.7, thud(70, 0.3)),
                       (0.04, 1, phrase("brass", "D4+G4+B4 E4+A4+C#5+E5", 0.12, 0.3))), 0.25, 0.8)


def party_ends(whistles, seconds):
    calls = [(start, 0.3, in_room(whistle(hertz, 0.5), 0.4)) for start, hertz in whistles]
    cork = mix((0, 1, decayed(tone([900, 380, 300], 0.07))), (0.02, 0.2, burst(3000, 9000, 0.7)))
    return mix((0, 1, applause(seconds)), (0.05, 0.7, cork), *calls)


# Around the club


def door_opens():
    return in_room(mix((0, 0.8, latch(800)), (0.08, 0.5, creak([110, 260, 180], 750, 0.35)),
                       (0.1, 0.3, whoosh([250, 500], 0.35)), (0.46, 0.6, struck(WOOD, 170, 0.15))))


def staff_door():
    return in_room(mix((0, 0.8, latch(380)), (0.07, 0.35, creak([320, 520, 410], 1300, 0.3)),
                       (0.5, 1, thud(85, 0.22)), (0.5, 0.5, struck(SHEET_METAL, 210, 0.25)),
                       (0.53, 0.5, latch(950))))


def chair():
    return in_room(mix((0, 0.6, creak([70, 130, 90], 330, 0.18)), (0.19, 1, thud(105, 0.16)),
                       (0.19, 0.3, rustle(500, 3000, 0.2))))


def beer_served():
    return in_room(mix((0, 0.6, latch(2100)), (0.04, 0.4, burst(3500, 11000, 0.3)),
                       (0.22, 1, struck(WOOD, 260, 0.11)), (0.22, 0.7, struck(GLASS, 1480, 0.25))))


def table_cleared():
    return in_room(mix((0, 1, bottles(3, 0.2)), (0, 0.25, rustle(700, 3500, 0.25))))


def crate_lifted():
    return in_room(mix((0, 0.6, creak([60, 110], 280, 0.2)), (0.12, 0.8, struck(WOOD, 190, 0.14)),
                       (0.12, 1, bottles(9, 0.4))))


def bar_filled():
    row = [(0.16 + 0.1 * bottle, 0.7, struck(GLASS, 1350 + 130 * bottle, 0.22)) for bottle in range(5)]
    return in_room(mix((0, 1, thud(115, 0.16)), (0, 0.6, bottles(5, 0.12)), *row))


def dumpster():
    return in_room(mix((0, 0.4, creak([180, 420, 300], 900, 0.35)), (0.33, 1, struck(SHEET_METAL, 105, 0.9)),
                       (0.5, 0.35, rustle(1200, 7000, 0.3)), (0.62, 0.7, thud(70, 0.25)),
                       (0.64, 0.35, bottles(6, 0.3))), 0.2)


def mop():
    strokes = [(0.2, 0.7, whoosh([900, 2400], 0.36)), (0.6, 0.7, whoosh([2200, 800], 0.36))]
    return in_room(mix((0, 1, burst(250, 2600, 0.18)), (0.01, 0.6, bubbles(16, 0.35, 500, 1600)), *strokes,
                       (0.3, 0.25, bubbles(14, 0.6, 1200, 2800)), (0.85, 0.15, whistle([1500, 2100], 0.09))))


def trickle():
    zipper = creak([160, 330, 420], 2400, 0.16)
    water = mix((0, 1, bubbles(90, 1.3, 1100, 3200)), (0, 0.4, rustle(2500, 7000, 1.3, (0, 1, 1, 0.7, 0))))
    return in_room(mix((0, 0.7, zipper), (0.3, 1, water)), 0.3, 0.6)


def flush():
    rush = whoosh([900, 2200, 1500, 700, 450], 1.4, (0, 1, 0.9, 0.6, 0.3, 0))
    gurgle = bubbles(34, 1.1, 180, 650)
    return in_room(mix((0, 0.6, latch(560)), (0.06, 1, rush), (0.4, 0.6, gurgle)), 0.3, 0.6)


def high_heel(hertz, toe):
    return in_room(mix((0, 1, struck(WOOD, hertz, 0.05)), (0, 0.35, thud(210, 0.04)),
                       (toe, 0.25, burst(700, 3200, 0.04))), 0.12, 0.2)


def shoe(hertz, toe):
    return in_room(mix((0, 1, thud(hertz, 0.08)), (0, 0.5, struck(WOOD, 3.4 * hertz, 0.05)),
                       (toe, 0.3, burst(450, 2600, 0.07))), 0.1, 0.2)


def slap():
    crack = saturated(mix((0, 1, burst(900, 7000, 0.12)), (0, 0.6, thud(230, 0.08))), 3)
    wobble = decayed(tone(260 + 50 * np.sin(np.linspace(0, 30, 80)), 0.5, (1, 0.5, 0.2)), 0.01)
    return in_room(mix((0, 0.25, whoosh([700, 3000], 0.07)), (0.05, 1, crack), (0.09, 0.25, wobble)), 0.2)


def punch(hertz, body, ring):
    blow = saturated(mix((0, 1, thud(hertz, 0.2)), (0, 0.8, burst(500, 3800, 0.08))), 3)
    return in_room(mix((0, 0.25, whoosh([400, 1800], 0.06)), (0.04, 1, blow),
                       (0.045, 0.45, struck(body, ring, 0.3))))


# Loudness in LUFS. The music stands at -20; a short sound is measured over 400 ms, so it reads low.
FANFARE, CLEAR, ROUTINE, FREQUENT, FOOTSTEP = -14, -16, -20, -23, -32

# id: (loudness, recipe, arguments...)
EFFECTS = {
    2: (FREQUENT, button_tick),
    4: (ROUTINE, button_confirm),
    12: (FANFARE, achievement),
    14: (ROUTINE, speech_bubble),
    22: (CLEAR, work_finished),
    24: (CLEAR, safe_opens),
    26: (FREQUENT, income),
    28: (CLEAR, till),
    30: (FREQUENT, chair),
    32: (ROUTINE, beer_served),
    34: (ROUTINE, door_opens),
    38: (FANFARE, windfall),
    40: (ROUTINE, blueprint_unrolls),
    42: (CLEAR, smoke_puff),
    44: (CLEAR, new_level_shines),
    46: (FREQUENT, trickle),
    48: (FREQUENT, flush),
    50: (FREQUENT, table_cleared),
    52: (CLEAR, party_ends, [(0.4, [1700, 2900, 2700])], 3.0),
    54: (CLEAR, party_ends, [(0.2, [2600, 2000, 3000]), (1.1, [1900, 2700, 1800])], 3.6),
    56: (CLEAR, party_ends, [(0.7, [3000, 3100, 1900]), (1.0, [1500, 2400]), (1.6, [2200, 2800])], 4.0),
    58: (CLEAR, time_skipped),
    64: (FOOTSTEP, high_heel, 1250, 0.05),
    66: (FOOTSTEP, high_heel, 1480, 0.065),
    68: (FOOTSTEP, high_heel, 1060, 0.04),
    70: (FOOTSTEP, shoe, 120, 0.055),
    72: (FOOTSTEP, shoe, 142, 0.075),
    74: (FOOTSTEP, shoe, 102, 0.045),
    76: (FREQUENT, order_to_woman),
    78: (FREQUENT, order_to_man),
    80: (CLEAR, slap),
    82: (CLEAR, star_collected, "C6 E6 G6"),
    84: (CLEAR, star_collected, "D6 G6 B6"),
    86: (CLEAR, star_collected, "E6 G6 C7 E7"),
    92: (ROUTINE, star_appears),
    94: (CLEAR, here_we_go),
    96: (FREQUENT, mop),
    248: (FREQUENT - 4, counter_tick),
    252: (FREQUENT, panel_slide),
    253: (ROUTINE, binder_opens),
    256: (ROUTINE, staff_door),
    258: (ROUTINE, crate_lifted),
    260: (ROUTINE, bar_filled),
    262: (ROUTINE, dumpster),
    264: (FREQUENT, page_turn),
    266: (FANFARE, rank_changes),
    268: (CLEAR - 2, punch, 95, WOOD, 320),
    270: (CLEAR - 2, punch, 125, WOOD, 640),
    272: (CLEAR - 2, punch, 78, SHEET_METAL, 410),
    274: (CLEAR, cash_counted),
}
