"""The buttons and markers for moving things about the village."""
import plistlib

from paint import (BLUE, ELEMENT_COLOURS, GOLD, GREEN, RED, STONE, WOOD, arrow_icon, at, box, cel,
                   egg_icon, flat, frame, ink, inset, light, line, poly, ramp, round_icon, sign_icon, slot, small)
from pipeline import add_picture, picture, recipe, render

SIDE = 100
SHEET_COLUMNS = 4
# Habitat types may name elements up to 12; those beyond the sixth share the plain frame.
LAST_HABITAT_ELEMENT = 12
TILE = poly('32,0 64,16 32,32 0,16')


def button_back(colour):
    """Light where a price is written in black, and dark under the white caption."""
    inside = inset(SIDE, SIDE, 4, 16)
    return (ramp(inside, light(colour, .9), light(colour, .45)) + frame(SIDE, SIDE, colour, 4, 16, False)
            + flat(box(0, 78, SIDE, 22, 9), ink(colour)))


@recipe('Replace/Button/btn-bg.png')
def button_backs():
    colours = [WOOD, *ELEMENT_COLOURS.values()]
    places = [(i % SHEET_COLUMNS * (SIDE + 2), i // SHEET_COLUMNS * (SIDE + 2)) for i in range(len(colours))]
    art = ''.join(at(x, y, button_back(colour)) for (x, y), colour in zip(places, colours))
    yield 'Replace/Button/btn-bg.png', render(SHEET_COLUMNS * (SIDE + 2), 2 * (SIDE + 2), art)

    shown = {'default': 0} | {n: n if n in ELEMENT_COLOURS else 0 for n in range(1, LAST_HABITAT_ELEMENT + 1)}
    frames = {f'btn-bg-{name}.png': {'frame': '{{%d,%d},{%d,%d}}' % (*places[index], SIDE, SIDE)}
              for name, index in shown.items()}
    yield 'Replace/Button/btn-bg.plist', plistlib.dumps({'frames': frames})


def disc(colour, sign):
    return round_icon(colour) + at(0, 0, sign_icon(sign, ink(colour)), .72)


def four_arrows():
    return ''.join(at(0, 0, at(11, 0, arrow_icon(BLUE), .5), turn=turn) for turn in range(0, 360, 90))


def action(name, draw, side=SIDE):
    add_picture(f'Images/Button/{name}.png', side, side, lambda: at(side / 2, side * .42, draw(), side / 66))


action('btn-set', lambda: disc(GREEN, 'tick'))
action('btn-reset', lambda: disc(RED, 'cross'))
action('btn-move', four_arrows)
action('btn-menu-button-blank', lambda: '')
action('btn-buy-egg', lambda: egg_icon(GOLD) + at(13, 12, disc(GREEN, 'plus'), .45), 80)
action('btn-buy-slot', lambda: at(-19, -19, slot(76, 76), .5) + at(0, 0, disc(GREEN, 'plus'), .6), 80)

add_picture('Replace/Theme/green-fill.png', 64, 32, flat, TILE, GREEN)
add_picture('Images/Store/under-product.png', 64, 32, flat, TILE, '#FFFFFF', .75)


def plot():
    soil = poly('0,-78 156,0 0,78 -156,0')
    furrows = line('|'.join(f'{-130 + i * 26},{13 + i * 13} {26 + i * 26},{-65 + i * 13}' for i in range(5)), WOOD, 3)
    return cel(soil, '#DB9A55', furrows, 5)


@picture('Images/Store/default-land.png', 320, 164, centred=True)
def bare_plot():
    return plot()


@picture('Images/Store/constraction-static.png', 320, 230, origin=(160, 148))
def building_site():
    posts = ''.join(small(box(x - 5, y - 110, 10, 110, 3), WOOD) for x, y in [(0, -30), (-70, 4), (70, 4), (0, 40)])
    beams = ''.join(small(poly(f'0,{y} {x},-90 {x},-80 0,{y + 10}'), '#DB9A55') for y in (-124, -54) for x in (-70, 70))
    stones = ''.join(small(box(x, y, 30, 18), STONE) for x, y in [(-122, -8), (-92, 6), (-110, -22), (84, -4)])
    return plot() + beams + posts + stones
