"""The stages of field, wood and garden."""
from paint import (BLUE, CREAM, GOLD, PINK, RED, SNOW, STONE, at, bush, each, faded, flat, glow, light, line, mix,
                   mountain, oval, polar, tree, tube)
from scenery.arena import (AIR, EVERYWHERE, FIELD, FLOOR_REACH, FLOOR_TILT, FLOOR_Y, MIDDLE, WIDTH, backdrop,
                           both_sides, clearing, compass, dais, far_hills, flagstones, ground, rings, stage)
from scenery.landmarks import barn, gate, lit_window, pagoda, stilt_hut, waterfall, windmill
from scenery.landscape import (birds, drifting_leaves, fireflies, hoop, mist, moon, motes, place, pool, puff_cloud,
                               rainbow, rectangle, scatter, shafts, sun)
from scenery.objects import boulder, fence, haystack, lamp_post, lantern
from scenery.plants import (bamboo, bare_tree, fern, great_tree, lily_pad, palm, pine, pumpkin, reeds, sunflower,
                            toadstool, tufts)


@stage(1)
def clover_meadow():
    art = backdrop('#3FA9F5', '#8FDCFF', '#E3FAFF') + sun(360, 52, 22)
    art += place(puff_cloud(), (170, 50, 1.1), (690, 56, 1), (900, 40, .8), (440, 96, .55))
    art += each(mountain, [(400, 200, .7, '#A9C8F5'), (700, 200, .8, '#97B6F0')]) + far_hills('#8FDDB4', '#4FB89A')
    art += at(MIDDLE, 208, windmill(), .98) + each(tree, [(440, 198, .45, '#5FC79A', 0), (640, 198, .5, '#5FC79A', 0)])
    art += ground('#A8E35C', '#4FB03F') + tufts(1, 150, FIELD, '#48A53C', (SNOW, PINK, '#FFE566'))
    art += place(fence(5), (110, 130, .8), (860, 130, .8)) + clearing('#E3B873', '#5BB03F') + rings('#D1A05F', 130, 310)
    art += each(tree, [(44, 170, 1.35), (1034, 172, 1.35), (308, 150, .8, '#FF9EC4'), (772, 150, .8)])
    art += both_sides(sunflower(), (24, 300, .9), (52, 268, .7))
    return art + each(bush, [(24, 590, 1.6), (104, 610, 1.1), (1052, 590, 1.6), (972, 610, 1.1)])


@stage(2)
def whispering_wood():
    def far_trunk(x, y, rng):
        return flat(tube(f'{x:.0f},230 {x + 4:.0f},100 {x - 4:.0f},-10', 13, 9, 9),
                    mix('#4FAF95', '#8FDDB0', rng.random()))
    art = backdrop('#3F9F8A', '#A8E8A8', '#F0FFC2') + scatter(2, 26, (0, 0, WIDTH, 1), far_trunk)
    art += glow(MIDDLE, 130, 240, '#F6FFC2') + far_hills('#5FBF8A', '#3F9F7A')
    art += at(MIDDLE, 214, great_tree('#6FCB4F') + gate(24, 40, '#3FB5A5') + lit_window(0, -72, 14, 18), .86)
    art += ground('#6FC25A', '#2A8A55') + tufts(2, 130, FIELD, '#277F4F', (SNOW, '#B9A8FF'))
    art += clearing('#B98F5F', '#3F9A4F') + drifting_leaves(2, 40, (140, 270, 940, 540), ('#7FB84A', '#D9B04F'))
    art += both_sides(pine('#2F9A6A'), (310, 150, 1), (150, 126, .85))
    art += both_sides(great_tree('#2F9A55', '#96603F'), (22, 232, 1.15))
    art += place(toadstool(RED), (70, 262, .36), (1010, 268, .42), (388, 204, .28))
    art += at(700, 208, boulder(cap='#7FD04B'), .6)
    art += both_sides(fern('#2F9A55'), (26, 606, 1.7), (110, 620, 1.1))
    return art + shafts('#FFFBC2', 470, (250, 44), (380, 26), (590, 50)) + fireflies(2, 14, EVERYWHERE, '#F6FF9A')


@stage(6)
def mushroom_hollow():
    art = backdrop('#241A5E', '#4A3AA0', '#B06BD0') + motes(6, 60, AIR, '#E6DCFF', 2)
    art += faded(place(toadstool('#8A6BE0'), (400, 200, 1.2), (690, 200, 1.4), (200, 130, .9), (880, 130, 1)), .4)
    art += far_hills('#5B55B5', '#3F3F96') + at(MIDDLE, 210, toadstool('#FF6FB5', '#FF9BEA'), 1.85)
    art += at(MIDDLE, 212, gate(22, 34, '#3FB5A5') + lit_window(0, -52, 13, 17))
    art += ground('#4F8FB0', '#2B3F86') + tufts(6, 120, FIELD, '#6FD0C9') + clearing('#7A6BB8', '#3F6FA5')
    for i, angle in enumerate(range(-75, 76, 15)):
        x, y = polar(FLOOR_REACH + 16, angle)
        art += at(MIDDLE + x, FLOOR_Y + y * FLOOR_TILT, toadstool(('#5FE6FF', '#FFD35C')[i % 2], '#9AF0FF'), .2)
    art += place(toadstool('#3FC9E8', '#7DF3FF'), (46, 200, 1.6), (770, 152, .75), (1050, 612, 1))
    art += place(toadstool('#FF9A4F', '#FFD88A'), (1030, 204, 1.6), (310, 152, .7), (24, 612, 1.05))
    return art + fireflies(6, 30, EVERYWHERE, '#9AF0FF')


@stage(8)
def rainbow_falls():
    art = backdrop('#4FB8F0', '#A8ECFF', '#F0FFF6') + place(puff_cloud(), (220, 44, 1), (850, 50, 1.15))
    art += rainbow(MIDDLE, 300, 292) + far_hills('#7FD9B0', '#3FAF95') + at(MIDDLE, 204, waterfall())
    art += ground('#7FDB6A', '#2FA566') + tufts(8, 120, FIELD, '#2A9A5A', (PINK, '#FFB84F'))
    art += pool(MIDDLE, 218, 132, '#A8F0FF', BLUE, '#C9D6C2') + place(puff_cloud(), (510, 196, .6), (566, 196, -.6))
    art += dais('#9FB8B0', flagstones('#9FB8B0') + compass('#7FA59A', 6))
    art += tufts(80, 16, (160, 300, 920, 520), '#5FB86A')
    art += place(palm('#2FAF6A'), (26, 220, 1.3), (1050, 220, -1.3))
    art += both_sides(fern(), (340, 170, .8), (130, 130, .7))
    art += both_sides(boulder('#8F9CC9', '#6FCB5A'), (392, 214, .7), (30, 590, 1.3))
    art += both_sides(fern(), (104, 616, 1.1))
    return art + birds('#FFFFFF', (330, 50, 1), (360, 36, .8), (740, 40, 1))


@stage(14)
def blossom_garden():
    art = backdrop('#FF9FC2', '#FFD6DC', '#FFF6DC') + flat(oval(MIDDLE, 108, 92), '#FF8A8A', .55)
    art += each(mountain, [(370, 200, .85, '#D9B0E8'), (720, 200, .72, '#D9B0E8')]) + far_hills('#B8DDB8', '#7FBFA8')
    art += mist('#FFFFFF', (400, 176, 170), (700, 170, 170)) + at(MIDDLE, 212, pagoda())
    art += ground('#A8DB7A', '#55A862') + tufts(14, 90, FIELD, '#4F9F5A', (PINK,))
    raked = ''.join(hoop(0, 0, radius, radius, '#B8A596', 7) for radius in range(40, 470, 36))
    art += dais('#D1BFAA', raked) + both_sides(bamboo(), (306, 150, .8))
    art += both_sides(lamp_post('#FF6F61'), (392, 206, .75))
    art += both_sides(great_tree('#FF9EC4', '#8A5560'), (44, 196, .86)) + both_sides(lantern(), (116, 74, .8))
    art += pool(10, 594, 104, '#8FE6F5', BLUE, STONE) + at(44, 592, lily_pad()) + at(1050, 620, bamboo(), 1.1)
    return art + drifting_leaves(14, 70, EVERYWHERE, ('#FFC2DA', '#FF9EC4', '#FFF0F5'))


@stage(15)
def witchlight_marsh():
    art = backdrop('#1F2456', '#2F5F7A', '#7FC9A0') + motes(15, 40, AIR, '#DCFFE6', 1.8) + moon(660, 70, 42, '#F0FFD6')
    art += place(puff_cloud('#3F6A8A', '#33527A'), (720, 96, 1), (300, 50, 1.2)) + far_hills('#2F6070', '#25485F')
    art += faded(place(bare_tree('#35506F'), (410, 180, .7), (200, 110, -.6), (880, 110, .6)), .7)
    art += at(520, 212, stilt_hut())
    art += ground('#4F8F6F', '#25505F') + tufts(15, 120, FIELD, '#6FAF7A')
    boards = ''.join(flat(rectangle(-480, y, 960, 52), light('#8F7570', y % 7 / 40))
                     + line(f'{y * 7 % 600 - 300},{y} {y * 7 % 600 - 300},{y + 52}', '#5F4A5A', 4)
                     for y in range(-480, 480, 60))
    art += dais('#6A5460', boards) + place(bare_tree(), (44, 210, 1.35), (1034, 210, -1.35))
    for x, y, reach in (0, 594, 130), (1076, 596, 130):
        art += pool(x, y, reach, '#9AF07A', '#2FA58A', '#2F5560')
    art += both_sides(reeds(), (110, 606, 1.1), (16, 310, .9), (330, 166, .7)) + at(1030, 592, lily_pad())
    art += place(lamp_post('#A8F05F'), (380, 204, .8), (730, 186, -.8))
    return art + mist('#C8FFDC', (200, 220, 260), (860, 230, 260)) + fireflies(15, 20, EVERYWHERE, '#C8FF8A')


@stage(16)
def harvest_farm():
    art = backdrop('#6FA8E0', '#FFD9A0', '#FFB86F') + sun(690, 116, 30, '#FFE9A0')
    art += place(puff_cloud('#FFF3DC', '#FFC9A0'), (380, 60, 1), (820, 40, .9)) + far_hills('#E8B85F', '#C98A4F')
    art += birds('#8A5560', (660, 50, 1), (690, 38, .8), (716, 56, .7)) + at(MIDDLE - 14, 212, barn(), 1.05)
    art += ground('#D9C255', '#A8802F') + tufts(16, 150, FIELD, '#96702A') + clearing('#BF8455', '#B0923A')
    art += rings('#AD7348', 90, 170, 250, 330, 410, dashes='220 30')
    art += place(fence(5, CREAM), (110, 130, .8), (860, 130, .8))
    art += each(tree,
                [(40, 180, 1.45, '#F2702B'), (1036, 180, 1.45, '#E0483F'), (304, 148, .8, '#FFB02E'),
                 (776, 148, .8, '#F2852B')])
    art += place(haystack(), (400, 206, .7), (690, 204, .6), (1050, 290, .9))
    art += both_sides(pumpkin(), (34, 590, 1.4), (104, 604, .9)) + place(pumpkin(), (30, 280, .8), (440, 216, .45))
    return art + drifting_leaves(16, 50, EVERYWHERE, ('#F2702B', '#E0483F', GOLD))
