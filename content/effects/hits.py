"""The four plain hits, of which a fight picks one at random, and the heal."""
from effects.effect import POP, glide, rush, staggered
from effects.lights import beam, flare, shining, shock_ring, star, streak, twinkle
from effects.powers import FEET, GROUND_TILT, HIT_FRAMES, SKILL_FRAMES, TOWARDS_TARGET, impact, power
from paint import GOLD, box, glow


@power(8331, HIT_FRAMES, TOWARDS_TARGET)
def punch(effect):
    impact(effect, '#FFA52B', (0, .9))
    effect.scatter(streak('#FFD23A'), 9, 115)


@power(8332, HIT_FRAMES, TOWARDS_TARGET)
def cross_cut(effect):
    cut = shining('0,-96! 8,0 0,96! -8,0', '#3FB8FF', .8)
    for turn, span in (42, (0, .7)), (-42, (.2, .9)):
        effect.add(cut, span=span, turn=turn, scale_y=rush(.2, 1.15), scale_x=glide(1.5, .4))
    effect.add(glow(0, 0, 70, '#3FB8FF'), span=(.1, .8))
    effect.scatter(twinkle('#7DE8FF'), 7, 100, span=(.2, 1))


@power(8333, HIT_FRAMES, TOWARDS_TARGET)
def claw(effect):
    scratch = shining('34,-70! 10,4 -34,70! -4,-4', '#FF4F6A', .8)
    effect.add(glow(0, 0, 74, '#FF4F6A'), span=(0, .8))
    for x, span in zip((-28, 0, 28), staggered(3, (0, 1), .8)):
        effect.add(scratch, (x, x * .3), span, x=rush(24, -4), y=rush(-44, 6), scale=rush(.4, 1.05))
    effect.scatter(streak('#FF9A7A'), 6, 105, span=(.1, 1), arc=(20, 170))


@power(8337, HIT_FRAMES, TOWARDS_TARGET)
def wallop(effect):
    for span in staggered(2, (0, 1), .75):
        effect.add(shock_ring('#B06BFF'), span=span, x=rush(-20, 26), scale=rush(.3, 1.1), scale_x=.5)
    effect.add(flare('#FF7AD0', 5), span=(0, .7), scale=POP, turn=glide(-20, 25))
    effect.scatter(star(GOLD, 12), 6, 110, arc=(-80, 110), fall=40, spin=200)


@power(8322, SKILL_FRAMES)
def heal(effect):
    green = '#3FE87A'
    cross = shining((box(-4, -13, 8, 26, 3), box(-13, -4, 26, 8, 3)), green, .7)
    effect.add(beam(green, 130, 210), FEET, scale_y=rush(.2, 1))
    for span in staggered(2, (0, 1), .7):
        effect.add(shock_ring(green, 68), FEET, span, GROUND_TILT, y=glide(0, -420), scale=glide(1, .75))
    effect.rise(cross, 7, 60, 150, (0, 50))
    effect.rise(twinkle('#E8FF9A', 8), 6, 70, 180, FEET)
