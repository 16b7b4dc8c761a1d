"""Sound: notation is read as a musician would, effects keep to their level, and a loop has no seam."""
import subprocess
import unittest

import numpy as np

from pipeline import ContentError
from sound import studio
from sound.notation import Instrument, accompaniment, melody, midi
from sound.synth import struck, tone


def decode(mp3):
    samples = subprocess.run(['lame', '--quiet', '--mp3input', '--decode', '-t', '-', '-'], input=mp3,
                             capture_output=True, check=True).stdout
    return np.frombuffer(samples, '<i2').reshape(-1, 2) / 32768


class SoundTest(unittest.TestCase):
    def test_notation(self):
        self.assertEqual([note[:3] for note in melody('C4:3 r F#4+Bb4:4 |', bar=1)],
                         [(8, 3, 60), (12, 4, 66), (12, 4, 70)])
        self.assertEqual([note.pitch for note in accompaniment('G Am', '0:4 1:2 3:2', 'A2')], [55, 59, 67, 45, 48, 57])
        with self.assertRaisesRegex(ContentError, 'does not have 8 steps'):
            melody('C4:7 | D4')

    def test_a_level_is_reached_unless_the_peak_would_clip(self):
        steady, sharp = tone(1, [441]), struck(tone(.02, [441]))
        self.assertAlmostEqual(studio.at_level(steady, -20).std(), .1, places=3)
        self.assertLess(np.abs(studio.at_level(sharp, -6)).max(), 1)

    def test_a_loop_keeps_its_length_and_begins_with_its_own_last_note(self):
        only_at_the_end = midi(Instrument.FLUTE, melody('r:6 A4:4'), tempo=120, ring_seconds=1)
        sound = decode(studio.loop(((only_at_the_end, 0, 0),), 2, -18))
        self.assertEqual(len(sound), 2 * studio.RATE)
        self.assertGreater(sound[:studio.RATE // 10].std(), .03)
