"""What stands on the village's tile grid: habitats, the nursery, egg stands and every species' egg."""
from creatures import all_species
from paint import (CREAM, ELEMENT_COLOURS, ELEMENT_NAMES, GOLD, PINK, SNOW, STONE, WOOD, at, badge, box, bush, cel,
                   door, egg_icon, flat, flower, ground_shadow, light, line, oval, shade, small, tube, window)
from pipeline import add_picture, picture
from scenery.habitats import HABITATS
from scenery.objects import lantern

# A habitat's picture holds the fence in its upper 200 rows and the ground below. The game stands both on one foot.
HABITAT_SIZE = 512
FENCE_FOOT = 200
HALF_WIDTH, HALF_DEPTH, RIM = 236, 112, 16
POSTS = 6
LEAF = '#4DBB4F'
STRAW = '#E8B85A'
# Where the game lays the eggs, from the nursery's foot.
NESTS = ((152, -248), (50, -380), (-78, -320))


def ground(theme):
    """A diamond of land with its foot at the origin, and the theme's things at its far end."""
    middle = -RIM - HALF_DEPTH
    corners = f'{-HALF_WIDTH},{middle}! 0,{middle - HALF_DEPTH}! {HALF_WIDTH},{middle}!'
    slab = cel(f'{corners} {HALF_WIDTH},{middle + 12}! 0,-4! {-HALF_WIDTH},{middle + 12}!', theme.rock, '', 4, 3)
    turf = cel(f'{corners} 0,{-RIM}!', theme.turf, flat(oval(0, middle + 8, 140, 56), light(theme.turf, .25)), 4, 3)
    return slab + turf + at(0, middle - 46, theme.things, 1.55)


def fence(colour):
    """Along the two near edges of that diamond."""
    def foot(step):
        return step * (HALF_WIDTH - 10) / POSTS, -RIM - 4 - abs(step) * (HALF_DEPTH - 4) / POSTS

    corners = [foot(-POSTS), foot(0), foot(POSTS)]
    rails = ''.join(small(tube(f'{x0},{y0 - height} {x1},{y1 - height}', 3.5, 3.5), colour)
                    for height in (12, 28) for (x0, y0), (x1, y1) in zip(corners, corners[1:]))
    far_to_near = sorted(range(-POSTS, POSTS + 1), key=abs, reverse=True)
    return rails + ''.join(at(*foot(step), small(box(-6, -40, 12, 42, 5), colour)) for step in far_to_near)


def habitat(make_theme):
    theme = make_theme()
    return (at(HABITAT_SIZE / 2, FENCE_FOOT, fence(light(theme.rock, .3)))
            + at(HABITAT_SIZE / 2, HABITAT_SIZE, ground(theme)))


for habitat_id, habitat_theme in HABITATS.items():
    add_picture(f'Replace/ProductLand/l{habitat_id}.png', HABITAT_SIZE, HABITAT_SIZE, habitat, habitat_theme)


def nest():
    twigs = line('-40,6 -10,16 22,14 | -24,22 8,26 36,14 | -2,6 24,6 44,0', shade(STRAW), 2.4)
    return cel('-52,-4! 52,-4! 42,22 0,34 -42,22', STRAW, twigs, 4) + small(oval(0, -4, 52, 11), shade(STRAW))


@picture('Replace/Decor/Nursery/d986.png', 450, 450, origin=(225, 450))
def nursery():
    """A hollow tree with a nest on each of three boughs."""
    lawn = cel('-156,-82! 0,-158! 156,-82! 0,-6!', '#8FD65A', '', 4)
    crown = ''.join(bush(x, y, size, colour) for x, y, size, colour in (
        (-110, -262, 1.9, shade(LEAF)), (120, -268, 1.7, shade(LEAF)), (-10, -330, 2.3, LEAF), (70, -300, 1.7, LEAF)))
    boughs = tuple(tube(f'0,-150 {x * .45},{y * .5 - 70} {x},{y + 48}', 26, 17, 11) for x, y in NESTS)
    trunk = cel(boughs + ('-74,-62! -50,-100 -44,-190! 44,-190! 50,-100 74,-62! 0,-50',), WOOD,
                line('-34,-170 -36,-120 | 34,-160 38,-110', shade(WOOD), 3), 7)
    home = at(0, -56, door(0, 46, 64, '#5FC7C0')) + window(0, -150) + at(-112, -232, lantern(GOLD), .9)
    blossom = ''.join(flower(x, y, 8, colour) for x, y, colour in (
        (-104, -84, PINK), (108, -80, SNOW), (34, -36, PINK), (-150, -290, PINK), (-20, -384, SNOW), (140, -312, PINK)))
    nests = ''.join(at(x, y + 30, nest()) for x, y in NESTS)
    return lawn + ground_shadow(0, -62, 96) + crown + trunk + home + blossom + nests


def egg_stand(element):
    pedestal = cel(box(-42, -22, 84, 18, 6), STONE) + cel(box(-24, -84, 48, 64, 6), STONE)
    cushion = cel(oval(0, -94, 48, 17), ELEMENT_COLOURS[element], flat(oval(0, -98, 30, 7), CREAM, .5))
    return pedestal + cushion + at(0, -50, badge(ELEMENT_NAMES[element]), .8)


for number in ELEMENT_COLOURS:
    add_picture(f'Replace/Decor/EggStand/d-e-{number}.png', 110, 116, egg_stand, number, origin=(55, 116))


def egg(species):
    return at(0, -4, egg_icon(species.look.coat), 2.9)


for kind in all_species().values():
    add_picture(f'Replace/SkeletalAnimation/Animal/{kind.id}/{kind.id}-egg.png', 110, 124, egg, kind, centred=True,
                density=1.5)
