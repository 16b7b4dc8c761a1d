"""Horns and feelers, drawn from their root; the far one is the near one mirrored."""
from creatures.anatomy.strokes import LEAF_GREEN, STEEL, cord, place
from paint import BOLT, IVORY, RED, at, cel, crystal, flower, glow, jewel, leaf, line, poly, shade, small, sprig, tube

ANTLER = (tube('0,6 6,-24 26,-46 32,-74', 6.5, 5.5, 4.5, 2.5), tube('6,-24 -6,-40 -6,-56', 4.5, 4, 2.4),
          tube('22,-42 42,-44 54,-58', 4.5, 4, 2.4))


def stub(look):
    return small(tube('2,0 8,-14 9,-28', 10, 7, 1.5), IVORY)


def thorn(look):
    return small('-8,4! 0,-18 20,-40! 14,-14 14,4!', look.accent)


def swept(look):
    return cel(tube('0,0 14,-22 36,-38 46,-64', 10, 9, 6, 1), look.trim,
               line('0,-22 22,-8 | 14,-38 32,-20 | 28,-48 46,-36', shade(look.trim), 2), 3, 2.6)


def great(look):
    return cel(tube('6,2 36,-6 54,-32 46,-66', 13, 13, 9, 1), IVORY,
               line('18,-20 20,18', look.trim, 8) + line('34,-24 56,-8 | 40,-38 64,-32', shade(IVORY), 2), 4, 2.8)


def lyre(look):
    """A pair of them closes into a heart."""
    return small(tube('0,0 22,-22 24,-50 6,-62 -12,-50', 8, 8, 6.5, 4.5, 1), look.trim)


def curl(look):
    ridges = line('24,8 6,-30 | 26,8 30,-34 | 28,8 58,-16 | 30,12 64,20 | 30,16 44,46', look.trim, 2.6)
    shape = tube('-2,2 12,-14 36,-12 46,12 36,32 22,28', 11, 13, 13, 10, 7, 2)
    return at(9, -2, cel(shape, look.accent, ridges, 4), .86)


def bolt(look):
    return glow(14, -30, 40, look.glow) + at(0, 4, cel(BOLT, look.glow, '', 3, 2.4), 1.15, 24)


def fork(look):
    prongs = poly('-6,4 2,-24 -12,-34 -8,-62 -1,-38 12,-32 26,-50 20,-58 42,-86 34,-60 40,-50 32,-40 60,-46 18,-20 8,4')
    return cel(prongs, look.glow, '', 2, 2.4)


def antler(look):
    leaves = place(sprig(26), (30, -62, 1, 40), (28, -58, 1, -40), (46, -46, 1, 110), (-5, -44, 1, -50))
    return leaves + cel(ANTLER, '#E0AE6E', '', 3, 2.6) + flower(22, -42, 10, look.glow)


def bough(look):
    cherries = line('48,-50 50,-32 | 48,-50 62,-36', LEAF_GREEN, 2.4) + jewel(49, -27, 7, RED) + jewel(63, -31, 7, RED)
    blossom = flower(32, -72, 14, look.glow) + flower(-6, -54, 11, look.glow) + flower(54, -58, 10, look.glow)
    return at(0, 0, cel(ANTLER, '#96583F', '', 3, 2.6) + cherries + blossom, .85)


def coral(look):
    shape = (tube('0,4 8,-18 8,-42', 6, 5.5, 5), tube('8,-16 24,-22 28,-36', 5, 5, 4.5))
    return at(0, 2, small(shape, look.accent), turn=8)


def crystals(look):
    return at(10, 4, crystal(look.glow), .66, 44) + at(0, 4, crystal(look.glow), 1.1, 14)


def feeler(look):
    return cord('0,6 2,-16 14,-32', look.accent) + glow(16, -36, 24, look.glow) + jewel(16, -36, 9, look.glow)


def whip(look):
    return cord('-4,2 2,-26 20,-48 42,-50', look.accent, 3)


def spiral(look):
    return cord('0,2 2,-24 14,-44 30,-44 32,-30 22,-29', look.accent, 3.4) + jewel(22, -29, 4.5, look.glow)


def feather(look):
    barbs = '|'.join(f'-12,{y - 9} 0,{y}! 12,{y - 9}' for y in (-16, -26, -36, -46))
    return at(0, 0, small(leaf(60, 12, .6), look.accent, line(f'0,0 0,-56 | {barbs}', look.glow, 2)), turn=26)


def aerial(look):
    return (cord('0,0 10,-18! 2,-26! 16,-44', STEEL, 3.4) + jewel(17, -46, 7, look.accent)
            + small('-10,-4! -7,-13 7,-13 10,-4!', STEEL))
