"""Backgrounds, bars and windows that many screens share."""
from interface.declare import add_piece
from paint import (BLUE, GOLD, GREEN, NIGHT, RED, TWILIGHT, WOOD, at, backdrop, bar_fill, bar_track, box, cel, clip,
                   dark_panel, flat, header, ink, light, light_panel, line, oval, ramp, shade, tile)
from pipeline import add_picture, picture

STORE = 'Replace/Store/'
BAR_W, BAR_H = 1024, 84


def beam():
    """The wooden beam along a window's top edge. It is stretched sideways, so it has no round ornament."""
    plank, wood = box(-4, -4, BAR_W + 8, 78, .1), '#A8622F'
    grain = line('20,16 150,13 300,17 | 420,12 600,15 | 700,20 860,17 1000,21 | 90,56 240,59 380,55 | '
                 '640,58 790,54 930,57 | -4,37 110,35 200,38 | 810,38 930,36 1030,39', shade(wood), 2, .55)
    return (ramp(box(-4, 76, BAR_W + 8, 8, .1), NIGHT + '88', NIGHT + '00')
            + ramp(plank, light(WOOD, .12), wood, shade(wood)) + grain + flat(box(-4, 69, BAR_W + 8, 10, .1), ink(WOOD))
            + ramp(box(-4, 71, BAR_W + 8, 5.5, .1), light(GOLD), shade(GOLD)))


def titled(w, h, thickness, band, colour):
    """A dark window whose title band is painted in."""
    return at(0, 10, dark_panel(w, h - 10, WOOD if thickness > 8 else GOLD, thickness)) + header(w, band, colour)


add_picture(STORE + 'top-bar.png', BAR_W, BAR_H, beam)
add_picture(STORE + 'bg-store-panel-large-down.png', BAR_W, BAR_H,
            lambda: at(BAR_W, BAR_H, beam(), turn=180))
add_piece(STORE + 'bg-store-panel-large.png', 1136, 640, backdrop, density=1)
add_piece(STORE + 'bg-store-panel-large-sim.png', 1136, 640, backdrop, '#3F6FB5', density=1)
add_piece(STORE + 'bg-store-panel-small-top.png', 760, 88, header)
add_piece(STORE + 'bg-store-panel-small.png', 760, 530, titled, 12, 88, BLUE, density=1.5)
# Three and a half cards wide, so that the row plainly goes on.
add_piece(STORE + 'bg-pack-offer-iap.png', 940, 520, titled, 12, 78, BLUE, density=1.5)
add_piece(STORE + 'btn-test-anim-product.png', 250, 176, tile, TWILIGHT)
add_piece(STORE + 'upgrade-progress-bar-back.png', 200, 36, bar_track, GOLD)
add_piece(STORE + 'upgrade-progress-bar-over.png', 186, 22, bar_fill, GREEN)
add_piece(STORE + 'ProductUpdate/bg-product-evolve-info.png', 760, 480, dark_panel, density=1.5)
add_piece(STORE + 'ProductInfo/all-cards-holder.png', 980, 500, light_panel, density=1.25)
add_piece('Images/Store/bg-sub-window-back.png', 640, 400, titled, 12, 82, RED)
# The welcome text runs almost from edge to edge, so this frame is thin.
add_piece(STORE + 'Messege/bgPopupBack.png', 560, 300, titled, 4, 74, RED)


@picture(STORE + 'Messege/speech-box.png', 600, 280)
def speech_box():
    """The tail points to the guide, below on the left."""
    bubble = (box(6, 6, 588, 226, 40), '70,220! 56,250 22,272! 96,258 150,220!')
    paper = (box(14, 14, 572, 210, 33), '78,214! 66,246 52,260! 96,248 138,214!')
    return cel(bubble, GOLD, '', 3, 3.2) + clip(paper, ramp(box(0, 0, 600, 280, .1), '#FFFDF4', '#FBE5B8'))


@picture('Images/Store/shadow.png', 300, 90, density=1)
def creature_shadow():
    return ramp(oval(150, 45, 148, 43), NIGHT + '66', NIGHT + '60', NIGHT + '50', NIGHT + '00', radial=True)
