"""What is worn or carried over the torso, drawn around its centre."""
from creatures.anatomy.strokes import cord, dots, fan, place
from paint import BOLT, GOLD, RED, SNOW, at, cel, flat, flower, gloss, jewel, leaf, light, line, small, tube


def belt(look):
    return small(tube('-32,20 -4,26 32,20', 5, 6, 5), look.accent) + jewel(-6, 26, 8, GOLD)


def sash(look):
    return (small('22,18! 44,22 52,38! 38,36! 34,46! 24,32', RED) + small(tube('-35,14 -4,21 35,14', 5, 6.5, 5), RED))


def skirt(look):
    return (at(0, -30, fan(small(leaf(28, 9, .6), look.accent, dots(look.glow, (0, -28, 12))), 46, range(144, 217, 12)))
            + cord('-32,9 0,15 32,9', GOLD, 6))


def swim_ring(look):
    stripes = line('-34,0 -40,40 | 4,6 4,44 | 38,0 46,36', RED, 17)
    shape = tube('-46,10 -30,21 0,25 30,21 46,10', 11, 12, 12, 12, 11)
    return cel(shape, SNOW, stripes + gloss(-18, 17, 8, 2.4, 8), 4, 2.8)


def orbit(look):
    return at(0, 8, cord('-46,-14 -76,-4 -66,9 0,17 66,9 76,-4 46,-14', look.trim, 7), turn=-12)


def blanket(look):
    return (place(jewel(0, 0, 4.5, look.glow), (-2, 12), (14, 14), (30, 12))
            + small('-8,-32! 14,-34 36,-30! 38,6! 14,9 -8,6!', look.accent,
                    line('-10,2 14,5 40,2', look.trim, 4) + at(12, -2, flat(BOLT, look.trim), .4)))


def island(look):
    sand = '#FADFA0'
    grass = flat('-30,-30 8,-60 56,-34 40,-26 24,-32 8,-24 -10,-31', '#6FD13C')
    return (cel('-26,-4! -18,-32 12,-46 46,-34 62,-2! 18,6', sand, grass, 5) + cord('-26,-2 18,7 62,0', look.accent, 7)
            + flower(40, -14, 7, RED))


def carapace(look):
    veins = line('-30,-34 10,-26 52,4 | 0,-28 4,-4 | 22,-20 22,4 | 10,-28 34,-34', light(look.accent), 2.6)
    return cel('-36,8! -30,-30 6,-46 44,-30 58,10! 10,16', look.accent, veins + gloss(-4, -36, 12, 4, -8), 6)
