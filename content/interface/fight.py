"""A fighter's bars, and the frame of the hub's endless fight."""
from interface.declare import add_piece
from paint import GOLD, NIGHT, WOOD, at, bar_fill, bar_track, faded, flat, frame, inset, jewel, outline, sparkle

FOLDER = 'Images/Fight/'
LIFE_W, LIFE_H = 128, 26
# The skill bar stands on the life bar's upper edge, thin enough to keep off the life bar and its numbers.
SKILL_W, SKILL_H = 76, 5
GLOW_MARGIN = 9
# A little larger than the hub's stage, so that it covers the stage's square corners.
DISPLAY_W, DISPLAY_H = 1092, 346


def skill_glow(w, h):
    bar = inset(w, h, GLOW_MARGIN, h)
    halo = ''.join(outline(bar, '#FFD84A', width, .16) for width in (16, 12, 8, 4))
    return halo + flat(inset(w, h, GLOW_MARGIN + 1, h), '#FFF6B8') + sparkle(w - GLOW_MARGIN - 2, h / 2, 10, '#FFFFFF')


def display_frame(w, h):
    """Wood with a gold inlay, and a shadow that sinks the stage behind it."""
    shadow = ''.join(outline(inset(w, h, 14 + depth, 10), NIGHT, 2 * depth, .09) for depth in (2, 5, 9))
    inlay = at(9, 9, frame(w - 18, h - 18, GOLD, 3, 12, False))
    clasps = ''.join(jewel(w * share, y, 6, '#47D1F5') for share in (.25, .5, .75) for y in (9, h - 9))
    corners = ''.join(jewel(x, y, 10, '#F0508A') for x in (14, w - 14) for y in (14, h - 14))
    return faded(shadow, .9) + frame(w, h, WOOD, 11, 16, False) + inlay + clasps + corners


add_piece(FOLDER + 'fighter-life-bar.png', LIFE_W, LIFE_H, bar_track)
add_piece(FOLDER + 'fighter-life-bar-over.png', LIFE_W, LIFE_H, bar_fill, '#4FC23A', 3)
add_piece(FOLDER + 'fighter-skill-bar.png', SKILL_W, SKILL_H, bar_track)
add_piece(FOLDER + 'fighter-skill-bar-over.png', SKILL_W, SKILL_H, bar_fill, '#6FF0FF', 1.4)
add_piece(FOLDER + 'fighter-skill-bar-glow.png', SKILL_W + 2 * GLOW_MARGIN, SKILL_H + 2 * GLOW_MARGIN, skill_glow)
add_piece('Replace/UKOMap/map-auto-battle-display-frame.png', DISPLAY_W, DISPLAY_H, display_frame)
