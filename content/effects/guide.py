"""The guide, a fennec who wanders the dunes with a lantern, and who welcomes and teaches the player."""
from bodies import ANIMATION_FOLDER, Body, Joint, Sequence, Track, eased, hops, wave
from effects.skeleton import skeleton_files
from paint import (CREAM, GOLD, NIGHT, WOOD, at, cel, clip, crystal, edge, flat, gloss, glow, ground_shadow, ink, jewel,
                   line, oval, ramp, shade, small, sparkle, tube)
from pipeline import recipe

STEM = f'{ANIMATION_FOLDER}Spine/7306/7306a'
ZOOM = 2.6
# The panels stand the guide half its width left of their mark, so the width given is that of its feet alone.
STANCE, HEIGHT = 60, 540
FUR, ROBE, SCARF, LAMP = '#FFBE6B', '#35B5B0', '#F4566A', '#8FF3FF'
BLINK = [(0, 1), (.7, 1), (.74, .08), (.78, 1), (1, 1)]


def ear(fur):
    inner = (flat('0,-4! 13,-26 8,-48 0,-62! -9,-46 -12,-24', '#FF9FA8')
             + flat('-9,0! -8,-20! -3,-12! 1,-26! 4,-12! 9,-18! 8,0!', CREAM))
    return cel('-15,8! -22,-24 -15,-54 0,-76! 16,-54 23,-24 15,8!', fur, inner + flat(oval(0, -78, 20, 12), '#C9703F'),
               4, 2.2, ink(FUR))


def eyes():
    def eye(x, width):
        ball = oval(x, 0, width, 12)
        iris = (ramp(oval(x - 1.5, .5, width * .8, 10.5), '#3A2080', '#8A55E8', '#D9B8FF')
                + flat(oval(x - 2, 0, width * .46, 6.4), NIGHT)
                + flat((oval(x - 4.5, -4, 3.2), oval(x + 2.4, 5, 1.6)), '#FFFFFF'))
        return (at(0, -1.4, edge(ball, ink(FUR), 1.4)) + edge(ball, ink(FUR), 1.2)
                + clip(ball, flat(ball, '#FFFFFF') + iris))
    return eye(-26, 8) + eye(7, 10.5)


def head():
    skull = '0,-36 30,-28 42,-4! 56,4! 47,10! 52,20! 36,24 16,34 -10,36 -34,28! -50,21! -45,14! -53,5! -42,0! -32,-25'
    marks = (flat('-60,6 -34,10 -13,2 8,14 34,8 60,4 50,44 -50,44', CREAM) + gloss(-17, -26, 9, 3.4, -22, .5)
             + flat((oval(24, 16, 7, 4), oval(-37, 16, 4, 3.4)), '#FF6F8E', .5) + sparkle(-9, -22, 7, ROBE))
    face = (flat('-19,9 -13.5,7.6 -8,9 -13.5,14.5!', ink(FUR)) + gloss(-15, 9.4, 2, .8, 0)
            + line('-33,-19 -27,-22 -21,-20 | 2,-20 9,-22 16,-19', '#C9703F', 2))
    smile = '-10,0! 0,1.4 12,-1.4! 8,8 0,11 -7,8'
    mouth = edge(smile, ink(FUR), 1.4) + clip(smile, flat(smile, '#8C1F45') + flat(oval(1, 10, 7, 5), '#FF8099'))
    return Joint('head', at(0, -28, cel(skull, FUR, marks, 5, 2.4) + face), -2, -66,
                 behind=[Joint('far_ear', at(0, 0, ear(shade(FUR)), .92, -24), -23, -52),
                         Joint('ear', at(0, 0, ear(FUR), 1, 26), 23, -52)],
                 front=[Joint('eyes', eyes(), 0, -31), Joint('mouth', mouth, -12, -9)])


def arm(robe):
    """Hangs straight down from the shoulder."""
    sleeve = cel('-7,-4 0,-8 7,-4 11,28! 0,30 -11,28!', robe, line('-12,25 0,27 12,25', GOLD, 3.4), 3, 2.2)
    return small(oval(0, 33, 8), FUR) + sleeve


def staff():
    lamp = (glow(0, 22, 26, LAMP) + line('0,0 0,10', ink(GOLD), 2) + at(0, 36, crystal(LAMP), .48)
            + small('-7,14! 0,7 7,14!', GOLD))
    pole = small(tube('0,50 0,-30 2,-92 16,-108 28,-98', 2.8, 2.8, 3, 3, 2.2), WOOD) + small(oval(0, 0, 8), FUR)
    return Joint('staff', pole, 30, 14, front=[Joint('lamp', lamp, 28, -98)])


def figure():
    trim = (line('-40,-3 0,3 40,-3', GOLD, 5) + flat('-12,-70! 2,-70! 6,8! -22,8!', CREAM)
            + line('-30,-32 -4,-28 30,-33', WOOD, 6) + sparkle(20, -14, 5, GOLD))
    robe = cel('-18,-68 0,-72 18,-68 28,-36 36,0! 0,6 -36,0! -28,-36', ROBE, trim, 6, 2.4) + jewel(-7, -28, 5, GOLD)
    scarf = (small('8,-62! 20,-62! 24,-36! 17,-40! 11,-35!', shade(SCARF))
             + small(tube('-20,-66 -2,-59 20,-66', 6, 7.5, 6), SCARF))
    tail = cel('0,6 30,6 52,-12 54,-44 42,-62! 32,-36 16,-18 0,-10', FUR,
               flat('20,-70! 70,-70! 70,-26! 52,-34! 46,-24! 40,-36! 28,-30!', CREAM), 5, 2.2)
    foot = small('-15,0! -14,-9 -2,-16 9,-10 9,0!', FUR, line('-9,-5 -9,0 | -3,-5 -3,0', ink(FUR), 1.4))
    staff_arm = Joint('staff_arm', at(0, 0, arm(ROBE), .85, -62), 21, -56, front=[staff()])
    torso = Joint('torso', robe + scarf, 0, -12,
                  behind=[Joint('tail', tail, 22, -10), Joint('free_arm', at(0, 0, arm(shade(ROBE)), 1.15), -22, -50),
                          staff_arm],
                  front=[head()])
    return [Joint('shadow', ground_shadow(4, -3, 52)), Joint('far_foot', foot, -14, -2), Joint('foot', foot, 16, -1),
            torso]


def manner(frames, **tracks):
    """One animation: breathing, blinking and talking, with the given tracks in place of the quiet ones."""
    quiet = {'torso': Track(scale_y=wave(.014, 2, centre=1)), 'head': Track(turn=wave(2), y=wave(.8, 2)),
             'eyes': Track(scale_y=BLINK), 'mouth': Track(scale_y=wave(.28, 5, centre=.8)),
             'ear': Track(turn=wave(4, 2, .1)), 'far_ear': Track(turn=wave(-4, 2, .2)), 'tail': Track(turn=wave(7, 2)),
             'lamp': Track(turn=wave(9, 1, .2)), 'free_arm': Track(turn=wave(5, centre=34))}
    return Sequence(frames, quiet | tracks)


def guide():
    waving = manner(49, free_arm=Track(turn=wave(18, 4, centre=104)), head=Track(turn=wave(3, centre=5)))
    explaining = manner(61, free_arm=Track(turn=eased((0, 40), (.2, 88), (.45, 70), (.65, 90), (1, 40))),
                        head=Track(turn=wave(-4, 3)))
    hop = hops(-9, 3)
    cheering = manner(41, torso=Track(y=hop), foot=Track(y=hop), far_foot=Track(y=hop), tail=Track(turn=wave(14, 3)),
                      free_arm=Track(turn=wave(14, 3, centre=100)), mouth=Track(scale=1.15))
    pondering = manner(65, head=Track(turn=eased((0, 0), (.2, -9), (.5, -9), (.7, 5), (1, 0))),
                       ear=Track(turn=eased((.2, 0), (.28, 20), (.36, 0), (.44, 20), (.52, 0))), mouth=Track(scale=.6))
    lighting = manner(57, staff_arm=Track(y=eased((0, 0), (.3, -9), (.7, -9), (1, 0)), turn=wave(4)),
                      lamp=Track(turn=wave(16, 2), scale=hops(.3, centre=1)), free_arm=Track(turn=hops(40, centre=34)))
    return Body(figure(), [waving, explaining, cheering, pondering, lighting], ZOOM)


@recipe(STEM)
def guide_files():
    return skeleton_files(STEM, guide(), (STANCE, HEIGHT), 1.5)
