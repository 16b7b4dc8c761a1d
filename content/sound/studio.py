"""Recording, levels and encoding. Sound is an array of samples between -1 and 1; levels are decibels below that."""
import subprocess
import tempfile
from pathlib import Path

import numpy as np

from pipeline import ContentError, cached

RATE = 44100
SOUNDFONT = Path('/usr/share/sounds/sf3/FluidR3Mono_GM.sf3')
CEILING = -2
LOUDNESS_WINDOW = RATE // 10
KILOBITS_A_CHANNEL = 80


def gain(decibels):
    return 10 ** (decibels / 20)


def loudness(sound):
    """The RMS of the loudest tenth of a second, which follows the ear better than the peak or the mean do."""
    energy = np.cumsum(np.square(sound, dtype=float).reshape(len(sound), -1).mean(axis=1))
    energy = np.concatenate([np.zeros(LOUDNESS_WINDOW), energy])
    return np.sqrt((energy[LOUDNESS_WINDOW:] - energy[:-LOUDNESS_WINDOW]).max() / LOUDNESS_WINDOW)


def at_level(sound, level):
    """The sound at that loudness, or as near to it as its peak allows."""
    return sound * min(gain(level) / loudness(sound), gain(CEILING) / np.abs(sound).max())


def run(*command):
    result = subprocess.run([str(word) for word in command], capture_output=True, text=True)
    if result.returncode:
        raise ContentError(f'{command[0]} failed: {result.stderr.strip()}')


def record(midi):
    """A MIDI file played on the soundfont, in stereo."""
    if not SOUNDFONT.is_file():
        raise ContentError(f'{SOUNDFONT} is missing: install the packages in scripts/packages.txt')
    with tempfile.TemporaryDirectory() as folder:
        score, take = Path(folder, 'score.mid'), Path(folder, 'take.raw')
        score.write_bytes(midi)
        run('fluidsynth', '-niq', '-C0', '-r', RATE, '-o', 'synth.dynamic-sample-loading=1',
            '-o', 'synth.reverb.room-size=0.55', '-T', 'raw', '-O', 'float', '-F', take, SOUNDFONT, score)
        return np.fromfile(take, np.float32).reshape(-1, 2)


@cached
def mono_take(midi):
    return record(midi).mean(axis=1).tobytes()


def pcm(sound):
    return np.round(sound * 32767).astype('<i2').tobytes()


@cached
def encode(samples, channels):
    """MP3 from 16-bit samples. Only into a file does LAME write the header that lets a player loop without a gap."""
    with tempfile.TemporaryDirectory() as folder:
        raw, mp3 = Path(folder, 'sound.raw'), Path(folder, 'sound.mp3')
        raw.write_bytes(samples)
        run('lame', '--quiet', '-r', '-s', RATE / 1000, '--resample', RATE / 1000, '-m', 'm' if channels == 1 else 'j',
            '-b', KILOBITS_A_CHANNEL * channels, raw, mp3)
        return mp3.read_bytes()


def wrapped(sound, length):
    """What rings on past the end is added to the start, as it would be heard on the second time round."""
    rounds = -(-len(sound) // length)
    return np.pad(sound, ((0, rounds * length - len(sound)), (0, 0))).reshape(rounds, length, 2).sum(axis=0)


@cached
def loop(stems, seconds, level):
    """A seamless MP3 of (MIDI file, level, pan) stems. Each is levelled alone, so the instruments need no tuning."""
    mixed = np.zeros((round(seconds * RATE), 2))
    for midi, stem_level, pan in stems:
        take = record(midi)
        mixed += wrapped(take, len(mixed)) * gain(stem_level) / loudness(take) * np.sqrt([1 - pan, 1 + pan])
    return encode(pcm(at_level(mixed, level)), 2)
