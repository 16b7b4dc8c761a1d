"""The level-up medal, the victory crest with its fireworks, and the chest of idle rewards."""
from bodies import Body, Joint, Sequence, Track, body, delayed, eased, wave
from effects.effect import Effect, glide, rush, staggered, within
from effects.lights import comet, gold_star, orb, shock_ring, sunburst, twinkle
from paint import (BLUE, CREAM, GOLD, GREEN, NIGHT, PINK, RED, WOOD, at, box, burst, cel, coin, each, edge, flat, food,
                   gem, glow, ground_shadow, ink, jewel, leaf, line, oval, poly, ramp, ribbon, shade, small, text)
from scenery.landscape import hoop

RAY_STEP = 30
CONFETTI = (RED, GOLD, GREEN, BLUE, PINK)
TWINKLING = eased((0, 0), (.2, 1.1), (.45, 0), (1, 0))


def wing(colour):
    """Spreads to the right of its origin."""
    def row(tint, length, turns):
        return ''.join(at(0, 0, cel(leaf(length - 13 * i, 17, .68), tint, '', 4, 2.4, ink(GOLD)), turn=turn)
                       for i, turn in reversed(list(enumerate(turns))))
    return row(colour, 160, (54, 70, 86, 102, 118)) + row(GOLD, 106, (58, 78, 98, 118))


def wing_pair(reach, y):
    return [Joint('left wing', at(0, 0, wing(CREAM), flip=True), -reach, y), Joint('right wing', wing(CREAM), reach, y)]


def crown():
    peaks = each(lambda x, y: jewel(x, y, 6, GOLD), [(-44, -46), (0, -60), (44, -46)])
    return (cel(poly('-34,0 -44,-44 -18,-24 0,-58 18,-24 44,-44 34,0'), GOLD, '', 5, 2.8) + peaks
            + small(box(-38, -6, 76, 13, 6), '#F5A11F') + jewel(0, -20, 7, RED))


def glints(*places):
    """Sparkles that twinkle in turn: their joints, and their tracks for a loop."""
    joints = [Joint(f'glint {index}', twinkle('#FFF3A8', 17), *place) for index, place in enumerate(places)]
    return joints, {joint.name: Track(scale=delayed(TWINKLING, index * .382)) for index, joint in enumerate(joints)}


def shining_loop():
    """The tracks that keep a winged emblem alive."""
    return {'rays': Track(turn=glide(0, RAY_STEP)), 'left wing': Track(turn=wave(6)),
            'right wing': Track(turn=wave(-6)),
            'crown': Track(y=wave(-3), turn=wave(3, lag=.5)), 'emblem': Track(scale=wave(.015, centre=1))}


def rays_joint(radius):
    return Joint('rays', glow(0, 0, radius * .7, '#FFE58A') + sunburst(radius, '#FFE58A', 360 // RAY_STEP))


@body(7620, 'a', 'Other/', density=1.5)
def level_up():
    """The game writes the new level in white, 250 above the origin: on the medal's dark face."""
    face = oval(0, 0, 72)
    medal = (cel(burst(16, 102, 88, True), GOLD, '', 6, 3.2) + edge(face, ink(GOLD), 3)
             + ramp(face, '#7A55E0', '#3F2A96', radial=True) + hoop(0, 0, 64, 64, '#B89BFF', 2.4, '1 9'))
    sparkles, twinkles = glints((-200, -130), (190, -150), (-250, 50), (250, 30), (-90, -180), (120, 200), (-150, 190))
    emblem = Joint('emblem', medal, behind=[*wing_pair(62, 22), Joint('crown', at(0, 0, crown(), 1.15), 0, -98)],
                   front=[Joint('ribbon', at(0, 0, ribbon(0, 0, 190, 'LEVEL UP!'), 1.6), 0, 126)])
    root = Joint('root', '', 0, -250, front=[rays_joint(300), emblem, *sparkles])
    return Body(root, [Sequence(41, shining_loop() | twinkles | {'ribbon': Track(y=wave(3))})])


@body(7615, 'a', 'Other/', sequences=2, density=1.5)
def victory():
    """The crest unfolds once and then shines. The reward tiles start 50 below its origin."""
    shape = '-62,-62! 0,-76 62,-62! 58,14 0,74! -58,14'
    shield = (cel(shape, GOLD, '', 6, 3.2)
              + at(0, -1, cel(shape, '#4F7FF0', flat(poly('0,-90 80,-90 80,90 0,90'), NIGHT, .15), 5, 2.6), .8))
    star_joints = [Joint(f'star {index}', gold_star(radius), x, y)
                   for index, (x, y, radius) in enumerate([(-84, 22, 27), (84, 22, 27), (0, -10, 40)])]
    sparkles, twinkles = glints((-220, -70), (215, -84), (-120, -108), (130, -112), (-262, 50), (262, 44))
    emblem = Joint('emblem', shield, behind=[*wing_pair(44, 20), Joint('crown', at(0, 0, crown(), .8), 0, -74)],
                   front=[*star_joints, Joint('ribbon', at(0, 0, ribbon(0, 0, 190, 'VICTORY!'), 1.55), 0, 86)])
    root = Joint('root', '', 0, -96, front=[rays_joint(230), emblem, *sparkles])
    unfold = {'rays': Track(scale=within((.15, .7), rush(0, 1)), turn=glide(-RAY_STEP, 0)),
              'emblem': Track(scale=eased((0, 0), (.2, 1.2), (.32, 1))),
              'left wing': Track(turn=eased((.15, -80), (.42, 14), (.6, 0)), scale=eased((.15, 0), (.4, 1))),
              'right wing': Track(turn=eased((.15, 80), (.42, -14), (.6, 0)), scale=eased((.15, 0), (.4, 1))),
              'crown': Track(y=eased((.5, -70), (.7, 4), (.8, 0)), opacity=[(.5, 0), (.6, 1)]),
              'ribbon': Track(scale_x=eased((.2, 0), (.42, 1.12), (.55, 1)))}
    for joint, span in zip(star_joints, staggered(3, (.4, 1), .6)):
        unfold[joint.name] = Track(scale=within(span, eased((0, 0), (.4, 1.4), (.8, 1))),
                                   turn=within(span, rush(-140, 0)))
    unfold |= {joint.name: Track(scale=0) for joint in sparkles}
    return Body(root, [Sequence(23, unfold), Sequence(41, shining_loop() | twinkles)])


@body(7616, 'a', 'Other/')
def firework():
    effect = Effect(80)
    summit = (0, -520)
    effect.add(comet(orb(GOLD, 8), '#FF9A3D'), span=(0, .26), y=rush(0, summit[1]), scale_y=glide(-1, -.3))
    effect.add(shock_ring(GOLD), summit, (.2, .5), scale=rush(.1, 2))
    for index, colour in enumerate(CONFETTI):
        scrap = small(box(-5, -9, 10, 18, 2), colour)
        effect.scatter(scrap, 7 + index % 2, 170 + 26 * index, summit, (.2, 1), (index * 11, 360 + index * 11), 260,
                       620)
    effect.scatter(gold_star(15), 8, 240, summit, (.2, .85), fall=130, spin=300)
    return effect.body()


@body(7611, 'a', 'Other/')
def idle_chest():
    """The claim button of the idle reward: a chest so full that its lid will not stay down."""
    def banded(top, bottom):
        return line(f'-42,{top} -42,{bottom} | 42,{top} 42,{bottom}', GOLD, 13)
    chest = cel('-66,-58! 66,-58! 60,0! -60,0!', WOOD,
                line('-70,-36 70,-36 | -70,-18 70,-18', shade(shade(WOOD)), 2) + banded(-60, 4))
    lid = (cel('-68,0! -62,-32 -40,-46 40,-46 62,-32 68,0!', '#D98A45', banded(-50, 4))
           + small(box(-72, -7, 144, 12), GOLD))
    lid += small(box(-12, -12, 24, 30, 7), GOLD, flat((oval(0, 1, 4), box(-2, 1, 4, 10, 1)), ink(GOLD)))
    hoard = each(lambda x, y, art: at(x, y, art, .9),
                 [(-20, -10, coin()), (16, -12, gem()), (-44, 0, coin()), (42, -2, food()), (-2, 0, coin())])
    sparkles, twinkles = glints((-74, -110), (76, -96), (10, -150))
    label = text(0, -12, 'CLAIM', 30, outline=ink(WOOD))
    root = Joint('chest', chest + label, 0, -6, behind=[Joint('hoard', hoard, 0, -56)],
                 front=[Joint('lid', lid, 0, -60), *sparkles])
    tracks = {'chest': Track(scale_y=eased((0, 1), (.12, .88), (.24, 1.08), (.36, 1), (.8, 1), (.86, .94), (.94, 1))),
              'lid': Track(y=eased((.12, 0), (.28, -40), (.7, -32), (.82, 0)),
                           turn=eased((.12, 0), (.3, -9), (.6, 5), (.82, 0))),
              'hoard': Track(y=eased((.12, 4), (.3, -10), (.7, -6), (.82, 4))),
              'light': Track(scale=wave(.12, centre=1, lag=.2))}
    light_behind = Joint('light', glow(0, 0, 96, '#FFE58A'), 0, -70)
    return Body([light_behind, Joint('shadow', ground_shadow(0, -4, 80)), root], [Sequence(45, tracks | twinkles)])
