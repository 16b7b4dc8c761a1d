"""Creatures on four legs, from cubs to stags."""
from dataclasses import dataclass

from bodies import Joint
from creatures.anatomy import coats, outfits
from creatures.anatomy.limbs import blend_in, leg
from creatures.anatomy.strokes import dots, ovals
from creatures.plans.fittings import back, collar, head, posed, tail, wing_pair
from paint import cel, line, points, tube

TORSO = '-48,-8 -34,-33 6,-29 40,-27 55,0 43,26 2,29 -36,23'
FLEECE = ovals((-34, -12, 22), (-8, -20, 20), (20, -19, 20), (42, -6, 20), (38, 14, 19), (10, 16, 20), (-24, 12, 22))


@dataclass(frozen=True)
class Build:
    legs: float
    head: tuple  # where the head's pivot lies, from the middle of the torso
    head_size: float = 1
    length: float = 1
    girth: float = 1
    neck: float = 0  # its thickness


def _torso(look, build):
    shapes = ([(x * build.length, y * build.girth, corner) for x, y, corner in points(TORSO)],)
    if 'fleece' in look.marks:
        shapes = FLEECE
    marks = dots(look.belly, (-52 * build.length, -8, 22, 44), (10, 34 * build.girth, 34 * build.length, 14))
    if build.neck:
        x, y = build.head
        shapes += (tube(f'{-26 * build.length},-6 {x},{y}', build.neck + 5, build.neck),)
        marks += line(f'{x - build.neck},{y} {-50 * build.length},-6', look.belly, 22)
    return cel(shapes, look.coat, marks + posed(look.draw(coats, look.marks), build.girth), 6)


def _quadruped(look, build):
    long, thick = build.length, max(build.girth, .9)
    reach = build.legs / thick
    far_leg = posed(leg(look.far(), reach - 3), thick)
    behind = [Joint('far leg', far_leg, -38 * long, 8), Joint('far hind leg', far_leg, 18 * long, 8),
              *wing_pair(look, 8, -22 * build.girth, 52, 1), tail(look, 46 * long, -6),
              back(look, 12 * long, -26 * build.girth)]
    head_x, head_y = build.head
    front = [Joint('leg', posed(blend_in(leg(look, reach)), thick), -12 * long, 10),
             Joint('hind leg', posed(blend_in(leg(look, reach + 4 / thick, 18)), thick), 38 * long, 6),
             Joint('outfit', posed(look.draw(outfits, look.outfit), build.girth)),
             collar(look, head_x + 4, head_y + (20 if build.neck else 12), .92),
             head(look, head_x, head_y, build.head_size)]
    return Joint('body', _torso(look, build), 4, -build.legs - 10, behind, front)


def cub(look):
    return _quadruped(look, Build(36, (-34, -14), length=.9, girth=.92))


def prowler(look):
    return _quadruped(look, Build(48, (-44, -14), .95, length=1.1, girth=.92))


def low(look):
    return _quadruped(look, Build(28, (-42, -6), .95, length=1.05, girth=.76))


def stout(look):
    return _quadruped(look, Build(46, (-40, -6), length=1.1, girth=1.25))


def grand(look):
    return _quadruped(look, Build(58, (-36, -46), .92, neck=20))


def tall(look):
    return _quadruped(look, Build(68, (-38, -58), .86, girth=.92, neck=16))


def long_necked(look):
    return _quadruped(look, Build(38, (-46, -82), .84, girth=1.1, neck=15))
