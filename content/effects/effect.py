"""An effect is a handful of pictures, each of which appears, moves and fades within its own part of one pass."""
import math
import random

from bodies import Body, Joint, Sequence, Track, eased, wave
from bodies.motion import value_at
from paint import polar

FLASH = [(0, 0), (.12, 1), (.65, 1), (1, 0)]
POP = eased((0, .1), (.3, 1.15), (.5, 1), (1, 1))


def rush(start, end):
    """From one value to another, fast at first."""
    return lambda phase: end + (start - end) * (1 - phase) ** 2.5


def plunge(start, end):
    """From one value to another, gathering speed."""
    return lambda phase: start + (end - start) * phase ** 2


def glide(start, end):
    return [(0, start), (1, end)]


def within(span, channel):
    """The channel played over a (start, end) part of the pass, and held before and after."""
    start, end = span
    return lambda phase: value_at(channel, min(1, max(0, (phase - start) / (end - start))))


class Effect:
    """Collects pictures and their movement. Places are measured from `centre`, which lies relative to the origin."""

    def __init__(self, frames, centre=(0, 0), narrowing=1):
        self.frames = frames
        self.root = Joint('root', '', *centre)
        self.tracks = {'root': Track(scale_x=narrowing)}

    def add(self, art, place=(0, 0), span=(0, 1), flatten=1, opacity=FLASH, **channels):
        """One picture. Its channels run over `span`; `flatten` lays it on the ground, where it may still spin."""
        name = f'piece {len(self.tracks)}'
        channels['opacity'] = opacity
        self.tracks[name] = Track(**{key: within(span, channel) for key, channel in channels.items()})
        joint = Joint(name, art, *place)
        if flatten != 1:
            joint = Joint(f'{name} plane', '', *place, front=[Joint(name, art)])
            self.tracks[joint.name] = Track(scale_y=flatten)
        self.root.front.append(joint)

    def scatter(self, art, count, reach, place=(0, 0), span=(0, 1), arc=(0, 360), fall=0, spin=0):
        """Copies that fly apart, pointing the way they go, over an arc of degrees clockwise from straight up."""
        rng = random.Random(count * reach)
        for index in range(count):
            heading = arc[0] + (arc[1] - arc[0]) * (index + rng.uniform(.2, .8)) / count
            far_x, far_y = polar(reach * rng.uniform(.65, 1), heading)
            size = rng.uniform(.7, 1.15)
            self.add(art, place, span, x=rush(0, far_x), y=_thrown(far_y, fall), scale=glide(size, size * .6),
                     turn=glide(heading, heading + spin))

    def rise(self, art, count, width, height, place=(0, 0), span=(0, 1), spin=0):
        """Copies that float up one after another from a strip `width` to either side."""
        rng = random.Random(count * height)
        lanes = rng.sample(range(count), count)
        for lane, moment in zip(lanes, staggered(count, span, .55)):
            self.add(art, (place[0] + width * (2 * lane / (count - 1) - 1), place[1]), moment,
                     x=wave(6, lag=rng.random()), y=glide(0, -height * rng.uniform(.7, 1)),
                     scale=rng.uniform(.65, 1.15), turn=glide(0, spin))

    def whirl(self, art, count, radius, climb, place=(0, 0), span=(0, 1), turns=1.2, spin=0):
        """Copies that circle the fighter while the channel `radius` changes and they climb."""
        for index in range(count):
            start, height = index / count, climb * (.35 + .65 * (index * 3 % count) / count)
            self.add(art, place, span, x=_orbit(radius, start, turns, 1, 0),
                     y=_orbit(radius, start + .25, turns, .3, height),
                     scale=wave(.22, turns, -start - .25, 1), turn=glide(360 * start, 360 * start + spin))

    def sequence(self):
        return Sequence(self.frames, self.tracks)

    def body(self):
        return Body(self.root, [self.sequence()])


def staggered(count, span, share):
    """`count` spans, each `share` of the whole, that start one after another and together fill it."""
    start, end = span
    length = (end - start) * share
    step = (end - start - length) / (count - 1)
    return [(start + step * index, start + step * index + length) for index in range(count)]


def _thrown(distance, fall):
    return lambda phase: rush(0, distance)(phase) + fall * phase ** 2


def _orbit(radius, start, turns, tilt, climb):
    return lambda phase: value_at(radius, phase) * tilt * math.sin(math.tau * (start + turns * phase)) - climb * phase
