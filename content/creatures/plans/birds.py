"""Birds: a ball of fluff, a plump percher and a long-legged wader."""
from bodies import Joint
from creatures.anatomy.limbs import talon
from creatures.anatomy.strokes import dots, scallops
from creatures.plans.fittings import collar, head, tail, wing_pair
from paint import cel, line, shade, tube


def _legs(length, y):
    return [Joint('far leg', talon(length), -14, y - 2), Joint('leg', talon(length), 14, y)]


def chick(look):
    behind = [*wing_pair(look, 44, 12, 88, .5), *_legs(24, 44)]
    return Joint('body', '', 0, -68, behind, [head(look, 0, 0, neck=0)])


def bird(look):
    breast = (dots(look.belly, (-7, 8, 26, 32))
              + scallops(shade(look.belly), (-20, 8), (-6, 10), (8, 8), (-13, 20), (1, 20)))
    art = cel('-2,-44 28,-30 40,4 28,30 0,37 -28,29 -38,0 -28,-30', look.coat, breast, 6)
    behind = [tail(look, 24, 20), *wing_pair(look, 32, -4, 62, 1), *_legs(24, 30)]
    return Joint('body', art, 0, -54, behind, [collar(look, 0, -18), head(look, -3, -28)])


def wader(look):
    shapes = '-42,-4 -24,-28 14,-28 52,-12 38,20 0,30 -30,22', tube('-22,-8 -30,-40 -24,-72', 19, 12, 12)
    marks = line('-38,-72 -43,-38 -40,4 -10,32', look.belly, 20) + line('-50,-44 -30,-40 -10,-44', look.accent, 8)
    behind = [tail(look, 42, -6), *wing_pair(look, 14, -14, 48, .8), *_legs(62, 22)]
    front = [collar(look, -26, -30, .7), head(look, -24, -66, .76)]
    return Joint('body', cel(shapes, look.coat, marks, 6), 4, -84, behind, front)
