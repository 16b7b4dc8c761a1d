"""The stages of sea, sand, snow and fire."""
from paint import BOLT, GOLD, SNOW, WOOD, at, burst, each, faded, flame, flat, glow, line, mountain, oval, polar, ramp
from scenery.arena import (AIR, EVERYWHERE, FIELD, HEIGHT, MIDDLE, RIDGE, WIDTH, backdrop, both_sides, clearing,
                           compass, cracks, dais, far_hills, flagstones, ground, on_floor, rings, stage)
from scenery.landmarks import igloo, lighthouse, pyramid, ship, volcano
from scenery.landscape import (aurora, birds, bubbles, fireflies, hoop, motes, place, pool, puff_cloud, rectangle,
                               ripples, sand_ripples, scatter, shafts, sun)
from scenery.objects import (boulder, coil, column, crystals, fish, parasol, pebbles, seashell, snowman, spike,
                             starfish, treasure_chest)
from scenery.plants import cactus, coral, kelp, palm, pine, tufts


@stage(3)
def seashell_beach():
    art = backdrop('#2F9BE8', '#9AE4FF', '#FFFFFF') + sun(700, 44, 20)
    art += place(puff_cloud(), (200, 46, 1.1), (420, 70, .7), (880, 52, .9))
    art += ramp(rectangle(0, 104, WIDTH, 130), '#2F8FE0', '#3FD0E8', '#9AF5E6') + ripples(3, 50, (0, 110, WIDTH, 200))
    art += at(664, 128, ship(WOOD, SNOW), .3) + at(510, 178, lighthouse(), .95)
    art += birds('#FFFFFF', (610, 50, 1.1), (640, 68, .8))
    art += at(0, -10, line(RIDGE, '#FFFFFF', 12, .85)) + ground('#F5D896', '#DBA866') + pebbles(3, 50, FIELD, '#E3B673')
    art += rings('#CF9F5F', 440, dashes='none') + rings('#D6A868', 140, 300, dashes='2 26')
    art += on_floor(flat(burst(5, 100, 44, True), '#D6A868', .7))
    art += place(palm(), (26, 230, 1.35), (1050, 230, -1.35), (124, 140, .8)) + at(930, 142, parasol(), .85)
    art += pool(1030, 590, 130, '#9AF5E6', '#2FB0E8', '#FFF6DC') + at(30, 590, boulder('#C9A8B8'), 1.3)
    art += place(seashell(), (110, 590, 1), (720, 224, .6), (1040, 330, .8))
    return art + place(starfish(), (40, 330, 1), (380, 226, .7), (900, 586, 1))


@stage(4)
def glimmer_dunes():
    art = backdrop('#35B5D9', '#B8EEDC', '#FFF0B0') + sun(350, 58, 28)
    art += place(pyramid('#F0CB96'), (690, 180, .7), (410, 184, .5)) + far_hills('#FAD088', '#E8A560')
    art += at(MIDDLE, 210, pyramid(), 1.15) + ground('#F5BF6A', '#D9854A')
    art += sand_ripples(4, 50, FIELD, '#C9773F') + dais('#DBA566', flagstones('#DBA566') + compass('#3FB5A5', 12))
    art += place(cactus(), (40, 220, 1.4), (1040, 236, -1.25), (318, 156, .6), (1046, 616, 1))
    art += place(column(90, '#EBC08A', True), (770, 154, .8), (130, 132, .7)) + at(950, 134, boulder('#D98F5F'), .8)
    art += at(30, 592, boulder('#D98F5F'), 1.3) + place(crystals('#7DF3FF'), (100, 600, .6), (700, 208, .4))
    return art + motes(4, 60, (0, 120, WIDTH, HEIGHT), '#FFFBDC', 2.4)


@stage(9)
def aurora_peak():
    art = backdrop('#1B2466', '#2F55A8', '#7FB8E8') + motes(9, 60, AIR, SNOW, 1.8)
    art += aurora('-60,70 240,88 440,56 620,84 820,52 1120,76', '#6FFFC2')
    art += aurora('-60,10 260,30 480,100 700,44 900,60 1120,10', '#D98FFF')
    art += each(mountain, [(410, 214, .85, '#7F9CE0'), (680, 214, .95, '#7F9CE0'), (MIDDLE, 214, 1.1, '#96B0EE')])
    art += far_hills('#B8D0F5', '#8FA8E0') + at(MIDDLE + 10, 212, igloo(), .9) + ground('#E0EEFF', '#96B0E8')
    glints = line('-300,160 -120,-220 | -250,190 -110,-100 | 140,260 300,-80 | 210,240 300,50', '#FFFFFF', 16, .22)
    art += pebbles(9, 40, FIELD, '#C9DCFA') + dais('#6FB8E8', glints + cracks(9, '#D6F5FF', 3) + compass('#B8E8FF', 6))
    art += both_sides(pine('#2F8A8F', True), (130, 128, .8), (312, 154, .85), (36, 216, 1.55), (380, 192, .5))
    art += at(1040, 290, snowman(), .9) + both_sides(crystals('#A8ECFF'), (30, 600, 1.15))
    return art + both_sides(boulder('#8F9CD9', SNOW), (112, 610, .8)) + motes(90, 80, EVERYWHERE, '#FFFFFF', 2.6)


@stage(10)
def cinder_crater():
    art = backdrop('#3A1A4F', '#A8354F', '#FF9A3D')
    art += far_hills('#6A3060', '#8F3A55',
                     '-20,90 90,50! 200,100! 290,70! 420,170 660,170 790,66! 880,100! 990,44! 1096,96')
    art += at(MIDDLE, 204, volcano(), 1.05) + ramp(rectangle(0, 192, WIDTH, 30), '#FFE566', '#FF6B2B')
    art += ground('#7A4A66', '#3F2450') + pebbles(10, 60, FIELD, '#6A4060')
    art += on_floor(glow(0, 20, 640, '#FF6B2B') + ramp(oval(0, 26, 505, 530), '#FF8A2B', '#FFD23A', '#FF6B2B'))
    art += dais('#6F4A6A', cracks(10, '#FF9A3D', 5) + compass('#8F5A70', 5))
    art += both_sides(spike('#5F3A60', 120), (30, 210, 1.4), (84, 160, .8), (316, 156, .6), (20, 620, 1))
    art += both_sides(glow(0, -20, 60, '#FFB83D') + at(0, -22, flame(), .55) + boulder('#5F3A60'), (384, 206, .6))
    return art + both_sides(boulder('#5F3A60'), (96, 610, .9)) + fireflies(10, 36, EVERYWHERE, '#FFA53D')


@stage(11)
def coral_deep():
    art = backdrop('#4FD6E8', '#2596D1', '#1F66B8') + far_hills('#2A7FC4', '#2560A8')
    art += faded(place(kelp('#2F9FC0'), (400, 190, .9), (690, 190, 1), (210, 120, .7), (870, 120, .7)), .55)
    art += at(MIDDLE, 210, ship(torn=True), 1.02, -9) + ground('#6FC9CF', '#2F7FB5') + clearing('#A8C9B8', '#55AFC4')

    def caustic(x, y, rng):
        return at(x, y, line('-34,0 -14,-8 10,-5 34,-10 | -14,-8 -6,6 20,8', '#E6FFFF', 2.6, .3), rng.uniform(.8, 1.6))
    art += scatter(11, 44, FIELD, caustic) + both_sides(kelp(), (22, 240, 1.5), (140, 130, .7), (16, 630, 1.1))
    art += place(coral('#FF7FA8'), (70, 214, 1.2), (760, 162, .8), (1000, 616, 1.1))
    art += place(coral('#FFB04F'), (1010, 214, 1.2), (316, 160, .8)) + at(84, 616, coral('#B98AF5'), 1.1)
    art += at(690, 220, treasure_chest(), .65) + at(392, 220, seashell('#FFC2E0'), .9) + at(1040, 330, starfish())
    art += place(fish('#FF922E'), (380, 70, -.9), (346, 50, -.7), (410, 42, -.6))
    art += place(fish(GOLD), (720, 60, .9), (760, 42, .7))
    return art + shafts('#E6FFFF', 440, (160, 50), (400, 30), (620, 60), (830, 30)) + bubbles(11, 40, EVERYWHERE)


@stage(12)
def thunder_plateau():
    fork = '0,0 -16,44! 6,50! -20,100! -2,104! -22,160 | 6,50 34,78! 26,100'
    bolt = glow(-6, 80, 110, '#9AE8FF') + line(fork, '#9AE8FF', 9, .5) + line(fork, '#FFFFFF', 3.6)
    art = backdrop('#25245F', '#4F4FA0', '#B8A8D9') + place(bolt, (410, 20, 1), (700, 10, -1.05))
    art += scatter(12, 22, (0, 0, WIDTH, 34), lambda x, y,
                   rng: at(x, y, puff_cloud('#5F5AA8', '#3F3A86'), rng.uniform(1.1, 1.8)))
    art += far_hills('#55559F', '#45458A',
                     '-20,90! 120,86! 150,120! 330,124! 370,180! 720,180! 750,116! 900,112! 930,80! 1096,84')
    art += at(MIDDLE, 210, coil('#FFF07A'), 1.35) + ground('#8589B8', '#484A8A') + tufts(12, 90, FIELD, '#C9C26A')
    rivets = flat(tuple(oval(*polar(430, angle), 9) for angle in range(0, 360, 12)), '#F0C06B')
    plates = flagstones('#7F86BF') + hoop(0, 0, 350, 350, '#F0C06B', 9) + rivets + at(-8, 80, flat(BOLT, GOLD), 2.6)
    art += dais('#7F86BF', plates) + both_sides(coil(), (44, 230, 1.35), (318, 158, .7))
    art += both_sides(boulder('#6F6FB0'), (28, 596, 1.3), (140, 132, .6))
    art += both_sides(crystals('#FFE566'), (100, 606, .6))
    return art + scatter(120, 90, EVERYWHERE, lambda x, y, rng: at(x, y, line('0,0 -7,22', '#DCE8FF', 1.4, .35)))
