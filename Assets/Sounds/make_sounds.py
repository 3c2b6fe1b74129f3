#!/usr/bin/env python3
"""Synthesises every sound of the game into this folder. Needs `oggenc` (vorbis-tools).

A sound is a list of samples. The tunes are all in C major, so that effects which overlap
agree, and all noise is seeded, so that a run always writes the same files.
"""

import math
import random
import struct
import subprocess
from pathlib import Path

RATE = 44100
SEMITONES = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}

# The partials of struck things: (multiple of the pitch, strength, share of the ringing time).
GLASS = [(1, 1, 1), (2.32, 0.32, 0.5), (4.25, 0.1, 0.25)]
CHIME = [(1, 1, 1), (2, 0.28, 0.6), (3.01, 0.09, 0.35), (4.2, 0.04, 0.15)]
MARIMBA = [(1, 1, 1), (3.93, 0.22, 0.22), (9.2, 0.03, 0.08)]
WOOD = [(1, 1, 1), (1.59, 0.4, 0.6), (2.7, 0.15, 0.35)]
COIN = [(1, 1, 1), (1.5, 0.35, 0.7), (2.76, 0.16, 0.4)]

SECONDS_PER_POURED_UNIT = 0.6


def pitch(note):
    """The frequency of a note such as "C5"."""
    return 440 * 2 ** ((SEMITONES[note[0]] - 9) / 12 + int(note[1]) - 4)


def times(seconds):
    return (i / RATE for i in range(int(seconds * RATE)))


def mix(*layers):
    """Adds up layers of (start in seconds, gain, sound)."""
    out = [0.0] * max(int(start * RATE) + len(sound) for start, _, sound in layers)
    for start, gain, sound in layers:
        for i, sample in enumerate(sound, int(start * RATE)):
            out[i] += gain * sample
    return out


def swell(sound, attack, release):
    """Fades a sound in and out, so that neither end clicks."""
    def ramp(samples, seconds):
        return math.sin(min(1, samples / (seconds * RATE)) * math.pi / 2) ** 2

    return [s * ramp(i, attack) * ramp(len(sound) - 1 - i, release) for i, s in enumerate(sound)]


def resonate(sound, centre, sharpness):
    """A band-pass filter; `centre` maps the progress, 0 to 1, to a frequency."""
    out, low, band = [], 0.0, 0.0
    for i, sample in enumerate(sound):
        step = 2 * math.sin(math.pi * centre(i / len(sound)) / RATE)
        low += step * band
        band += step * (sample - low - band / sharpness)
        out.append(band / sharpness)
    return out


def room(sound, amount=0.2, tail=0.45):
    """A small, soft reverberation from a few damped echoes."""
    dry = sound + [0.0] * int(tail * RATE)
    layers = [(0, 1, dry)]
    for delay in (1309, 1637, 1811, 2203):
        echo, damped = [0.0] * len(dry), 0.0
        for i in range(delay, len(dry)):
            damped += 0.35 * (dry[i - delay] + 0.68 * echo[i - delay] - damped)
            echo[i] = damped
        layers.append((0, amount / 2, echo))
    return swell(mix(*layers), 0.001, tail)


def strike(partials, frequency, ring, attack=0.003):
    """A struck thing that has died away after `ring` seconds."""
    def sample(t):
        return sum(
            strength * math.exp(-6 * t / (ring * share)) * math.sin(math.tau * frequency * k * t)
            for k, strength, share in partials)

    return swell([sample(t) for t in times(ring)], attack, ring / 5)


def bubble(frequency, ring, rise=0.6):
    """A bubble's note rises as it nears the surface."""
    def sample(t):
        phase = math.tau * frequency * t * (1 + rise * t / ring)
        return math.exp(-5 * t / ring) * math.sin(phase)

    return swell([sample(t) for t in times(ring)], 0.002, ring / 4)


def horn(frequency, length):
    """A mellow held note with a slow vibrato."""
    def sample(t):
        phase = math.tau * frequency * t + min(1, 2 * t) * 0.45 * math.sin(math.tau * 5.5 * t)
        return math.exp(-1.2 * t) * sum(math.sin(k * phase) / k ** 1.7 for k in range(1, 7))

    return swell([sample(t) for t in times(length)], 0.03, length * 0.45)


def tune(voice, notes, step):
    """Plays a string of notes, one every `step` seconds; a dash is a rest."""
    return mix(*((i * step, 1, voice(pitch(note)))
                 for i, note in enumerate(notes.split()) if note != "-"))


def chime(frequency):
    return strike(CHIME, frequency, 1.0)


def marimba(frequency):
    return strike(MARIMBA, frequency, 0.55)


def chord(notes, length):
    return tune(lambda frequency: horn(frequency, length), notes, 0.012)


def twinkle():
    return tune(lambda frequency: strike(CHIME, frequency, 0.4), "G6 C7 A6 E7 D7 G7", 0.06)


def pour(units):
    """Water into a tube: bubbles and a hiss, coloured by an air column that grows shorter."""
    chance = random.Random(units)
    length = units * SECONDS_PER_POURED_UNIT + 0.1

    def column(progress):
        return 430 * 2 ** (progress * (0.35 + 0.3 * units))

    spray = [(chance.uniform(0, length), chance.uniform(0.2, 1) ** 3,
              bubble(550 * 2 ** chance.uniform(0, 2.5), chance.uniform(0.015, 0.05), 0.25))
             for _ in range(int(170 * length))]
    glugs, start = [], 0.02
    while start < length - 0.05:
        note = column(start / length) * chance.uniform(0.75, 1.2)
        glugs.append((start, chance.uniform(0.4, 1), bubble(note, chance.uniform(0.06, 0.1), 0.4)))
        start += chance.uniform(0.045, 0.11)
    hiss = [chance.uniform(-1, 1) for _ in times(length)]
    splash = mix(*spray, (0, 0.12, resonate(hiss, lambda _: 1900, 1.5)))
    water = mix((0, 0.3, splash), (0, 1.3, resonate(splash, column, 6)), (0, 0.45, mix(*glugs)))
    return room(swell(water, 0.05, 0.2), 0.14, 0.15)


def coin(note):
    return mix((0, 0.6, strike(COIN, pitch(note) * 0.75, 0.07, 0.001)),
               (0.03, 1, strike(COIN, pitch(note), 0.24, 0.001)))


def coin_shower():
    chance = random.Random(7)
    return room(mix(*((i * 0.065 + chance.uniform(0, 0.025), chance.uniform(0.5, 1), coin(note))
                      for i, note in enumerate("G6 C7 A6 E7 C7 G6 D7 A6 E7 C7 G7".split()))))


def click():
    return mix((0, 1, bubble(520, 0.07, 0.3)), (0, 0.35, strike(WOOD, 1250, 0.035, 0.001)))


def ball_up():
    return mix((0, 1, bubble(390, 0.14, 0.7)), (0.01, 0.12, strike(GLASS, pitch("G6"), 0.14)))


def ball_down():
    tap = mix((0, 1, strike(WOOD, 330, 0.08, 0.001)),
              (0, 0.5, strike(GLASS, pitch("E6"), 0.16, 0.001)))
    return mix((0, 1, tap), (0.085, 0.2, tap))


def ball_land():
    return mix((0, 1, strike(GLASS, pitch("C7"), 0.09, 0.001)),
               (0, 0.7, strike(WOOD, 520, 0.05, 0.001)))


def bottle_full():
    cork = bubble(260, 0.09, 1.2)
    return room(mix((0, 1.2, cork), (0.08, 0.6, tune(chime, "G5 C6 G6", 0.075))))


def pipe_completed():
    glasses = tune(lambda frequency: strike(GLASS, frequency, 0.8), "C6 E6 G6 C7", 0.065)
    return room(mix((0, 0.9, bubble(480, 0.12)), (0.04, 0.6, glasses)))


def win():
    return room(mix((0, 1, tune(marimba, "C5 E5 G5 C6 - G5", 0.1)),
                    (0.6, 0.5, tune(chime, "C6 E6 G6", 0.02)),
                    (0.6, 0.2, chord("C4 G4 E5", 0.9)), (0.75, 0.2, twinkle())))


def victory():
    return room(mix((0, 1, tune(marimba, "G4 C5 E5 F5 A5 C6 G5 B5 D6", 0.09)),
                    (0.27, 0.16, chord("F4 A4", 0.3)), (0.54, 0.16, chord("G4 B4", 0.3)),
                    (0.84, 0.22, chord("C4 G4 C5 E5", 1.1)),
                    (0.84, 0.5, tune(chime, "C6 E6", 0.02)), (1.0, 0.2, twinkle())))


def reward():
    return room(mix((0, 0.6, tune(chime, "C5 D5 E5 G5 A5 C6 D6 E6 G6", 0.045)),
                    (0.35, 0.16, chord("C5 G5", 0.8)), (0.5, 0.3, twinkle())), 0.3)


def battle_win():
    call = tune(lambda frequency: horn(frequency, 0.16), "G4 G4 G4 C5 - G4 C5", 0.12)
    drum = strike(WOOD, 98, 0.4)
    return room(mix((0, 0.8, call), (0.36, 0.7, drum), (0.86, 0.9, drum),
                    (0.86, 0.42, chord("C4 G4 E5 G5", 1.1)), (0.95, 0.22, twinkle())))


def battle_lose():
    sigh = tune(lambda frequency: horn(frequency, 0.32), "E4 D4 C4", 0.26)
    return room(mix((0, 1, sigh), (0.78, 0.6, chord("E3 A3 C4", 1.0))))


def failed():
    return room(mix((0, 1, tune(marimba, "E5 C5 B4 A4", 0.17)),
                    (0.51, 0.2, chord("A3 E4", 0.8))))


def spin():
    return room(mix((0, 0.7, strike(WOOD, 700, 0.06, 0.001)),
                    (0.06, 0.7, tune(chime, "E6 C6 E6 G6", 0.09)), (0.33, 0.5, chime(pitch("C5")))))


def alarm():
    return room(tune(lambda frequency: strike(CHIME, frequency, 0.3),
                     "A5 E6 A5 E6 - - A5 E6 A5 E6", 0.075))


def beep():
    return mix((0, 1, strike(MARIMBA, pitch("A5"), 0.28)), (0, 0.3, strike(WOOD, 1320, 0.04)))


# File name: (sound, peak level). The game plays the click, the completion and the pours at half
# volume, and plays `coin_get` fourteen times in a second.
SOUNDS = {
    "sfx_button_click_1": (click, 0.6),
    "sfx_pipe_completed_1": (pipe_completed, 0.8),
    "sfx_pour_1": (lambda: pour(1), 0.6),
    "sfx_pour_2": (lambda: pour(2), 0.8),
    "sfx_pour_3": (lambda: pour(3), 0.8),
    "sfx_victory_1": (victory, 0.55),
    "sfx_collect_coins_1": (coin_shower, 0.3),
    "sfx_reward_1": (reward, 0.5),
    "sfx_dc_alarm": (alarm, 0.35),
    "sfx_dc_beep": (beep, 0.35),
    "sfx_dc_failed": (failed, 0.45),
    "coin_get": (lambda: coin("C7"), 0.15),
    "win": (win, 0.55),
    "battle_win": (battle_win, 0.55),
    "battle_lose": (battle_lose, 0.4),
    "spin": (spin, 0.45),
    "ball_up": (ball_up, 0.3),
    "ball_down": (ball_down, 0.38),
    "ball_land": (ball_land, 0.25),
    "bottle_full": (bottle_full, 0.45),
}


def write(path, sound, peak):
    gain = 32767 * peak / max(map(abs, sound))
    samples = struct.pack(f"<{len(sound)}h", *(round(gain * s) for s in sound))
    subprocess.run(["oggenc", "--quiet", "--raw", "--raw-chan=1", f"--raw-rate={RATE}",
                    "--quality=4", "--serial=1", f"--output={path}", "-"],
                   input=samples, check=True)


if __name__ == "__main__":
    for name, (make, level) in SOUNDS.items():
        write(Path(__file__).with_name(f"{name}.ogg"), make(), level)
