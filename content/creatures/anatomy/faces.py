"""Markings on the head, drawn around its centre and clipped to the skull."""
from creatures.anatomy import strokes
from creatures.anatomy.strokes import CRESCENT, HEART, dots
from paint import at, box, burst, flat, glow, ink, light, line, oval, poly, ramp, shade, small, sparkle, tube


def bib(look):
    return flat('-86,20 -36,17 -18,10 6,20 36,18 60,30 30,70 -60,70', look.belly)


def chin(look):
    return flat('-90,32 -40,31 0,24 26,34 30,70 -70,70', look.belly)


def muzzle(look):
    return dots(look.belly, (-48, 46, 34, 26))


def mask(look):
    return flat('-66,8 -40,-18 -15,-4! 10,-20 38,-10 62,12! 30,18 8,23 -15,10! -38,23', look.accent)


def disc(look):
    return dots(look.belly, (-32, 4, 23, 27), (9, 4, 28, 29), (-12, 26, 32, 22))


def apron(look):
    return disc(look) + dots(look.belly, (-10, 52, 40, 34))


def patch(look):
    return dots(look.accent, (14, -6, 24, 26))


def panda(look):
    return (at(-36, 3, dots(look.accent, (0, 0, 16, 23)), turn=16)
            + at(12, 3, dots(look.accent, (0, 0, 20, 24)), turn=-22))


def stripes(look):
    return flat((tube('-10,-46 -11,-26', 6, 1), tube('8,-46 4,-30', 5, 1), tube('58,-4 36,2', 6, 1),
                 tube('58,12 38,12', 5, 1)), look.accent)


def spots(look):
    return dots(look.belly, (32, -16, 7, 6), (43, 0, 4), (17, -29, 4.5, 4), opacity=.7)


def blotches(look):
    return dots(look.accent, (36, -14, 10, 8), (48, 6, 5), (-10, -27, 7, 5), (14, -32, 5, 4))


def blaze(look):
    return flat('-12,-44! 2,-26 -14,0 -34,30! -22,-4 -22,-26', look.belly)


def bands(look):
    return line('34,-50 48,0 30,52', look.accent, 13) + line('-60,44 -10,48 30,44', look.belly, 20)


def headband(look):
    return line('-56,-20 -6,-30 58,-16', look.accent, 12) + line('-56,-20 -6,-30 58,-16', look.belly, 3)


def star(look):
    return at(-13, -26, flat(burst(5, 11, 5), look.trim))


def moon(look):
    return at(-12, -28, flat(CRESCENT, look.trim), .36)


def heart(look):
    return at(-12, -29, flat(HEART, look.belly), .5)


def gem(look):
    return at(-12, -29, small(poly('0,-11 8,0 0,11 -8,0'), look.glow))


def freckles(look):
    return sparkle(34, -14, 7, look.glow) + sparkle(20, -30, 4, look.glow) + sparkle(43, 2, 4, look.glow)


def cracks(look):
    return glow(-8, 50, 62, '#FF7A2B') + line('52,-16 38,-8! 42,4! 32,12 | 42,4 54,8 | -50,-20 -42,-24! -40,-34',
                                              '#FFB238', 3)


def stone(look):
    return (flat(poly('-50,-44 -14,-66 10,-36 -20,-26'), '#FFFFFF', .2)
            + line('54,-16 40,-10! 44,4! 34,14 | 20,-50 16,-34! 26,-26', ink(look.coat), 2.2, .7))


def rune(look):
    return line('-12,-48 -4,-38! -12,-28! -20,-38! -12,-48', look.glow, 3)


def rivets(look):
    return (line('30,-42 33,0 24,44 | -12,-44 -14,-18', shade(shade(look.coat)), 2)
            + dots(shade(shade(look.coat)), (38, -18, 2.4), (41, -2, 2.4), (39, 14, 2.4)))


def screen(look):
    return (ramp(box(-53, -34, 86, 70, 13), '#1F2A66', '#33489E')
            + dots(look.accent, (43, -18, 4.5)) + dots(look.glow, (43, -4, 4.5))
            + line('39,12 47,12 | 39,19 47,19 | 39,26 47,26', look.ink, 2))


def rind(look):
    return line('-22,-50 -22,-38! -26,-26 | 4,-50 8,-38! 3,-26 | 28,-44 34,-28! 30,-18! 40,-4! 36,12', look.accent, 7)


def bark(look):
    shape = '34,-44 30,-20 38,4 34,34 | -20,-46 -16,-30 | 8,-44 10,-30 | 44,-10 46,20'
    return line(shape, shade(shade(look.coat)), 2.4)


def ribs(look):
    prickles = strokes.place(line('-4,-4 0,0! 4,-5', look.belly, 2), (33, -16), (35, 14), (30, 44), (-36, 46))
    return line('20,-60 33,-16 31,64 | -8,44 -8,64 | -8,-64 -9,-28', shade(look.coat), 3) + prickles


def blush_top(look):
    return ramp(box(-70, -50, 140, 62, .1), look.accent, look.accent, look.accent + '00')


def drips(look):
    return flat('-60,-70! 60,-70! 56,-10 42,-2 34,-26 22,-30 12,-24 2,-34 -14,-26 -24,-36 -42,-28 -60,-34', look.accent)


def glaze(look):
    return (line('-70,-24 0,-30 70,-24 | -60,44 0,46 60,44', look.accent, 9)
            + at(42, 6, flat(burst(6, 13, 7, True), look.accent) + dots(look.trim, (0, 0, 4))))


def planks(look):
    return (line('-64,-30 68,-30 | -64,2 68,2 | -64,36 68,36', shade(shade(look.coat)), 2)
            + line('46,-52 50,-10 49,56 | -58,-44 -60,56 | -64,51 68,51', ink(look.trim), 15)
            + line('46,-52 50,-10 49,56 | -58,-44 -60,56 | -64,51 68,51', look.trim, 11)
            + dots(ink(look.trim), (48, -26, 2), (50, 4, 2), (49, 34, 2)))


def potion(look):
    return (ramp('-70,-22! -30,-30 20,-20 70,-28! 70,60! -70,60!', light(look.accent, .4), look.accent)
            + dots('#FFFFFF', (36, -4, 5), (42, 12, 3), (2, -38, 4), (-6, -54, 3), opacity=.75))


def quarters(look):
    return (flat((poly('-9,-70 80,4 -9,4'), poly('-9,4 -9,70 -90,4')), look.accent)
            + line('-8,-62 -10,56 | -74,4 66,4', look.belly, 2.4))


def scales(look):
    return strokes.scallops(light(look.coat), (32, -18), (40, -6), (22, -28), width=5)


def gills(look):
    return line('40,-12 44,-2 41,8 | 50,-9 54,0 51,9 | 60,-4 63,3 61,10', look.ink, 2.4) + flat(
        oval(-20, 48, 90, 36), look.belly)
