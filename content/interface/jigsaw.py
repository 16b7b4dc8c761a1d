"""The jigsaw's screen and window, its covers and its controls."""
from creatures import standing
from interface.declare import add_icon, add_piece
from paint import (BLUE, CREAM, GOLD, GREEN, PINK, PLUM, RED, SAND, SNOW, WOOD, at, banner, bar_fill, box, bush,
                   button_face, cel, each, faded, flat, frame, gem, lettering, light_panel, light_plate, mountain,
                   puzzle_icon, ramp, shade, text, tree, tube)
from pipeline import picture
from scenery.landscape import heavens, hills, place, puff_cloud, rectangle, sun
from scenery.plants import sunflower, toadstool, tufts

FOLDER = 'Images/Minigame/minigame-jigsaw/'
BOARD_W, BOARD_H = 600, 380
WIDTH, HEIGHT = 1136, 640
WINDOW_W, WINDOW_H = 640, 580
PUZZLER = 2348


def loose_pieces(*pieces):
    """Each is (x, y, size, turn, colour)."""
    return each(lambda x, y, size, turn, colour: at(x, y, puzzle_icon(colour), size, turn), pieces)


def easel():
    legs = each(lambda top, foot: cel(tube(f'{top},200 {foot},590', 11, 12), WOOD), [(440, 380), (796, 856)])
    return flat(box(350, 584, 536, 26, 13), '#2F8A4A', .35) + legs


@picture(FOLDER + 'claim_background.png', WIDTH, HEIGHT, density=1.5)
def meadow_studio():
    """The board stands on the easel. The sky is pale, because the count of pieces is written on it in black."""
    art = heavens(440, '#CFEFFF', '#8FD8FF', '#E3FAFF') + sun(170, 120, 30)
    art += place(puff_cloud(), (90, 210, 1.3), (1040, 150, 1.4), (270, 70, .8))
    art += place(puff_cloud('#FFFFFF', '#F0FAFF'), (530, 58, 2.2), (706, 58, 2.2), (618, 62, 2.4))
    art += each(mountain, [(150, 410, 1.1, '#A9C8F5'), (1010, 410, 1.2, '#97B6F0')])
    art += hills('-20,380 200,350 560,400 900,350 1156,376', '#8FDDB4', '#4FB89A', 460)
    art += hills('-20,430 260,410 600,440 900,414 1156,432', '#9AE062', '#45A850', HEIGHT + 10)
    art += tufts(5, 120, (0, 450, WIDTH, HEIGHT), '#3A9048', (SNOW, PINK))
    art += tree(40, 450, 1.7) + tree(1080, 470, 1.9, '#FF9FC2') + easel() + at(990, 540, sunflower(), 1.2)
    art += at(190, 560, standing(PUZZLER), 1.5, flip=True) + at(950, 580, toadstool(RED), .6) + bush(30, 650, 1.3)
    return art + loose_pieces((300, 590, 1.1, 20, GOLD), (100, 590, .9, -24, BLUE), (250, 260, 1.2, -14, PLUM),
                              (900, 612, .9, 30, PINK))


@picture(FOLDER + 'bg-sub-window-3.png', WINDOW_W, WINDOW_H, density=1.5)
def window():
    pieces = loose_pieces((62, 220, 1.3, -18, BLUE), (56, 320, 1, 24, GOLD), (66, 410, 1.15, -8, PINK),
                          (578, 210, 1.1, 20, GREEN), (584, 310, 1.3, -20, RED), (574, 408, 1, 14, PLUM))
    invitation = text(WINDOW_W / 2, 146, 'Uncover every piece to win the hero!', 26, '#7A4422', None)
    return light_panel(WINDOW_W, WINDOW_H) + pieces + invitation


@picture(FOLDER + 'ribbon.png', 440, 100)
def ribbon():
    return banner(440, 100, RED) + lettering(220, 40, 'Hero Jigsaw', 42, 290)


@picture(FOLDER + 'blackandwhite.png', BOARD_W, BOARD_H)
def cover_pattern():
    """Shown at half strength on black, so it is painted much brighter than it looks."""
    def mark(column, row):
        return at(25 + 50 * column + 25 * (row % 2), 24 + 47.5 * row, puzzle_icon('#FFFFFF'), .62,
                  20 * (-1) ** (column + row))
    marks = each(mark, [(column, row) for column in range(-1, 12) for row in range(8)])
    return ramp(rectangle(0, 0, BOARD_W, BOARD_H), '#E8C0FF', '#A88FFF') + faded(marks, .5)


add_piece(FOLDER + 'boardBackground.png', 624, 395, frame, GOLD, 11, 14)
add_piece(FOLDER + 'days.png', 400, 60, light_plate, density=1)
# The claim button stands 30 points under the timer bar, low enough to leave the bar's edge clear.
add_piece(FOLDER + 'claim.png', 250, 50, button_face, shade(GREEN), '', '', 20)
add_piece(FOLDER + 'jigsaw-progress-bar-bg.png', 300, 30, light_plate, WOOD, 15)
add_piece(FOLDER + 'jigsaw-progress-bar.png', 290, 20, bar_fill, GOLD)
add_piece(FOLDER + 'jigsaw-time-bar.png', 220, 26, light_plate, SAND, 13)
add_icon(FOLDER + 'claim_piece_sign.png', 34, lambda: puzzle_icon(CREAM))
add_icon(FOLDER + 'decor-bucks.png', 40, gem)
add_icon(FOLDER + 'health-score-bar.png', 52, gem)
