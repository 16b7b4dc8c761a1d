"""Markings on the torso, drawn around its centre and clipped to it. They keep to the back, clear of the belly."""
from creatures.anatomy.strokes import HEART, dots, place, scallops
from paint import BOLT, at, box, flat, ink, light, line, oval, poly, shade, sparkle, text, tube


def spots(look):
    return dots(look.belly, (14, -16, 6, 4), (32, -15, 5, 4), (24, -5, 4, 3), (43, -4, 3))


def blotches(look):
    return dots(look.accent, (4, -20, 10, 8), (30, -14, 9, 7), (50, -4, 6), (18, 0, 5, 4))


def stripes(look):
    return flat(tuple(tube(f'{x},-36 {x + 2},-8', 6, 1) for x in (10, 25, 40)), look.accent)


def bolts(look):
    return place(flat(BOLT, look.accent), (8, -36, .6, 186), (32, -34, .55, 176))


def scales(look):
    return scallops(light(look.coat), (14, -18), (28, -18), (21, -9), (35, -8), (42, -16), (28, 1), width=5)


def stars(look):
    return place(sparkle(0, 0, 7, look.glow), (16, -16), (36, -8, .8), (26, 4, .5), (2, -6, .5))


def hearts(look):
    return place(flat(HEART, look.belly), (18, -16, .4, -10), (38, -8, .3, 20))


def rivets(look):
    dark = shade(shade(look.coat))
    return (line('4,-36 8,0 2,36 | 34,-36 38,0 32,36', dark, 2)
            + dots(dark, *((x, y, 2.2) for x in (14, 44) for y in (-16, -3))))


def circuit(look):
    return (line('24,-28 24,-12! 34,-4! 34,12 | -22,4 -8,4! 0,14! 0,26', look.glow, 3)
            + dots(look.glow, (34, 14, 4), (-22, 4, 4)))


def stone(look):
    return (flat(poly('-20,-40 24,-40 14,-12 -10,-16'), '#FFFFFF', .18)
            + line('24,-36 16,-12! 30,0! 26,16 | 30,0 52,-6 | -10,-16 16,-12', ink(look.coat), 2.2, .6))


def runes(look):
    return stone(look) + line('-8,8 -2,2! -8,-4! -18,6! -8,18! 8,2! -8,-14', look.glow, 3.4)


def bark(look):
    shape = '22,-40 28,-10 20,30 | 38,-36 42,0 | -34,-20 -30,20 | 4,-6 8,6 2,14 -4,6 4,-6'
    return line(shape, shade(shade(look.coat)), 2.4)


def rind(look):
    return line('16,-44 24,-24! 20,-10! 28,6! 20,22! 18,44 | 34,-34 42,-14! 38,0! 44,14! 36,34', look.accent, 7)


def pips(look):
    return (dots('#FF6F80', (-8, 8, 21, 27))
            + dots(look.ink, *((x, y, 1.8, 3) for x, y in ((-16, 2), (-2, 0), (-9, 14), (2, 16)))))


def plates(look):
    return line('|'.join(f'-24,{y} -8,{y + 3} 8,{y}' for y in (-8, 4, 16)), shade(look.belly), 2)


def fleece(look):
    return scallops(shade(look.coat), (-30, -10), (-38, 6), (40, -8), (46, 6), (-18, 8))


def vest(look):
    return flat('-60,-50! 60,-50! 60,-4! 0,-14 -60,-4!', look.accent)


def jersey(look):
    return (flat(box(-60, -60, 120, 80, .1), look.accent) + line('26,-50 32,18 | -60,19 60,19', look.belly, 6)
            + text(-7, 11, '10', 30, look.belly, None))


def breastplate(look):
    return (flat('-60,-50! 60,-50! 56,-6 24,4 -6,16! -36,4 -58,-6', look.trim)
            + line('-58,-6 -36,4 -6,16! 24,4 56,-6', ink(look.trim), 2.4) + at(-8, 8, flat(BOLT, look.accent), .4))


def planet(look):
    return (flat(oval(0, 0, 70), look.accent)
            + line('-60,-14 0,-8 60,-22 | -60,26 0,30 60,16', light(look.accent, .55), 9)
            + dots(look.trim, (-14, 2, 9, 5)))
