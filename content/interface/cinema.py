"""The little cinema in which videos are offered."""
from creatures import standing
from interface.treasure import heap
from paint import (CREAM, GOLD, NIGHT, RED, WOOD, at, backdrop, box, cel, clip, each, flat, frame, gem, glow, ink,
                   inset, jewel, light, line, oval, poly, ramp, rays, shade, small, sparkle, tube)
from pipeline import picture

FOLDER = 'Replace/Admob/'
HALL_W, HALL_H, FLOOR = 1136, 640, 520
SCREEN_W, SCREEN_H = 500, 380
VELVET = '#D1364A'
SUNSPLASH, FAEWYN = 5895, 5900


def curtain():
    """The left one, tied back."""
    cloth = '-20,-20! 250,-20! 214,170 96,370! 124,470 136,580! -20,580!'
    folds = '190,0 160,170 70,368! 96,580 | 120,0 104,180 44,370! 56,580 | 52,0 48,190 18,372! 16,580'
    marks = line(folds, shade(shade(VELVET)), 14, .6) + at(17, 0, line(folds, light(VELVET), 6, .45))
    cord = small(tube('-10,384 50,384 100,366', 9, 9, 8), GOLD) + jewel(102, 368, 13, GOLD)
    return cel(cloth, VELVET, marks, 14) + cord


def popcorn():
    kernels = each(lambda x, y: small(oval(x, y, 10), CREAM), [(-8, -76), (10, -74), (-20, -62), (0, -62), (20, -62)])
    stripes = flat((box(-19, -60, 9, 62, .1), box(-4, -60, 9, 62, .1), box(11, -60, 9, 62, .1)), RED)
    return kernels + cel(poly('-28,-58 28,-58 20,0 -20,0'), '#FFFDF4', stripes, 4, 2.4)


@picture(FOLDER + 'bg-admob.png', HALL_W, HALL_H, density=1.25)
def hall():
    boards = line('|'.join(f'{x},{FLOOR} {x * 1.3 - HALL_W * .15},{HALL_H}' for x in range(28, HALL_W, 90)),
                  ink(WOOD), 2, .4)
    stage = (ramp(box(0, FLOOR, HALL_W, HALL_H - FLOOR, .1), shade(shade(WOOD)), WOOD) + boards
             + flat(box(0, FLOOR - 4, HALL_W, 7, .1), ink(WOOD)) + flat(oval(HALL_W / 2, 584, 420, 44), CREAM, .18))
    side = ramp(poly('230,60 280,60 640,600 220,600'), CREAM + '44', CREAM + '00') + curtain()
    audience = (at(196, 600, standing(SUNSPLASH), 1.1, flip=True) + at(HALL_W - 196, 600, standing(FAEWYN), 1.1)
                + at(320, 618, popcorn(), .85, -5))
    return backdrop(HALL_W, HALL_H) + stage + side + at(HALL_W, 0, side, flip=True) + audience


@picture(FOLDER + 'btn-ad-view-start.png', SCREEN_W, SCREEN_H)
def screen():
    """A screen in a frame of lamps. The game writes along its top and sets the reward in its middle."""
    w, h = SCREEN_W, SCREEN_H
    inside = inset(w, h, 18, 14)
    film = (ramp(inside, '#2F5FD0', '#3FA9F5', '#9BE6FF') + at(w / 2, 220, rays(400, '#FFFFFF', .12))
            + glow(w / 2, 220, 200, '#FFFBD9') + flat(box(0, 38, w, 46, .1), NIGHT, .35)
            + each(lambda x: at(x, h - 14, heap(gem, 4, 4, .8)), (72, w - 72))
            + each(sparkle, [(70, 140, 12), (100, 210, 7), (430, 160, 10), (404, 230, 6)]))
    lamps = ([(14 + i * (w - 28) / 12, y) for i in range(13) for y in (14, h - 14)]
             + [(x, 14 + i * (h - 28) / 9) for i in range(1, 9) for x in (14, w - 14)])
    return (clip(inside, film) + frame(w, h, VELVET, 22, 22, False)
            + each(lambda x, y: glow(x, y, 13, '#FFF3B0') + jewel(x, y, 5, '#FFE98A'), lamps))
