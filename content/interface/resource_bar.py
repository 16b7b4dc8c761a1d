"""The resources' icons and bars, the player's level badge, and the offer button beneath them."""
from interface.declare import add_icon, add_piece
from paint import (BLUE, DUSK, GOLD, GREEN, PLUM, at, bar_fill, bar_track, burst, coin, experience, flat,
                   food, frame, gem, glow, inset, line, material, medal, mix, oval, plate, small, sunken)
from pipeline import add_picture, picture

FOLDER = 'Images/ResourceBar/'
BAR_W, BAR_H = 160, 40
# Rewards show the icons at up to three times their size.
ICON_DENSITY = 4


def bar_window(colour, for_sale):
    """What shows through a bar's frame. A plus marks the resources that a tap offers more of."""
    plus = small(oval(19, 20, 9), GREEN) + line('14.5,20 23.5,20 | 19,15.5 19,24.5', '#FFFFFF', 3)
    window = sunken(inset(BAR_W, BAR_H, 4, 16), mix(colour, DUSK, .85), mix(colour, DUSK, .55), 3)
    return window + (plus if for_sale else '')


def bar_frame():
    return frame(BAR_W, BAR_H, GOLD, 3, 17, studs=False)


for name, icon in {'coins': coin, 'foods': lambda: at(0, 2, food(), .95), 'bucks': gem, 'evo-matarials': material,
                   'star': experience}.items():
    add_icon(f'{FOLDER}{name}.png', 48, icon, density=ICON_DENSITY)

add_picture(FOLDER + 'coins-progress-bar.png', BAR_W, BAR_H, bar_window, PLUM, True)
add_picture(FOLDER + 'foods-progress-bar.png', BAR_W, BAR_H, bar_window, PLUM, True)
add_picture(FOLDER + 'evo-matarials-progress-bar.png', BAR_W, BAR_H, bar_window, PLUM, False)
add_picture(FOLDER + 'resource-progress-bar-back.png', BAR_W, BAR_H, bar_frame)
add_picture(FOLDER + 'health-progress-bar-back.png', BAR_W, BAR_H, lambda: bar_window(PLUM, True) + bar_frame())
add_piece(FOLDER + 'resource-amount-back.png', 160, 48, plate, DUSK, None, 22)
add_piece(FOLDER + 'xpr.png', 56, 56, medal, '#2F7FE0', density=3)
add_piece(FOLDER + 'xp-bar-frame.png', 200, 28, bar_track, GOLD)
add_piece(FOLDER + 'xp-bar-progress.png', 188, 16, bar_fill, '#47D1F5')


@picture('Images/Button/pack-chest-offer.png', 110, 146)
def offer_button():
    """The top is left clear, for the gem bar lies over it. The chest is a body, and the game writes the caption."""
    return at(5, 32, medal(100, 100, BLUE)) + at(3, 117, plate(104, 29, '#D9383F', None, 12))


@picture('Images/Particles/par-star-five-head.png', 32, 32, centred=True)
def star_particle():
    return glow(0, 0, 15, '#FFFFFF') + flat(burst(5, 14, 6), '#FFFFFF')
