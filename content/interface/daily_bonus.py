"""The daily bonus: the calendar's ground, its cells and prizes, and the window in which a day is claimed."""
from interface.declare import add_piece
from paint import (BLUE, CREAM, DUSK, GOLD, GREEN, NIGHT, PINK, PLUM, RED, at, backdrop, box, cel, clip, dark_panel,
                   each, egg_icon, faded, flat, food, gem, glow, header, inset, light_plate, line, material, outline,
                   oval, plate, poly, rays, small, sparkle, text)
from pipeline import add_picture, picture
from scenery.landscape import place, scatter
from scenery.objects import balloon, treasure_chest

FOLDER = 'Replace/Store/DailyBonus/'
WIDTH, HEIGHT = 1136, 640
CELL, PRIZE = 98, 68
PARTY_COLOURS = (RED, GOLD, GREEN, BLUE, PINK)


def present(colour, band=GOLD):
    """Standing on its origin."""
    strap = flat(box(-7, -70, 14, 72, .1), band)
    loop = small('0,-58! -14,-78 -28,-74 -24,-60', band)
    return (cel(box(-32, -46, 64, 46), colour, strap, 4, 2.4) + loop + at(0, 0, loop, flip=True)
            + cel(box(-37, -59, 74, 17), colour, strap, 3, 2.4) + small(oval(0, -61, 6), band))


def bunting():
    """A string of pennants that falls from the top bar to the window's left edge."""
    def pennant(index):
        along = index / 5
        return at(150 * (1 - along ** 1.6), 80 + 110 * along,
                  small(poly('-13,0 13,0 0,32'), PARTY_COLOURS[index % 5]), turn=-62 + 44 * along)
    return line('152,70 139,102 115,124 84,146 45,168 -4,192', CREAM, 2.5) + each(pennant, range(1, 6))


@picture(FOLDER + 'bg-daily-bonus.png', WIDTH, HEIGHT, density=1.5)
def fairground():
    """The calendar fills the middle, so the party keeps to the sides."""
    def confetti(x, y, rng):
        return at(x, y, flat(box(-5, -2.5, 10, 5, 1), rng.choice(PARTY_COLOURS), .6), turn=rng.uniform(0, 180))
    art = backdrop(WIDTH, HEIGHT, '#6A55C9') + scatter(8, 110, (0, 70, WIDTH, HEIGHT), confetti)
    art += bunting() + at(WIDTH, 0, bunting(), flip=True)
    art += at(70, 370, balloon(RED), 1.15) + at(1070, 350, balloon(BLUE), 1.05)
    art += glow(70, 580, 130, '#FFD9A0') + glow(1066, 580, 130, '#FFD9A0')
    art += at(56, 618, present(BLUE), 1.3) + at(58, 542, present(PINK, CREAM), .85, -5)
    art += at(120, 628, present(GREEN), .7)
    art += at(1086, 570, present(RED), 1, 6) + at(1066, 626, treasure_chest(), 1.45)
    return art + place(gem(), (1010, 618, .7), (1120, 622, .6))


def heap(icon):
    """Three of a resource, kept high to leave room for the amount."""
    return at(-15, -3, icon(), .8, -14) + at(15, -3, icon(), .8, 14) + at(0, -9, icon(), 1.08)


def mystery_egg():
    return at(0, -8, egg_icon(GOLD), 1.35) + text(0, 3, '?', 28) + sparkle(-24, -20, 6) + sparkle(25, -4, 5)


@picture(FOLDER + 'daily-bonus-glow.png', CELL + 24, CELL + 24)
def claimable_glow():
    rim = inset(CELL + 24, CELL + 24, 13, 16)
    return ''.join(outline(rim, '#FFE866', width, .2) for width in range(4, 26, 4)) + flat(rim, '#FFE040')


@picture(FOLDER + 'daily-bonus-claim-panel-back.png', 500, 450)
def claim_window():
    """The prize is shown in the rays, with the title on the band above it."""
    shine = faded(rays(330, '#FFF3C4', .5, 16), .3) + glow(0, 0, 150, '#FFE9A8')
    gifts = at(74, 424, present(RED), 1, -4) + at(426, 424, present(BLUE), 1, 4)
    twinkles = each(sparkle, [(96, 130, 12), (400, 116, 9), (418, 236, 13), (78, 262, 8)])
    return (at(0, 10, dark_panel(500, 440)) + clip(inset(500, 450, 17, 12), at(250, 190, shine)) + twinkles + gifts
            + header(500, 68, PLUM))


for number, resource in enumerate((gem, food, material), 1):
    add_picture(f'{FOLDER}daily-bonus-item-{number}.png', PRIZE, PRIZE, heap, resource, centred=True, density=4)
add_picture(FOLDER + 'daily-bonus-item-4.png', PRIZE, PRIZE + 8, mystery_egg, centred=True, density=4)

add_piece(FOLDER + 'daily-bonus-small-cell.png', CELL, CELL, light_plate, GOLD, 18)
add_picture(FOLDER + 'daily-bonus-shadow.png', CELL, CELL, lambda: flat(inset(CELL, CELL, 0, 20), NIGHT, .62))
add_piece(FOLDER + 'daily-bonus-black-bar.png', 568, CELL, plate, DUSK, GOLD, 18)
