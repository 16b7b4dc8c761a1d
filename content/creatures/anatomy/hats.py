"""Headwear, drawn around the crown of the skull."""
from creatures.anatomy.strokes import STEEL, cord, dots, mirrored, ovals, place, star
from paint import (CREAM, GOLD, IVORY, RED, SNOW, WOOD, at, box, burst, cel, flat, flower, gloss, glow, jewel, leaf,
                   light, line, oval, poly, shade, small, sparkle, sprig, tube)

DOME = '-46,12! -38,-14 0,-30 40,-14 50,14! 0,8'
STRAW = '#F7D774'


def toadstool(look):
    spots = dots(CREAM, (-30, -20, 11, 8), (8, -32, 12, 8), (42, -8, 10, 8), (-2, -6, 7, 5), (-56, 2, 6))
    cap = cel('0,-44 42,-32 68,2 56,11 0,4 -56,11 -68,2 -42,-32', '#F59A3A', spots)
    return at(4, -6, cel(oval(0, 8, 56, 10), IVORY, '', 2) + cap, turn=7)


def wizard(look):
    band = line('-40,-6 0,0 40,-6', GOLD, 13) + sparkle(8, -34, 9, GOLD) + sparkle(-10, -24, 4, CREAM)
    cone = cel('-32,0! -18,-40 6,-66 36,-68 54,-46! 32,-49 24,-38 33,0! 0,7', '#5B50D6', band)
    return at(4, 4, cel(oval(0, 2, 62, 14), '#4A3FB5') + cone + at(55, -40, star(), .85), turn=8)


def crown(look):
    return at(-2, 4, small('-22,4! -29,-26! -13,-13! 0,-36! 13,-13! 29,-26! 22,4! 0,8', GOLD)
              + jewel(0, -6, 5.5, look.accent)
              + place(jewel(0, 0, 3.6, SNOW), (-29, -28), (0, -38), (29, -28)))


def tiara(look):
    return (small('-36,12! -40,-18! -24,-4! -18,-32! -8,-10! 0,-46! 8,-10! 18,-32! 24,-4! 40,-18! 36,12! 0,6', GOLD)
            + jewel(0, -6, 7, look.glow) + jewel(-22, 3, 3.6, SNOW) + jewel(22, 3, 3.6, SNOW))


def miner(look):
    lamp = glow(-20, -10, 34, '#FFF6B0') + small(oval(-18, -9, 14), STEEL) + jewel(-20, -9, 9, '#FFFBD9')
    return cel(DOME, GOLD, line('12,-30 18,8', shade(GOLD), 7)) + cord('-56,14 0,9 56,16', GOLD, 6) + lamp


def horned(look):
    horns = mirrored(small(tube('34,-2 58,-12 62,-42', 10, 8, 1), IVORY))
    return (horns + cel(DOME, STEEL, line('-4,-30 -8,8', GOLD, 9)) + cord('-46,12 0,8 49,14', GOLD, 7)
            + dots(shade(shade(GOLD)), (-30, 10, 2), (-8, 8, 2), (14, 9, 2), (36, 12, 2)))


def tricorn(look):
    brim = '-68,6! -44,-14 -24,-40 6,-44 30,-34 48,-12 72,8! 34,12 -8,6 -40,12'
    bones = line('-12,-22 8,-6 | 8,-22 -12,-6', SNOW, 3.4) + dots(SNOW, (-2, -20, 8, 7))
    return at(2, 2, at(30, -22, small(leaf(50, 11), RED), turn=44)
              + cel(brim, '#3F3A8C', line('-68,4 -42,-16 -22,-40 6,-43 30,-33 48,-12 72,6', GOLD, 7) + bones), turn=4)


def straw(look):
    return at(4, 2, cel(oval(0, 4, 70, 14), STRAW, '', 3)
              + cel('-32,2! -26,-22 0,-30 26,-22 32,2! 0,8', STRAW, line('-34,-3 0,3 34,-3', look.accent, 10), 4)
              + flower(28, -4, 13, RED), turn=10)


def sombrero(look):
    zigzag = line('-76,0 -60,10! -44,2! -28,14! -10,4! 8,14! 26,4! 44,12! 60,2! 76,6', RED, 4)
    cone = cel('-26,4! -16,-34 0,-46 16,-34 26,4!', STRAW, line('-26,-10 0,-6 26,-10', '#22B3A6', 8), 4)
    return at(0, 4, cone + cel('-84,-12! -50,-4 0,0 50,-4 84,-12! 62,12 0,20 -62,12', STRAW, zigzag, 3), turn=6)


def conical(look):
    weave = line('0,-36 -36,12 | 0,-36 0,12 | 0,-36 36,12', shade(STRAW), 2)
    return at(2, 0, cel('-70,10! 0,-36! 70,10! 0,15', STRAW, weave, 4) + jewel(0, -36, 5, RED), turn=6)


def beanie(look):
    knit = line('-40,-10 -28,-2! -16,-12! -4,-4! 8,-14! 20,-4! 32,-10! 44,0', SNOW, 3.4)
    return at(2, 6, at(8, -38, small(burst(8, 14, 11, True), SNOW))
              + cel('-38,12! -32,-14 2,-30 34,-12 42,14!', look.accent, knit) + cord('-37,13 0,9 41,15', SNOW, 9))


def nightcap(look):
    stripes = line('-30,-22 30,0 | -4,-44 40,-18 | 44,-46 44,-16 | 76,-24 52,-12', light(look.accent, .7), 8)
    return (cel('-34,8! -20,-26 14,-42 52,-34 74,4! 48,-12! 38,10!', look.accent, stripes)
            + cord('-34,9 0,5 38,11', SNOW, 9) + at(76, 10, star()))


def jester(look):
    left = cel('-40,14! -42,-8 -58,-16 -74,-2! -66,-34 -34,-36 0,0! 0,10!', look.accent, '', 4)
    right = cel('44,14! 46,-8 62,-14 78,2! 70,-32 38,-36 0,0! 0,10!', look.glow, '', 4)
    middle = cel('-20,8! -12,-34 16,-58! 14,-28 22,8!', GOLD, '', 4)
    return (middle + left + right + cord('-40,13 0,8 44,14', CREAM, 6)
            + place(jewel(0, 0, 7, GOLD), (-74, 2), (78, 6), (18, -60)))


def turban(look):
    folds = line('-44,-12 -8,4 | -34,-28 -8,-4 | 48,-10 -4,4 | 36,-28 -4,-4', shade(CREAM), 2.4)
    return (at(-8, -10, small(leaf(56, 11, .65), look.accent), turn=10)
            + cel('-38,12 -48,-10 -28,-32 2,-38 34,-30 50,-8 42,14 0,8', CREAM, folds)
            + small(oval(-8, -2, 11, 13), GOLD) + jewel(-8, -2, 6, look.glow))


def acorn(look):
    hatch = '|'.join(f'{x},-34 {x + 40},16 | {x + 40},-34 {x},16' for x in range(-76, 50, 18))
    return at(2, 0, cord('0,-24 3,-36 11,-42', WOOD, 6)
              + cel('-42,12 -38,-12 0,-26 38,-12 44,12 0,11', '#96583F', line(hatch, WOOD, 2.4), 4), .9, 8)


def conch(look):
    whorls = ovals((0, -2, 36, 17), (5, -20, 26, 14), (10, -35, 16, 11)) + (poly('4,-40 18,-62 22,-36'),)
    marks = line('-28,-14 4,-8 34,-12 | -12,-30 10,-25 28,-28', look.accent, 4)
    return at(8, 0, cel(whorls, '#FFE0C2', marks, 4), turn=12)


def lid(look):
    return (jewel(0, -24, 9, look.trim)
            + cel('-34,4! -22,-12 0,-18 22,-12 34,4!', look.accent, gloss(-14, -7, 7, 2.6), 3)
            + cord('-36,4 0,6 36,4', look.trim, 5))


def cork(look):
    return (small('-14,2! -18,-24! 18,-24! 14,2!', '#DBA66B', dots(WOOD, (-6, -14, 2), (7, -9, 2), (6, -19, 1.6)))
            + small(box(-23, -4, 46, 12, 6), look.coat))


def fruit(look):
    hatch = line('-20,-44 14,-6 | -20,-24 2,-2 | -6,-52 20,-24 | 20,-44 -14,-6 | 20,-24 -2,-2 | 6,-52 -20,-24',
                 '#E08A1F', 2)
    pineapple = (place(sprig(30), (0, -42, .9, -36), (0, -42, .9, 36), (0, -42, 1.1, 0))
                 + small(oval(0, -24, 17, 22), GOLD, hatch))
    grapes = place(jewel(0, 0, 6.5, '#9B59E0'), (40, 18), (33, 9), (44, 6), (24, 0), (36, -3))
    return (small('-20,2! -42,-6 -54,-32! -40,-20 -16,-14!', '#FFE45C') + pineapple + grapes
            + jewel(-18, 0, 12, '#FF9330') + jewel(7, 1, 11, RED))


def propeller(look):
    blades = small((oval(-21, -34, 20, 5.5), oval(21, -34, 20, 5.5)), RED)
    return at(2, 2, cord('0,-14 0,-32', STEEL) + blades + jewel(0, -34, 5, GOLD)
              + small('-26,4! -18,-12 0,-18 18,-12 26,4! 0,6', look.accent, flat(poly('0,-20 -9,8 9,8'), GOLD)), turn=6)


def halo(look):
    ring = cord('-34,-30 -24,-38 0,-41 24,-38 34,-30 24,-22 0,-19 -24,-22 -34,-30', '#FFE98A', 4)
    return ring + place(star(look.glow), (-32, -32, .7, -10), (32, -32, .7, 10), (0, -19, .9))
