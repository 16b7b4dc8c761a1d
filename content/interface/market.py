"""The market's element tabs, price plates and habitat pictures. Its cards are in cards.py."""
from interface.cards import every_element
from interface.declare import add_piece
from paint import (BLUE, CREAM, ELEMENT_COLOURS, ELEMENT_NAMES, GREEN, TWILIGHT, at, badge, button_face, cel, flat,
                   glow, light, line, oval, shade, tab)
from pipeline import add_picture
from scenery.habitats import HABITATS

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


def plot(theme):
    """A slab of land, with things placed from the middle of its turf."""
    turf, rock, things = theme()
    cracks = line('-58,22 -54,34 | -14,28 -16,42 | 34,26 32,38 | 68,14 64,26', shade(rock), 2)
    slab = cel('-92,0! 92,0! 82,24 44,38 0,43 -46,38 -82,24', rock, cracks, 4, 2.6)
    top = cel(oval(0, 0, 94, 27), turf, flat(oval(-8, -3, 66, 16), light(turf, .25)), 3, 2.6)
    return glow(ICON_W / 2, 150, 85, CREAM) + at(ICON_W / 2, 192, slab + top + things, 1.08)


for habitat_id, theme in HABITATS.items():
    add_picture(f'Replace/Icon/ProductLand/land_icon{habitat_id}.png', ICON_W, ICON_H, plot, theme)
