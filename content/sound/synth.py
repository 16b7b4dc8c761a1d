"""The raw materials of a sound effect, and the ways to put them together. Everything here is mono.

A curve is a list of values spread evenly over the sound's length: pitches in hertz, or volumes from 0 to 1.
"""
import random

import numpy as np

from pipeline import add_recipe

from . import studio
from .notation import melody, midi
from .studio import RATE

FRAME = 1024
ATTACK_SECONDS = .002
CLOSING_SECONDS = .03
INAUDIBLE = -42
PHRASE_RING_SECONDS = 1


def times(seconds):
    return np.arange(round(seconds * RATE)) / RATE


def curve(points, length):
    return np.interp(np.linspace(0, len(points) - 1, length), range(len(points)), points)


def glide(pitches, length):
    return np.exp(curve(np.log(pitches), length))


def tone(seconds, pitches, harmonics=(1,), wobble=(0, 0)):
    """A pitched sound. `harmonics` are the strengths of its overtones, `wobble` a vibrato's (hertz, depth)."""
    time = times(seconds)
    hertz = glide(pitches, len(time)) * (1 + wobble[1] * np.sin(2 * np.pi * wobble[0] * time))
    phase = 2 * np.pi * np.cumsum(hertz) / RATE
    return sum(strength * np.sin(number * phase) for number, strength in enumerate(harmonics, 1))


def noise(seconds, pitches, octaves=1):
    """Noise in a band about `octaves` wide, whose centre follows the curve."""
    length, hop = len(times(seconds)), FRAME // 2
    starts = range(0, length + FRAME, hop)
    white = np.random.default_rng([length, *map(round, pitches)]).standard_normal((len(starts), FRAME))
    distance = np.log2(np.fft.rfftfreq(FRAME, 1 / RATE).clip(1) / glide(pitches, len(starts))[:, None])
    bands = np.exp(-2 * (distance / octaves) ** 2)
    frames = np.fft.irfft(np.fft.rfft(white) * bands / np.linalg.norm(bands, axis=1, keepdims=True))
    sound = np.zeros(starts[-1] + FRAME)
    for start, frame in zip(starts, frames * np.sqrt(np.hanning(FRAME))):
        sound[start:start + FRAME] += frame
    return sound[hop:hop + length]


def shaped(sound, volumes):
    return sound * curve(volumes, len(sound)) ** 2


def struck(sound):
    """A sudden start that dies away over the sound's length."""
    attack = np.minimum(np.arange(len(sound)) / (ATTACK_SECONDS * RATE), 1)
    return shaped(sound * attack * np.exp(-np.linspace(0, 2.5, len(sound))), [1, 0])


def trembling(sound, hertz, depth=1):
    return sound * (1 - depth * np.sin(np.pi * hertz * np.arange(len(sound)) / RATE) ** 2)


def mix(*layers):
    """Layers of (start in seconds, volume, sound). Each is first brought to one loudness, so volumes compare."""
    starts = [round(start * RATE) for start, _, _ in layers]
    mixed = np.zeros(max(start + len(sound) for start, (_, _, sound) in zip(starts, layers)))
    for start, (_, volume, sound) in zip(starts, layers):
        mixed[start:start + len(sound)] += sound * volume / studio.loudness(sound)
    return mixed


def scattered(make, count, seconds, low, high):
    """`count` of `make(hertz)` at uneven times, pitches and volumes: rain, sparks, a handful of coins."""
    dice = random.Random(f'{count} {seconds} {low} {high}')
    return mix(*((seconds * (index + dice.random() * .8) / count if index else 0, dice.uniform(.5, 1),
                  make(low * (high / low) ** dice.random())) for index in range(count)))


def echoing(sound, seconds=.6, volume=.35):
    """The sound in a room that rings for `seconds`."""
    room = struck(noise(seconds, [2000, 700], octaves=5))
    size = 1 << (len(sound) + len(room)).bit_length()
    echo = np.fft.irfft(np.fft.rfft(sound, size) * np.fft.rfft(room, size))[:len(sound) + len(room)]
    return mix((0, 1, sound), (.02, volume, echo))


def phrase(instrument, text, step=.08):
    """A few notes on the soundfont, `step` seconds to the step; see notation.py."""
    notes = melody(text)
    take = np.frombuffer(studio.mono_take(midi(instrument, notes, 30 / step, PHRASE_RING_SECONDS)), np.float32)
    # Harps and bells would ring on for seconds, well into whatever the player does next.
    end = max(note.start + note.steps for note in notes) * step
    return take * np.interp(np.arange(len(take)) / RATE, [end, end + PHRASE_RING_SECONDS], [1, 0]) ** 2


def trimmed(sound):
    """Without the silence at either end, so that it answers a tap at once, and with no click as it stops."""
    heard = np.flatnonzero(np.abs(sound) > np.abs(sound).max() * studio.gain(INAUDIBLE))
    sound = sound[heard[0]:heard[-1] + 1]
    return sound * np.minimum(np.arange(len(sound))[::-1] / (CLOSING_SECONDS * RATE), 1)


def add_effect(path, level, make, *args):
    """Declares the MP3 of `make(*args)`, at a loudness of `level` decibels."""
    add_recipe(path, lambda: {path: studio.encode(studio.pcm(studio.at_level(trimmed(make(*args)), level)), 1)})


def effect(path, level):
    def declare(make):
        add_effect(path, level, make)
        return make
    return declare
