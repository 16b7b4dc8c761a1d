"""The resources and the signs on buttons, each about 36 across around its centre."""
from .colour import GOLD, RED, WOOD
from .motifs import sparkle, sprig
from .painter import at, cel, flat, gloss, small
from .shapes import burst, oval, poly, tube


def coin():
    return cel(oval(0, 0, 17), GOLD, flat(oval(0, 0, 12), '#F5A11F') + flat(burst(5, 9.5, 4.6), '#FFF0A0') + gloss(-8, -11, 5, 2), 3, 2.4, '#8A4312')


def food():
    apple = '0,-10! 10,-14 18,-2 13,13 5,17 0,16 -5,17 -13,13 -18,-2 -10,-14'
    return small(tube('0,-8 -2,-19', 1.4, 1.8), WOOD) + small(apple, RED, gloss(-9, -5, 5, 3, -55, .8)) + at(0, -13, sprig(17), turn=62)


def gem():
    facets = flat(poly('-10,-14 10,-14 7,-4 -7,-4'), '#FFE0FA') + flat(poly('-7,-4 7,-4 0,18'), '#FF9BEA') + flat(poly('7,-4 19,-4 0,18'), '#C233C9')
    return cel(poly('-10,-14 10,-14 19,-4 0,18 -19,-4'), '#F25CDD', facets, 1, 2.4) + sparkle(-10, -11, 6)
