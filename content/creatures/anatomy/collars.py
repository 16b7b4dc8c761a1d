"""Neckwear, drawn around the base of the neck."""
from creatures.anatomy import strokes
from creatures.anatomy.strokes import cord, place
from paint import CREAM, GOLD, RED, at, burst, flower, jewel, poly, small, tube


def scarf(look):
    return small('10,4! 32,8 44,24! 30,22! 28,34! 16,20', RED) + small(tube('-24,-2 -2,8 24,-2', 5, 8, 6), RED)


def amulet(look):
    return (small(tube('-24,-4 -4,10 24,-4', 4, 6, 4), GOLD)
            + at(-5, 16, small(poly('0,-14 13,0 0,16 -13,0'), GOLD) + jewel(0, 0, 6, look.glow)))


def bell(look):
    return cord('-24,-2 -4,9 24,-2', RED, 6) + at(-5, 10, strokes.bell(), .8)


def locket(look):
    return cord('-24,-2 -4,10 24,-2', GOLD, 4) + at(-5, 17, strokes.heart(RED), .62)


def beads(look):
    return place(jewel(0, 0, 5, look.trim), (-24, 0), (22, 0), (-16, 7), (14, 7), (-7, 11), (4, 11))


def garland(look):
    return (place(flower(0, 0, 9, look.glow), (-22, 3), (20, 3), (-1, 12))
            + place(flower(0, 0, 8, CREAM), (-12, 10), (11, 10)))


def ruffle(look):
    return f'<g transform="translate(-2 4) scale(1 .5)">{small(burst(10, 38, 29, True), CREAM)}</g>'
