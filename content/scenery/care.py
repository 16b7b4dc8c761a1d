"""The home of each element, shown behind a creature that is being levelled up or fused."""
from paint import (BOLT, CREAM, ELEMENTS, GOLD, NIGHT, PINK, RED, SNOW, at, cel, faded, flat, glow, light, mix, oval,
                   rays, shade, tree)
from pipeline import add_picture
from scenery.landmarks import floating_island, palace, ship, volcano
from scenery.landscape import (birds, bubbles, drifting_leaves, fireflies, heavens, hills, hoop, moon, motes, place,
                               pool, puff_cloud, rainbow, rectangle, scatter, shafts, vignette)
from scenery.objects import balloon, brazier, coil, crystals, fish, pebbles, rune_stone, spike
from scenery.plants import coral, fern, great_tree, kelp, toadstool, tufts

WIDTH, HEIGHT = 1136, 640
FOLDER = 'Replace/Store/ProductUpdate/'
HORIZON = 310
LAND, EVERYWHERE = (0, HORIZON + 20, WIDTH, HEIGHT), (0, 0, WIDTH, HEIGHT)
BEHIND_CREATURE = (290, 370)


def country(sky_colours, far_things, far_land, near_land):
    return (heavens(HORIZON + 20, *sky_colours) + far_things
            + hills('-20,262 180,240 420,282 700,250 940,276 1156,244', far_land, shade(far_land), HORIZON + 30)
            + hills('-20,306 300,292 700,306 1156,290', *near_land, HEIGHT))


def electric():
    clouds = place(puff_cloud('#7F78C9', '#5F58AF'), (70, 90, 2), (480, 70, 1.8), (800, 100, 2.2), (1080, 80, 1.7))
    bolts = place(glow(0, -30, 60, '#FFF07A') + flat(BOLT, '#FFF6B0'), (90, 210, 1.6), (500, 190, 1.5),
                  (1070, 200, 1.6))
    return (country(('#3F3A96', '#8A6FC4', '#FFD88A'), bolts + clouds, '#8A78B8', ('#FFE27A', '#F09A45'))
            + tufts(1, 70, LAND, '#D98A35') + place(coil(), (50, 390, 1.4), (500, 330, .95), (1090, 400, 1.4))
            + place(crystals('#FFE566'), (40, 630, 1.2), (1096, 630, 1.2)))


def water():
    wreck = faded(at(780, 270, ship(torn=True), 1, -8) + place(kelp('#2F9FC0'), (140, 260, 1), (420, 290, 1)), .5)
    return (country(('#1F7FD1', '#2FAFE0', '#7FE8EE'), wreck, '#2F8FCB', ('#8FD6C9', '#2F7FB5'))
            + pebbles(2, 50, LAND, '#6FB8C4') + place(kelp(), (26, 400, 1.7), (1110, 400, 1.7))
            + place(coral('#FF7FA8'), (76, 390, 1.2), (1090, 636, 1.3))
            + place(coral('#FFB04F'), (496, 340, 1), (36, 636, 1.2))
            + place(fish(GOLD), (470, 180, 1), (510, 156, .7)) + shafts('#E6FFFF', 520, (60, 60), (300, 40), (700, 60))
            + bubbles(2, 44, EVERYWHERE))


def fire():
    return (country(('#4F1F55', '#C93F4F', '#FFB04F'), place(volcano(), (470, 290, .85), (1000, 280, 1)), '#8F3F5A',
                    ('#96556A', '#4A2850'))
            + pebbles(3, 50, LAND, '#7A4A66') + pool(60, 610, 130, '#FFD23A', '#FF6B2B', '#4F2A55')
            + pool(1060, 600, 130, '#FFD23A', '#FF6B2B', '#4F2A55')
            + place(spike('#6F4066', 120), (24, 370, 1.5), (1112, 380, 1.4))
            + place(brazier(50, '#B98FA8'), (84, 390, 1), (480, 370, .9)) + fireflies(3, 34, EVERYWHERE, '#FFA53D'))


def nature():
    wood = ''.join(tree(x, 286, .9 + x % 4 / 8, '#5FBF95', 0) for x in range(30, WIDTH, 87))
    return (country(('#2F9AB5', '#7FD9C9', '#F0FFC2'), wood, '#55B585', ('#8FD65A', '#2F9450'))
            + tufts(4, 110, LAND, '#358F48', (SNOW, PINK, '#FFE566'))
            + place(great_tree('#3FAE58'), (10, 380, 1.25), (1126, 380, 1.25))
            + place(toadstool(RED), (490, 350, .6), (524, 362, .36)) + place(fern(), (36, 640, 1.6), (1100, 640, 1.6))
            + shafts('#FFFBC2', 520, (150, 50), (330, 30)) + drifting_leaves(4, 24, EVERYWHERE, ('#B8E85F', '#FFC2DA')))


def magic():
    night = (motes(5, 110, (0, 0, WIDTH, 260), '#FFF6DC', 2) + moon(470, 150, 34)
             + at(860, 270, palace('#B9AEE8', '#8A55E0')))
    return (country(('#241A5E', '#6A3FB8', '#F08FD9'), night, '#6A4FB5', ('#8F74D1', '#3F2A86'))
            + tufts(5, 70, LAND, '#B89BF5')
            + place(rune_stone('#9A8FD9', '#7DF3FF'), (50, 380, 1.6), (494, 340, 1), (1090, 390, 1.5))
            + place(crystals('#FF9BEA'), (40, 632, 1.3), (1096, 632, 1.3)) + fireflies(5, 26, EVERYWHERE, '#E0B8FF'))


def air():
    isles = (rainbow(760, 380, 300) + place(floating_island() + tree(0, 0, .7), (70, 190, .7), (1050, 170, .8))
             + at(480, 220, balloon(RED)) + birds('#FFFFFF', (400, 160, 1.2), (170, 200, 1)))
    banks = scatter(6, 44, (0, HORIZON, WIDTH, HEIGHT), lambda x, y,
                    rng: at(x, y, puff_cloud('#E6F3FF', '#A8C9F5'), rng.uniform(1, 2)))
    return country(('#2585E0', '#5FC0F5', '#DCF6FF'), isles, '#D6EAFF', ('#C9E2FF', '#7FA8EE')) + banks


# In the order of the elements' numbers.
HOMES = {'Electric': electric, 'Water': water, 'Fire': fire, 'Nature': nature, 'Magic': magic, 'Air': air}


def pedestal(element):
    """Apart from the backdrop, which is stretched to the window and would carry it from under the creature."""
    *_, shine, colour = ELEMENTS[element]
    top = oval(0, 0, 150, 36)
    drum = (oval(0, 22, 150, 36), rectangle(-150, 0, 300, 22))
    inlay = hoop(0, 0, 124, 28, light(shine), 3.5) + hoop(0, 0, 104, 23, colour, 3, '18 10')
    return (flat(oval(8, 34, 172, 42), NIGHT, .25)
            + cel(drum, shade(colour), '', 6) + cel(top, mix(colour, CREAM, .6), inlay, 4))


def level_up_backdrop(element):
    halo = faded(glow(*BEHIND_CREATURE, 240, light(ELEMENTS[element][3], .6)), .55)
    return HOMES[element]() + halo + vignette(WIDTH, HEIGHT)


def fusion_backdrop(element):
    """Light streams from the middle, where the new creature takes shape."""
    radiance = at(WIDTH / 2, HORIZON, rays(720, '#FFFFFF', .1)) + glow(WIDTH / 2, HORIZON + 30, 300, CREAM)
    return HOMES[element]() + radiance + vignette(WIDTH, HEIGHT)


for number, name in enumerate(HOMES, 1):
    add_picture(f'{FOLDER}CardLevelBack{number}.jpg', WIDTH, HEIGHT, level_up_backdrop, name, density=1.5)
    add_picture(f'{FOLDER}CardLevelBack/CardLevelBack{number}.jpg', WIDTH, HEIGHT, fusion_backdrop, name, density=1.5)
    add_picture(f'{FOLDER}pedestal-{number}.png', 368, 160, pedestal, name, centred=True)
