"""Small things that turn up everywhere: flames, crystals, stars, leaves."""
from .colour import CREAM, ELEMENTS, GOLD, ink, shade
from .painter import at, cel, edge, flat, gloss, line, small
from .shapes import burst, leaf, oval, polar, poly

FLAME = '0,8 -22,0 -31,-22 -25,-48! -15,-36! -10,-58 12,-84! 11,-60 20,-44! 31,-57! 34,-26 25,-2'
BOLT = poly('-7,4 -1,-20 -15,-22 10,-64 6,-36 21,-34 7,4')
DROP = '0,-34! 12,-16 19,2 12,17 0,21 -12,17 -19,2 -12,-16'
CLOUD = (oval(-30, 0, 19, 15), oval(-10, -14, 22), oval(17, -9, 18), oval(34, 2, 16, 13), oval(2, 4, 36, 13))


def flame(colour='#FF8A2B'):
    core = at(0, 2, flat(FLAME, '#FFD83D'), .68) + at(0, 2, flat(FLAME, '#FFF8CF'), .36)
    return cel(FLAME, colour, core, 3, 2.8, '#A32A2A')


def crystal(colour):
    facets = (flat(poly('0,-52 -13,-34 -9,6 -2,6 -3,-32'), '#FFFFFF', .55)
              + flat(poly('0,-52 13,-34 9,6 5,6 6,-32'), shade(colour)))
    return cel(poly('0,-52 13,-34 9,4 -9,4 -13,-34'), colour, facets, 1, 2.4)


def sparkle(x, y, r, colour='#FFFFFF'):
    return at(x, y, flat([(px, py, i % 2 == 0) for i, (px, py, _) in enumerate(burst(4, r, r * .3))], colour))


def jewel(x, y, r, colour):
    return small(oval(x, y, r), colour, gloss(x - r * .3, y - r * .4, r * .42, r * .28, opacity=.9))


def flower(x, y, r, colour):
    petals = tuple(oval(*polar(6, a), 4.6) for a in range(0, 360, 72))
    return at(x, y, cel(petals, colour, flat(oval(0, 0, 3.4), GOLD), 1.2, 1.5), r / 10)


def sprig(length=34, colour='#5CC241'):
    return small(leaf(length, length * .3), colour, line(f'0,0 0,{-length * .7}', shade(colour), 1.8))


def stars(x, y, count, r):
    star = cel(burst(5, 10, 5.4), GOLD, gloss(-2, -3, 3, 1.8), 2, 2, '#8A4312')
    return ''.join(at(x + (i - (count - 1) / 2) * r * 1.85, y, star, r / 10) for i in range(count))


def rays(r, colour, opacity, n=14):
    return flat(tuple([(0, 0, True), (*polar(r, 360 * i / n), True), (*polar(r, 360 * (i + .5) / n), True)]
                      for i in range(n)), colour, opacity)


def badge(element):
    sign = {'Electric': at(-1, 12, flat(BOLT, '#FFF'), .4), 'Water': at(0, 2, flat(DROP, '#FFF'), .42),
            'Fire': at(0, 8, flat(FLAME, '#FFF'), .26), 'Nature': at(-8, 8, flat(leaf(24, 7.5), '#FFF'), turn=45),
            'Magic': sparkle(0, 0, 13), 'Air': at(0, 2, flat(CLOUD, '#FFF'), .25)}[element]
    colour = ELEMENTS[element][4]
    return (edge(oval(0, 0, 18), ink(colour), 2.2) + flat(oval(0, 0, 18), CREAM)
            + cel(oval(0, 0, 15.5), colour, sign, 2, 0))
