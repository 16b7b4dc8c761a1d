"""The Cave of Evolution: a shaft that goes down from daylight to lava, with a ledge for each floor on show."""
import math
import random

from paint import (NIGHT, RED, at, box, cel, each, edge, faded, flat, glow, light, line, mix, oval, poly, ramp, shade,
                   small)
from pipeline import picture
from scenery.landscape import fireflies, hills, rectangle, scatter, shafts
from scenery.objects import boulder, brazier, column, crystals, lamp_post, rune_stone, treasure_chest
from scenery.plants import fern, toadstool

WIDTH, HEIGHT = 1136, 3500
# Where the game puts its fifteen buttons: in half units, with y upwards.
PLACES = ((350, 1610), (200, 1495), (350, 1390), (190, 1285), (360, 1215), (175, 1090), (330, 1000), (190, 895),
          (345, 760), (180, 655), (345, 550), (195, 430), (345, 300), (190, 200), (340, 80))
FEET_BELOW_BUTTON = 36
# A wider window stretches the picture but not the buttons' places, so the ledges are broad and reach to the left.
LEDGE_SHIFT, LEDGE_SIZE = .95, 1.3
# From the top down: the colour of the air, of the rock, of a ledge's top, and of the light.
STRATA = (('#3F8F9F', '#4F6F96', '#7FCB5A', '#F6FF9A'), ('#35559F', '#454F9A', '#5FB5B5', '#9AF0FF'),
          ('#3F35A0', '#4A3F9F', '#8F9CF0', '#7DE8FF'), ('#5F2A8F', '#5F358F', '#C98FE0', '#FF9BEA'),
          ('#7A2A5F', '#5F2F60', '#D98F6F', '#FFB83D'))


def stratum_at(y):
    return min(len(STRATA) - 1, int(y * len(STRATA) / HEIGHT))


def dwellers():
    """What is found in each stratum."""
    return ((fern(), at(0, 0, boulder(cap='#7FD04B'), .8), at(0, 0, toadstool(RED), .55)),
            (toadstool('#3FC9E8', '#7DF3FF'), at(0, 0, toadstool('#FF6FB5', '#FF9BEA'), .75), lamp_post('#FFB84F')),
            (crystals('#7DE8FF'), crystals('#8FFFC9'), rune_stone('#8A7FD0', '#7DF3FF')),
            (crystals('#FF9BEA'), column(80, '#C9AEE8', True), crystals('#B98AF5')),
            (brazier(40, '#B98FA8'), treasure_chest(), crystals('#FFB83D')))


def crags(seed, reach, colours, outline):
    """A wall on either side that juts about `reach` into the shaft."""
    rng, art = random.Random(seed), ''
    for side, outward in (-20, 1), (WIDTH + 20, -1):
        face = [(side + outward * reach * rng.uniform(.72, 1.12), y, True) for y in range(-70, HEIGHT + 140, 70)]
        wall = [(side, -70, True), *face, (side, HEIGHT + 70, True)]
        art += (edge(wall, NIGHT, 3) if outline else '') + ramp(wall, *colours)
    return art


def far_arch(y):
    """A span of rock across the back of the shaft, hung with stalactites."""
    rng = random.Random(y)
    span = '100,-70! 400,-34 700,-40 1040,-84! 1040,90! 800,28 560,12 330,32 100,100!'
    teeth = (poly(f'{x - 20},0 {x + 20},0 {x},{rng.uniform(60, 140):.0f}') for x in range(290, 880, 48))
    return at(0, y, flat((span, *teeth), NIGHT, .14), turn=rng.uniform(-2, 2))


def ledge(rock, turf):
    slab = poly('-108,0 108,0 92,36 58,48 34,88 4,64 -26,78 -56,44 -92,34')
    seams = line('-50,26 -34,54 | 40,28 32,62 | 0,32 4,50', shade(shade(rock)))
    return cel(slab, light(rock, .18), seams, 10) + cel(oval(0, 0, 112, 27), turf, '', 6)


def rope_bridge(start, end):
    (x0, y0), (x1, y1) = start, end
    steps = [(x0 + (x1 - x0) * i / 16, y0 + (y1 - y0) * i / 16 + 26 * math.sin(math.pi * i / 16)) for i in range(17)]

    def rope(shift):
        return line(' '.join(f'{x + shift:.0f},{y:.0f}' for x, y in steps), '#E8C690', 3)
    return rope(-22) + rope(22) + each(lambda x, y: small(box(x - 29, y - 4, 58, 9, 3), '#C98A4F'), steps)


def shelves():
    """Outcrops along the walls, each with something on it."""
    rng, art, found = random.Random(3), '', dwellers()
    for index, y in enumerate(range(330, HEIGHT - 120, 175)):
        _, rock, turf, _ = STRATA[stratum_at(y)]
        first, second = rng.sample(found[stratum_at(y)], 2)
        x = rng.uniform(60, 120)
        outcrop = ledge(rock, mix(turf, rock, .45)) + at(-36, 0, first, 1.2) + at(46, 8, second, .8)
        art += at(WIDTH - x - 30 if index % 2 else x, y, outcrop, .9)
    return art


@picture('Replace/Fight/TowerOblivion/bg-tower-oblivion-map.jpg', WIDTH, HEIGHT, density=1)
def tower_map():
    airs, rocks, _, lights = zip(*STRATA)
    feet = [(2 * x * LEDGE_SHIFT, HEIGHT - 2 * y + FEET_BELOW_BUTTON) for x, y in PLACES]
    art = ramp(rectangle(0, 0, WIDTH, HEIGHT), *airs) + glow(WIDTH / 2, -40, 520, '#F6FFD6')
    art += each(far_arch, range(640, HEIGHT - 300, 470))
    art += crags(1, 300, [mix(air, NIGHT, .25) for air in airs], False) + crags(2, 170, rocks, True)
    art += scatter(2, 150, (0, 0, 200, HEIGHT), lambda x, y,
                   rng: at(x if x < 100 else WIDTH + 100 - x, y, line('-20,0 -4,8! 18,2', NIGHT, 2.5, .3)))
    art += shafts('#FFFBC2', 620, (300, 50), (440, 30), (560, 70)) + glow(WIDTH / 2, HEIGHT, 520, '#FF8A2B')
    art += hills(f'-20,{HEIGHT - 50} 280,{HEIGHT - 62} 560,{HEIGHT - 46} 860,{HEIGHT - 62} 1156,{HEIGHT - 50}',
                 '#FFD23A', '#FF5A2B', HEIGHT)
    art += shelves() + each(rope_bridge, zip(feet, feet[1:]))
    for x, y in feet:
        _, rock, turf, shine = STRATA[stratum_at(y)]
        art += faded(glow(x, y - 50, 150, shine), .4) + at(x, y, ledge(rock, turf), LEDGE_SIZE)
    depth = HEIGHT / len(STRATA)
    return art + ''.join(fireflies(shine, 22, (0, depth * i, WIDTH, depth * (i + 1)), shine)
                         for i, shine in enumerate(lights))
