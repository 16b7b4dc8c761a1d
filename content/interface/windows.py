"""Backgrounds, bars and windows that many screens share."""
from interface.declare import add_piece
from paint import (BLUE, GOLD, GREEN, NIGHT, RED, TWILIGHT, WOOD, at, backdrop, banner, bar_fill, bar_track, box, cel,
                   clip, dark_panel, flat, frame, glitter, header, ink, inset, light, light_panel, line, oval, ramp,
                   rays, shade, tile)
from pipeline import add_picture, picture
from scenery.landmarks import pyramid
from scenery.landscape import hills, place
from scenery.objects import crystals

STORE = 'Replace/Store/'
BAR_W, BAR_H = 1024, 92
WELCOME_W, WELCOME_H = 480, 300


def beam():
    """The wooden beam along a window's top edge. It is stretched sideways, so it has no round ornament."""
    plank, wood = box(-4, -4, BAR_W + 8, 86, .1), '#A8622F'
    grain = line('20,16 150,13 300,17 | 420,12 600,15 | 700,20 860,17 1000,21 | 90,62 240,65 380,61 | '
                 '640,64 790,60 930,63 | -4,37 110,35 200,38 | 810,38 930,36 1030,39', shade(wood), 2, .55)
    return (ramp(box(-4, 84, BAR_W + 8, 8, .1), NIGHT + '88', NIGHT + '00')
            + ramp(plank, light(WOOD, .12), wood, shade(wood)) + grain + flat(box(-4, 77, BAR_W + 8, 10, .1), ink(WOOD))
            + ramp(box(-4, 79, BAR_W + 8, 5.5, .1), light(GOLD), shade(GOLD)))


def dusk_window(w, h):
    """A window on the dunes at dusk. It stays dark enough for white text, and its ornaments keep to the corners."""
    horizon, size = h * .8, h / 480
    sky = (ramp(box(0, 0, w, horizon + 20, .1), '#2B1D66', '#432B8F', '#6538A8', '#A94FB0')
           + at(w / 2, h / 2, rays(w, '#FFFFFF', .035)) + glitter(w, horizon, int(w * h / 16000)))
    skyline = place(pyramid('#5F3AA0'), (w * .13, horizon + 14, .55 * size), (w * .88, horizon + 14, .46 * size))
    dunes = ''.join(hills(f'-20,{y} {w * .25},{y + swing} {w * .6},{y - swing} {w + 20},{y}', top, NIGHT, h + 90)
                    for y, swing, top in ((horizon, 8, '#55349A'), (h * .9, -9, '#42287F')))
    corners = (place(crystals('#6FF0DC'), (56 * size, h - 14, .85 * size))
               + place(crystals('#FF9BEA'), (w - 56 * size, h - 14, .85 * size)))
    return clip(inset(w, h, 12, 14), sky + skyline + dunes + corners) + frame(w, h)


def titled(w, h, band, colour, window=dusk_window):
    """A dark window whose title band is painted in."""
    return at(0, 10, window(w, h - 10)) + header(w, band, colour)


add_picture(STORE + 'top-bar.png', BAR_W, BAR_H, beam)
add_picture(STORE + 'bg-store-panel-large-down.png', BAR_W, BAR_H,
            lambda: at(BAR_W, BAR_H, beam(), turn=180))
add_piece(STORE + 'bg-store-panel-large.png', 1136, 640, backdrop, density=1)
add_piece(STORE + 'bg-store-panel-large-sim.png', 1136, 640, backdrop, '#3F6FB5', density=1)
add_piece(STORE + 'bg-store-panel-small-top.png', 760, 88, header)
add_piece(STORE + 'bg-store-panel-small.png', 760, 530, titled, 88, BLUE, dark_panel, density=1.5)
# Three and a half cards wide, so that the row plainly goes on.
add_piece(STORE + 'bg-pack-offer-iap.png', 940, 520, titled, 78, BLUE, dark_panel, density=1.5)
# Low enough for the captions under the lower row to stay in the narrowest layouts.
add_piece(STORE + 'btn-test-anim-product.png', 250, 160, tile, TWILIGHT)
add_piece(STORE + 'upgrade-progress-bar-back.png', 200, 36, bar_track, GOLD)
add_piece(STORE + 'upgrade-progress-bar-over.png', 186, 22, bar_fill, GREEN)
add_piece(STORE + 'ProductUpdate/bg-product-evolve-info.png', 760, 480, dusk_window, density=1.5)
# As wide as the collection's six cards and their margins, which puts the grid in its middle.
add_piece(STORE + 'ProductInfo/all-cards-holder.png', 928, 500, light_panel, density=1.25)
add_piece('Images/Store/bg-sub-window-back.png', 640, 400, titled, 82, RED, density=1.5)
# The welcome text runs from edge to edge of its picture, so that holds only the ribbon, and a wider frame goes behind.
add_picture(STORE + 'Messege/bgPopupBack.png', WELCOME_W, WELCOME_H, lambda: at(40, -2, banner(WELCOME_W - 80, 88)))
add_picture(STORE + 'Messege/bgPopupFrame.png', WELCOME_W + 90, WELCOME_H,
            lambda: at(0, 28, dusk_window(WELCOME_W + 90, WELCOME_H - 28)), density=1.5)


@picture(STORE + 'Messege/speech-box.png', 600, 280)
def speech_box():
    """The tail points to the guide, below on the left."""
    bubble = (box(6, 6, 588, 226, 40), '70,220! 56,250 22,272! 96,258 150,220!')
    paper = (box(14, 14, 572, 210, 33), '78,214! 66,246 52,260! 96,248 138,214!')
    return cel(bubble, GOLD, '', 3, 3.2) + clip(paper, ramp(box(0, 0, 600, 280, .1), '#FFFDF4', '#FBE5B8'))


@picture('Images/Store/shadow.png', 300, 90, density=1)
def creature_shadow():
    return ramp(oval(150, 45, 148, 43), NIGHT + '66', NIGHT + '60', NIGHT + '50', NIGHT + '00', radial=True)
