"""Whatever shows from behind the head, drawn around its centre."""
import paint
from creatures.anatomy.strokes import CRESCENT, cord, dots, fan, mirrored, ovals, place
from paint import (CLOUD, GOLD, IVORY, RED, SNOW, at, burst, cel, flat, flower, gloss, glow, jewel, leaf, light, line,
                   oval, polar, shade, small, sprig, tube)


def flame(look):
    return place(paint.flame(), (54, 34, .72, 62), (46, 4, .9, 46), (4, -30, .86, 10))


def wildfire(look):
    return place(paint.flame(), (34, 66, .7, 74), (38, 36, .8, 70), (36, 2, .85, 56), (16, -28, .85, 30))


def sun(look):
    return (fan(at(0, 0, paint.flame(RED), .62), 44, range(-150, 180, 33))
            + cel(burst(12, 72, 57, True), look.accent, '', 5))


def leaves(look):
    return fan(sprig(46, '#3FAE58'), 34, range(90, 260, 26)) + fan(sprig(36, '#9BE052'), 32, range(103, 250, 26))


def petals(look):
    def petal(colour):
        shape = '-14,4! -25,-20 -14,-36 0,-41! 14,-36 25,-20 14,4!'
        return cel(shape, colour, line('0,-4 0,-24', light(colour)), 4, 2.6)

    return fan(petal(shade(look.glow)), 38, range(-45, 120, 38)) + fan(petal(look.glow), 25, range(-64, 100, 38))


def canopy(look):
    crown = ovals((-66, -38, 30), (-42, -74, 34), (6, -88, 38), (52, -72, 34), (72, -34, 30), (0, -50, 60, 30))
    dapples = dots(light(look.accent, .3), (-48, -86, 17, 10), (-4, -104, 20, 11), (-76, -48, 12, 8), (44, -86, 14, 8))
    return (cel(crown, look.accent, dapples, 9)
            + place(jewel(0, 0, 7, look.glow), (-62, -58), (-16, -80), (32, -96), (66, -52), (30, -66)))


def fur(look):
    return at(6, 14, cel(burst(13, 70, 54), look.accent))


def shag(look):
    return at(2, 6, cel(burst(14, 72, 58, True), look.coat))


def fluff(look):
    shape = ovals((-38, 40, 17), (-16, 50, 18), (12, 50, 18), (36, 40, 18), (50, 24, 13))
    return cel(shape, look.belly, '', 4, 2.6, look.ink)


def ruff(look):
    return (fan(small(leaf(44, 13), look.accent), 30, range(95, 250, 24))
            + fan(small(leaf(34, 12), SNOW), 28, range(107, 240, 24)))


def frill(look):
    return fan(small('-14,4! -8,-18 10,-32! 10,-14 16,4!', look.accent), 40, (120, 88, 56))


def quills(look):
    quill = small(leaf(50, 10, .3), look.accent, dots(look.glow, (0, -50, 14, 20)))
    return fan(at(0, 0, quill, 1.1), 36, range(-40, 125, 20)) + fan(at(0, 0, quill, .8), 30, range(-30, 115, 20))


def prickles(look):
    return fan(small('-8,6! 0,-20! 8,6!', IVORY), 52, range(-165, 180, 30))


def seeds(look):
    seed = line('0,0 0,-26', '#A9C4E8', 2) + at(0, -32, cel(burst(7, 15, 10, True), '#FFFFFF', '', 2, 1.8, '#7F9BD1'))
    return dots('#FFFFFF', (0, 0, 76), opacity=.55) + fan(seed, 44, range(-144, 150, 24))


def locks(look):
    hair = '-30,-40 10,-54 50,-40 68,-4 70,22 88,38! 70,46! 72,66! 48,58 30,36'
    return cel(hair, look.accent, line('40,-32 58,4 60,40 | 44,30 54,62', light(look.accent), 3), 5)


def windswept(look):
    hair = '0,-46 40,-54 84,-44! 62,-28! 98,-8! 66,0! 92,30! 60,28! 74,64! 30,52'
    return cel(hair, look.accent, line('30,-38 62,-40 | 44,-14 76,-10 | 44,12 70,22', light(look.accent), 3), 5)


def clouds(look):
    return place(cel(CLOUD, SNOW, '', 5, 3), (44, 50, .7, 70), (52, 8, .8, 80), (-4, 50, .8, 0))


def drums(look):
    ring = ' '.join('{:.0f},{:.0f}'.format(*polar(88, angle)) for angle in range(-80, 121, 20))
    drum = small(oval(0, 0, 13), look.accent) + jewel(0, 0, 7, look.trim)
    return at(8, -6, cord(ring, look.trim, 4) + fan(drum, 88, (-80, -44, 0, 44, 82, 120)))


def headdress(look):
    def quill(length, colour):
        eye = dots(GOLD, (0, -length * .76, 7, 8)) + dots(RED, (0, -length * .76, 3.4))
        return small(leaf(length, 11, .72), colour, eye)

    return (fan(quill(84, look.accent), 30, range(-80, 100, 22)) + fan(quill(54, look.glow), 30, range(-69, 90, 22))
            + fan(jewel(0, 0, 7, GOLD), 49, range(-66, 90, 19)))


def nemes(look):
    bands = line('|'.join(f'-90,{y} 90,{y}' for y in range(-50, 80, 20)), look.accent, 9)
    return cel('0,-60 44,-48 74,18! 50,36! 46,68! 24,68! 20,30! -26,30! -30,66! -50,66! -52,36! -72,16! -44,-48',
               look.trim, bands)


def hood(look):
    shape = '0,-54 52,-42 82,2 62,52 24,88! -10,88! -52,52 -76,2 -50,-42'
    return cel(shape, look.coat, at(2, 4, flat(shape, look.accent), .84)
               + dots(look.trim, (62, 6, 7, 11), (-60, 6, 5, 10)))


def moon(look):
    craters = dots(shade(look.trim), (-18, 6, 3), (-8, 21, 2.4), (-17, -12, 2), opacity=.6)
    return glow(14, -30, 96, '#FFF6C9') + at(18, -34, cel(CRESCENT, look.trim, craters, 1.8, 1.1), 2.8, -24, True)


def rainbow(look):
    def arc(radius):
        return ' '.join('{:.0f},{:.0f}'.format(*polar(radius, angle)) for angle in range(-90, 91, 18))

    colours = ('#FF7F8F', '#FFD23A', '#7FDB6A', '#6FB8FF')
    return at(6, -16, line(arc(55), '#5A4A9E', 37) + ''.join(line(arc(67 - 8 * band), colour, 8.4)
                                                              for band, colour in enumerate(colours)))


def barbels(look):
    return cord('-60,30 -80,44 -76,62 -88,74 | 20,34 46,48 62,38 76,46', look.trim, 3)


def spout(look):
    steam = at(-102, -56, cel(CLOUD, SNOW, '', 5, 4.5), .42)
    shape = tube('-50,22 -76,12 -84,-14 -98,-28', 16, 12, 8, 8)
    return (cord('52,-22 82,-28 96,-2 80,24 52,28', look.trim, 10) + steam
            + cel(shape, look.coat, dots(look.accent, (-100, -30, 15)), 4))


def clam(look):
    lobes = tuple(oval(*polar(60, angle), 20) for angle in range(-84, 85, 28)) + (oval(0, 4, 62, 56),)
    ribs = line('|'.join('0,40 {:.0f},{:.0f}'.format(*polar(76, angle)) for angle in range(-70, 71, 28)),
                shade(look.accent))
    return at(8, -2, cel(lobes, look.accent, at(0, 8, flat(lobes, light(look.accent, .55)), .84) + ribs), turn=10)


def scarf(look):
    return cel('30,26! 66,14 96,22 124,4! 116,28! 128,38! 92,42 64,34 34,44!', look.accent, '', 3, 2.6)


def cactus_arms(look):
    shape = tube('40,34 72,30 80,4 80,-10', 13, 13, 13, 12)
    limb = cel(shape, look.coat, line('60,32 78,22 80,-10', shade(look.coat)), 4)
    return at(-3, 0, mirrored(limb)) + flower(78, -24, 13, look.glow) + gloss(-88, -8, 6, 2.6, -80)
