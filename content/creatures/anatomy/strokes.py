"""Shorthands and small shapes that many features share."""
from paint import GOLD, at, burst, cel, flat, gloss, ink, light, line, oval, polar, small

HEART = '0,-8! 8,-16 18,-12 19,0 0,18! -19,0 -18,-12 -8,-16'
CRESCENT = '6,-30! -14,-26 -29,-4 -20,22 6,30 28,14! 8,16 -7,4 -6,-16'
STEEL, LEAF_GREEN, ORANGE, ICE = '#C3CFE8', '#5CC241', '#FFB02E', '#BDF1FF'


def place(art, *spots):
    """The art at each (x, y, scale, turn)."""
    return ''.join(at(x, y, art, *rest) for x, y, *rest in spots)


def fan(art, radius, angles):
    """The art pointing outwards at each angle of a circle."""
    return ''.join(at(*polar(radius, angle), art, turn=angle) for angle in angles)


def mirrored(art):
    return at(0, 0, art, flip=True) + art


def ovals(*spots):
    """One shape of circles (x, y, r) and ellipses (x, y, rx, ry)."""
    return tuple(oval(*spot) for spot in spots)


def dots(colour, *spots, opacity=1):
    return flat(ovals(*spots), colour, opacity)


def cord(path, colour, width=4):
    """An outlined line of even thickness: a stalk, a string, a handle."""
    return line(path, ink(colour), width + 4.4) + line(path, colour, width) + at(
        -width * .15, -width * .2, line(path, light(colour), width * .3))


def scallops(colour, *spots, width=6):
    return line('|'.join(f'{x - width},{y} {x},{y + width * .8} {x + width},{y}' for x, y in spots), colour, 2.2)


def spokes(radius, angles, colour, width):
    return line('|'.join('0,0 {:.0f},{:.0f}'.format(*polar(radius, angle)) for angle in angles), colour, width)


def star(colour=GOLD):
    return small(burst(5, 12, 6), colour, gloss(-2, -3, 3, 1.8))


def heart(colour):
    return cel(HEART, colour, gloss(-9, -8, 5, 3), 3, 2.4)


def bell(colour=GOLD):
    return (small(oval(0, 22, 4), colour)
            + small('0,-2 9,4 11,14 15,20! -15,20! -11,14 -9,4', colour, gloss(-4, 6, 4, 2)))
