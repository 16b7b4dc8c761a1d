"""Creatures with many legs or none."""
from bodies import Joint
from creatures.anatomy import coats, limbs, outfits
from creatures.anatomy.strokes import LEAF_GREEN, place, scallops
from creatures.plans.fittings import collar, far_arm, head, near_arm, posed, tail, wing_pair
from paint import at, cel, flat, flower, ink, light, line, oval, shade, small, tube

GAITS = 'leg', 'far leg'  # neighbouring legs step in turn


def _jointed_legs(look, spots):
    shin = small(tube('0,0 16,-2 26,12 26,28', 6, 6, 5, 2), shade(look.coat))
    return [Joint(GAITS[index % 2], posed(shin, flip=flip), x, y) for index, (x, y, flip) in enumerate(spots)]


def _pincers(look, near, far, size):
    claw = look.draw(limbs, look.arms)
    return Joint('pincer', posed(claw, size), *near), Joint('far arm', posed(claw, size * 1.15, flip=True), *far)


def crab(look):
    legs = _jointed_legs(look, [(-40, 26, True), (40, 26, False), (22, 30, False), (-22, 30, True)])
    return Joint('body', '', 0, -58, [*legs, *_pincers(look, (52, 8), (-54, 8), 1)], [head(look, 0, 0, neck=0)])


def crawler(look):
    segments = line('10,-30 16,0 10,28 | 32,-26 37,0 32,24', shade(shade(look.coat)), 2.4)
    art = cel(oval(4, 0, 52, 28), look.coat, segments, 5) + look.draw(outfits, look.outfit)
    behind = [tail(look, 46, -8), *_jointed_legs(look, [(-40, 14, True), (-22, 16, True), (40, 12, False)])]
    front = [*_jointed_legs(look, [(20, 16, False), (-2, 16, False)]), head(look, -42, 14, .9)]
    if look.arms:
        behind.append(_pincers(look, (0, 0), (-76, 14), .8)[1])
        front.append(Joint('pincer', posed(look.draw(limbs, look.arms), .8, -70, flip=True), -8, 12))
    return Joint('body', art, 18, -44, behind, front)


def snail(look):
    whorl = line('2,2 -6,-2 0,-12 14,-6 12,12 -8,16 -22,-2 -12,-24 14,-26 30,-8', ink(look.accent), 3)
    moss = flat('-44,-16 0,-50 44,-20 30,-20 18,-28 4,-22 -10,-30 -26,-20', LEAF_GREEN)
    shell = cel(oval(0, 0, 40, 38), light(look.accent, .2), whorl + moss, 6) + flower(16, -38, 12, look.glow)
    foot = cel(tube('-34,-34 -30,-4 10,2 72,6', 20, 19, 15, 5), look.coat, line('-50,-30 -42,10 70,18', look.belly, 16))
    return Joint('body', foot, 0, -18, [], [Joint('back', shell, 30, -38), head(look, -34, -30, .86)])


def _fins(look, *spots):
    return place(small('-14,6! -8,-14 10,-28! 10,-10 15,6!', look.accent), *spots) if look.back else ''


def serpent(look):
    rungs = '|'.join(f'{x - 18},{y - 2} {x},{y + 2} {x + 10},{y}'
                     for x, y in ((-30, -72), (-38, -58), (-47, -44), (-50, -30), (-48, -16)))
    marks = (line('-40,-104 -28,-74 -50,-34 -28,14 28,20 70,0', look.belly, 26) + line(rungs, shade(look.belly), 2)
             + at(-8, 2, look.draw(coats, look.marks)))
    coils = cel(tube('-24,-104 -12,-72 -34,-34 -18,-2 26,0 56,-20', 18, 21, 25, 25, 23, 22), look.coat, marks, 6)
    art = _fins(look, (4, -84, 1, 80), (2, -60, 1, 110), (16, -18)) + coils
    behind = [*wing_pair(look, 0, -60, 34, .9), tail(look, 62, -24, 1.05, -26)]
    return Joint('body', art, 0, -26, behind, [collar(look, -16, -84), head(look, -22, -98, .95)])


def sky_serpent(look):
    """A long dragon that swims through the air in a wave."""
    marks = (line('-68,-100 -72,-36 -38,14 10,2 28,-34 44,-30 54,10', look.belly, 16)
             + scallops(light(look.coat), (-42, -44), (-36, -24), (-10, -26), (14, -56), (40, -62), width=5))
    spine = '-50,-100 -54,-44 -32,-6 -2,-16 16,-52 46,-52 62,-14'
    coils = cel(tube(spine, 18, 21, 22, 20, 18, 16, 13), look.coat, marks, 6)
    art = _fins(look, (2, -60, .8, -50), (30, -73, .9, 0), (60, -56, .8, 56)) + coils
    behind = [tail(look, 62, -14, .8, 14), far_arm(look, -66, -52, .85)]
    front = [near_arm(look, -46, -44, .75), collar(look, -50, -78, .85), head(look, -50, -92, .98)]
    return Joint('body', art, 10, -16, behind, front)
