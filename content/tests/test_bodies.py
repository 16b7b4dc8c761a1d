"""Bodies: what is declared is what the game's formats show, and a faulty body stops the build."""
import tempfile
import unittest
from pathlib import Path

from PIL import Image

from bodies import Body, BodyError, Joint, Row, Sequence, Track, check_row
from bodies.preview import Preview
from bodies.row import read_animations
from paint import box, flat
from pipeline import render

RED, BLUE, CLEAR = (255, 0, 0, 255), (0, 0, 255, 255), (0, 0, 0, 0)


def signpost(tracks, zoom=1):
    """A red post 40 high, with a blue arm behind it that points right from its top."""
    arm = Joint('arm', flat(box(0, -4, 30, 8, .1), '#0000FF'), 0, -36)
    post = Joint('post', flat(box(-4, -40, 8, 40, .1), '#FF0000'), behind=[arm])
    return Body(post, [Sequence(11, tracks)], zoom)


def play(figure, frame):
    """The frame as the game would compose it from the built files; the origin is at (100, 100)."""
    with tempfile.TemporaryDirectory() as folder:
        sheet = figure.sheet
        Path(folder, '1a.png').write_bytes(render(sheet.width, sheet.height, sheet.art()))
        Path(folder, '1a.plist').write_bytes(figure.property_list('a'))
        canvas = Image.new('RGBA', (200, 200))
        Preview(Path(folder, '1a'), figure.row(1, 'a')).draw(canvas, (100, 100), 0, frame)
    return canvas


class BuiltBody(unittest.TestCase):
    def test_parts_keep_their_place_and_order(self):
        picture = play(signpost({}, zoom=2), 1)
        self.assertEqual([picture.getpixel(spot) for spot in ((104, 28), (150, 28), (100, 110), (80, 28))],
                         [RED, BLUE, CLEAR, CLEAR])

    def test_a_clockwise_turn_and_a_fall_carry_the_children(self):
        picture = play(signpost({'post': Track(y=[(0, 0), (1, 40)], turn=[(0, 0), (1, 180)])}), 6)
        self.assertEqual([picture.getpixel(spot) for spot in ((120, 120), (136, 145), (125, 64))], [RED, BLUE, CLEAR])

    def test_a_spin_is_split_so_that_the_shorter_arc_follows_it(self):
        arm, _ = read_animations(signpost({'arm': Track(turn=[(0, 0), (1, 720)])}).row(1, 'a'))[0]
        steps = [later.rotation - key.rotation for key, later in zip(arm, arm[1:])]
        self.assertEqual(sum(steps), 720)
        self.assertLess(max(steps), 180)

    def test_a_still_sequence_takes_its_time(self):
        parts = read_animations(signpost({}).row(1, 'a'))[0]
        self.assertEqual(max(keys[-1].frame for keys in parts), 11)


class FaultyBody(unittest.TestCase):
    def test_faults_are_named(self):
        sound = Row(7, 'b', '-1 part 0 .5 .5 0 9 1', '1 # 5 0 3 part 1 0 9', '9', '0')
        check_row(sound)
        cases = [
            ({'animations': '1 # 5 0 3 part 1 0 9 # '}, 'malformed keyframe'),
            ({'parts': '-1 part top'}, 'malformed part'),
            ({'parts': '1 part 0'}, 'does not hang from the body'),
            ({'parts': '-1 part 2'}, 'does not hang from the body'),
            ({'animations': '1 # 5 0 3'}, 'moves 1 of 2 parts'),
            ({'frames': '4'}, 'frames must rise'),
            ({'frames': '9,9'}, 'one entry for each sequence'),
            ({'distance': ''}, 'malformed list'),
        ]
        for change, reason in cases:
            with self.subTest(change), self.assertRaisesRegex(BodyError, f'body 7b: .*{reason}'):
                check_row(sound._replace(**change))

    def test_missing_sequence(self):
        with self.assertRaisesRegex(BodyError, 'sequence 1 is missing'):
            signpost({}).row(1, 'b', needed_sequences=6)

    def test_track_of_no_joint(self):
        with self.assertRaisesRegex(BodyError, '"leg", which is no joint'):
            signpost({'leg': Track(turn=5)}).row(1, 'b')
