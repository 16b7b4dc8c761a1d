"""The market's element tabs, price plates and habitat pictures. Its cards are in cards.py."""
from interface.cards import every_element
from interface.declare import add_piece
from paint import (BLUE, CREAM, ELEMENT_COLOURS, ELEMENT_NAMES, GREEN, PINK, RED, SNOW, TWILIGHT, at, badge,
                   button_face, cel, flat, glow, light, line, oval, shade, tab, tree)
from pipeline import add_picture
from scenery.landmarks import volcano, windmill
from scenery.landscape import place, pool, puff_cloud
from scenery.objects import balloon, boulder, brazier, coil, crystals, rune_stone, seashell, starfish
from scenery.plants import coral, fern, palm, toadstool

TAB_W, TAB_H = 100, 70
# The game centres the picture high on the card, so its upper part stays empty.
ICON_W, ICON_H = 220, 250


def add_tab(name, colour, emblem):
    add_piece(f'Replace/Store/Tab/btn-tab-{name}.png', TAB_W, TAB_H, tab, colour, False, emblem)
    add_piece(f'Replace/Store/Tab/btn-tab-{name}-selected.png', TAB_W, TAB_H, tab, colour, True, emblem)


add_tab('allitem-element', light(TWILIGHT, .2), every_element)
for number, element_colour in ELEMENT_COLOURS.items():
    add_tab(f'element-{number}', element_colour, badge(ELEMENT_NAMES[number]))

add_piece('Replace/Store/Button/buy-bg.png', 180, 60, button_face, BLUE)
add_piece('Replace/Store/Button/buy-bg-coin.png', 180, 60, button_face, GREEN)


def plot(turf, rock, things):
    """A slab of land, with things placed from the middle of its turf."""
    cracks = line('-58,22 -54,34 | -14,28 -16,42 | 34,26 32,38 | 68,14 64,26', shade(rock), 2)
    slab = cel('-92,0! 92,0! 82,24 44,38 0,43 -46,38 -82,24', rock, cracks, 4, 2.6)
    top = cel(oval(0, 0, 94, 27), turf, flat(oval(-8, -3, 66, 16), light(turf, .25)), 3, 2.6)
    return glow(ICON_W / 2, 150, 85, CREAM) + at(ICON_W / 2, 192, slab + top + things, 1.08)


def spark_mesa():
    return plot('#F0CF62', '#B9764F', place(boulder('#C9955F'), (-52, -2, .55)) + place(coil(), (0, 4, .7))
                + place(crystals('#FFE566'), (52, 8, .6), (-30, 17, .3)))


def tide_pool():
    return plot('#FBE5B8', '#6F9FC9', pool(-6, 3, 56, '#7FE8EE', '#2F9BE8', '#D9B27A') + place(palm(), (52, -4, .46))
                + place(coral(PINK), (-56, -2, .55)) + place(seashell(), (66, 12, .5))
                + place(starfish(), (-44, 15, .5)))


def ember_hollow():
    return plot('#96556A', '#5F3560', place(volcano(), (0, -2, .36)) + pool(4, 12, 34, '#FFD23A', '#FF6B2B', '#4F2A55')
                + place(brazier(36, '#B98FA8'), (-64, 8, .5), (64, 8, .5)))


def fern_glade():
    return plot('#8FD65A', '#A8703F', tree(14, -2, .66) + place(fern(), (-50, 4, .7), (66, 8, .5))
                + place(toadstool(RED), (-22, 14, .36), (38, 18, .22)))


def rune_garden():
    return plot('#A98BE8', '#5F4AA5', place(rune_stone('#9A8FD9', '#7DF3FF'), (-44, -2, .6), (44, -2, .6), (0, 6, .9))
                + place(crystals('#FF9BEA'), (-68, 12, .36), (66, 13, .36)))


def cloud_roost():
    return plot(SNOW, '#8FB5EE', place(windmill(), (-16, 6, .42)) + place(balloon(RED), (54, -18, .55))
                + place(puff_cloud(), (-62, 16, .6), (58, 20, .7)))


# By their ids in habitats.csv.
HABITATS = {2: spark_mesa, 3: tide_pool, 4: ember_hollow, 5: fern_glade, 6: rune_garden, 7: cloud_roost}

for habitat_id, view in HABITATS.items():
    add_picture(f'Replace/Icon/ProductLand/land_icon{habitat_id}.png', ICON_W, ICON_H, view)
