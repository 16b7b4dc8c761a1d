"""The tavern: its taproom, the quest board and the picker's slot."""
from creatures import standing
from interface.declare import add_icon, add_piece
from paint import (BLUE, CREAM, DUSK, GOLD, GOLD_INK, GREEN, NIGHT, PINK, PLUM, RED, STONE, WOOD, at, box, cel, clip,
                   each, flat, frame, glitter, glow, ink, inset, jewel, light, line, lock_icon, oval, plate, ramp,
                   shade, slot, small, sunken, tile, window)
from pipeline import picture

FOLDER = 'Replace/TavernQuest/'
ROOM_W, ROOM_H = 1136, 640
BOARD_W, BOARD_H = 980, 490
ROW_W, ROW_H = 940, 170
KETTLEKIN, SHROOMOG = 3308, 3402


def planks(w, h, colour, step):
    seams = '|'.join(f'{x},0 {x},{h}' for x in range(step, w, step))
    grain = '|'.join(f'{x},{x * 7 % h} {x + 5},{x * 7 % h + 40} {x},{x * 7 % h + 90}' for x in range(20, w, 31))
    return line(seams, ink(colour), 3, .55) + line(grain, light(colour), 1.6, .16)


def lantern(x, y):
    cage = small(box(-14, -18, 28, 38, 8), '#FFD96B', flat(oval(0, 3, 7, 11), '#FFFBE0'))
    caps = small(box(-11, -25, 22, 9, 3), DUSK) + small(box(-12, 17, 24, 7, 3), DUSK)
    return glow(x, y, 130, '#FFC45E') + line(f'{x},0 {x},{y - 22}', NIGHT, 3) + at(x, y, cage + caps)


def shelf(x, y, *colours):
    bottle = (box(-9, -30, 18, 30, 6), box(-3.5, -44, 7, 18, 2))
    bottles = ''.join(at(24 * i - 24, 0, small(bottle, colour)) for i, colour in enumerate(colours))
    return at(x, y, bottles + cel(box(-46, 0, 92, 11, 3), WOOD, '', 3, 2.4))


@picture(FOLDER + 'bg-tavern-quest.jpg', ROOM_W, ROOM_H, density=1.5)
def taproom():
    """The board hides the middle, so the life of the room is along the sides."""
    wall = ramp(inset(ROOM_W, ROOM_H, 0, 0), '#5A2F45', '#8A4A34', '#6B3538') + planks(ROOM_W, ROOM_H, '#8A4A34', 71)
    floor = ramp(box(0, 560, ROOM_W, 80, .1), WOOD, shade(shade(WOOD))) + line(f'0,560 {ROOM_W},560', ink(WOOD), 5)
    right = ROOM_W - 40
    return (wall + floor + each(lantern, [(150, 104), (ROOM_W - 150, 104)]) + window(40, 250, 48, 84)
            + window(right, 250, 48, 84) + shelf(40, 340, GREEN, PINK, BLUE) + shelf(right, 340, PLUM, GOLD, RED)
            + shelf(40, 430, GOLD, BLUE, RED) + shelf(right, 430, BLUE, GREEN, PINK)
            + at(42, 610, standing(SHROOMOG), .62, flip=True) + at(right - 2, 610, standing(KETTLEKIN), .62))


@picture(FOLDER + 'all-quests-back.png', BOARD_W, BOARD_H, density=1.5)
def notice_board():
    inside = inset(BOARD_W, BOARD_H, 12, 14)
    return (sunken(inside, '#FFF0CC', '#F0CB8E', 9) + clip(inside, planks(BOARD_W, BOARD_H, '#F0CB8E', 98))
            + frame(BOARD_W, BOARD_H))


def sealed_scroll():
    writing = line('-15,-22 15,-22 | -15,-11 15,-11 | -15,0 6,0', WOOD, 3)
    rolls = small(box(-31, -46, 62, 13, 6), '#F0CB8E') + small(box(-31, 31, 62, 13, 6), '#F0CB8E')
    return cel(box(-25, -38, 50, 76, 3), CREAM, writing, 4, 2.4) + rolls + jewel(10, 19, 9, RED)


@picture(FOLDER + 'tavern-quest-back.png', ROW_W, ROW_H, density=1.5)
def quest_row():
    """A view of the dunes at dusk, where the quests lead."""
    w, h = ROW_W - 8, ROW_H - 10
    inside = inset(w, h, 5, 18)
    sky = ramp(inside, '#4A3A9A', '#8A56B8', '#F08F8A') + glitter(w, h, 26, CREAM, .45)
    sun = glow(780, 108, 110, '#FFE2A0') + flat(oval(780, 108, 34), '#FFF3C9')
    dunes = (flat('-20,200! -20,132 200,122 430,136 660,104 820,124 960,100 960,200!', '#C9699A')
             + flat('-20,200! -20,140 160,146 420,132 640,146 820,130 960,140 960,200!', '#7A4590'))
    return at(4, 5, clip(inside, sky + sun + dunes) + frame(w, h, GOLD, 4, 20, False)
              + at(56, 92, sealed_scroll(), .95, -8))


def open_lock():
    shackle = '-8,-2 -8,-13 0,-19 8,-15 8,-12'
    keyhole = flat((oval(0, 5, 3.4), box(-1.6, 5, 3.2, 9, 1)), GOLD_INK)
    return line(shackle, ink(STONE), 8.5) + line(shackle, STONE, 4) + small(box(-14, -3, 28, 22, 5), GREEN, keyhole)


add_icon(FOLDER + 'btn-tavern-quest-locked.png', 44, lock_icon)
add_icon(FOLDER + 'btn-tavern-quest-unlocked.png', 44, lambda: at(0, 1, open_lock(), .9))
add_piece(FOLDER + 'tavern-quest-star-back.png', 156, 36, plate, DUSK, None, 16)
add_piece(FOLDER + 'tavern-quest-reward-cell.png', 104, 110, tile, BLUE)
add_piece(FOLDER + 'btn-add-troop.png', 100, 100, slot, '#9A8CCB', 'plus')
