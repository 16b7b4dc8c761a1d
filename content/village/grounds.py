"""The land that Vellumbrook stands on: a green valley and its brook, with the glimmering dunes behind.

It is one painting, cut into two pictures. A 16:9 window shows the rows from 220 to 860.
"""
import random

from creatures import standing
from paint import (BLUE, CREAM, GOLD, PINK, SNOW, STONE, WOOD, at, box, bricks, bush, cel, clip, crystal, each, edge,
                   fair_cloud, flat, flower, glow, ground_shadow, ink, jewel, light, line, mix, mountain, oval, poly,
                   ramp, small, sparkle, text, tree, tube)
from pipeline import add_picture
from scenery.objects import boulder, fence, haystack, lamp_post
from scenery.plants import lily_pad, palm, pine, reeds, sunflower

HALF, HEIGHT = 2048, 1080
WIDTH = 2 * HALF
DENSITY = 1.5
BLOSSOM, AUTUMN, DEEP_GREEN = '#FF9EC4', '#FFB547', '#2F9A55'

BROOK = (tube('-60,900 400,880 900,905 1400,880 1760,842 2058,826 2380,846 2700,890 3100,900 3500,850 4160,880',
              40, 38, 40, 36, 32, 30, 32, 36, 40, 42, 40),
         tube('3440,398 3400,450 3480,540 3440,680 3500,850', 5, 12, 20, 26, 36), oval(300, 560, 130, 42),
         tube('300,570 350,680 300,790 380,880', 18, 18, 24, 30))
ROADS = (tube('420,790 608,786 860,770 1108,778 1340,752 1578,744 1820,738 2058,706 2300,732 2538,738 2740,776 '
              '2948,798 3160,760 3330,700', 16, 24, 24, 25, 24, 25, 25, 30, 25, 25, 24, 25, 22, 14),
         oval(2058, 700, 140, 44), tube('2058,610 2058,720 2058,900 2020,1120', 32, 34, 36, 46),
         tube('860,770 850,640 888,510', 22, 18, 16), tube('1340,752 1350,630 1398,540', 22, 18, 16),
         tube('1860,730 1810,590 1748,450', 22, 18, 14), tube('2260,724 2320,600 2388,480', 22, 18, 15),
         tube('2740,776 2750,630 2798,510', 22, 18, 16), tube('3160,760 3190,690 3198,630', 20, 19, 18))
# Creatures out for a stroll: the species, where it stands, and whether it faces right.
VILLAGERS = [(3508, 1990, 730, True), (2830, 2146, 716, False), (3101, 1672, 566, True), (3402, 2400, 640, False),
             (3601, 2740, 600, False), (3104, 3290, 770, False), (3501, 1010, 640, True), (3205, 560, 720, True)]


def scattered(seed, count, top, bottom):
    rng = random.Random(seed)
    return [(rng.uniform(0, WIDTH), rng.uniform(top, bottom), rng.random()) for _ in range(count)]


def ridge(seed, level, swing, step):
    rng = random.Random(seed)
    crest = ' '.join(f'{x},{level + swing * rng.uniform(.4, 1) * (-1) ** i:.0f}'
                     for i, x in enumerate(range(-step, WIDTH + 2 * step, step)))
    return f'{-step},{level + 200}! {crest} {WIDTH + 2 * step},{level + 200}!'


def heavens():
    clouds = [(240, 290, 1.2), (640, 262, .9), (1080, 300, 1.35), (1570, 296, .8), (1930, 270, .95), (2230, 300, .75),
              (2620, 270, 1.1), (3020, 300, 1.3), (3420, 262, .9), (3860, 290, 1.2)]
    high = [(x, y, 1 + share) for x, y, share in scattered(2, 9, 60, 190)]
    return (ramp(box(0, 0, WIDTH, 420, .1), '#2F7FE8', '#3597F0', '#4FB5F7', '#9FE2FF', '#FFF6D9')
            + glow(1930, 340, 230, '#FFFBD9')
            + each(lambda x, y, size: fair_cloud(x, y, size, '#8FDCFF'), clouds + high))


def dune(x, size, colour):
    shape = '-260,0! -120,-48 0,-96! 110,-44 250,0!'
    lee = flat('0,-96! 110,-44 250,0! -10,0! 30,-36 -6,-66', mix(colour, '#D9709A', .4))
    return at(x, 412, flat(shape, colour) + lee, size)


def distance():
    peaks = [(x, 400, .55 + share * .4, '#B4C4F5') for x, share in zip(range(120, WIDTH, 350), [.9, .2, .6, 1, .4] * 3)]
    dunes = [(x, (.72, .95, .6, .85)[i % 4], ('#FFE3A3', '#FFD585')[i % 2]) for i, x in enumerate(range(0, WIDTH, 235))]
    glimmer = ''.join(sparkle(x, y, 3 + 5 * share) for x, y, share in scattered(5, 110, 345, 392))
    woods = ''.join(tree(x, y, .24 + share * .12, '#5FC79A', 0)
                    for x, y, share in sorted(scattered(6, 80, 404, 418), key=lambda spot: spot[1]))
    return (each(mountain, peaks) + each(dune, dunes[::2] + dunes[1::2]) + glimmer
            + ramp(ridge(1, 398, 12, 260), '#9FE3B0', '#3FA88A') + woods)


def meadow():
    edge_of_grass = ridge(4, 420, 9, 330)
    art = (at(0, -4, flat(edge_of_grass, '#D4F58F')) + flat(edge_of_grass, '#A8E35C')
           + ramp(box(0, 432, WIDTH, HEIGHT - 432, .1), '#A8E35C', '#7FD04B', '#5CBB42', '#3F9F4F'))
    for x, y, share in scattered(7, 130, 450, HEIGHT):
        art += flat(oval(x, y, 40 + 60 * share, 8 + 10 * share), '#D4F58F' if share > .4 else '#3FA548', .2)
    for x, y, _ in scattered(8, 520, 440, HEIGHT):
        art += at(x, y, flat('-7,0! -10,-9! -3,-4! 0,-14! 3,-4! 10,-10! 7,0!', '#3F9F3F', .6), y / 800)
    for x, y, share in scattered(9, 200, 470, HEIGHT):
        art += flower(x, y, y / 125, (SNOW, PINK, '#FFE566')[int(share * 3)])
    return art


def roads():
    stones = ''.join(flat(oval(x, y, 6 + 6 * share, 3 + 2 * share), '#E3B673')
                     for x, y, share in scattered(10, 900, 470, 900))
    paving = ''.join(f'<ellipse cx="2058" cy="702" rx="{r}" ry="{r * .3}" fill="none" stroke="#E3B673" '
                     f'stroke-width="4" stroke-dasharray="26 10"/>' for r in (50, 86, 120))
    sand = flat(ROADS, '#D9A863') + at(0, 4, flat(ROADS, '#FADFA0'))
    return edge(ROADS, '#5BB03F', 4) + clip(ROADS, sand + stones + paving)


def brook():
    ripples = '|'.join(f'{x},{y} {x + 14 + 22 * share},{y}' for x, y, share in scattered(11, 900, 420, 940))
    water = flat(BROOK, '#2F8FD6') + at(0, 8, ramp(BROOK, '#8FE8FA', '#6FDCFA', BLUE))
    water += line(ripples, '#FFFFFF', 3, .7)
    return edge(BROOK, '#4FA53F', 10) + edge(BROOK, '#F0DBA0', 6) + clip(BROOK, water)


def bridge():
    deck = poly('-44,-46 44,-46 54,50 -54,50')
    planks = line('|'.join(f'-60,{y} 60,{y}' for y in range(-34, 50, 13)), WOOD, 2)
    rail = (each(lambda x, y: small(box(x - 5, y - 26, 10, 30, 3), WOOD), [(46, -40), (51, 4), (56, 50)])
            + small(tube('46,-64 52,-26 56,26', 4, 4.5, 5), '#DB9A55')
            + jewel(46, -68, 5, GOLD) + jewel(56, 22, 6, GOLD))
    return cel(deck, '#E0AC6F', planks, 3) + rail + at(0, 0, rail, flip=True)


def signpost():
    board = cel(box(-74, -74, 148, 38, 10), CREAM, '', 3, 2.6, ink(WOOD))
    posts = each(lambda x: small(box(x - 4, -80, 8, 82, 3), WOOD), (-56, 56))
    return ground_shadow(0, 2, 70) + posts + board + text(0, -48, 'Vellumbrook', 24, '#7A4422', None)


def fountain():
    spray = '0,-52 -10,-74 -26,-66 -34,-26 | 0,-52 10,-74 26,-66 34,-26'
    basin = cel('-50,-22! 50,-22! 47,-2! 0,8 -47,-2!', STONE, bricks(-50, -18, 100, 26, STONE), 4)
    return (ground_shadow(4, 4, 58) + basin
            + small(oval(0, -22, 52, 13), light(STONE), flat(oval(0, -22, 43, 8), '#5FCFF7'))
            + small(box(-6, -50, 12, 28), STONE) + small('-19,-54! 19,-54! 10,-44 -10,-44', light(STONE))
            + line(spray, '#5FCFF7', 5.5) + line(spray, SNOW, 2) + at(0, -54, crystal('#7DE8FF'), .5))


def furnishings():
    """Everything that stands between the buildings, as (x, y, size), drawn from the back."""
    kinds = [
        (tree(0, 0, 1), [(170, 500, 1), (520, 470, .8), (1180, 480, .85), (1900, 474, .62), (2590, 470, .75),
                         (3050, 470, .8), (3600, 560, 1.1), (200, 760, 1.25), (3330, 830, 1), (3800, 700, 1.2)]),
        (tree(0, 0, 1, BLOSSOM), [(440, 500, .9), (1578, 480, .72), (2236, 470, .66), (2990, 500, .7), (922, 700, .75),
                                  (3580, 760, 1.15), (60, 640, 1.1)]),
        (tree(0, 0, 1, AUTUMN), [(700, 480, .75), (1100, 462, .6), (3320, 470, .7), (3950, 540, 1)]),
        (pine(), [(90, 480, .8), (610, 452, .55), (1250, 456, .55), (3130, 450, .5), (3700, 480, .8)]),
        (palm(), [(1282, 700, .75), (3540, 480, .7)]),
        (fountain(), [(1768, 668, .9)]), (signpost(), [(2212, 798, .9)]), (bridge(), [(2058, 828, 1)]),
        (lamp_post('#FFE58A'), [(1936, 776, .6), (2356, 690, .55), (790, 740, .6), (2800, 750, .6)]),
        (fence(4), [(700, 560, .6), (2990, 560, .6)]),
        (haystack(), [(3370, 650, .6), (3100, 716, .5)]),
        (sunflower(), [(3240, 800, .5), (770, 640, .45), (745, 650, .38)]),
        (boulder(), [(1420, 826, .4), (2640, 832, .36), (430, 620, .5), (3380, 560, .4), (3438, 414, .7)]),
        (reeds(), [(1700, 822, .5), (2440, 826, .5), (190, 570, .6), (1000, 868, .6), (3420, 820, .6)]),
        (lily_pad(), [(1840, 842, .6), (2320, 846, .6), (270, 566, .7), (340, 556, .5)]),
        (blooming_bush(), [(1500, 864, 1.2), (2620, 872, 1.25), (1240, 846, .8), (480, 850, .9), (2850, 858, .8),
                           (1600, 806, .55), (1850, 520, .5), (2520, 520, .5), (1030, 540, .6), (760, 856, .7)]),
        (bush(0, 0, 1, DEEP_GREEN), [(x, y, 1.6 + share) for x, y, share in scattered(12, 44, 980, HEIGHT - 46)]),
    ]
    kinds += [(at(0, 0, standing(species), flip=faces_right), [(x, y, .5)]) for species, x, y, faces_right in VILLAGERS]
    placed = sorted((y, x, size, art) for art, spots in kinds for x, y, size in spots)
    return ''.join(at(x, y, art, size) for y, x, size, art in placed)


def blooming_bush():
    return bush(0, 0, 1) + each(flower, [(-24, -6, 7, PINK), (4, -20, 7, SNOW), (26, -2, 7, '#FFE566')])


def painting(left):
    return at(-left, 0, heavens() + distance() + meadow() + roads() + brook() + furnishings())


for half in range(2):
    add_picture(f'Replace/Theme/bg-main-layer-{half + 1}.jpg', HALF, HEIGHT, painting, half * HALF, density=DENSITY)
