"""The campaign map: one long country, cut into four strips, with its road under the stops of catalogue/road.csv.

The game shows the lower 640 units and lays its top bar over 70 of those, so the sky starts well down the picture.
"""
import math
import random

from catalogue.tables import FOLDER, Table
from paint import (BLUE, NIGHT, PINK, RED, SNOW, WOOD, at, box, bush, clip, each, edge, faded, flat, glow,
                   ground_shadow, light, line, mountain, oval, ramp, shade, small, tree, tube)
from pipeline import add_picture
from scenery.landmarks import (barn, gate, igloo, lighthouse, observatory, palace, pyramid, ship, temple, volcano,
                               waterfall, windmill)
from scenery.landscape import fireflies, motes, place, pool, puff_cloud, rectangle, ripples, sand_ripples, scatter, sun
from scenery.objects import boulder, column, crystals, haystack, pebbles, spike
from scenery.plants import bare_tree, cactus, great_tree, lily_pad, palm, pine, sunflower, toadstool, tufts

STRIPS, STRIP_WIDTH, HEIGHT = 4, 1136, 768
WIDTH = STRIPS * STRIP_WIDTH
HORIZON = 282
ROAD_MARGIN, LANDMARK_MARGIN = 74, 132
# Where each region begins; the meadow lies left of the wood.
WOOD_EDGE, DUNE_EDGE, SNOW_EDGE, ASH_EDGE = 1126, 2190, 3230, 3950


def stops():
    return [((row.number('strip') - 1) * STRIP_WIDTH + row.number('x'), HEIGHT - row.number('y'), False)
            for row in Table(FOLDER, 'road')]


def horizon():
    dawn_to_dusk = ramp(rectangle(-HORIZON - 40, 0, HORIZON + 40, WIDTH), '#4FB5F5', '#4FB5F5', '#5FCFD9', '#7FD9D9',
                        '#FFC98A', '#F5A8B8', '#7F8FE8', '#8A4F9F', '#A8354F')
    art = at(0, 0, dawn_to_dusk, turn=-90) + ramp(rectangle(0, 120, WIDTH, HORIZON - 90), '#FFF6DC00', '#FFF6DCCC')
    art += sun(2760, 226, 26)
    art += scatter(1, 26, (0, 60, ASH_EDGE, 230), lambda x, y, rng: at(x, y, puff_cloud(), rng.uniform(.6, 1.1)))
    for start, end, size, colour in (420, 2100, .55, '#A9C8F5'), (SNOW_EDGE, ASH_EDGE, .7, '#96A8EE'):
        art += ''.join(mountain(x, HORIZON + 16, size * (1 + x % 7 / 24), colour) for x in range(start, end, 150))
    return art + place(pyramid('#F0BF8F'), (2420, 292, .55), (2540, 292, .38), (3060, 292, .5))


def border(x):
    """The wavering line at which a region begins, from the horizon down."""
    return [(x + sway, y, False) for sway, y in ((10, 310), (0, 390), (-34, 480), (20, 570), (-26, 680), (16, 800))]


def region(start, top, bottom):
    """The land from a border to the end of the map; the next region covers what is not its own."""
    ridge = [(x, HORIZON + 9 * math.sin(x / 90), False) for x in range(start + 70, WIDTH + 200, 110)]
    shape = [*reversed(border(start)), *ridge, (WIDTH + 200, 800, True)]
    return edge(shape, light(top, .35), 4) + ramp(shape, top, bottom)


def waters():
    sea = '-40,286! 330,286! 250,330 130,372 40,440 -40,470!'
    art = edge(sea, '#F5DC9F', 14) + edge(sea, SNOW, 4) + ramp(sea, '#2F9BE8', '#5FE0E8')
    art += ripples(1, 14, (0, 296, 130, 356))
    river = tube([(WOOD_EDGE + 30, 284, False), *border(WOOD_EDGE)[1:]], 7, 20, 25, 28, 31, 34)
    art += edge(river, '#D9CF94', 6) + ramp(river, '#8FE6FA', BLUE)
    return art + ''.join(ripples(y, 3, (x - 20, y - 14, x - 8, y + 14)) for x, y, _ in border(WOOD_EDGE)[2:])


def road(places):
    first, last = places[0], places[-1]
    way = [(-30, first[1] + 30, False), *places, (last[0] + 40, last[1] - 50, False)]
    shape = (tube(way, *[23] * len(way)), *(oval(x, y + 6, 54, 44) for x, y, _ in places))
    art = faded(edge(shape, NIGHT, 5), .2) + clip(shape, flat(shape, '#D9A863') + at(0, 5, flat(shape, '#FADFA0')))
    before, after = next(pair for pair in zip(way, way[1:]) if pair[1][0] > WOOD_EDGE)
    planks = line('|'.join(f'{x},-26 {x},26' for x in range(-33, 44, 11)), shade(shade(WOOD)), 1.8)
    bridge = (small(box(-44, -24, 88, 48), '#DB9A55', planks)
              + each(lambda y: small(box(-48, y, 96, 7), WOOD), (-30, 22)))
    slope = math.degrees(math.atan2(after[1] - before[1], after[0] - before[0]))
    return art + at((before[0] + after[0]) / 2, (before[1] + after[1]) / 2, bridge, turn=slope)


def landmarks():
    """(x, y, art), in the bays of the road."""
    oasis = pool(0, -16, 96, '#9AF5E6', '#2FB0E8', '#7FCB5A') + place(palm(), (-84, -28, .75), (86, -24, -.65))
    falls = pool(0, 10, 84, '#A8F0FF', BLUE, '#C9D6C2') + at(0, 0, waterfall(), .66)
    falls += bush(-112, -2, .7) + bush(112, -2, .7)
    return [(190, 352, at(0, 0, lighthouse(), .8)), (60, 330, at(0, 0, ship(WOOD, SNOW), .36)),
            (384, 660, windmill()), (730, 450, at(0, 0, barn(), .85)),
            (980, 690, pool(0, -20, 90, '#8FE6F5', BLUE, '#D9CF94') + lily_pad()),
            (1420, 440, falls), (1840, 690, at(0, 0, great_tree('#FF9EC4') + gate(24, 40), .85)),
            (2090, 380, at(0, 0, temple(), .62)), (2570, 660, oasis),
            (2970, 450, ground_shadow(10, -2, 150) + pyramid('#FFDC8F')),
            (3330, 660, igloo()), (3740, 452, at(0, 0, observatory(), .9)), (4110, 700, volcano_isle()),
            (4456, 392, glow(0, -90, 130, '#FFB83D') + at(0, 0, palace('#B9AEE8', '#D93A5F'), .95))]


def volcano_isle():
    return pool(0, -10, 170, '#FFD23A', '#FF6B2B', '#4F2A55') + at(0, -6, volcano('#5F3A66'), .72)


def regional_props():
    """For each region: where it ends, and what grows there."""
    return [(WOOD_EDGE,
             [tree(0, 0, .7), tree(0, 0, .6, '#FF9EC4'), bush(0, -8, .6), at(0, 0, haystack(), .55),
              at(0, 0, sunflower(), .6)]),
            (DUNE_EDGE, [at(0, 0, pine(), .75), at(0, 0, pine('#3FAF7A'), .62), tree(0, 0, .75, '#2F9A55'),
                         at(0, 0, toadstool(RED), .42)]),
            (SNOW_EDGE, [at(0, 0, cactus(), .62), at(0, 0, boulder('#D98F5F'), .55),
                         at(0, 0, column(60, '#EBC08A', True), .65), at(0, 0, crystals('#7DF3FF'), .42)]),
            (ASH_EDGE, [at(0, 0, pine('#2F8A8F', True), .75), at(0, 0, pine('#3F9FA8', True), .55),
                        at(0, 0, boulder('#8F9CD9', SNOW), .55)]),
            (WIDTH, [at(0, 0, spike('#6F4470'), .7), at(0, 0, bare_tree('#5F3A66'), .55),
                     at(0, 0, crystals('#FF9A3D'), .5)])]


def furnish(places):
    """The landmarks, and smaller props wherever they hide neither those nor the road."""
    rng, props, things = random.Random(7), regional_props(), landmarks()
    taken = [(x, y, ROAD_MARGIN) for x, y, _ in places] + [(x, y - 30, 84) for x, y, _ in border(WOOD_EDGE)]
    taken += [((a[0] + b[0]) / 2, (a[1] + b[1]) / 2, ROAD_MARGIN) for a, b in zip(places, places[1:])]
    taken += [(x, y - 56, LANDMARK_MARGIN) for x, y, _ in things] + [(0, 320, 180), (280, 290, 70), (4110, 700, 190)]
    for _ in range(900):
        x, y = rng.uniform(0, WIDTH), rng.uniform(HORIZON + 20, HEIGHT + 20)
        if all(math.dist((x, y - 30), (px, py)) > margin for px, py, margin in taken):
            taken.append((x, y - 30, 52 if WOOD_EDGE < x < DUNE_EDGE else 84))
            things.append((x, y, rng.choice(next(choice for end, choice in props if x < end))))
    return each(lambda x, y, art: at(x, y, art), sorted(things, key=lambda thing: thing[1]))


def country():
    top, places = HORIZON + 24, stops()
    art = horizon() + region(-200, '#A8E35C', '#55B83F') + region(WOOD_EDGE, '#6FC96A', '#2F9460')
    art += region(DUNE_EDGE, '#F8C470', '#E0914F') + region(SNOW_EDGE, '#EAF3FF', '#A8C0F0')
    art += region(ASH_EDGE, '#8A5570', '#4A2A5A')
    art += tufts(1, 170, (0, top, WOOD_EDGE, HEIGHT), '#4FAA3F', (SNOW, PINK, '#FFE566'))
    art += tufts(2, 130, (WOOD_EDGE, top, DUNE_EDGE - 40, HEIGHT), '#2A8550', ('#B9A8FF',))
    art += sand_ripples(3, 70, (DUNE_EDGE + 80, top, SNOW_EDGE - 90, HEIGHT), '#C9773F')
    art += sand_ripples(4, 40, (SNOW_EDGE + 80, top, ASH_EDGE - 90, HEIGHT), '#8FA8E0')
    art += pebbles(5, 60, (ASH_EDGE + 40, top, WIDTH, HEIGHT), '#7A4A6A') + waters() + road(places) + furnish(places)
    return (art + motes(6, 70, (SNOW_EDGE, 130, ASH_EDGE, HEIGHT), '#FFFFFF')
            + fireflies(7, 26, (ASH_EDGE, 130, WIDTH, HEIGHT), '#FFA53D'))


for strip in range(STRIPS):
    add_picture(f'Replace/Fight/MapDesign/bg-map-design-{strip + 1}.jpg', STRIP_WIDTH, HEIGHT, country, density=1.5,
                origin=(-strip * STRIP_WIDTH, 0))
