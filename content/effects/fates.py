"""What befalls a creature: gathering its strength, evolving, fainting and being counted out."""
from bodies import Body, body, eased, wave
from effects.effect import Effect, glide, plunge, rush, staggered
from effects.lights import WHITE, beam, gold_star, orb, shock_ring, streak, sunburst, twinkle
from effects.powers import GROUND_TILT
from paint import GOLD, RED, SNOW, at, burst, cel, faded, flat, glow, ink, line, oval, polar, text
from scenery.landscape import hoop

AURA_FEET, FALLEN_FEET, RELOAD_FEET = (0, -94), (0, -80), (0, -160)
STAMP_SEQUENCE = 4


@body(7557, 'a', 'Other/')
def aura():
    """The wind-up of a skill. It also marks a level gained, and loops around a creature in fusion."""
    effect = Effect(46, AURA_FEET)
    effect.add(faded(beam(GOLD, 170, 250), .6), scale_y=rush(.2, 1))
    for span in staggered(3, (0, 1), .55):
        effect.add(shock_ring(GOLD), span=span, flatten=GROUND_TILT, scale=rush(.4, 1.35))
    effect.rise(at(0, 0, streak('#FFE566'), 1.3), 9, 82, 220)
    effect.whirl(twinkle('#7DF3FF', 13), 7, glide(100, 56), 220)
    return effect.body()


@body(6302, 'a', 'Animal/6302/', density=1.5)
def evolution_flash():
    effect = Effect(56, (0, AURA_FEET[1] - 80))
    effect.add(sunburst(230, '#FFE0FA'), span=(.3, 1), scale=rush(.3, 1.1), turn=glide(0, 60))
    effect.whirl(orb('#FF7AD0', 8), 9, plunge(160, 6), 0, span=(0, .45))
    effect.add(glow(0, 0, 150, WHITE) + glow(0, 0, 110, WHITE), span=(.15, .8),
               scale=eased((0, .1), (.4, 1.3), (1, .8)))
    for span in staggered(2, (.38, 1), .75):
        effect.add(shock_ring('#B06BF2'), span=span, scale=rush(.4, 2.4))
    effect.scatter(gold_star(14), 12, 220, span=(.4, 1), fall=40, spin=200)
    return effect.body()


@body(8202, 'ab', 'Other/')
def faint():
    """A puff of smoke hides the fallen creature while its little spirit floats off."""
    effect = Effect(19, (0, FALLEN_FEET[1] - 60))
    puff = cel((oval(-15, 4, 20), oval(2, -12, 22), oval(18, 5, 19), oval(0, 12, 18)), '#F3ECFF', '', 7, 2.2, '#9A86D1')
    for heading in range(0, 360, 45):
        x, y = polar(58, heading)
        effect.add(puff, span=(0, .85), x=rush(0, x), y=rush(0, y), scale=eased((0, .4), (.3, 1.2), (1, .45)))
    effect.add(puff, span=(0, .75), scale=eased((0, .8), (.3, 2), (1, .8)))
    face = line('-14,-8 -10,-4 -6,-8 | 3,-8 7,-4 11,-8', '#6B5BB5', 2.2) + flat(oval(-2, 3, 3, 4), '#6B5BB5')
    spirit = (cel('0,-30 21,-16 22,12 26,34! 10,28 -10,26 -22,10 -21,-16', SNOW, face, 4, 2.2, '#8A7FD0')
              + hoop(0, -40, 14, 4.5, GOLD, 3.5))
    effect.add(spirit, span=(.25, 1), x=wave(9), y=glide(0, -130), turn=wave(9, lag=.25))
    return effect.body()


@body(8204, 'b', 'Other/')
def reload():
    """Strength flowing back into a fighter."""
    effect = Effect(24, RELOAD_FEET)
    effect.add(shock_ring('#7DF3FF'), flatten=GROUND_TILT, scale=plunge(1.4, .4))
    effect.whirl(orb('#7DF3FF', 8), 7, glide(100, 30), 160)
    return effect.body()


@body(6309, 'a', 'Other/', sequences=STAMP_SEQUENCE + 1)
def knocked_out():
    """The fight plays only the fifth sequence, but sequences are found by their place, so all five are the stamp."""
    effect = Effect(46, (0, FALLEN_FEET[1] - 120))
    stamp = (cel(burst(11, 58, 41), RED, flat(burst(11, 47, 33), '#FF8A3D'), 4, 2.6)
             + text(0, 13, 'K.O.', 38, '#FFF07A', ink(RED)))
    effect.scatter(gold_star(10), 7, 105, span=(.15, .9), fall=30, spin=240)
    effect.add(stamp, scale=eased((0, 1.9), (.16, .82), (.26, 1), (1, 1)), turn=rush(-30, -8), y=plunge(0, -24),
               opacity=[(0, 0), (.1, 1), (.8, 1), (1, 0)])
    return Body(effect.root, [effect.sequence()] * (STAMP_SEQUENCE + 1))
