"""Things that float beside a creature, drawn around the centre of its head."""
from creatures.anatomy import strokes
from creatures.anatomy.strokes import ICE, place
from paint import BOLT, DROP, GOLD, PINK, jewel, leaf, line, small, sparkle


def moons(look):
    return jewel(-78, -44, 12, look.glow) + jewel(-88, 30, 7, look.trim) + jewel(72, -66, 8, PINK)


def hearts(look):
    return place(strokes.heart(look.accent), (-66, -54, .5, -16), (74, -62, .4, 18))


def sparkles(look):
    return sparkle(-72, -44, 10, look.glow) + sparkle(70, -58, 8, look.glow) + sparkle(-84, 24, 6, GOLD)


def sparks(look):
    return place(small(BOLT, look.glow), (-62, -26, .42, -40), (62, -22, .42, 40))


def bubbles(look):
    return jewel(-76, 14, 8, ICE) + jewel(-88, -10, 5.5, ICE) + jewel(-80, -32, 4, ICE)


def rain(look):
    return place(small(DROP, '#5FC8FF'), (-36, 68, .42), (0, 76, .5), (36, 68, .42))


def petals(look):
    return place(small(leaf(16, 6), look.glow), (-84, -30, 1, -40), (-74, 62, .9, 110), (92, -24, 1, 60))


def snores(look):
    letter = '-6,-6 6,-6! -6,6! 6,6'
    return place(line(letter, look.ink, 6.4) + line(letter, look.glow, 3), (-62, -46, 1, -14), (-76, -70, 1.4, -14))


def pebbles(look):
    return place(small('-9,-4! 0,-11! 10,-3! 5,9! -6,8!', look.coat), (-66, -56), (64, -62, 1.2, 30), (84, -36, .7, 70))
