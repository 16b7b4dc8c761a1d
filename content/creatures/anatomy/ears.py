"""Ears, drawn upright from their root; the head tilts the near one outwards and mirrors it for the far one."""
from creatures.anatomy.strokes import dots, place
from paint import PINK, at, burst, cel, flat, leaf, light, line, oval, small, tube


def _lined(look, shape, inner=PINK, marks=''):
    return cel(shape, look.coat, at(0, -3, flat(shape, light(inner, .2)), .62) + marks, 4)


def point(look):
    return _lined(look, '-19,8! -17,-20 0,-46! 17,-20 19,8!', look.accent)


def lynx(look):
    return at(0, -38, small(leaf(30, 6), look.accent), turn=8) + point(look)


def huge(look):
    return _lined(look, '-20,10! -25,-36 2,-88! 28,-36 20,10!', look.belly, dots(look.accent, (2, -90, 26, 24)))


def bat(look):
    return _lined(look, '-18,10! -24,-26 -4,-68! 10,-48! 24,-44! 22,-30! 30,-20! 18,10!', look.accent)


def button(look):
    return _lined(look, oval(0, -14, 19, 21), look.accent)


def dark(look):
    return cel(oval(2, -12, 19), look.accent, '', 4)


def nub(look):
    return _lined(look, oval(6, -8, 12, 13))


def monkey(look):
    return _lined(look, oval(38, 14, 20), look.belly)


def long(look):
    marks = flat(tube('0,0 1,-30 3,-52', 2, 8, 3), light(PINK, .3)) + dots(look.accent, (6, -84, 30, 24))
    return cel('-8,8! -16,-34 -8,-68 8,-84! 18,-44 9,8!', look.coat, marks, 4)


def slim(look):
    return _lined(look, leaf(46, 12, .5))


def side(look):
    return at(6, 10, _lined(look, leaf(52, 15, .55)), turn=45)


def floppy(look):
    return cel('-8,-8 12,-18 38,-4 58,26 52,44 32,42 14,18', look.accent, '', 4)


def folded(look):
    return cel('-16,8! -12,-22 10,-32 34,-14! 18,-10! 18,8!', look.coat, flat('-2,4 2,-16 16,-10 12,6', PINK, .7), 3)


def elephant(look):
    shape = '-4,0 10,-26 44,-34 72,-6 70,34 48,56 22,44'
    return cel(shape, look.coat, at(10, 2, flat(shape, light(look.accent, .4)), .72), 5)


def fin(look):
    ribs = line('-4,0 -18,-40 | 0,0 2,-50 | 4,0 21,-37', light(look.accent), 2.2)
    shape = '-12,6! -22,-46! -9,-38 2,-58! 9,-38 24,-42! 18,-24 30,-20! 12,6!'
    return at(8, 14, cel(shape, look.accent, ribs, 3, 2.6), turn=42)


def plume(look):
    return place(small(leaf(54, 8, .62), look.accent), (0, 4, .7, 52), (0, 4, .86, 30), (0, 4, 1, 8))


def gills(look):
    frond = tuple(oval(x, y, 6) for y in (-22, -32, -42) for x in (-5, 5)) + (tube('0,0 0,-50', 5, 6),)
    return place(small(frond, look.accent, line('0,0 0,-44', light(look.accent), 3)),
                 (26, 24, .85, 80), (18, 14, 1, 46), (6, 6, .95, 12))


def cog(look):
    return at(18, 2, small(burst(8, 24, 18, True), look.trim) + small(oval(0, 0, 8), look.accent))
