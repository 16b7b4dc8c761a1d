"""Every skill's own effect, under the id that catalogue/skills.csv gives the skill."""
import math

from bodies import eased, wave
from effects.effect import POP, glide, plunge, rush, staggered
from effects.lights import (WHITE, beam, comet, crescent, fire, flare, lightning, neon, orb, shining, shock_ring, star,
                            streak, sunburst, twinkle)
from effects.powers import FEET, GROUND_TILT, SKILL_FRAMES, ground_wave, impact, power
from paint import BOLT, CLOUD, DROP, at, flat, gloss, glow, leaf, line, oval, polar, poly, ramp, tube
from scenery.landscape import hoop

SPARK, VOLT = '#4FD8FF', '#FFD21F'
SEA, FOAM = '#1F8FFF', '#7DF0FF'
BLAZE, EMBER = '#FF5A1F', '#FFB02E'
SAP, PETAL = '#4FD62B', '#FF5FA8'
SPELL, CHARM = '#9A4FFF', '#FF6AD5'
BREEZE, DOWN = '#35D9C0', '#BFE6FF'
FLICKER = [(0, 0), (.15, 1), (.4, .35), (.6, 1), (1, 0)]


def skill(skill_id):
    return power(skill_id, SKILL_FRAMES)


def dive(effect, art, target, span, lean):
    """Something that falls on a place from high up on the attacker's side."""
    from_x, from_y = polar(300, -lean)
    effect.add(art, target, span, x=glide(from_x, 0), y=glide(from_y, 0), turn=-lean,
               opacity=[(0, 0), (.2, 1), (.85, 1), (1, 0)])


@skill(8401)
def thunderclap(effect):
    cloud = glow(0, 0, 70, SPELL) + at(0, 0, shining(CLOUD, '#5F6BE0', .7), 1.6)
    effect.add(cloud, (0, -160), scale=POP)
    for seed, colour, span in (1, SPARK, (.1, .5)), (2, VOLT, (.42, .9)):
        effect.add(lightning(seed, 220, colour), FEET, span, opacity=FLICKER, scale_x=1.3)
        ground_wave(effect, colour, span)
    impact(effect, VOLT, (.45, 1), (0, 30))
    effect.scatter(streak(VOLT), 9, 130, FEET, (.45, 1), (-80, 80))


@skill(8402)
def spark_swarm(effect):
    ball = orb(VOLT, 11) + neon('-22,-8! -10,-2! -14,10! | 8,-22! 6,-8! 22,-2!', SPARK, 1.6)
    effect.whirl(ball, 7, plunge(125, 8), 0, span=(0, .68), turns=1, spin=400)
    impact(effect, VOLT, (.52, 1), size=1.25)
    effect.scatter(at(0, 20, shining(BOLT, SPARK), .6), 8, 135, span=(.55, 1))


@skill(8403)
def storm_cage(effect):
    jagged = ' '.join('{:.0f},{:.0f}!'.format(*polar(78 + 12 * (i % 2), 20 * i)) for i in range(19))
    for y, span in zip((64, 4, -56), staggered(3, (0, .95), .8)):
        effect.add(neon(jagged, SPARK, 6), (0, y), span, GROUND_TILT, scale=eased((0, 1.6), (.4, 1), (1, .7)),
                   turn=glide(0, 160))
    for seed, x in enumerate((-70, -24, 24, 70)):
        effect.add(lightning(seed, 230, VOLT), (x, 72), (.25 + .04 * seed, .85), opacity=FLICKER, scale=.6,
                   x=glide(0, -x * .25))
    impact(effect, SPARK, (.62, 1))


@skill(8404)
def geyser(effect):
    jet = (ramp('-52,4! -32,-40 -28,-150 -40,-200! 40,-200! 28,-150 32,-40 52,4! 0,14', FOAM + 'CC', SEA + 'BB',
                SEA + '99')
           + line('-16,-10 -14,-120 | 2,-60 2,-190 | 17,-20 15,-150', WHITE, 3.5, .7))
    for span in staggered(2, (0, .9), .6):
        ground_wave(effect, SEA, span)
    effect.add(jet, FEET, (.08, .95), scale_y=rush(.05, 1), scale_x=wave(.1, 3, centre=1))
    effect.add(shining(CLOUD, FOAM, .75), FEET, (.08, .95), y=rush(-10, -205), scale=wave(.15, 3, centre=1.35))
    effect.scatter(at(0, 0, shining(DROP, SEA), .45, 180), 12, 130, (0, -120), (.3, 1), (-110, 110), 130)


@skill(8405)
def bubble_barrage(effect):
    bubble = (ramp(oval(0, 0, 26), SEA + '11', SEA + '33', SEA + 'CC', radial=True) + hoop(0, 0, 26, 26, FOAM, 2.4)
              + gloss(-10, -12, 8, 4.5, -40, .95))
    targets = ((-20, -40), (24, 26), (-34, 34), (30, -34), (0, -4), (-8, -66), (6, 48))
    for target, (start, end) in zip(targets, staggered(7, (0, .8), .5)):
        effect.add(bubble, target, (start, end), x=rush(-210, 0), y=wave(14), scale=glide(.4, 1.35),
                   opacity=[(0, 0), (.15, 1), (.85, 1), (1, 0)])
        effect.add(hoop(0, 0, 34, 34, FOAM, 6, '2 16'), target, (end - .08, end + .2), scale=rush(.8, 1.7))
    effect.add(glow(0, 0, 100, SEA), span=(.3, 1))


@skill(8406)
def tidal_crash(effect):
    curl = '-130,0! -84,-50 -50,-130 10,-172 70,-150 88,-104! 56,-120 26,-100 30,-44 80,0! -20,10'
    crest = flat(tuple(oval(x, y, r)
                       for x, y, r in [(-24, -158, 12), (2, -170, 16), (32, -170, 17), (60, -154, 17), (80, -128, 14),
                                       (86, -104, 9)]), '#D6FBFF')
    swell = (ramp(curl, FOAM + 'EE', SEA + 'DD', SEA + '44') + crest
             + line('-70,-24 -34,-100 6,-140 | -30,-14 -10,-80 14,-118', WHITE, 3.5, .6))
    effect.add(swell, FEET, (0, .75), x=glide(-190, 30), scale_y=eased((0, .2), (.55, 1.1), (1, .6)),
               turn=plunge(-6, 18))
    ground_wave(effect, FOAM, (.45, 1), 1.5)
    effect.scatter(at(0, 0, shining(DROP, FOAM), .5, 180), 13, 170, (10, 30), (.5, 1), (-60, 95), 70)


@skill(8407)
def flame_pillar(effect):
    ground_wave(effect, BLAZE, (0, .6))
    effect.add(beam(BLAZE, 130, 270), FEET, (.05, 1), scale_y=rush(.1, 1))
    for index, span in enumerate(staggered(7, (.05, 1), .5)):
        effect.add(fire(), (22 * (index % 3 - 1), FEET[1]), span, y=plunge(0, -170),
                   scale=eased((0, .6), (.3, 1.35), (1, .5)),
                   scale_x=(-1) ** index)
    effect.rise(twinkle(EMBER, 7), 8, 80, 240, FEET)


@skill(8408)
def meteor_shower(effect):
    meteor = comet(at(0, 16, fire(), .8) + orb(EMBER, 16), BLAZE)
    for target, (start, end) in zip(((-34, 30), (36, 6), (0, 24)), staggered(3, (0, .7), .48)):
        dive(effect, meteor, target, (start, end), 32)
        impact(effect, BLAZE, (end - .07, end + .3), target, .95)
    ground_wave(effect, EMBER, (.6, 1), 1.5)
    effect.scatter(twinkle(EMBER), 9, 140, (0, 30), (.6, 1), (-90, 90), 40)


@skill(8409)
def ember_wheel(effect):
    wheel = (shock_ring(BLAZE, 50)
             + ''.join(at(*polar(54, angle), fire(), .55, angle - 62) for angle in range(0, 360, 45)))
    effect.add(wheel, span=(0, .75), x=rush(-220, 0), turn=glide(0, 620), scale=glide(.5, 1.15))
    impact(effect, EMBER, (.55, 1), size=1.15)
    effect.scatter(at(0, 0, fire(), .45, 180), 9, 150, span=(.58, 1))


@skill(8410)
def leaf_storm(effect):
    ground_wave(effect, SAP, (0, .6))
    effect.add(glow(0, 0, 105, '#2FA83F'))
    for colour, count, climb in (SAP, 11, 230), ('#C2E82B', 7, 170):
        blade = at(0, 16, shining(leaf(34, 10), colour, .01) + line('0,2 0,-26', WHITE, 1.8))
        effect.whirl(blade, count, rush(24, 100), climb, FEET, turns=1.4, spin=520)


@skill(8411)
def bramble_snare(effect):
    thorns = tuple(poly(shape)
                   for shape in ('8,-24 38,-30 16,-44', '24,-70 52,-92 22,-92', '8,-62 -14,-78 12,-84',
                                 '10,-122 22,-150 -2,-136'))
    vine = (shining((tube('0,0 16,-56 16,-108 -14,-150 -30,-138', 11, 9, 7, 4, 1.5), *thorns), '#2FB83F', .01)
            + line('0,-4 16,-56 16,-108 -12,-148', '#D6FF9A', 2.6))
    ground_wave(effect, SAP, (0, .5))
    for x, span in zip((-62, 62, -26, 26), staggered(4, (0, 1), .8)):
        side = math.copysign(1, x)
        effect.add(vine, (x, FEET[1]), span, scale=rush(.1, 1.1), scale_x=side,
                   turn=eased((0, 30 * side), (.45, 14 * side), (.65, -14 * side)))
    effect.scatter(streak('#C2FF5F'), 9, 125, span=(.55, 1))


@skill(8412)
def pollen_bloom(effect):
    petal = shining('0,-8! 25,-52 14,-84 0,-78! -14,-84 -25,-52', '#E83F96', .01) + line('0,-16 0,-56', '#FFC2E0', 3)
    for index in range(8):
        effect.add(petal, span=(0, .9), scale=rush(.1, 1.1), turn=rush(-40, 45 * index),
                   opacity=[(0, 0), (.15, .85), (.7, .85), (1, 0)])
    effect.add(orb(VOLT, 18), span=(.05, .9), scale=POP)
    effect.add(shock_ring(PETAL), span=(.45, 1), scale=rush(.5, 1.6))
    effect.scatter(orb(VOLT, 4.5), 18, 160, span=(.35, 1), fall=24)


@skill(8413)
def rune_circle(effect):
    heptagram = ' '.join('{:.0f},{:.0f}!'.format(*polar(78, 360 * 3 / 7 * i)) for i in range(8))
    seal = shock_ring(SPELL, 100) + hoop(0, 0, 80, 80, CHARM, 4) + neon(heptagram, CHARM, 2.6)
    effect.add(seal, FEET, flatten=GROUND_TILT * 1.2, scale=rush(.3, 1.15), turn=glide(0, 150))
    effect.add(beam(SPELL, 170, 260), FEET, (.25, 1), scale_y=rush(.1, 1))
    for index, rune in enumerate(('0,-14 10,0! 0,14! -10,0! 0,-14', '6,-13 -8,0 6,13 | 6,0 7,0',
                                  '-11,9 0,-12! 11,9! -11,9')):
        effect.rise(neon(rune, CHARM, 2.6), 3, 72 - 24 * index, 170 + 20 * index, (0, 56), (.1 + .05 * index, 1))
    impact(effect, SPELL, (.6, 1))


@skill(8414)
def starfall(effect):
    targets = ((-52, 40), (40, -20), (-14, -34), (56, 46), (-40, -6), (4, 20))
    effect.add(glow(0, 0, 110, SPELL), span=(.15, 1))
    for index, (target, (start, end)) in enumerate(zip(targets, staggered(6, (0, .76), .45))):
        colour = (VOLT, CHARM, SPARK)[index % 3]
        dive(effect, comet(star(colour, 21), SPELL), target, (start, end), 14)
        effect.add(twinkle(colour, 44), target, (end - .07, end + .24), scale=POP, turn=glide(0, 60))


@skill(8415)
def prism_shards(effect):
    for index in range(9):
        colour, heading = (SPELL, SPARK, CHARM)[index % 3], 40 * index
        shard = shining(poly('0,-30 11,-12 0,34 -11,-12'), colour, .01) + flat(poly('0,-30 0,34 -11,-12'), WHITE, .6)
        x, y = polar(1, heading)
        effect.add(shard, span=(.02 * index, .68), x=eased((0, 80 * x), (.6, 125 * x), (1, 14 * x)),
                   y=eased((0, 80 * y), (.6, 125 * y), (1, 14 * y)), turn=rush(heading - 120, heading),
                   opacity=[(0, 0), (.2, 1), (.9, 1), (1, 0)])
    effect.add(sunburst(150, CHARM, 9), span=(.58, 1), scale=rush(.3, 1), turn=glide(0, 30))
    impact(effect, SPARK, (.58, 1), size=1.2)


@skill(8416)
def cyclone(effect):
    gust = at(44, 0, crescent(BREEZE)) + at(-44, 0, crescent('#4FA8E8'), turn=180)
    for level in range(7):
        effect.add(gust, (8 * math.sin(level * 1.3), FEET[1] - 30 * level), (.035 * level, .79 + .035 * level),
                   GROUND_TILT,
                   x=wave(12, 2, level / 7), scale=rush(.2, .42 + .15 * level),
                   turn=glide(50 * level, 50 * level + 760))
    effect.whirl(twinkle(DOWN, 8), 8, glide(40, 120), 240, FEET, turns=1.6)


@skill(8417)
def feather_volley(effect):
    vane = '30,0! 14,-8 -14,-10! -8,-5! -26,-10! -50,-7 -62,0! -48,8 -30,10! -20,5! -22,10! 12,8'
    quill = line('-110,0 -40,0', BREEZE, 4, .4) + shining(vane, '#6FB8F0', .01) + line('-52,0 50,0', WHITE, 2.6)
    for y, (start, end) in zip((-44, 22, -14, 48, -62, 4), staggered(6, (0, .78), .42)):
        effect.add(quill, (-10, y), (start, end), x=glide(-230, 0), y=glide(-y * .8, 0), turn=y * .2)
        effect.add(flare(BREEZE, 6), (14, y), (end - .1, end + .2), scale=rush(.2, .6))
    effect.scatter(at(0, 0, shining(vane, DOWN, .01), .4), 6, 110, span=(.55, 1), fall=40, spin=140)


@skill(8418)
def gale_blades(effect):
    for turn, span in zip((28, -28, 0), staggered(3, (0, .9), .55)):
        x, y = polar(1, 90 + turn)
        effect.add(crescent(BREEZE), span=span, x=glide(-170 * x, 110 * x), y=glide(-170 * y, 110 * y), turn=turn,
                   scale=glide(.7, 1.35))
        effect.add(shining('-120,0! 0,-5 120,0! 0,5', DOWN), span=(span[0] + .2, span[1] + .1), turn=turn,
                   scale_x=rush(.2, 1))
    effect.scatter(streak(BREEZE), 8, 150, span=(.55, 1), arc=(35, 145))
