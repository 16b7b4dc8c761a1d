"""The buttons and pointers that many screens share."""
from interface.declare import add_icon, add_piece
from paint import (BLUE, GOLD, GREEN, RED, SNOW, arrow_icon, at, box, button_face, cel, egg_icon, ink, line,
                   oval, pencil_icon, shade, sign_button, small, tube)
from pipeline import add_picture, picture

add_piece('Replace/Button/btn-cross-normal.png', 64, 64, sign_button, RED, 'cross')
add_piece('Replace/Button/btn-rect-cir-green-nor.png', 160, 60, button_face, GREEN, '', '', 22)
add_piece('Replace/Button/btn-rect-cir-green-sel.png', 160, 60, button_face, '#48A83A', '', '', 22)
add_piece('Replace/Button/btn-rect-cir-green-nor-wide.png', 270, 60, button_face, GREEN, '', '', 22)
add_piece('Replace/Button/btn-rect-green.png', 160, 60, button_face, GREEN)
add_piece('Images/Button/btn-alert-view.png', 170, 60, button_face, '#FFD85A')
add_piece('Images/Button/btn-edit-profile-name.png', 52, 52, button_face, BLUE, '', pencil_icon)
# Narrow, since it stands beside the creature's card and both must fit the narrowest layout.
add_piece('Images/Button/battle-specification-btn.png', 112, 56, button_face, '#FF9A3D')
add_piece('Replace/Store/btn-test-anim-age-seq.png', 90, 58, button_face, BLUE)

# Only a touch area: the idle claim's body is its whole look. It stands near the window's right edge.
add_picture('Replace/Button/btn-rect-cir-transparent.png', 180, 90, lambda: '', density=1)

add_icon('Images/Button/btn-league.png', 128, lambda: egg_icon('#B98AF5'))
add_icon('default-egg.png', 128, lambda: egg_icon(SNOW))
add_icon('Replace/Store/btn-right.png', 80, lambda: arrow_icon(GOLD))
add_icon('Replace/Store/btn-down.png', 72, lambda: at(0, 0, arrow_icon(GOLD), turn=90))


@picture('Replace/Store/ProductUpdate/hand.png', 80, 80, centred=True)
def hand():
    """A gloved hand pointing down."""
    glove = (oval(3, -8, 21, 17), tube('-9,-4 -10,29', 7.5, 6.5), tube('3,0 3,10', 6.5, 6),
             tube('13,-2 13,8', 6, 5.5), tube('20,-6 21,3', 5, 5), tube('-12,-14 -22,-6 -24,3', 7, 6, 5))
    creases = line('-2.5,4 -2.5,13 | 8.5,4 8.5,12 | 17.5,1 17.5,8 | -17,-4 -17,4', shade(shade(SNOW)), 1.8)
    return cel(glove, SNOW, creases, 3.5, 2.8, ink('#8F86D1')) + small(box(-16, -35, 37, 13, 6), GOLD)


def market_tab(colour):
    """The game writes the caption along the bottom, in blue or grey."""
    eggs = at(36, 23, egg_icon(GOLD), .66, -16) + at(74, 23, egg_icon(GREEN), .66, 16) + at(55, 21, egg_icon(RED), .85)
    return small(box(3, 8, 104, 60, 12), colour) + eggs


add_picture('Replace/Button/Market/btn-animal-market.png', 110, 72, market_tab, '#4A3A85')
add_picture('Replace/Button/Market/btn-animal-market-selected.png', 110, 72, market_tab, '#FFF8E3')
