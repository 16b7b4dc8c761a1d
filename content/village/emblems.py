"""The application's icon, and the theme pictures that lie outside the village proper."""
from interface.declare import add_piece
from paint import (BLUE, CREAM, GOLD, PLUM, RED, SIGNS, at, button_face, cel, chest_icon, clip, each, egg_icon, fitted,
                   flat, frame, glow, inset, line, mix, oval, ramp, rays, round_icon, sparkle, tree)
from pipeline import add_picture, picture

# The game shows the islands at 2.2 times their size, edge to edge.
ISLAND = 1022


@picture('icon.png', 256, 256, density=1)
def application_icon():
    """A glimmering egg among the dunes."""
    inside = inset(256, 256, 8, 50)
    far, near = '-10,176! 60,156 150,184 266,150! 266,266! -10,266!', '-10,222! 110,204 266,228! 266,266! -10,266!'
    scene = (ramp(inside, '#4A3AB5', PLUM, '#FF9FC2', '#FFE9A8') + at(128, 124, rays(260, '#FFFFFF', .13))
             + glow(128, 124, 120, '#FFF6B0') + flat(far, '#F5A95B') + at(128, 130, egg_icon(BLUE), 4.6)
             + cel(near, '#FFD585', '', 6, 4)
             + each(sparkle, [(54, 66, 22), (204, 84, 16), (182, 44, 9), (44, 132, 9), (200, 232, 8, CREAM)]))
    return clip(inside, scene) + frame(256, 256, GOLD, 9, 52, studs=False)


def alert_dot():
    return round_icon(RED, at(0, 0, line(SIGNS['info'], CREAM, 6), .8, 180))


def island(number):
    shore = oval(511, 511, 400 + 20 * (number % 3), 250 + 30 * (number % 2))
    grove = ''.join(tree(300 + 140 * i, 430 + 70 * ((i + number) % 3), 1) for i in range(4))
    return (flat(inset(ISLAND, ISLAND, 0, 0), BLUE) + cel(shore, '#FADFA0', '', 14, 16, mix(BLUE, CREAM, .5))
            + cel(oval(511, 495, 350, 205), '#8FD852', '', 12) + grove)


for index, name in enumerate(['1', '2', '3', '4', 'top', 'bottom']):
    add_picture(f'Replace/Theme/Island/newisland{name}.png', ISLAND, ISLAND, island, index, density=.5)

add_piece('Replace/Theme/btn-auto-reward.png', 72, 72, button_face, PLUM, '', chest_icon)
add_piece('Replace/Theme/red-dot-for-availables.png', 32, 32, fitted, alert_dot)
