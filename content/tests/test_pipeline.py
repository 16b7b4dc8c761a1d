"""Runs build.py on small content folders of its own."""
import os
import shutil
import struct
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

from PIL import Image

CONTENT = Path(__file__).resolve().parents[1]

PICTURES = """from pipeline import add_picture
square = '<rect width="10" height="10" fill="red"/>'
add_picture('a/sprite.png', 20, 20, lambda: square, centred=True)
add_picture('a/backdrop.jpg', 40, 20, lambda: square, density=1.5)
"""


def drawn_part(png):
    """What the `drAW` chunk says, or None."""
    sys.path.insert(0, str(CONTENT))
    from pipeline.png_strips import chunks
    data = dict(chunks(png)).get(b'drAW')
    return data and struct.unpack('>IIII', data)


def text_module(path, expression, head=''):
    """A module whose recipe says when it runs."""
    return (f'from pipeline import ContentError, recipe\n{head}\n@recipe({path!r})\n'
            f'def make():\n    print("ran {path}", flush=True)\n    yield {path!r}, {expression}\n')


class PipelineTest(unittest.TestCase):
    def setUp(self):
        self.folder = Path(self.enterContext(tempfile.TemporaryDirectory()))
        self.root, self.out = self.folder / 'content', self.folder / 'assets'
        shutil.copytree(CONTENT / 'pipeline', self.root / 'pipeline')
        shutil.copy(CONTENT / 'build.py', self.root)
        (self.root / 'art').mkdir()

    def write(self, name, text):
        (self.root / 'art' / name).write_text(text)

    def build(self, *options, cache='cache', succeeds=True):
        result = subprocess.run([sys.executable, self.root / 'build.py', '--out', self.out, '--jobs', '2', *options],
                                env=os.environ | {'GLIMMERDUNE_CONTENT_CACHE': str(self.folder / cache)},
                                capture_output=True, text=True)
        self.assertEqual(result.returncode == 0, succeeds, result.stderr)
        return result.stdout + result.stderr

    def test_pictures_carry_their_density_and_come_out_the_same_every_time(self):
        self.write('pictures.py', PICTURES)
        self.build()
        for name, size, dpi in ('sprite.png', (40, 40), 144), ('backdrop.jpg', (60, 30), 108):
            with Image.open(self.out / 'a' / name) as image:
                self.assertEqual((image.size, round(image.info['dpi'][0])), (size, dpi))
        with Image.open(self.out / 'a/sprite.png') as sprite:
            self.assertEqual(sprite.getbbox(), (20, 20, 40, 40))
        self.assertEqual(drawn_part((self.out / 'a/sprite.png').read_bytes()), (20, 20, 20, 20))

        first = {file: file.read_bytes() for file in self.out.glob('a/*')}
        shutil.rmtree(self.out)
        self.build(cache='empty cache')
        self.assertEqual({file: file.read_bytes() for file in self.out.glob('a/*')}, first)

    def test_a_change_runs_only_the_recipes_that_import_it(self):
        self.write('words.py', 'WORD = "old"')
        self.write('between.py', 'from .words import WORD')
        self.write('user.py', text_module('user.txt', 'WORD', 'from art.between import WORD'))
        self.write('other.py', text_module('other.txt', '"same"'))
        self.build()
        self.assertEqual(self.build(), '')

        self.write('words.py', 'WORD = "new"')
        self.assertNotIn('ran other.txt', self.build())
        self.assertEqual((self.out / 'user.txt').read_text(), 'new')

    def test_a_data_file_runs_recipes_again_but_equal_bytes_are_not_rewritten(self):
        self.write('other.py', text_module('other.txt', '"same"'))
        self.build()
        written = (self.out / 'other.txt').stat().st_ino
        self.write('table.csv', 'id\n1\n')
        self.assertIn('ran other.txt', self.build())
        self.assertEqual((self.out / 'other.txt').stat().st_ino, written)

    def test_lost_files_come_back_and_files_nothing_makes_go(self):
        self.write('one.py', text_module('one.txt', '"1"'))
        self.write('two.py', text_module('two.txt', '"2"'))
        self.build('--only', 'one.*')
        self.assertFalse((self.out / 'two.txt').exists())
        self.build()
        (self.out / 'two.txt').unlink()
        self.build()
        self.assertEqual((self.out / 'two.txt').read_text(), '2')
        (self.root / 'art/one.py').unlink()
        self.build()
        self.assertFalse((self.out / 'one.txt').exists())

    def test_bad_content_fails_every_build_and_says_where(self):
        self.write('good.py', text_module('good.txt', '"fine"'))
        cases = {
            'bad.txt (art.bad): row 3: no such id':
                text_module('bad.txt', 'fail()', 'def fail(): raise ContentError("row 3: no such id")'),
            'good.txt is made twice, by art.bad and art.good': text_module('good.txt', '"again"'),
            'bad.png (art.bad): the art cannot be drawn':
                'from pipeline import add_picture\nadd_picture("bad.png", 8, 8, lambda: "<g")',
            'huge.jpg is 4097 x 1 pixels, and the game takes no side over 4096':
                'from pipeline import add_picture\nadd_picture("huge.jpg", 4097, 1, lambda: "<g/>", density=1)',
            'SyntaxError': 'def (',
        }
        for message, source in cases.items():
            with self.subTest(message):
                self.write('bad.py', source)
                self.build(succeeds=False)
                self.assertIn(message, self.build(succeeds=False))
        (self.root / 'art/bad.py').unlink()
        self.build()
        self.assertEqual((self.out / 'good.txt').read_text(), 'fine')


class StripsTest(unittest.TestCase):
    def test_a_large_png_comes_in_strips_that_begin_alone_and_looks_the_same(self):
        sys.path.insert(0, str(CONTENT))
        from pipeline.png_strips import STRIP_ROWS, chunks, in_strips
        import io
        import numpy
        import zlib
        rows = numpy.arange(1100, dtype=numpy.uint32)[:, None] * numpy.arange(1000, dtype=numpy.uint32)[None, :]
        for mode in 'RGB', 'RGBA':
            with self.subTest(mode):
                channels = numpy.stack([rows % 251, rows % 241, rows >> 8 & 255, rows % 7 * 36][:len(mode)], -1)
                data = io.BytesIO()
                Image.fromarray(channels.astype(numpy.uint8), mode).save(data, 'PNG')
                png = in_strips(data.getvalue())
                with Image.open(io.BytesIO(png)) as image:
                    self.assertTrue((numpy.asarray(image) == channels).all())
                stored = zlib.decompress(b''.join(part for kind, part in chunks(png) if kind == b'IDAT'))
                stride = 1000 * len(mode) + 1
                self.assertEqual({stored[row * stride] for row in range(STRIP_ROWS, 1100, STRIP_ROWS)} - {0, 1}, set())
                self.assertIn(b'stRP', dict(chunks(png)))

        small = io.BytesIO()
        Image.new('RGBA', (100, 100)).save(small, 'PNG')
        self.assertEqual(in_strips(small.getvalue()), small.getvalue())


class DrawnPartTest(unittest.TestCase):
    def test_a_png_with_a_transparent_margin_says_where_its_art_lies_and_looks_the_same(self):
        sys.path.insert(0, str(CONTENT))
        from pipeline.png_drawn import with_drawn_part
        import io

        def png(mode, size, boxes):
            image = Image.new(mode, size)
            for box, fill in boxes:
                image.paste(fill, box)
            data = io.BytesIO()
            image.save(data, 'PNG')
            return data.getvalue()
        cases = [
            ('a margin', png('RGBA', (40, 30), [((5, 4, 35, 20), (9, 9, 9, 255))]), (5, 4, 30, 16)),
            ('a soft edge under half', png('RGBA', (40, 30), [((0, 0, 40, 30), (9, 9, 9, 127)),
                                                               ((10, 2, 12, 29), (9, 9, 9, 128))]), (10, 2, 2, 27)),
            ('drawn to its edges', png('RGBA', (40, 30), [((0, 0, 1, 1), (9, 9, 9, 255)),
                                                          ((39, 29, 40, 30), (9, 9, 9, 255))]), None),
            ('nothing drawn', png('RGBA', (40, 30), []), None),
            ('no transparency', png('RGB', (40, 30), []), None),
        ]
        for name, before, part in cases:
            with self.subTest(name):
                after = with_drawn_part(before)
                self.assertEqual(drawn_part(after), part)
                with Image.open(io.BytesIO(before)) as old, Image.open(io.BytesIO(after)) as new:
                    self.assertEqual(list(old.getdata()), list(new.getdata()))
