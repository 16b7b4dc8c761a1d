"""Mouths, noses and beaks, drawn around the centre of the head."""
from creatures.anatomy.strokes import ORANGE, cord, dots, ovals
from paint import (GOLD, IVORY, PINK, RED, at, cel, clip, edge, flat, gloss, ink, light, line, oval, poly, shade, small,
                   tube)

TONGUE, THROAT = '#FF8099', '#8C1F45'
# Where a closed mouth opens to shout: x, y and size.
SHOUTS = {'smile': (-17, 31, 1), 'tiny': (-15, 28, 1), 'whiskers': (-17, 33, .9), 'button': (-27, 36, .9),
          'smirk': (-24, 34, 1.15), 'nostrils': (-34, 45, .9), 'stern': (-12, 28, 1.3), 'buck': (-17, 34, .9)}


def _open(look, shape, x, y, teeth=''):
    return edge(shape, look.ink, 2) + clip(shape, flat(shape, THROAT) + flat(oval(x + 2, y + 6, 10, 7), TONGUE) + teeth)


def _teeth(y, length, *columns, width=4):
    return flat(tuple(poly(f'{x - width},{y} {x + width},{y} {x},{y + length}') for x in columns), '#FFFFFF')


def _nose(look):
    return flat('-25,14 -18,12.5 -11,14 -18,21!', look.ink) + gloss(-20, 14.5, 2.4, 1, 0)


def _nostrils(look):
    x = -66 if look.skull == 'drake' else -60 if look.skull == 'blunt' else -54
    return dots(look.ink, (x, 17, 2.2, 3.2), (x + 14, 18, 3, 3.4))


def shout(look):
    if look.mouth not in SHOUTS:
        return ''
    x, y, size = SHOUTS[look.mouth]
    return at(x, y, _open(look, '-13,-7! 0,-7 14,-9! 10,5 0,10 -9,5', -1, 1), size)


def smile(look):
    return _nose(look) + line('-29,25 -24,29 -18,23! -11,29 -4,24', look.ink)


def tiny(look):
    return line('-24,23 -15,29 -5,22', look.glow if look.eyes == 'lit' else look.ink, 3)


def stern(look):
    return line('-28,28 -12,31 4,25', look.ink, 3.4)


def happy(look):
    return _open(look, '-26,21! -15,22 -2,20! -6,32 -14,35 -22,32', -14, 31)


def grin(look):
    return _open(look, '-29,24! -17,25 -1,22! -5,34 -15,38 -25,34', -15, 33, _teeth(20, 11, -22, -7)) + _nose(look)


def broad(look):
    return _open(look, '-42,19! -12,23 24,16! 12,33 -10,38 -31,33', -10, 34)


def jaws(look):
    teeth = _teeth(12, 15, *range(-44, 34, 13), width=7) + _teeth(46, -13, *range(-37, 22, 13), width=7)
    return _open(look, '-52,14! -12,19 36,10! 20,35 -12,43 -38,35', -10, 33, teeth)


def pout(look):
    return small(oval(-17, 27, 11, 10), look.accent) + dots(THROAT, (-18, 27, 4.4))


def buck(look):
    return small('-23,26! -12,26! -12,36! -23,36!', '#FFFFFF') + smile(look)


def whiskers(look):
    return smile(look) + line('-48,20 -72,15 | -47,26 -70,29 | 26,20 56,15 | 26,26 54,30', look.ink, 2)


def sabres(look):
    return small(('-33,27! -24,28! -29,52!', '-11,28! -1,26! -5,53!'), IVORY) + smile(look)


def pant(look):
    return small('-24,27! -9,27! -9,40 -16,45 -23,40', TONGUE, line('-16,28 -16,37', shade(TONGUE), 1.6)) + smile(look)


def button(look):
    return (flat('-52,19 -41,17 -30,20 -42,29!', look.ink) + gloss(-44, 20, 4, 1.4, 0)
            + line('-42,28 -41,33! -28,36 -15,29', look.ink, 2.8))


def snuffle(look):
    return (small('-38,32! -26,33! -27,44! -37,43!', '#FFFFFF') + line('-44,30 -28,34 -12,27', look.ink, 2.8)
            + small(oval(-50, 20, 13, 10), PINK, gloss(-54, 16, 4, 2)))


def muzzle(look):
    return (cel('-66,16 -54,4 -24,8 -2,22 -8,41 -38,46 -62,37', look.belly, '', 4, 2.4, look.ink) + _nostrils(look)
            + line('-36,36 -23,34 -13,26', look.ink, 2.8) + cord('-54,24 -55,32 -48,36 -41,32 -41,25', GOLD, 2.4))


def nostrils(look):
    return dots(look.ink, (-58, 34, 2.2, 3.4), (-44, 35, 3, 3.8)) + line('-46,48 -32,46 -21,37', look.ink, 2.8)


def smirk(look):
    return (_nostrils(look) + edge(poly('-22,33 -14,31 -17,39'), look.ink, 1.4) + _teeth(32, 7.5, -18)
            + line('-52,31 -28,34 -4,25', look.ink, 2.8))


def laugh(look):
    return _nostrils(look) + _open(look, '-46,28! -24,28 0,22! -7,36 -22,41 -38,38', -22, 35, _teeth(22, 10, -10))


def fangs(look):
    teeth = _teeth(22, 13, -46, -32, -12, width=5)
    return _nostrils(look) + _open(look, '-58,29! -30,29 2,21! -8,35 -28,41 -48,38', -28, 37, teeth)


def underbite(look):
    tusks = small(('-60,36! -58,21! -49,36!', '-20,36! -13,16! -7,33!'), IVORY)
    return _nostrils(look) + line('-70,34 -36,37 -4,33 10,23', look.ink, 3.4) + tusks


def hiss(look):
    return cord('-46,33 -58,46 -72,46 | -60,46 -68,56', RED, 2.6) + smirk(look)


def pig(look):
    nose = small(oval(-23, 21, 18, 13), light(PINK, .2), dots(ink(PINK), (-30, 21, 2.6, 4.4), (-17, 21, 3, 4.6)))
    return line('-16,37 -4,36 4,28', look.ink, 2.8) + nose


def boar(look):
    return small((tube('-38,34 -53,28 -57,12', 5, 5, 1), tube('2,33 15,28 19,13', 5.5, 5, 1)), IVORY) + pig(look)


def walrus(look):
    tusks = small((tube('-34,30 -37,54 -32,78', 6, 6, 1), tube('0,30 1,56 8,82', 7, 6.5, 1)), IVORY)
    pores = dots(shade(shade(look.belly)), (-42, 26, 1.6), (-34, 31, 1.6), (-2, 31, 1.6), (7, 26, 1.6))
    return tusks + cel(ovals((-34, 27, 19, 14), (-1, 27, 22, 15)), look.belly, pores, 3, 2.4, look.ink) + _nose(look)


def trunk(look):
    nose = tube('-18,20 -34,38 -60,40 -74,22 -74,4', 13, 12, 10, 8, 8)
    creases = line('-44,30 -46,42 | -56,30 -62,42 | -66,22 -78,26', shade(look.coat), 2)
    return (_open(look, '-12,30! 8,25! 4,37 -6,40', -2, 33) + cel(nose, look.coat, creases, 3, 2.8)
            + dots(look.coat, (-15, 16, 14, 11)))


def beard(look):
    moss = '-50,22! -16,26 24,20! 30,46 16,66! 10,58! -2,82 -16,94! -26,66! -34,72! -50,48'
    moustache = '-14,17! -34,18 -58,36! -32,35', '-14,17! 8,17 34,35! 6,35'
    return (cel(moss, look.accent, line('-24,44 -22,60 | 2,44 -4,66', shade(look.accent)), 4, 2.6)
            + small(moustache, light(look.accent, .3)) + small(oval(-15, 14, 8, 9), look.coat))


def veil(look):
    marks = line('-60,23 -18,21 52,22', look.trim, 3) + line('-30,30 -20,46 | 16,28 0,40', shade(look.accent))
    return cel('-56,19! -18,17 48,18! 38,36 4,46 -20,56! -46,38', look.accent,
               marks, 4, 2.6)


def beak(look):
    return small('-16,6 -2,14 2,22! -10,29 -22,37! -30,27 -35,18! -28,10', ORANGE,
                 line('-35,19 -21,25! 1,21', ink(ORANGE), 2) + gloss(-21, 13, 5, 2.2))


def spear(look):
    return small('-18,9 -4,14 2,23! -14,33 -92,36! -40,16', ORANGE,
                 line('-88,35 -24,25 1,22', ink(ORANGE), 2) + gloss(-30, 17, 9, 2, -16))


def hook(look):
    return (small('-14,28 4,22! -2,36 -28,38!', '#F2952B')
            + cel('-18,4 -4,12 7,22! -16,26 -36,30 -46,42! -53,24 -42,8', GOLD, gloss(-36, 14, 8, 3), 4, 2.6))
