"""Things worn over the eyes, drawn around the eye line."""
from creatures.anatomy.strokes import cord, dots
from paint import NIGHT, SNOW, WOOD, at, cel, curve, flat, gloss, ink, line, oval, small


def spectacles(look):
    lenses = oval(-35, -2, 15, 19), oval(8, 0, 20)
    rims = ''.join(f'<path d="{curve(lens)}" fill="none" stroke="{colour}" stroke-width="{width}"/>'
                   for colour, width in ((ink(look.trim), 5.6), (look.trim, 2.6)) for lens in lenses)
    return cord('-20,-3 -16,-6 -12,-3 | 28,-3 48,-8', look.trim, 2) + flat(lenses, '#FFFFFF', .16) + rims


def shades(look):
    lenses = '-54,-20! -20,-17! -22,6 -36,14 -50,6', '-12,-17! 30,-18! 27,8 9,18 -8,9'
    shine = line('-44,4 -34,-12 | 2,8 14,-10 | 12,8 20,-4', '#FFFFFF', 3, .6)
    return cord('-22,-12 -10,-12 | 28,-12 50,-14', look.accent, 4) + cel(lenses, '#453087', shine, 2, 3.4, look.accent)


def patch(look):
    return (line('-30,-36 8,-4 50,6', NIGHT, 4)
            + small('-9,-16 8,-21 25,-14 24,8 8,19 -8,8', '#453087', dots(SNOW, (8, -3, 5.5), (8, 3, 3.4))))


def goggles(look):
    """Pushed up onto the forehead."""
    lenses = small((oval(-28, 0, 14, 12), oval(6, 0, 17, 13)), look.trim)
    glass = small((oval(-28, 0, 8, 6.5), oval(6, 0, 11, 7.5)), '#8FE6FF') + gloss(2, -2, 5, 2) + gloss(-30, -2, 3, 1.6)
    return at(0, -33, cord('-42,6 0,0 43,9', WOOD, 8) + lenses + glass)


def brows(look):
    return small(('-20,-20! -34,-32 -58,-26 -66,-12! -44,-19', '-8,-19! 8,-32 34,-28 46,-10! 20,-18'), look.accent)
