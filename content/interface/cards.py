"""The pieces of a creature's card, in the collection and in the market, for each element."""
from interface.declare import add_icon, add_piece
from paint import (BLUE, CREAM, DUSK, ELEMENT_COLOURS, ELEMENT_NAMES, GOLD, GREEN, NIGHT, PLUM, TWILIGHT, at,
                   badge, box, cel, clip, flat, frame, ink, inset, jewel, light, light_panel, line, medal, mix, oval,
                   plate, polar, ramp, round_icon, sign_icon, small, star_icon, tile)
from pipeline import add_picture

CELL = 136
MARKET_W, MARKET_H = 240, 350


def cell(colour):
    floor = flat(oval(CELL / 2, CELL, CELL * .75, 36), mix(colour, CREAM, .35), .8)
    return tile(CELL, CELL, colour) + clip(inset(CELL, CELL, 9, 13), floor)


def flag(colour, emblem):
    cloth = cel('4,4! 60,4! 60,76! 32,64! 4,76!', colour, line('9,0 9,68! 32,58! 55,68! 55,0', GOLD, 2.4), 3, 3.4)
    return cloth + at(32, 32, emblem, 1.25)


def every_element():
    dots = (flat(oval(*polar(9, 60 * number), 4.4), light(colour, .2)) for number, colour in ELEMENT_COLOURS.items())
    return round_icon(DUSK, ''.join(dots))


def market_card(colour):
    """The portrait above, the white name on a dark band, and a light foot for the price or the red level notice."""
    lower = (flat(oval(MARKET_W / 2, 250, 190, 62), mix(colour, CREAM, .35))
             + ramp(box(0, 266, MARKET_W, 90, .1), '#FFF8E3', '#FBE5B8')
             + flat(box(0, 232, MARKET_W, 36, .1), ink(colour)) + line('0,232 240,232 | 0,268 240,268', GOLD, 2))
    return (tile(MARKET_W, MARKET_H, colour) + clip(inset(MARKET_W, MARKET_H, 6, 20), lower)
            + frame(MARKET_W, MARKET_H, GOLD, 7, 22, False))


def habitat_card():
    view = box(12, 12, MARKET_W - 24, 170, 12)
    return light_panel(MARKET_W, MARKET_H, GOLD, 7) + ramp(view, light(BLUE, .35), light(BLUE, .8), CREAM + '00')


for number, element_colour in ELEMENT_COLOURS.items():
    add_picture(f'Replace/Element/Icon/btn-product-cell-element-{number}.png', CELL, CELL, cell, element_colour)
    add_picture(f'Replace/Element/Flag/element-flag-{number}.png', 64, 80,
                lambda n: flag(ELEMENT_COLOURS[n], badge(ELEMENT_NAMES[n])), number)
    add_piece(f'Replace/Element/LevelBG/fighter-level-element-{number}.png', 40, 40, medal, element_colour, CREAM)
    add_picture(f'Replace/Store/background-{number}.png', MARKET_W, MARKET_H, market_card, element_colour)

add_picture('Replace/Element/Flag/element-flag-all.png', 64, 80, lambda: flag(TWILIGHT, every_element()))
add_picture('Replace/Store/background.png', MARKET_W, MARKET_H, habitat_card)
add_icon('Replace/Element/product-star.png', 48, star_icon)
add_piece('Replace/Element/product-star-back.png', 130, 28, plate, DUSK, None, 12)
add_piece('Replace/Element/product-level-back.png', 36, 36, medal, '#FFFBEC')

# The game scales the completed pip by the empty one's width, so the two have one size.
add_icon('Replace/Element/tier-not-completed.png', 32,
         lambda: small(oval(0, 0, 18), '#9A8CCB', flat(oval(0, 0, 13), DUSK)))
add_icon('Replace/Element/tier-completed.png', 32, lambda: small(oval(0, 0, 18), GOLD) + jewel(0, 0, 12, PLUM))

add_picture('Replace/Store/ChooseTeam/my-team-sel-shadow.png', CELL, CELL,
            lambda: flat(inset(CELL, CELL, 0, 21), NIGHT, .6))
add_icon('Replace/Store/ChooseTeam/my-team-sel-mark.png', 52,
         lambda: round_icon(GREEN) + at(0, 0, sign_icon('tick', ink(GREEN)), .8))
add_piece('Replace/Store/DailyBonus/daily-bonus-resource-cell.png', 80, 80, tile, PLUM, density=4)
