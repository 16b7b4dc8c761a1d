"""The fusion screen: its workshop, the list of candidates and the recipe's slots."""
from interface.declare import add_icon, add_piece
from paint import (CREAM, DUSK, GOLD, GREEN, PLUM, TWILIGHT, WOOD, at, backdrop, box, cel, dark_panel, faded,
                   flat, gloss, glow, ink, lettering, light, light_panel, oval, plate, ramp, round_icon, sign_icon,
                   slot, small)
from pipeline import add_picture, picture
from scenery.landscape import bubbles, place, vignette
from scenery.objects import crystals

FOLDER = 'Images/Fusion/'
# The elements' backdrops take this one's place, so the size is theirs.
WIDTH, HEIGHT = 1136, 640
TARGET_X = 218
LIST_W, LIST_H = 562, 440
MOST_INGREDIENTS = 6


def flask(colour):
    glass = (oval(0, -52, 52), box(-16, -140, 32, 60, 4))
    brew = ramp(box(-60, -66, 120, 70, .1), light(colour), colour) + flat(oval(0, -66, 50, 7), light(colour, .7))
    return (glow(0, -50, 110, colour) + small(box(-12, -156, 24, 22), WOOD)
            + cel(glass, '#DDF3FF', brew + gloss(-24, -76, 14, 7, -45), 5) + small(box(-21, -142, 42, 11, 5), GOLD))


@picture(FOLDER + 'bg-fusion-creation.png', WIDTH, HEIGHT, density=1.5)
def workshop():
    return (backdrop(WIDTH, HEIGHT, '#7A55C0') + bubbles(7, 30, (0, 90, WIDTH, HEIGHT))
            + place(flask('#6FF0DC'), (116, 318, .6)) + place(flask(GOLD), (320, 318, .66))
            + place(flask('#FF7AD0'), (TARGET_X, 326, 1.15))
            + place(crystals('#FF9BEA'), (30, 636, 1.2), (1100, 636, 1.3)) + vignette(WIDTH, HEIGHT))


@picture(FOLDER + 'bg-fusion-creation-focus.png', WIDTH, HEIGHT, density=1)
def focus():
    """Lights the place of the target's silhouette."""
    return faded(glow(TARGET_X, 220, 230, '#FFF6DC'), .85)


def candidate_list(w, h):
    """The element tabs stand on the dark band."""
    return at(0, 24, light_panel(w, h - 24)) + at(24, 2, plate(w - 48, 56, TWILIGHT, GOLD, 18))


def recipe_frame():
    """The game places the slots left of this picture's middle, so its right end is empty."""
    return dark_panel(346, 234, GOLD, 6)


def owned_gauge(count):
    colour = '#3FA83A' if count else DUSK
    return plate(104, 26, colour, None, 11) + lettering(52, 12.5, f'{count} ready', 19, 92, CREAM, ink(colour))


add_piece(FOLDER + 'fusion-all-cards-panel.png', LIST_W, LIST_H, candidate_list, density=1.5)
add_picture(FOLDER + 'fusion-creation-slot-bg.png', 376, 234, recipe_frame)
add_piece(FOLDER + 'fusion-creation-slot-empty.png', 98, 98, slot)
add_piece(FOLDER + 'fusion-creation-flag-box.png', 60, 44, plate, DUSK, light(PLUM), 11)
add_icon(FOLDER + 'fusion-creation-slot-available-dot.png', 44,
         lambda: round_icon(GREEN) + at(0, 0, sign_icon('tick', ink(GREEN)), .8))
for owned in range(MOST_INGREDIENTS + 1):
    add_picture(f'{FOLDER}fusion-creation-slot-available-{owned}.png', 104, 26, owned_gauge, owned)
