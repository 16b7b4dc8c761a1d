"""Skies, far ranges and weather: the unoutlined things that lie behind or over a scene."""
import random

from paint import (CLOUD, SNOW, at, clip, each, edge, faded, flat, gloss, glow, leaf, light, line, oval, points, poly,
                   ramp, shade, sparkle)


def rectangle(x, y, width, height):
    return poly(f'{x},{y} {x + width},{y} {x + width},{y + height} {x},{y + height}')


def scatter(seed, count, area, draw):
    """Calls draw(x, y, rng) at random places of an area (left, top, right, bottom), the farthest first."""
    rng = random.Random(seed)
    left, top, right, bottom = area
    places = sorted((rng.uniform(top, bottom), rng.uniform(left, right)) for _ in range(count))
    return ''.join(draw(x, y, rng) for y, x in places)


def place(art, *spots):
    """Copies of one drawing at spots (x, y, size); a negative size mirrors the copy."""
    return ''.join(at(x, y, art, abs(size), flip=size < 0) for x, y, size in spots)


def squashed(x, y, art, share):
    """A drawing laid flat on the ground."""
    return f'<g transform="translate({x:.1f} {y:.1f}) scale(1 {share})">{art}</g>'


def hoop(x, y, rx, ry, colour, width, dashes='none'):
    return (f'<ellipse cx="{x}" cy="{y}" rx="{rx:.1f}" ry="{ry:.1f}" fill="none" stroke="{colour}" '
            f'stroke-width="{width}" stroke-dasharray="{dashes}"/>')


def heavens(height, *colours, width=1136):
    return ramp(rectangle(0, 0, width, height), *colours)


def puff_cloud(colour='#FFFFFF', under='#CDE9FF'):
    return clip(CLOUD, flat(CLOUD, under) + at(-3, -6, flat(CLOUD, colour)))


def sun(x, y, radius, colour='#FFF6C4'):
    return glow(x, y, radius * 4.5, colour) + flat(oval(x, y, radius), light(colour, .6))


def moon(x, y, radius, colour='#F4F0FF'):
    craters = flat((oval(-9, -8, 7), oval(11, 6, 5), oval(-4, 15, 3.5)), shade(colour), .6)
    return faded(glow(x, y, radius * 3.4, colour), .6) + at(x, y, flat(oval(0, 0, 30), colour) + craters, radius / 30)


def motes(seed, count, area, colour, size=3):
    """Stars, snow or dust: small dots with a twinkle among them."""
    def mote(x, y, rng):
        if rng.random() < .22:
            return sparkle(x, y, size * rng.uniform(1.6, 2.8), colour)
        return flat(oval(x, y, size * rng.uniform(.35, .9)), colour, round(rng.uniform(.5, 1), 2))
    return scatter(seed, count, area, mote)


def fireflies(seed, count, area, colour):
    def firefly(x, y, rng):
        return glow(x, y, rng.uniform(7, 14), colour) + flat(oval(x, y, 1.8), SNOW)
    return scatter(seed, count, area, firefly)


def drifting_leaves(seed, count, area, colours):
    def drifting(x, y, rng):
        return at(x, y, flat(leaf(12, 4.4), rng.choice(colours)), rng.uniform(.7, 1.3), rng.uniform(0, 360))
    return scatter(seed, count, area, drifting)


def bubbles(seed, count, area):
    def bubble(x, y, rng):
        return at(x, y, hoop(0, 0, 8, 8, '#E6FFFFAA', 1.5) + gloss(-3, -3, 2.6, 1.6), rng.uniform(.4, 1.3))
    return scatter(seed, count, area, bubble)


def birds(colour, *spots):
    return place(line('-10,-2 -5,-5 0,0! 5,-5 10,-2', colour, 2), *spots)


def hills(ridge, top, bottom, foot):
    """A band of country between a ridge line, given from left to right, and the height `foot`."""
    crest = points(ridge)
    first, last = crest[0], crest[-1]
    shape = [(first[0], foot, True), (*first[:2], True), *crest[1:-1], (*last[:2], True), (last[0], foot, True)]
    return at(0, -4, flat(shape, light(top, .35))) + ramp(shape, top, bottom)


def shafts(colour, length, *places):
    """Slanting beams of light from above, each (x, width)."""
    def shaft(x, width):
        lean = length * .35
        return ramp(poly(f'{x},0 {x + width},0 {x + lean + width * 2},{length} {x + lean},{length}'),
                    colour + '66', colour + '00')
    return each(shaft, places)


def mist(colour, *banks):
    """Soft banks of fog, each (x, y, half its width)."""
    return each(lambda x, y, reach: squashed(x, y, faded(glow(0, 0, reach, colour), .6), .2), banks)


def rainbow(x, y, radius):
    colours = ('#FF7F9A', '#FFB866', '#FFF07A', '#8FE88A', '#7CC8FF', '#B79BFF')
    bands = (hoop(x, y, radius - 7 * i, radius - 7 * i, colour, 7.5) for i, colour in enumerate(colours))
    return faded(''.join(bands), .65)


def aurora(spine, colour):
    """A curtain of light that hangs from nothing and is brightest along its lower hem."""
    hem = points(spine)
    return ramp(hem + [(x + 24, y - 80, False) for x, y, _ in reversed(hem)], colour + '00', colour + '44',
                colour + 'CC')


def ripples(seed, count, area, colour='#FFFFFF'):
    def ripple(x, y, rng):
        return line(f'{x:.0f},{y:.0f} {x + rng.uniform(12, 34):.0f},{y:.0f}', colour, 2.2, .6)
    return scatter(seed, count, area, ripple)


def sand_ripples(seed, count, area, colour):
    def ripple(x, y, rng):
        return at(x, y, line('-50,4 -20,-3 14,3 50,-4', colour, 2.4, .5), rng.uniform(.6, 1.3))
    return scatter(seed, count, area, ripple)


def pool(x, y, reach, top, bottom, bank):
    """A pond of water, lava or ice seen from the side, with its far bank in shadow."""
    shape = [(x + px * reach / 100, y + py * reach / 100, False)
             for px, py, _ in points('-100,2 -70,-24 -10,-28 40,-32 96,-10 84,20 20,30 -50,26')]
    shine = ripples(int(x), 5, (x - reach * .6, y - reach * .12, x + reach * .4, y + reach * .2))
    return edge(shape, bank, 5) + clip(shape, flat(shape, shade(bottom)) + at(0, 6, ramp(shape, top, bottom)) + shine)


def vignette(width, height, colour='#3A2496', strength='55'):
    """Darkens the corners, which draws the eye to the middle."""
    clear = colour + '00'
    return ramp(oval(width / 2, height / 2, width * .76, height * .8), clear, clear, clear, colour + strength,
                colour + strength, radial=True)
