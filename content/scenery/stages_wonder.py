"""The stages of ruin, cave, sky and castle."""
from paint import (GOLD, PINK, RED, SNOW, arch, at, box, bush, each, edge, faded, flat, glow, jewel, line, mountain,
                   oval, points, polar, poly, ramp, small, sparkle, tree)
from scenery.arena import (EVERYWHERE, FIELD, HEIGHT, MIDDLE, RIDGE, SKYLINE, WIDTH, backdrop, both_sides, compass,
                           cracks, dais, far_hills, flagstones, ground, on_floor, stage)
from scenery.landmarks import floating_island, observatory, palace, temple, throne
from scenery.landscape import (birds, fireflies, hoop, mist, moon, motes, place, puff_cloud, rectangle, scatter, shafts,
                               sun)
from scenery.objects import (balloon, banner, brazier, column, crystals, pebbles, planet, rune_stone, spike,
                             treasure_chest)
from scenery.plants import tufts


@stage(5)
def sunset_ruins():
    art = backdrop('#7A6BE0', '#FF9FC2', '#FFE9A8') + sun(MIDDLE, 150, 34)
    art += place(puff_cloud('#FFF0F5', '#FFC2DC'), (210, 50, 1), (720, 48, .9), (900, 36, .7))
    art += each(mountain, [(370, 200, .8, '#C79BE0'), (720, 200, .75, '#C79BE0')]) + far_hills('#7FBFA8', '#3F8F8A')
    art += at(MIDDLE, 210, temple()) + ground('#9AD862', '#3A9450') + tufts(5, 130, FIELD, '#3A9048', (SNOW, PINK))
    art += dais('#D9B488', flagstones('#D9B488') + compass('#B98A5F')) + both_sides(brazier(70), (340, 176, .85))
    art += each(tree, [(30, 190, 1.5, '#2F9A6A'), (1046, 190, 1.5, '#2F9A6A')])
    art += both_sides(column(84, broken=True), (130, 132, .8), (30, 610, 1.15))
    return art + each(bush, [(90, 612, 1.1), (986, 612, 1.1)])


@stage(7)
def crystal_cave():
    """Every fight of the tower ladder takes place here."""
    art = backdrop('#241650', '#3A2A80', '#4F55B8')
    for reach, colour in (330, '#3F3596'), (250, '#4A55B5'), (170, '#558AD6'):
        art += flat(oval(MIDDLE, 210, reach, reach * .66), colour)
    art += glow(MIDDLE, 150, 200, '#7DF3FF')
    art += faded(both_sides(spike('#4A3F9F'), (400, 200, 1), (230, 130, .9), (170, 130, .6)), .7)
    art += at(MIDDLE, 208, crystals('#7DE8FF'), 2) + both_sides(crystals('#FF9BEA'), (452, 210, .8))
    art += ground('#6F62B8', '#33266F') + pebbles(7, 70, FIELD, '#5F52A8')
    art += dais('#7A70C4', cracks(7, '#7DF3FF', 3.4) + compass('#A8B8F5', 4))
    art += scatter(7, 24, (0, -8, WIDTH, -2), lambda x, y,
                   rng: at(x, y, spike('#4F3F96'), rng.uniform(.35, .5 + abs(x - MIDDLE) / 800), 180))
    art += both_sides(spike('#5B4AA8', 130), (18, 250, 1.3))
    art += place(crystals('#FF9BEA'), (66, 230, 1.25), (1046, 606, 1.3))
    art += place(crystals('#8FFFC9'), (1012, 230, 1.25), (320, 160, .7))
    art += place(crystals('#FFD86F'), (760, 160, .7), (30, 606, 1.3))
    return art + motes(7, 50, EVERYWHERE, '#D6F8FF', 2)


@stage(13)
def cloud_terrace():
    art = backdrop('#3F8FF0', '#8FD0FF', '#FFE6F0') + sun(250, 40, 20)
    art += at(MIDDLE, 158, floating_island(), 1.15) + at(MIDDLE, 158, palace(), .78)
    art += place(floating_island() + tree(0, 0, .7), (380, 96, .42), (900, 70, .4))
    art += at(700, 116, balloon(RED), .75) + at(150, 86, balloon('#B06BF2'), .5) + ground('#E6F0FF', '#9FB5F0')
    gaps = '50,134 180,130 300,150 390,192 486,220 590,220 686,192 776,150 896,130 1026,134'
    for x, y, _ in points(RIDGE) + points(gaps):
        art += at(x, y + 14, puff_cloud(under='#DCE8FF'), 1.05)
    art += scatter(13, 34, (0, 240, WIDTH, HEIGHT), lambda x, y,
                   rng: at(x, y, puff_cloud('#F0F6FF', '#BFD0FA'), rng.uniform(.9, 1.6)))
    art += dais('#8FBFE0', flagstones('#8FBFE0') + hoop(0, 0, 462, 462, GOLD, 14) + compass('#FFE08A'))
    art += both_sides(column(110, '#FFF6E6') + jewel(0, -130, 12, '#45CFC4'), (44, 290, 1.15))
    return (art + both_sides(puff_cloud(), (44, 300, 1.1), (40, 596, 2.2), (170, 620, 1.5))
            + birds('#FFFFFF', (790, 50, 1), (816, 36, .8)))


@stage(17)
def starwatch():
    art = backdrop('#150F3F', '#35237A', '#7A3FB0') + mist('#FF7AD0', (340, 90, 300)) + mist('#5FC9FF', (760, 60, 320))
    art += motes(17, 150, (0, 0, WIDTH, SKYLINE), '#FFF6DC', 1.9) + at(370, 70, planet('#FF9F7A', '#FFE0A8'), .95)
    art += moon(850, 48, 18)
    figure = '660,40 700,66! 742,44! 770,84! 716,104! 700,66'
    art += line(figure, '#B8E8FF', 1.4, .7) + ''.join(sparkle(x, y, 7) for x, y, _ in points(figure))
    art += far_hills('#4F3F9A', '#3F2F80') + at(MIDDLE, 212, observatory(), 1.1) + ground('#6F62B0', '#2F2468')

    def crater(x, y, rng):
        return at(x, y, flat(oval(0, 2, 28, 9), '#8F82CF', .6) + flat(oval(0, 0, 25, 7), '#3F3380'),
                  rng.uniform(.5, 1.2))
    seal = ''.join(hoop(0, 0, radius, radius, '#E8C36F', 6) for radius in (440, 380, 190))
    seal += ''.join(sparkle(*polar(410, angle), 22, '#E8C36F') for angle in range(0, 360, 20))
    seal += (line(' '.join('{:.0f},{:.0f}!'.format(*polar(380, 135 * i)) for i in range(9)), '#9A8FF0', 5)
             + compass('#E8C36F'))
    art += scatter(17, 36, FIELD, crater) + dais('#453A9A', seal)
    art += both_sides(rune_stone('#8A7FD0', '#7DF3FF'), (44, 230, 1.5), (320, 160, .75), (28, 616, 1.1))
    return art + fireflies(17, 14, EVERYWHERE, '#C9A8FF')


def stained_window():
    opening = arch(0, 0, 56, 104)
    leading = line('0,0 0,-104 | -28,-30 0,-52! 28,-30 | -28,-74 0,-52! 28,-74', '#3A2A63', 2.4)
    return (glow(0, -50, 80, '#C9A8FF') + edge(opening, '#A89CD9', 6) + ramp(opening, '#7DE8FF', '#FF9BEA', '#FFE08A')
            + leading)


def chequered_floor(top):
    """Tiles that widen towards the viewer."""
    rows = [top + (HEIGHT - top) * (i / 9) ** 1.35 for i in range(10)]

    def corner(file, y):
        return MIDDLE + file * (62 + (y - top) * .17), y, True
    tiles = tuple([corner(file, far), corner(file + 1, far), corner(file + 1, near), corner(file, near)]
                  for rank, (far, near) in enumerate(zip(rows, rows[1:])) for file in range(-9, 9) if (file + rank) % 2)
    return ramp(rectangle(0, top, WIDTH, HEIGHT - top), '#8F82C4', '#6F5FAF') + flat(tiles, '#4A3A8F', .45)


@stage(18)
def throne_hall():
    wall_foot = 132

    def brick(x, y, rng):
        return flat(box(x // 44 * 44 + y // 20 % 2 * 22, y // 20 * 20, 40, 16), rng.choice(['#6A55A8', '#3F2F78']), .6)
    art = backdrop('#33235F', '#5B4796', '#5B4796') + scatter(18, 110, (0, 0, WIDTH, wall_foot), brick)
    art += both_sides(stained_window(), (150, 112, .85), (400, 112, .85)) + both_sides(banner('#D93A5F'), (275, 8, .95))
    art += chequered_floor(wall_foot) + small(box(-10, wall_foot - 10, WIDTH + 20, 12), '#A89CD9')
    carpet = poly('478,190 598,190 690,620 386,620')
    art += edge(carpet, GOLD, 5) + ramp(carpet, '#C9305A', '#A82550') + on_floor(compass('#F0B04F', radius=84))
    art += at(MIDDLE, 196, throne(), 1.15) + both_sides(brazier(44, '#B9AEE8'), (378, 200, .8))
    art += both_sides(column(190, '#B9AEE8'), (36, 270, 1.45)) + both_sides(treasure_chest(), (40, 596, 1.2))
    return art + shafts('#FFE0F5', 420, (130, 40), (380, 40), (656, 40), (906, 40))
