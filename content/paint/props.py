"""Scenery and the makings of buildings. Things stand on their origin."""
import random

from .colour import CREAM, GOLD, PINK, SNOW, STONE, WOOD, deepen, ink, light, mix, shade
from .motifs import CLOUD, flower, jewel
from .painter import at, cel, clip, each, flat, glow, ground_shadow, line, ramp, small, text
from .shapes import arch, box, oval, poly


def tree(x, y, size, colour='#4DBB4F', width=2.4):
    crown = (oval(-26, -62, 25), oval(26, -62, 25), oval(0, -88, 31), oval(0, -56, 30, 22))
    marks = (flat((oval(-10, -98, 16, 11), oval(-32, -70, 11, 8)), light(colour, .25))
             + line('6,-70 13,-65 20,-70 | -20,-54 -13,-49 -6,-54', shade(colour)))
    trunk = cel('-13,2! -7,-14 -7,-46! 7,-46! 7,-14 13,2! 0,4', WOOD if width else mix(WOOD, colour, .6), '', 4, width)
    return at(x, y, ground_shadow(4, 2, 34) * bool(width) + trunk + cel(crown, colour, marks, 9, width), size)


def bush(x, y, size, colour='#3FAE58'):
    marks = flat((oval(-14, -22, 10, 6), oval(-34, -6, 6, 4)), light(colour, .25))
    return at(x, y, cel(CLOUD, colour, marks, 6, 2.4 / size), size)


def mountain(x, y, size, colour):
    shape = '-130,0! -70,-76 -16,-150 0,-160 18,-148 66,-84 140,0!'
    cap = flat(poly('-70,-104 -34,-96 -20,-112 -2,-92 16,-112 34,-98 70,-110 0,-190'), '#FFFFFF', .85)
    far_side = flat(poly('2,-170 -6,-116 22,-70 8,0 150,0 150,-170'), deepen(colour, 16, .3, .85), .4)
    return at(x, y, clip(shape, flat(shape, colour) + cap + far_side), size)


def land(ridge, top, bottom):
    shape = '-40,700! ' + ridge + ' 1000,700!'
    return at(0, -4, flat(shape, light(top, .4))) + ramp(shape, top, bottom)


def meadow(seed, top, colour):
    rng, art = random.Random(seed), ''
    for i in range(80):
        x, y = rng.uniform(0, 960), rng.uniform(top, 640)
        if i < 16:
            art += flat(oval(x, y, rng.uniform(30, 70), rng.uniform(6, 12)), light(colour), .22)
        elif i % 4:
            art += at(x, y, flat('-7,0! -10,-9! -3,-4! 0,-14! 3,-4! 10,-10! 7,0!', shade(colour), .8), y / 640)
        else:
            art += flower(x, y, y / 110, rng.choice([SNOW, PINK, '#FFE566']))
    return art


def bricks(x, y, w, h, colour):
    rng = random.Random(x + w)
    return ''.join(flat(box(bx + (row % 2) * 11, y + row * 13, 19, 10, 3),
                        rng.choice([shade(colour), light(colour)]), .6)
                   for row in range(int(h / 13)) for bx in range(x - 8, x + w, 22) if rng.random() < .45)


def roof(shape, colour, top, bottom):
    tiles = '|'.join(f'{x + row % 2 * 9},{y} {x + 9 + row % 2 * 9},{y + 7} {x + 18 + row % 2 * 9},{y}'
                     for row, y in enumerate(range(top, bottom, 13)) for x in range(-108, 108, 18))
    return cel(shape, colour, line(tiles, shade(colour), 2), 7)


def window(x, y, w=18, h=26):
    pane = arch(x, y, w, h)
    return (small(arch(x, y + 2, w + 6, h + 5), WOOD) + ramp(pane, '#FFF7B8', '#FFB83D')
            + line(f'{x},{y} {x},{y - h} | {x - w / 2},{y - h * .45} {x + w / 2},{y - h * .45}', ink(WOOD), 1.8))


def door(x, w, h, colour=WOOD):
    planks = line('|'.join(f'{x + d * w},0 {x + d * w},{-h}' for d in (-.25, 0, .25)), shade(shade(colour)), 1.8)
    return (small(arch(x, 0, w + 12, h + 6), STONE) + small(arch(x, 0, w, h), colour, planks)
            + jewel(x + w * .26, -h * .4, 2.4, GOLD))


def name_plate(x, y, label):
    w = 36 + 10.5 * len(label)
    nails = each(lambda px: flat(oval(px, -1, 2.6), GOLD), (9 - w / 2, w / 2 - 9))
    return at(x, y, cel(box(-w / 2, -15, w, 30, 10), '#A8622F', '', 4, 2.6) + nails
              + text(0, 5, label, 18, CREAM, ink(WOOD)))


def fair_cloud(x, y, size, sky_colour):
    underside = flat(CLOUD, mix(sky_colour, '#FFFFFF', .6))
    return at(x, y, clip(CLOUD, underside + at(-3, -6, flat(CLOUD, '#FFFFFF'))), size)


def sky(*colours):
    clouds = each(lambda x, y, size: fair_cloud(x, y, size, colours[1]),
                  [(120, 140, 1.3), (350, 96, .8), (650, 128, 1.15), (890, 110, .85)])
    return ramp(box(0, 0, 960, 330, .1), *colours) + glow(250, 150, 190, '#FFFBD9') + clouds
