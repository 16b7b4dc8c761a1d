"""What all battle stages share: their size, the lie of the ground and the kinds of fighting floor.

The rearmost fighters stand a quarter of the way down the picture, near its sides, so the ground rises there and
dips in the middle, where nobody stands, to open a view on the stage's landmark.
"""
import random

from paint import NIGHT, at, burst, clip, deepen, edge, flat, light, line, oval, polar, ramp, shade
from pipeline import picture
from scenery.landscape import heavens, hills, hoop, place, scatter, squashed, vignette
from scenery.objects import pebbles

WIDTH, HEIGHT = 1076, 606
MIDDLE = WIDTH / 2
SKYLINE = 215
RIDGE = '-20,132 110,122 250,128 345,160 430,202 538,212 646,202 731,160 826,128 966,122 1096,132'
FIELD = (0, 215, WIDTH, HEIGHT)
AIR = (0, 0, WIDTH, 170)
EVERYWHERE = (0, 0, WIDTH, HEIGHT)
FLOOR_Y, FLOOR_REACH, FLOOR_TILT = 420, 530, .364
# The designs of floors are drawn on a disc of this radius.
DISC = 470
FLOOR = oval(MIDDLE, FLOOR_Y, FLOOR_REACH, FLOOR_REACH * FLOOR_TILT)


def stage(number):
    """Declares the picture of a stage; battles name their stage by this number."""
    def declare(draw):
        path = f'Replace/Fight/Stage/fight-stage-background-{number}.jpg'
        picture(path, WIDTH, HEIGHT, density=1.5)(lambda: draw() + vignette(WIDTH, HEIGHT, strength='33'))
        return draw
    return declare


def backdrop(*colours):
    return heavens(SKYLINE + 10, *colours)


def far_hills(top, bottom, ridge='-20,110 150,84 340,140 538,176 740,136 930,82 1096,108'):
    return hills(ridge, top, bottom, SKYLINE + 20)


def ground(top, bottom):
    def patch(x, y, rng):
        return flat(oval(x, y, rng.uniform(30, 80), rng.uniform(6, 13)), light(top), .16)
    banks = scatter(top, 5, (40, 160, 250, 215), patch) + scatter(bottom, 5, (826, 160, 1036, 215), patch)
    return hills(RIDGE, top, bottom, HEIGHT + 10) + banks + scatter(top, 22, (0, 235, WIDTH, HEIGHT), patch)


def both_sides(art, *spots):
    """A prop at spots (x, y, size) on the left and at the same spots on the right, lit alike."""
    return place(art, *spots) + place(art, *[(WIDTH - x, y, size) for x, y, size in spots])


def on_floor(art):
    """Lays a design, drawn from above around its origin, on the fighting floor."""
    return squashed(MIDDLE, FLOOR_Y, at(0, 0, art, FLOOR_REACH / DISC), FLOOR_TILT)


def rings(colour, *radii, dashes='60 14'):
    return on_floor(''.join(hoop(0, 0, radius, radius, colour, 8, dashes) for radius in radii))


def clearing(colour, verge):
    """Bare, trodden earth with a wandering edge."""
    rng = random.Random(colour)
    shape = [(*polar(DISC * rng.uniform(.93, 1.02), angle), False) for angle in range(0, 360, 15)]
    earth = flat(shape, shade(colour)) + at(0, 18, ramp(shape, light(colour, .25), colour, radial=True))
    return on_floor(edge(shape, verge, 10) + clip(shape, earth)) + pebbles(colour, 22, (220, 290, 860, 520), colour)


def dais(colour, design=''):
    """A raised round floor with a design on it."""
    side = deepen(colour, 14, .3, .68)
    return (at(0, 20, flat(FLOOR, NIGHT, .18)) + at(0, 11, edge(FLOOR, side, 3)) + edge(FLOOR, shade(colour), 3)
            + ramp(FLOOR, light(colour, .3), colour, radial=True) + clip(FLOOR, on_floor(design)))


def flagstones(colour):
    """Rings of paving, for a dais."""
    rng, art = random.Random(colour), ''
    for inner, outer, count in (110, 230, 10), (230, 350, 16), (350, 480, 22):
        step = 360 / count
        for i in range(count):
            start = step * i + inner
            slab = ([(*polar(outer - 5, start + step * t), t != .5) for t in (.02, .5, .98)]
                    + [(*polar(inner + 5, start + step * t), t != .5) for t in (.98, .5, .02)])
            art += at(0, 8, flat(slab, shade(colour), .6)) + flat(slab, light(colour, rng.uniform(0, .3)))
    return art


def compass(colour, points_count=8, radius=96):
    return hoop(0, 0, radius, radius, colour, 7) + flat(burst(points_count, radius * .92, radius * .36), colour)


def cracks(seed, colour, width):
    """Fissures running inwards from the rim, for a dais."""
    rng, paths = random.Random(seed), []
    for angle in range(0, 360, 33):
        steps = [polar(radius, angle + rng.uniform(-6, 6)) for radius in range(480, rng.randrange(130, 330), -55)]
        paths.append(' '.join(f'{x:.0f},{y:.0f}!' for x, y in steps))
    return line('|'.join(paths), colour, width * 3.5, .25) + line('|'.join(paths), colour, width)
