"""What grows on top of the head, drawn around the crown of the skull."""
import paint
from creatures.anatomy.strokes import LEAF_GREEN, STEEL, cord, dots, ovals, place
from paint import (BOLT, CREAM, FLAME, IVORY, at, burst, cel, crystal, flat, flower, glow, jewel, leaf, light, line,
                   oval, polar, shade, small, sprig, tube)


def flame(look):
    return at(2, 2, paint.flame(), .88, 6)


def wick(look):
    return glow(0, -40, 46, '#FFE58A') + at(0, -14, paint.flame(), .66) + cord('0,2 1,-14', '#7A3F5C', 2.4)


def wisp(look):
    return at(4, 0, cel(FLAME, look.glow, at(0, 2, flat(FLAME, '#FFFFFF'), .5), 3, 3.6), .56, 14)


def tuft(look):
    return cel('-18,12! -24,-4 -20,-20! -10,-8! -4,-22 10,-30! 9,-12! 26,-16! 20,0 12,12! 2,8! -4,18!', look.accent,
               '', 3, 2.6)


def forelock(look):
    return cel('22,4! 18,-14 -4,-20 -30,-8 -42,14! -26,8! -20,22! -6,10! 4,16!', look.accent,
               line('10,-8 -10,-8 -24,2', light(look.accent), 2.4), 3, 2.6)


def mohawk(look):
    return cel('-20,10! -24,-24! -8,-12! 0,-40! 12,-14! 30,-34! 30,-6! 50,-14! 38,12! 8,4', look.accent,
               dots(look.glow, (8, 4, 24, 16)), 3, 2.6)


def wool(look):
    shape = ovals((-26, 4, 15), (-10, -8, 18), (14, -6, 17), (28, 6, 13), (0, 8, 18, 12))
    return cel(shape, look.belly, '', 4, 2.6, look.ink)


def topknot(look):
    return (cel('-8,-6! -14,-32 8,-54 42,-50 66,-22! 38,-30 18,-26 8,-6!', look.accent,
                line('0,-14 4,-36 30,-42', light(look.accent)), 4, 2.6) + cord('-9,-5 9,-5', look.trim, 9))


def lightning(look):
    return place(small(BOLT, look.accent), (14, 4, .7, 52), (-10, 2, .7, -16), (2, 2, 1, 18))


def plumes(look):
    return cord('0,0 18,-24 46,-30 | 4,2 28,-12 56,-8', look.accent, 3) + place(
        small(leaf(26, 8), look.glow), (42, -30, 1, 84), (52, -9, .9, 104)) + small(oval(-4, 2, 22, 10), paint.RED)


def sprout(look):
    return (at(0, -10, sprig(30), turn=-58) + at(0, -10, sprig(38), turn=48)
            + small(tube('0,4 0,-12', 3, 2.4), LEAF_GREEN))


def greens(look):
    blade = cel(ovals((0, -56, 14), (-6, -42, 11), (6, -42, 11), (0, -28, 11)) + (tube('0,4 0,-24', 4, 4),), LEAF_GREEN,
                line('0,0 0,-58 | 0,-30 -9,-42 | 0,-38 9,-50', light(LEAF_GREEN), 2.2), 3, 2.4)
    return place(blade, (-6, 2, .8, -40), (6, 2, .86, 42), (0, 0, 1, 2))


def stalk(look):
    calyx = '-34,10! -22,-8 0,-12 24,-8 38,12! 18,6! 10,18! -2,6! -14,17! -18,5!'
    return small(tube('0,-4 0,-24 14,-38 26,-36', 7, 5, 4, 4), '#3FAE58') + cel(calyx, LEAF_GREEN, '', 3, 2.6)


def spike(look):
    grooves = line('-12,-6 12,-14 | -12,-20 12,-28 | -12,-33 12,-41', '#E3B878')
    return at(-12, 6, cel(tube('0,0 0,-56', 10, 1), IVORY, grooves, 3, 2.6), turn=-12)


def pronged(look):
    prongs = tube('-12,10 -24,-18 -26,-46 -42,-66', 13, 9, 7, 2), tube('-26,-42 -14,-54 -10,-70', 6, 5, 2)
    return at(-18, -24, sprig(28), turn=70) + cel(prongs, look.accent, '', 3, 2.8)


def dorsal(look):
    return cel('-2,2! 14,-30 52,-50! 44,-22 54,16! 26,6', look.coat, dots(look.accent, (52, -50, 24, 20)), 4)


def blade(look):
    return small('-22,10! -8,-22 44,-46! 28,-14 30,6! 4,2', STEEL, line('-14,4 0,-16 38,-40', '#FFFFFF', 3))


def gems(look):
    return place(crystal(look.glow), (-16, 4, .55, -26), (18, 4, .62, 30), (0, 4, .95, 2))


def hoard(look):
    return (place(paint.coin(), (-26, -2, .7, -20), (30, -2, .7, 20), (14, -14, .8, 10), (-10, -8, .85))
            + at(4, 0, paint.gem(), .7, 12))


def starfish(look):
    freckles = flat(tuple(oval(*polar(8, angle), 1.8) for angle in range(0, 360, 72)), CREAM)
    return at(24, 14, small(burst(5, 19, 10), look.accent, freckles), turn=20)


def wreath(look):
    return (place(sprig(22), (-32, 10, 1, -90), (34, 10, 1, 100))
            + flower(-26, 6, 10, CREAM) + flower(28, 7, 11, CREAM) + flower(0, 1, 14, look.accent))


def bulb(look):
    filament = line('-5,-14 -5,-28! 0,-24! 5,-28! 5,-14', shade(paint.GOLD), 2)
    return (glow(0, -30, 38, '#FFF6B0') + small(oval(0, -28, 16, 17), '#FFF27A', filament)
            + small(paint.box(-8, -14, 16, 14, 3), STEEL))


def pearls(look):
    shell = small('0,8! -20,-8 -16,-20 -7,-20! 0,-28 7,-20! 16,-20 20,-8', look.glow,
                  line('0,6 -8,-18 | 0,6 8,-18', shade(look.glow), 2))
    return shell + jewel(-18, 6, 5, paint.SNOW) + jewel(18, 6, 5, paint.SNOW) + jewel(0, 6, 7, paint.SNOW)
