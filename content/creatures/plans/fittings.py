"""The joints that all plans share: the head with its face, wings, arms and the tail."""
from bodies import Joint
from creatures.anatomy import (backs, charms, collars, crests, ears, eyes, eyewear, faces, hats, horns, limbs, manes,
                               mouths, props, tails, wings)
from creatures.anatomy.skulls import SKULLS
from creatures.anatomy.strokes import dots
from creatures.look import feature
from paint import at, cel, gloss

BLUSHING_EYES = ('sweet', 'lashed', 'calm', 'regal', 'sleepy')
PROP_HIDING_SKULLS = ('snout', 'pup', 'tufted', 'shark')
FAR_ARM_TURN = 42
FAR_HAND = -33, 5  # limbs.HAND, mirrored and turned by FAR_ARM_TURN


def posed(art, size=1, turn=0, flip=False):
    """Resized or turned art; no art stays none, so that its joint is dropped."""
    return art and at(0, 0, art, size, turn, flip)


def _skull_art(look, skull):
    cheeks = dots('#FF6F8E', (28, 21 + skull.lift, 8, 5), (-46, 22 + skull.lift, 5, 4.5), opacity=.5)
    marks = look.draw(faces, look.face) + (cheeks if look.eyes in BLUSHING_EYES else '')
    return cel(skull.shape, look.coat, marks + gloss(-22, max(skull.top + 9, -40), 11, 4.5, -24, .5), 6.5, 3.2)


def head(look, x, y, size=1, neck=32):
    """The head and all that hangs on it; its pivot lies `neck` below its centre."""
    size *= look.head_size
    skull = SKULLS[look.skull]

    def part(name, art, part_x=0, part_y=0, scale=1, turn=0, flip=False, opacity=1):
        return Joint(name, posed(art, size * scale, turn, flip), part_x * size, (part_y - neck) * size, opacity=opacity)

    horn = look.draw(horns, look.horns)
    behind = [part('mane', look.draw(manes, look.mane)),
              part('far ear', look.far().draw(ears, look.ears), -27, skull.top + 12, .92, -24, flip=True),
              part('far horn', horn, -22, skull.top + 6, .88, flip=True),
              part('ear', look.draw(ears, look.ears), 29, skull.top + 14, turn=26)]
    front = [part('eyes', feature(eyes, look.eyes)(look, skull.lift)),
             part('shut eyes', eyes.shut(look, skull.lift), opacity=0),
             part('wincing eyes', eyes.wincing(look, skull.lift), opacity=0),
             part('mouth', look.draw(mouths, look.mouth)),
             part('shout', mouths.shout(look), opacity=0),
             part('eyewear', look.draw(eyewear, look.eyewear), 0, skull.lift),
             part('crest', look.draw(crests, look.crest), -2, skull.top),
             part('hat', look.draw(hats, look.hat), -2, skull.top),
             part('horn', horn, 22, skull.top + 9),
             part('charm', look.draw(charms, look.charm))]
    return Joint('head', at(0, -neck * size, _skull_art(look, skull), size), x, y, behind, front)


def wing_pair(look, x, y, gap, size):
    size *= look.wing_size
    return [Joint('far wing', posed(look.far().draw(wings, look.wings), size * .9, -6, flip=True), x - gap, y),
            Joint('wing', posed(look.draw(wings, look.wings), size, 6), x, y)]


def near_arm(look, x, y, size=1, kind='paw'):
    return Joint('arm', posed(look.draw(limbs, look.arms or kind), size), x, y)


def far_arm(look, x, y, size=1, kind='paw'):
    """The arm that reaches forwards, with the prop in its hand."""
    tilt = -28 if look.skull in PROP_HIDING_SKULLS else -14  # a long snout or a cheek tuft would cover the prop
    prop = Joint('prop', posed(look.draw(props, look.held), size ** .4, tilt), FAR_HAND[0] * size, FAR_HAND[1] * size)
    return Joint('far arm', posed(look.draw(limbs, look.arms or kind), size, FAR_ARM_TURN, flip=True), x, y, [prop])


def tail(look, x, y, size=1, turn=0):
    return Joint('tail', posed(look.draw(tails, look.tail), size * look.tail_size, turn), x, y)


def back(look, x, y, size=1):
    return Joint('back', posed(look.draw(backs, look.back), size), x, y)


def collar(look, x, y, size=1):
    return Joint('collar', posed(look.draw(collars, look.collar), size), x, y)
