"""Creatures that stand upright and have hands, whether on legs, in a gown, on a fish's tail or on a whirlwind."""
from dataclasses import dataclass

from bodies import Joint
from creatures.anatomy import coats, outfits
from creatures.anatomy.limbs import leg
from creatures.anatomy.strokes import dots, place, scallops
from creatures.plans.fittings import back, collar, far_arm, head, near_arm, posed, tail, wing_pair
from paint import at, cel, flat, light, line, shade, sparkle, tube


@dataclass(frozen=True)
class Build:
    """Heights are measured from the hips."""
    torso: str
    centre: float
    neck: float
    shoulder: tuple
    reach: tuple  # the far shoulder
    limbs: float = 1
    bulk: float = 1
    head_size: float = 1
    wing_size: float = .7


SMALL = Build('-22,-46 0,-54 22,-46 34,-14 27,10 0,18 -27,10 -33,-14', -16, -42, (22, -34), (-33, -26), bulk=.85)
PEAR = Build('-24,-62 0,-70 24,-62 42,-28 47,2 30,22 0,27 -30,22 -47,2 -41,-28', -16, -58, (30, -42), (-38, -36),
             limbs=1.12, bulk=1.05, wing_size=.85)
BRUTE = Build('-50,-66 0,-84 50,-66 50,-24 34,10 0,20 -34,10 -48,-24', -28, -68, (46, -62), (-42, -46),
              limbs=1.45, bulk=1.15, head_size=.92, wing_size=1.05)
GOWNED = Build('-20,-74 0,-80 20,-74 30,-40 24,-20 0,-14 -24,-20 -30,-40', -46, -70, (22, -60), (-31, -52),
               bulk=.8, head_size=.92, wing_size=1)


def _upright(look, build, height, under=(), over=()):
    """The torso with arms and head; `under` and `over` are the lower joints behind and before it."""
    marks = dots(look.belly, (-7, build.centre + 6, 25 * build.bulk, 31 * build.bulk))
    art = (cel(build.torso, look.coat, marks + at(0, build.centre, look.draw(coats, look.marks), build.bulk), 6)
           + at(0, build.centre, look.draw(outfits, look.outfit), build.bulk))
    behind = [*wing_pair(look, 24, build.neck + 14, 48, build.wing_size), back(look, 20, build.neck + 20),
              tail(look, 26 * build.bulk, 0), *under, far_arm(look, *build.reach, build.limbs)]
    front = [*over, collar(look, 0, build.neck + 10), near_arm(look, *build.shoulder, build.limbs),
             head(look, -4, build.neck, build.head_size)]
    return Joint('body', art, 0, -height, behind, front)


def _on_legs(look, build, hip=4):
    size = build.limbs
    legs = [Joint('far leg', posed(leg(look.far(), 28), size), -16 * size, hip),
            Joint('leg', posed(leg(look, 30), size), 17 * size, hip)]
    return _upright(look, build, hip + 30 * size, legs)


def small_biped(look):
    return _on_legs(look, SMALL)


def pear(look):
    return _on_legs(look, PEAR, hip=8)


def brute(look):
    return _on_legs(look, BRUTE)


def robed(look):
    hem = '-58,60! -38,68 -20,62! 0,70 20,62! 40,68 60,60!'
    marks = (flat('-6,0! 16,70! -32,70!', look.belly) + line(hem, look.trim, 12)
             + place(sparkle(0, 0, 6, look.glow), (28, 38), (-36, 42, .8), (18, 20, .6)))
    gown = cel(f'24,0! 0,-3 -24,0! -38,28 {hem} 40,28', look.accent, marks, 6) + cel(
        tube('-25,0 0,4 25,0', 4, 5, 4), look.trim, '', 2, 2.2)
    return _upright(look, GOWNED, 42, over=[Joint('skirt', gown, 0, -28)])


def mermaid(look):
    fin = cel('0,8! -26,-8 -34,-40! -12,-32 2,-20! 18,-38 42,-40! 30,-6', look.accent,
              line('0,2 -24,-30 | 2,2 30,-30', light(look.accent)), 3)
    marks = scallops(light(look.glow, .7), (-12, 14), (4, 16), (-2, 28), (14, 32), (30, 38), (46, 30))
    shape = (tube('0,16 8,34 38,42 64,14', 25, 22, 16, 7), '-31,-10! 0,-2! 31,-10! 26,22 -24,22')
    fish = cel(shape, look.glow, marks, 6)
    return _upright(look, SMALL, 68, over=[Joint('skirt', fish, 0, 10, [Joint('tail', posed(fin, turn=24), 64, 14)])])


def genie(look):
    swirls = line('-34,8 0,18 34,6 | -22,30 4,36 26,26 | -4,50 12,50 22,44', shade(look.belly), 3)
    funnel = cel('-36,0 0,-6 36,0 28,26 20,48 38,66! 6,62 -16,40', look.belly, swirls, 5, 3, look.ink)
    belt = cel(tube('-33,0 0,5 33,0', 5, 7, 5), look.trim, '', 2, 2.2)
    return _upright(look, SMALL, 70, over=[Joint('skirt', funnel + belt, 0, 2)])
