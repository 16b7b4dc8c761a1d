"""The list of all bodies. Declaring one makes its sheet and property list, and offers its row to the database."""
import json
from dataclasses import dataclass
from functools import cache
from pathlib import Path
from typing import Callable

from bodies.row import BodyError, Row
from pipeline import add_recipe, cached, render
from pipeline.pictures import SPRITE_DENSITY
from pipeline.recipes import declaring_module
from pipeline.sources import Sources

ANIMATION_FOLDER = 'Replace/SkeletalAnimation/'


@dataclass
class Declaration:
    product_id: int
    age: str
    folder: str
    make: Callable
    needed_sequences: int
    module: str

    @property
    def stem(self):
        return f'{self.folder}{self.product_id}{self.age}'


DECLARED = {}


def add_body(product_id, ages, folder, make, *args, sequences=1, density=SPRITE_DENSITY):
    """Declares the Body that `make(*args)` returns, once for each letter of `ages`.

    `folder` lies under the animation folder, such as "Other/" or "Power/8331/". The build stops when the body has
    fewer than `sequences` sequences.
    """
    path = ANIMATION_FOLDER + folder.removeprefix(ANIMATION_FOLDER)
    for age in ages:
        if (product_id, age) in DECLARED:
            raise BodyError(f'body {product_id}{age} is declared twice')
        declared = Declaration(product_id, age, path, lambda: make(*args), sequences, declaring_module())
        DECLARED[product_id, age] = declared
        add_recipe(declared.stem, _files, declared, density)


def body(product_id, ages, folder, **options):
    """`add_body` as a decorator."""
    def declare(make):
        add_body(product_id, ages, folder, make, **options)
        return make
    return declare


def row_of(product_id, age):
    """The checked product_joint row of a declared body."""
    stamp = _sources().module_stamp(DECLARED[product_id, age].module)
    return Row(*json.loads(_row_text(product_id, age, stamp)))


def product_joint_rows():
    """The rows of every body declared so far, by id and age. Nothing is rendered for them."""
    return [row_of(*key) for key in sorted(DECLARED)]


def _files(declared, density):
    figure = declared.make()
    figure.check_tracks(f'body {declared.product_id}{declared.age}')
    sheet = figure.sheet
    yield f'{declared.stem}.png', render(sheet.width, sheet.height, sheet.art(), density)
    yield f'{declared.stem}.plist', figure.property_list(declared.age)


@cache
def _sources():
    return Sources(Path(__file__).resolve().parents[1])


@cached
def _row_text(product_id, age, _stamp):
    """The database is made again after every change; the stamp spares it drawing the bodies that did not change."""
    declared = DECLARED[product_id, age]
    return json.dumps(declared.make().row(product_id, age, declared.needed_sequences)).encode()
