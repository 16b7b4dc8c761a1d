"""Creatures that are all head: on feet, on tentacles, afloat, or sitting in something."""
from bodies import Joint
from creatures.anatomy.skulls import SKULLS
from creatures.anatomy.strokes import LEAF_GREEN, cord, dots
from creatures.plans.fittings import back, far_arm, head, near_arm, posed, tail, wing_pair
from paint import box, cel, light, line, oval, shade, small, tube

CLAY = '#E0824F'


def _all_head(look, clearance, under=(), over=(), arms=''):
    """The head as the whole body, `clearance` above the ground; the other joints are placed from its chin."""
    chin = SKULLS[look.skull].bottom * look.head_size
    behind = [*wing_pair(look, 40, -chin - 2, 80, .66), back(look, 20, -chin - 30), tail(look, 52, -chin + 14), *under]
    front = [head(look, 0, -chin, neck=0), *over]
    if arms or look.arms:
        behind.append(far_arm(look, -52, -chin + 18, .9, arms))
        front.append(near_arm(look, 42, -chin + 16, .8, arms))
    return Joint('body', '', 0, -clearance, behind, front)


def blob(look):
    foot = cel(oval(-3, 6, 15, 9), look.accent if look.feet == 'sock' else look.coat, '', 3)
    return _all_head(look, 8, [Joint('far leg', foot, -22, -8), Joint('leg', foot, 22, -7)])


def floater(look):
    return _all_head(look, 4)


def swimmer(look):
    return _all_head(look, 4, arms='flipper')


def _tentacles(look, art, spots):
    return [Joint(f'tentacle {index % 2}', posed(art, size, turn if x > 0 else -turn, flip=x < 0), x, y)
            for index, (x, y, size, turn) in enumerate(spots)]


def jelly(look):
    arm = cel(tube('0,-6 0,16 10,30 22,26', 11, 10, 7, 4), look.coat, dots(look.belly, (14, 38, 16, 8)), 3)
    spots = (-36, -15, 1, -14), (36, -15, 1, -14), (13, -10, 1, -5), (-13, -10, 1, -5)
    return _all_head(look, 27, _tentacles(look, arm, spots))


def kraken(look):
    suckers = dots(look.belly, (-2, 34, 4.5), (12, 50, 4.5), (30, 54, 4), (46, 44, 3.4), (53, 28, 2.6))
    arm = cel(tube('0,-8 4,26 24,46 44,38 46,20 36,18', 15, 14, 11, 8, 5, 3), look.coat, suckers, 4)
    spots = ((38, -22, 1.25, -78), (-34, -16, 1.1, -30), (34, -16, 1.1, -30), (-12, -8, .95, 6), (12, -8, .95, 6))
    return _all_head(look, 46, _tentacles(look, arm, spots))


def clam(look):
    ribs = line('|'.join(f'{x},-20 {x * .5},26' for x in (-48, -24, 0, 24, 48)), shade(look.accent))
    dish = cel('-74,-16! -60,-20 -48,-12! -36,-16 -24,-8! -12,-12 0,-6! 12,-12 24,-8! 36,-16 48,-12! 62,-22 76,-18! '
               '56,12 0,22 -54,12', look.accent, ribs)
    return _all_head(look, 32, over=[Joint('base', dish, 2, 10)])


def saucer(look):
    dish = (cord('58,-2 78,-18 92,-6 80,8 58,6', look.trim, 6)
            + cel('-70,-8! 0,-2 68,-8! 50,10 0,15 -52,10', look.trim, line('-66,-4 0,2 66,-4', light(look.trim), 3), 4))
    return _all_head(look, 15, over=[Joint('base', dish, 0, 0)])


def _pot():
    return (cel('-42,0! 42,0! 32,36! -32,36!', CLAY,
                line('-36,22 -24,14! -12,24! 0,14! 12,24! 24,14! 36,22', light(CLAY, .7), 3))
            + small(box(-50, -8, 100, 16, 6), light(CLAY, .15)))


def potted(look):
    return _all_head(look, 38, over=[Joint('base', _pot(), -2, 2)])


def stem(look):
    """A head on a stalk with two leaves for arms, rooted in a pot or, with "claw" feet, walking on its roots."""
    stalk = cord('0,0 8,-22 -2,-52', LEAF_GREEN, 11)
    behind = [far_arm(look, 0, -18, kind='frond'), near_arm(look, 8, -24, kind='frond')]
    front = [head(look, -2, -52)]
    if look.feet == 'claw':
        root = cord('0,0 -2,18 -14,23', LEAF_GREEN, 8)
        behind += [Joint('far leg', root, -4, 0), Joint('leg', posed(root, flip=True), 5, 0)]
    else:
        front.append(Joint('base', posed(_pot(), .74)))
    return Joint('body', stalk, 0, -28, behind, front)
