"""The list of everything to make, filled in by the content modules as they are imported."""
import sys
from dataclasses import dataclass
from typing import Callable


class ContentError(Exception):
    """A mistake in the content, reported by its message alone."""


@dataclass
class Recipe:
    name: str
    make: Callable
    module: str
    reads_everything: bool = False


RECIPES = []
CONTACT_SHEETS = []


def declaring_module():
    """The module whose top level is running: it owns the recipe, whichever helper it declared it through."""
    frame = sys._getframe()
    while frame.f_back and frame.f_code.co_name != '<module>':
        frame = frame.f_back
    return frame.f_globals['__name__']


def add_recipe(name, make, *args, reads_everything=False):
    """`make(*args)` yields (path, bytes or text) pairs, or returns a dict of them."""
    RECIPES.append(Recipe(name, lambda: make(*args), declaring_module(), reads_everything))


def recipe(name, reads_everything=False):
    def declare(make):
        add_recipe(name, make, reads_everything=reads_everything)
        return make
    return declare


def generated(path):
    """One file. It is made again after any change, so it may gather what other modules declared."""
    def declare(make):
        add_recipe(path, lambda: {path: make()}, reads_everything=True)
        return make
    return declare


def contact_sheet(name):
    """`draw(assets)` is given the finished asset folder and returns the bytes of NAME.png."""
    def declare(draw):
        CONTACT_SHEETS.append(Recipe(name, draw, declaring_module()))
        return draw
    return declare
