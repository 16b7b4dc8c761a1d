"""The pictures that effects are made of. Most are added to the scene as light, so they are bright and unoutlined."""
import random

from paint import CREAM, FLAME, at, burst, clip, edge, faded, flat, glow, light, line, oval, polar, ramp, sparkle, stars
from scenery.landscape import hoop

WHITE = '#FFFFFF'


def shining(shape, colour, core=.55):
    """A shape with a haze around it and a paler heart."""
    haze = ''.join(faded(edge(shape, colour, width), .16) for width in (7, 4.5, 2))
    return haze + flat(shape, colour) + at(0, 0, flat(shape, light(colour, .8)), core)


def neon(path, colour, width):
    return line(path, colour, width * 3.6, .2) + line(path, colour, width * 2, .75) + line(path, WHITE, width * .8)


def shock_ring(colour, radius=80):
    return (hoop(0, 0, radius - 5, radius - 5, colour + '44', 20) + hoop(0, 0, radius, radius, colour, 7)
            + hoop(0, 0, radius, radius, light(colour, .8), 2.4))


def flare(colour, spikes=8):
    return glow(0, 0, 78, colour) + shining(burst(spikes, 62, 22), colour, .62)


def twinkle(colour, radius=11):
    return glow(0, 0, radius * 1.3, colour) + sparkle(0, 0, radius, light(colour, .75))


def streak(colour):
    return shining('0,-20! 4,-8 0,16! -4,-8', colour)


def orb(colour, radius=13):
    return glow(0, 0, radius * 2.4, colour) + shining(oval(0, 0, radius), colour, .7)


def crescent(colour):
    """A blade that cuts towards the right."""
    return shining('-44,-84! 8,-52 26,0 8,52 -44,84! -10,44 2,0 -10,-44', colour, .86)


def beam(colour, width, height):
    """A column of light that stands on its origin and fades upwards."""
    def layer(share, tint):
        reach = width * share / 2
        shape = f'{-reach},{-height}! {reach},{-height}! {reach},0! 0,{reach * .3} {-reach},0!'
        return ramp(shape, tint + '00', tint + '33', tint + '66')
    return layer(1, colour) + layer(.72, colour) + layer(.36, light(colour, .7))


def lightning(seed, length, colour):
    """A jagged bolt that comes down on its origin."""
    rng = random.Random(seed)
    bends = [f'{(-1) ** step * rng.uniform(6, 24):.0f},{-length * step / 7:.0f}!' for step in range(1, 8)]
    return neon(' '.join(['0,0!', *bends]), colour, 5)


def fire(colour='#FF5A1F'):
    return (glow(0, -30, 58, colour) + flat(FLAME, colour) + at(0, 2, flat(FLAME, '#FFC233'), .68)
            + at(0, 2, flat(FLAME, CREAM), .36))


def star(colour, radius=18):
    return glow(0, 0, radius * 1.8, colour) + shining(burst(5, radius, radius * .48), colour)


def comet(head, colour):
    """A head with its tail above it."""
    return ramp('0,-130! 9,-60 15,0 0,12 -15,0 -9,-60', colour + '00', colour + '99', colour) + head


def gold_star(radius):
    return stars(0, 0, 1, radius)


def sunburst(radius, colour, count=12):
    """Rays that fade towards their tips. Turned by 360 / count degrees they look the same, so they can loop."""
    def wedge(angle):
        return [(0, 0, True), (*polar(radius, angle), True), (*polar(radius, angle + 180 / count), True)]
    disc = ramp(oval(0, 0, radius * .98), colour + 'FF', colour + '88', colour + '00', radial=True)
    return clip(tuple(wedge(360 * index / count) for index in range(count)), disc)
