"""Team selection: a training yard, the stage that the team stands on, and the rack of cards."""
from interface.declare import add_icon, add_piece
from paint import (BLUE, CREAM, GOLD, NIGHT, PINK, RED, SNOW, STONE, WOOD, arch, at, bolt_icon, box, bush, cel, clip,
                   each, edge, faded, flat, frame, glow, inset, jewel, light_panel, line, mountain, oval, poly, ramp,
                   round_icon, shade, small, tile, tree)
from pipeline import picture
from scenery import objects
from scenery.landscape import hills, hoop, motes, place, puff_cloud, rectangle, vignette
from scenery.plants import tufts

FOLDER = 'Replace/Store/ChooseTeam/'
STAGE_W, STAGE_H, STAGE_FLOOR = 940, 240, 138


@picture(FOLDER + 'bg-my-team.png', 1136, 640, density=1.5)
def training_yard():
    """The middle stays pale, since one picker writes on it in black."""
    art = ramp(rectangle(0, 0, 1136, 330), '#3FA9F5', '#8FDCFF', '#E3FAFF')
    art += place(puff_cloud(), (70, 130, 1.2), (1070, 150, 1.1), (420, 100, .8), (760, 96, .9))
    art += each(mountain, [(30, 310, .9, '#A9C8F5'), (1110, 310, 1, '#97B6F0')])
    art += hills('-20,296 300,280 800,284 1156,296', '#A8E35C', '#4FB03F', 660)
    art += tufts(5, 170, (0, 310, 1136, 640), '#48A53C', (SNOW, PINK, '#FFE566'))
    art += edge(oval(568, 500, 530, 200), '#D1A05F', 5) + ramp(oval(568, 500, 530, 200), '#FFF0C8', '#F0CE8F')
    art += hoop(568, 500, 490, 172, '#DDB273', 4, '50 14') + place(objects.fence(3), (0, 330, .9), (1050, 330, .9))
    art += each(tree, [(22, 330, 1.3, '#FF9EC4'), (1118, 332, 1.3)])
    art += at(40, 520, objects.banner(RED), 1.1) + at(1096, 520, objects.banner(BLUE), 1.1, flip=True)
    art += each(bush, [(30, 626, 1.7), (124, 644, 1.1), (1106, 626, 1.7), (1012, 644, 1.1)])
    return art + vignette(1136, 640, strength='33')


def swag(x):
    """One loop of the stage's valance."""
    hem = line(f'{x - 67},10 {x},37 {x + 67},10', GOLD, 5)
    folds = line(f'{x - 50},8 {x},22 {x + 50},8', shade(shade(RED)), 2) + hem
    return cel(f'{x - 68},0! {x + 68},0! {x + 68},12! {x},40 {x - 68},12!', RED, folds, 3, 2.2)


@picture(FOLDER + 'my-team-selected-cards-back.png', STAGE_W, STAGE_H)
def parade_stage():
    bays = [STAGE_W * (bay + .5) / 7 for bay in range(7)]
    wall = ramp(rectangle(0, 0, STAGE_W, STAGE_FLOOR), '#3A2A7A', '#6A55B5')
    for x in bays:
        view = arch(x, STAGE_FLOOR - 8, 84, 104)
        wall += edge(view, '#8F7FD0', 5) + ramp(view, '#2A2A7A', '#5F6FD9', '#F2A8D0')
    wall += motes(9, 60, (0, 30, STAGE_W, 100), CREAM, 1.6)
    joints = '|'.join(f'{470 + step * 54},{STAGE_FLOOR} {470 + step * 70},{STAGE_H}' for step in range(-9, 10))
    floor = (ramp(rectangle(0, STAGE_FLOOR, STAGE_W, STAGE_H), '#B9763F', '#F0B872', '#F0B872')
             + line(joints, shade(WOOD), 2, .55) + flat(rectangle(0, STAGE_FLOOR - 3, STAGE_W, 7), NIGHT, .45))
    lights = each(lambda x: faded(glow(x, 150, 150, '#FFF3C4'), .3), bays[1::2])
    scene = wall + floor + lights + each(swag, bays)
    return clip(inset(STAGE_W, STAGE_H, 8, 20), scene) + frame(STAGE_W, STAGE_H, WOOD, 10)


@picture(FOLDER + 'my-team-pedestal.png', 124, 72, centred=True)
def pedestal():
    """A creature's feet stand on its centre."""
    drum = (oval(0, 10, 54, 16), poly('-54,-2 54,-2 54,10 -54,10'))
    return (flat(oval(0, 16, 61, 18), NIGHT, .22) + small(drum, shade(STONE)) + small(oval(0, -2, 54, 16), GOLD)
            + ramp(oval(0, -2, 46, 12), '#3F8FE0', '#A8E8FF') + hoop(0, -2, 33, 7.5, '#FFFFFFAA', 1.6, '6 5'))


@picture(FOLDER + 'my-team-all-cards-back.png', 940, 180)
def card_rack():
    """The list scrolls between two posts."""
    post = cel(box(14, 12, 35, 156, 6), WOOD, '', 3, 2) + jewel(33, 90, 8, BLUE)
    return light_panel(940, 180, WOOD, 10) + post + at(940, 0, post, flip=True) + frame(940, 180, WOOD, 10)


add_icon('Replace/Store/ProductUpdate/power-icon.png', 40, lambda: round_icon(RED) + at(0, 0, bolt_icon(), .72),
         density=4)
# Seven of them stand in a row on the developer's menu.
add_piece('Replace/Simulation/btn-product-cell.png', 124, 124, tile, BLUE)
