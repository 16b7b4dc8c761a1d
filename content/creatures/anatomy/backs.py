"""What stands up from the back, behind the torso, drawn around the middle of the spine."""
import paint
from creatures.anatomy.strokes import LEAF_GREEN, cord, place
from paint import WOOD, at, cel, crystal, flat, jewel, leaf, line, poly, shade, small


def spines(look):
    return place(small(leaf(26, 10, .2), look.accent), (-14, 2, .9, 0), (6, 2, 1.1, 10), (26, 6, .9, 26))


def flames(look):
    return place(paint.flame(), (40, 6, .4, 30), (18, 2, .55, 20), (-8, 2, .45, 12))


def gems(look):
    return place(crystal(look.glow), (30, 10, .7, 38), (-6, 6, .75, 0), (12, 8, 1.1, 18))


def crags(look):
    peak = cel(poly('-24,10 -18,-34 0,-66 16,-44 26,10'), look.accent,
               flat(poly('0,-66 16,-44 26,10 4,10'), shade(look.accent))
               + flat('-22,-36 0,-74 22,-40 10,-36 2,-44 -8,-34', LEAF_GREEN), 3)
    return place(peak, (40, 14, .9, 24), (-22, 4, 1.15, -8), (8, 4, 1.55, 6)) + at(36, 2, crystal(look.glow), .7, 30)


def palm(look):
    frond = small('0,0! 16,-15 38,-12 52,8! 36,0 18,2', '#3FBF5C', line('4,-2 22,-8 42,-2', shade('#3FBF5C'), 1.8))
    crown = place(frond, (0, 0, 1, 18), (0, 0, .9, -32))
    return (cord('14,0 20,-44 36,-84', WOOD, 9)
            + at(36, -86, at(0, 0, crown, flip=True) + crown + jewel(-5, 6, 6, '#96583F') + jewel(7, 7, 6, '#96583F')))


def cape(look):
    return cel('-34,-6! -6,-36 26,-58 56,-90! 58,-56! 80,-52! 62,-26 64,0! 10,20', look.accent,
               line('-6,-6 26,-30 52,-54', shade(look.accent)), 4)
