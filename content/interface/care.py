"""The collection's library, and the pieces of the detail panel and the evolution pop-up."""
import random

from interface.declare import add_icon, add_piece
from paint import (BLUE, CREAM, DUSK, ELEMENT_COLOURS, GOLD, GREEN, NIGHT, PINK, PLUM, WOOD, arrow_icon, at, box,
                   button_face, cel, dark_panel, flat, food, gloss, glow, header, heart_icon, ink, jewel, leaf,
                   lettering, light, line, material, mix, oval, plate, ramp, round_icon, shade, shield_icon, sign_icon,
                   small, sparkle, sword_icon)
from pipeline import picture
from scenery.landscape import fireflies, place, vignette
from scenery.objects import lantern

DETAIL, COLLECTION = 'Replace/Store/ProductUpdate/', 'Replace/Store/ProductInfo/'
WIDTH, HEIGHT = 1136, 640
SHELF_HEIGHT, DARK_WOOD = 112, '#7A4630'


def wing_icon():
    feathers = ''.join(at(-13, 12, small(leaf(length, 7), colour), turn=turn)
                       for length, turn, colour in ((27, 92, '#45CFC4'), (35, 66, '#8FE8E0'), (41, 40, '#EAF5FF')))
    return feathers + jewel(-12, 11, 4.5, GOLD)


add_piece(DETAIL + 'btn-update.png', 200, 60, button_face, GREEN)
add_piece(DETAIL + 'btn-evolve-panel.png', 200, 60, button_face, PLUM, 'Evolve', material)
add_icon(DETAIL + 'btn-info.png', 52, lambda: round_icon(BLUE) + at(0, 0, sign_icon('info', ink(BLUE)), .75))
add_icon(DETAIL + 'next_arrow.png', 68, lambda: round_icon(GOLD) + at(0, 0, sign_icon('next', ink(GOLD)), .75))
for stat, icon in {'health': heart_icon, 'attack': sword_icon, 'defence': shield_icon, 'speed': wing_icon}.items():
    add_icon(f'{DETAIL}{stat}-icon.png', 42, icon)


@picture(DETAIL + 'bg-product-update-info.png', 400, 540)
def info_card():
    """The frame is thin, since the prices and the stats run almost from edge to edge. With the sale button beside
    it, the card reaches no further than 502 points right of the window's middle."""
    return at(0, 6, dark_panel(400, 534, GOLD, 5)) + header(400, 86, '#7A55D1')


@picture(DETAIL + 'bg-single-fighter-info.png', 86, 104)
def stat_cell():
    """The icon lies a little above the middle, and the two lines of text below it."""
    return at(0, 12, plate(86, 92, mix(DUSK, NIGHT, .5), None, 12) + glow(43, 30, 28, '#8F6FE0'))


@picture(DETAIL + 'ui-panel-line.png', 380, 12)
def divider():
    return flat('4,6! 190,4.4 376,6! 190,7.6', GOLD, .75) + sparkle(190, 6, 6, light(GOLD))


@picture(DETAIL + 'bg-arrow.png', 420, 36)
def gain_row():
    """The arrow between a stat's two values, on a strip that reaches left under the stat's name."""
    return flat(box(20, 2, 294, 32, 16), NIGHT, .5) + at(210, 18, arrow_icon(), .68)


@picture('Images/Button/feed-panel-sell-icon.png', 96, 48)
def sell_sign():
    return at(24, 22, food(), .72) + lettering(65, 20, 'Sell', 26, 54, outline_colour=ink('#FF9A3D'))


@picture(COLLECTION + 'fusion-button.png', 84, 116)
def fusion_button():
    bottle = (oval(42, 52, 24), box(34, 16, 16, 20, 2))
    brew = flat(box(10, 46, 64, 40, .1), PINK) + flat((oval(34, 60, 3.5), oval(50, 55, 2.5), oval(46, 67, 2)), CREAM)
    flask = cel(bottle, '#DDF8FF', brew + gloss(31, 40, 6, 3, -45, .9), 3, 2.4) + small(box(32, 11, 20, 8, 3), WOOD)
    return button_face(84, 116, PLUM) + flask + lettering(42, 91, 'Fusion', 21, 72, outline_colour=ink(PLUM))


def row_of_books(floor, rng):
    art, x = '', -8
    while x < WIDTH:
        w, h = rng.uniform(16, 28), rng.uniform(58, 86)
        colour = mix(rng.choice(list(ELEMENT_COLOURS.values())), DUSK, .3)
        bands = line('|'.join(f'{x},{y} {x + w},{y}' for y in (floor - h + 11, floor - 11)), GOLD, 2.4, .8)
        art += cel(box(x, floor - h, w, h, 3), colour, bands + sparkle(x + w / 2, floor - h / 2, 5, CREAM), 3, 1.6)
        x += w + (rng.uniform(14, 30) if rng.random() < .12 else 3)
    return art


@picture(COLLECTION + 'bg-my-collection.png', WIDTH, HEIGHT, density=1)
def library():
    rng = random.Random(6)
    shelves = ''.join(ramp(box(0, floor - SHELF_HEIGHT, WIDTH, SHELF_HEIGHT, .1), NIGHT, mix(DARK_WOOD, NIGHT, .5))
                      + row_of_books(floor - 16, rng) + cel(box(-8, floor - 16, WIDTH + 16, 14, 2), DARK_WOOD, '', 3, 2)
                      for floor in range(HEIGHT, 0, -SHELF_HEIGHT))
    uprights = ''.join(cel(box(x, -8, 18, HEIGHT + 16, 2), shade(DARK_WOOD), '', 3, 2) for x in (-6, WIDTH - 12))
    return (shelves + uprights + place(lantern('#FFB04F'), (44, 110, 1.2), (WIDTH - 44, 110, 1.2))
            + fireflies(2, 30, (0, 80, WIDTH, HEIGHT), GOLD) + vignette(WIDTH, HEIGHT))
