"""The summon packs: for each element, one egg or a clutch of five."""
from interface.declare import add_piece
from paint import (BLUE, CREAM, ELEMENT_COLOURS, ELEMENT_NAMES, GOLD, at, badge, banner, button_face, clip, egg_icon,
                   flat, ground_shadow, ink, inset, lettering, light, mix, oval, sparkle, tile)
from pipeline import add_picture

FOLDER = 'Images/Summon/'
PACK_W, PACK_H = 280, 320
# Each egg as (x, y, size, turn), the farthest first.
ONE_EGG = ((140, 152, 3.3, 0),)
FIVE_EGGS = ((58, 168, 1.7, -22), (222, 168, 1.7, 22), (96, 158, 2.2, -12), (184, 158, 2.2, 12), (140, 158, 2.8, 0))


def pack(element, eggs, caption):
    colour, name = ELEMENT_COLOURS[element], ELEMENT_NAMES[element]
    floor = flat(oval(PACK_W / 2, PACK_H - 20, PACK_W * .8, 122), mix(colour, CREAM, .4), .9)
    egg = egg_icon(light(colour, .15)) + at(0, 1, badge(name), .42)
    clutch = ''.join(ground_shadow(x, y + 16 * size, 14 * size) + at(x, y, egg, size, turn) for x, y, size, turn in eggs)
    twinkles = sparkle(52, 100, 11) + sparkle(230, 92, 14) + sparkle(200, 112, 7, GOLD)
    return (tile(PACK_W, PACK_H, colour) + clip(inset(PACK_W, PACK_H, 11, 14), floor) + clutch + twinkles
            + at(10, 14, banner(PACK_W - 20, 64, colour, name))
            + lettering(PACK_W / 2, 293, caption, 21, PACK_W - 40, CREAM, ink(colour)))


for number in ELEMENT_COLOURS:
    add_picture(f'{FOLDER}elementalpack{number}.png', PACK_W, PACK_H, pack, number, ONE_EGG, '1 creature')
    add_picture(f'{FOLDER}multiplepack{number}.png', PACK_W, PACK_H, pack, number, FIVE_EGGS, '5 creatures')

add_piece(FOLDER + 'btn-summon.png', 160, 62, button_face, BLUE)
