"""The resources and the signs on buttons, each about 40 across around its centre."""
from .colour import BLUE, CREAM, ELEMENTS, GOLD, GREEN, NIGHT, RED, SNOW, STONE, WOOD, ink, light, shade
from .motifs import BOLT, crystal, jewel, sparkle, sprig
from .painter import at, cel, edge, flat, gloss, line, small
from .shapes import arch, box, burst, oval, poly, tube

ELEMENT_NAMES = dict(enumerate(ELEMENTS, 1))
ELEMENT_COLOURS = {number: ELEMENTS[name][4] for number, name in ELEMENT_NAMES.items()}
GOLD_INK = '#8A4312'
EGG = '0,-20 9.5,-13 14,2 9.5,13 0,16 -9.5,13 -14,2 -9.5,-13'
SHIELD = '-16,-14! 0,-19! 16,-14! 14,6 0,19! -14,6'
SIGNS = {
    'cross': '-9,-9 9,9 | 9,-9 -9,9',
    'plus': '-10,0 10,0 | 0,-10 0,10',
    'tick': '-11,1 -3,9! 12,-9',
    'info': '0,-11 0,-10.5 | 0,-1 0,11',
    'next': '-4,-11 7,0! -4,11',
}


def coin():
    stamp = flat(oval(0, 0, 12), '#F5A11F') + flat(burst(5, 9.5, 4.6), '#FFF0A0') + gloss(-8, -11, 5, 2)
    return cel(oval(0, 0, 17), GOLD, stamp, 3, 2.4, GOLD_INK)


def food():
    apple = '0,-10! 10,-14 18,-2 13,13 5,17 0,16 -5,17 -13,13 -18,-2 -10,-14'
    return (small(tube('0,-8 -2,-19', 1.4, 1.8), WOOD) + small(apple, RED, gloss(-9, -5, 5, 3, -55, .8))
            + at(0, -13, sprig(17), turn=62))


def gem():
    facets = (flat(poly('-10,-14 10,-14 7,-4 -7,-4'), '#FFE0FA') + flat(poly('-7,-4 7,-4 0,18'), '#FF9BEA')
              + flat(poly('7,-4 19,-4 0,18'), '#C233C9'))
    return cel(poly('-10,-14 10,-14 19,-4 0,18 -19,-4'), '#F25CDD', facets, 1, 2.4) + sparkle(-10, -11, 6)


def material():
    """Evolution material: a cluster of sea-green crystals."""
    return (at(-4, 14, crystal('#3FD0C0'), .46, -36) + at(4, 14, crystal('#3FD0C0'), .5, 34)
            + at(0, 15, crystal('#6FF0DC'), .64) + sparkle(-5, -9, 5))


def star_icon(colour=GOLD):
    outline = GOLD_INK if colour == GOLD else ink(colour)
    return at(0, 1.5, cel(burst(5, 19, 10.5), colour, gloss(-4, -5, 5, 3), 3, 2.6, outline))


def experience():
    return star_icon('#47D1F5')


def egg_icon(colour=BLUE):
    spots = flat((oval(5, -4, 4), oval(-6, 5, 3.4), oval(7, 9, 2.4)), CREAM)
    return at(0, 2, small(EGG, colour, spots + gloss(-5, -10, 4, 2, -55)))


def heart_icon():
    return small('0,-8! 9,-16 18,-7 12,7 0,17! -12,7 -18,-7 -9,-16', RED, gloss(-10, -9, 4.5, 2.6, -45, .8))


def sword_icon():
    blade = small(poly('0,-25 6,-17 5,8 -5,8 -6,-17'), SNOW, flat(box(0, -26, 8, 36, .1), STONE))
    hilt = small(box(-2.5, 8, 5, 12, 1), WOOD) + small(box(-10, 6, 20, 5, 2.5), GOLD) + jewel(0, 21, 3, GOLD)
    return at(0, 0, blade + hilt, turn=42)


def crossed_swords():
    return at(0, 0, sword_icon(), flip=True) + sword_icon()


def shield_icon(colour=BLUE):
    return small(SHIELD, GOLD) + at(0, 0, cel(SHIELD, colour, flat(burst(5, 11, 5), CREAM), 3, 0), .78)


def bolt_icon():
    return at(-2, 18, cel(BOLT, GOLD, '', 4, 4, GOLD_INK), .6)


def lock_icon():
    shackle = '-8,-2 -8,-11 0,-17 8,-11 8,-2'
    keyhole = flat((oval(0, 4, 3.4), box(-1.6, 4, 3.2, 9, 1)), GOLD_INK)
    return line(shackle, ink(STONE), 8.5) + line(shackle, STONE, 4) + small(box(-14, -5, 28, 22, 5), GOLD, keyhole)


def clock_icon():
    return small(oval(0, 0, 17), BLUE, flat(oval(0, 0, 12.5), SNOW)) + line('0,-8 0,0! 6,4', NIGHT, 2.8)


def arrow_icon(colour=GREEN):
    """Points right."""
    shape = poly('-17,-8 0,-8 0,-17 18,0 0,17 0,8 -17,8')
    return small(shape, colour, line('-13,-4 3,-4! 3,-9', light(colour, .7), 2))


def pencil_icon():
    body = small(box(-5, -20, 10, 30, 2), GOLD, flat(box(-6, -22, 12, 8, .1), RED) + line('1,-13 1,10', shade(GOLD)))
    return at(0, 0, small(poly('-5,10 5,10 0,21'), CREAM, flat(oval(0, 21, 5), NIGHT)) + body, turn=45)


def chest_icon(colour=WOOD):
    bands = flat((box(-14, -20, 5, 40, .1), box(9, -20, 5, 40, .1)), GOLD)
    lid = '-19,-2! -17,-12 -10,-15 10,-15 17,-12 19,-2!'
    return (cel(box(-18, -2, 36, 17, 2), shade(colour), bands, 2, 1.6) + cel(lid, colour, bands, 2, 1.6)
            + cel(arch(0, 5, 8, 11), GOLD, flat(oval(0, 0, 1.6, 2.2), GOLD_INK), 1, 1.2))


def puzzle_icon(colour=GREEN):
    piece = ('-14,-12! 14,-12! 14,16! 4,16! 6,10 0,6 -6,10 -4,16! -14,16!', oval(0, -16, 6), oval(18, 2, 6))
    return cel(piece, colour, gloss(-8, -7, 3.5, 2), 2, 1.6)


def sign_icon(name, outline=NIGHT, colour='#FFFFFF'):
    """One of SIGNS, as a thick outlined stroke."""
    stroke = SIGNS[name]
    return at(0, 1.5, line(stroke, outline, 10.5)) + line(stroke, outline, 10.5) + line(stroke, colour, 6)


def round_icon(colour, inside=''):
    """A cream-rimmed disc, like an element's badge."""
    rim = edge(oval(0, 0, 18), ink(colour), 2) + flat(oval(0, 0, 18), CREAM)
    return rim + cel(oval(0, 0, 15.5), colour, inside, 2, 0)
