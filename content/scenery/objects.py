"""Stones and small made things that furnish a scene, each standing on its origin."""
from paint import (CREAM, GOLD, NIGHT, PINK, RED, SNOW, STONE, WOOD, at, box, burst, cel, clip, crystal, each, faded,
                   flame, flat, glow, ground_shadow, ink, jewel, light, line, oval, polar, poly, shade, small, tube)
from scenery.landscape import hoop, rectangle, scatter, squashed


def boulder(colour='#A9A3CF', cap=None):
    facets = (flat(poly('-26,-30 -6,-44 4,-26 -16,-14'), '#FFFFFF', .2)
              + line('12,-22 20,-14! 18,-4', ink(colour), 1.8, .5))
    cover = flat('-44,-56! 44,-56! 34,-24 16,-30 2,-22 -14,-30 -36,-22', cap) if cap else ''
    shape = '-38,0! -32,-26! -8,-44! 20,-38! 36,-16! 38,0! 0,4'
    return (ground_shadow(5, 2, 44) + cel(shape, colour, facets + cover, 6, 2.4)
            + small('26,5! 30,-8! 44,-10! 52,4!', colour))


def crystals(colour):
    shards = each(lambda x, size, turn: at(x, 0, crystal(colour), size, turn),
                  [(-14, .85, -30), (15, 1, 24), (0, 1.45, -3), (-8, .5, -52), (12, .45, 56)])
    return faded(glow(0, -28, 78, colour), .65) + ground_shadow(2, 4, 34) + shards


def column(height, colour=STONE, broken=False):
    flutes = line(f'-7,0 -7,{-height} | 6,0 6,{-height}', shade(colour))
    top = (f'-17,{-height + 10}! -6,{-height}! 3,{-height + 12}! 17,{-height + 4}!'
           if broken else f'-17,{-height}! 17,{-height}!')
    capital = '' if broken else small(box(-24, -height - 8, 48, 14), colour)
    return (ground_shadow(6, 3, 34) + cel(f'-17,0! {top} 17,0!', colour, flutes, 5, 2.4)
            + small(box(-24, -10, 48, 13), colour) + capital)


def brazier(height, colour=STONE):
    bowl = small('-22,-12! 22,-12! 14,2 0,5 -14,2', GOLD)
    return column(height, colour) + at(0, -height - 12, glow(0, -28, 60, '#FFE58A') + at(0, -12, flame(), .5) + bowl)


def fence(posts, colour='#E0AC6F'):
    rails = each(lambda y: small(box(-8, y, 30 * posts - 14, 6, 2), shade(colour)), (-28, -14))
    return rails + ''.join(at(30 * i, 0, small(poly('-5,2 -5,-32 0,-39 5,-32 5,2'), colour)) for i in range(posts))


def lantern(colour='#FF6F61'):
    """A paper lantern that hangs from its origin."""
    ribs = line('-6,8 -9,21 -6,34 | 6,8 9,21 6,34', shade(colour), 1.5)
    return (glow(0, 21, 36, '#FFE9A8') + line('0,0 0,44', ink(colour), 2)
            + small(oval(0, 21, 15, 13), colour, glow(0, 21, 13, '#FFF3B0') + ribs) + small(box(-6, 5, 12, 4, 1), GOLD))


def lamp_post(colour):
    return (ground_shadow(2, 2, 16) + small(tube('0,0 -2,-50 2,-84 24,-88', 4.5, 3.5, 3, 2.5), '#7A5470')
            + at(22, -88, lantern(colour), .85))


def seashell(colour=PINK):
    ribs = line('0,0 -14,-18 | 0,0 -5,-24 | 0,0 5,-24 | 0,0 14,-18', shade(colour), 1.6)
    return small('-6,3! -8,-2! -20,-12 -13,-23 0,-27 13,-23 20,-12 8,-2! 6,3!', colour, ribs)


def starfish(colour='#FF8A5B'):
    dots = flat(tuple(oval(*polar(8, angle), 1.5) for angle in range(0, 360, 72)), CREAM)
    return squashed(0, 0, small(burst(5, 20, 8, True), colour, dots), .75)


def parasol():
    stripes = flat((poly('0,-104 -34,-66 -12,-66'), poly('0,-104 12,-66 34,-66')), CREAM)
    canopy = cel('-56,-68! -36,-94 0,-104 36,-94 56,-68! 0,-70', RED, stripes, 5, 2.4)
    return ground_shadow(14, 2, 52) + at(0, 0, small(box(-2, -108, 4, 110, 2), CREAM) + canopy, turn=10)


def fish(colour):
    body = ('-18,0 -4,-10 12,0! -4,10', poly('9,0 22,-9 22,9'))
    return cel(body, colour, line('-2,-10 -2,10', SNOW, 4) + flat(oval(-10, -2, 1.8), NIGHT), 2, 1.6)


def treasure_chest():
    bands = line('-18,-44 -18,0 | 18,-44 18,0', GOLD, 6) + line('-32,-22 32,-22', ink(WOOD), 2.4)
    return (ground_shadow(3, 2, 38) + cel('-30,0! -30,-28 -20,-42 20,-42 30,-28 30,0!', WOOD, bands, 4, 2.4)
            + jewel(0, -21, 5, GOLD))


def haystack():
    straws = line('-22,-10 -18,-24 | -4,-30 -2,-46 | 14,-14 12,-30 | 26,-6 24,-16 | -6,-6 -6,-16', '#D9982B', 2)
    return ground_shadow(5, 2, 46) + cel('-40,0! -32,-34 0,-60 32,-34 40,0! 0,4', '#FFD35C', straws, 7, 2.4)


def snowman():
    face = flat((oval(-7, -60, 2), oval(5, -60, 2), oval(-2, -28, 2.2), oval(-2, -16, 2.2)), NIGHT)
    arms = line('-18,-32 -40,-48 | 18,-32 40,-46 | 32,-40 33,-52', ink(WOOD), 3)
    return (ground_shadow(4, 2, 30) + arms
            + cel((oval(0, -20, 25, 22), oval(0, -56, 17)), SNOW, face, 5, 2.2, '#5F74B8')
            + small(tube('-14,-42 2,-39 15,-43', 4, 4, 4), RED) + small(poly('-2,-57 -18,-52 -2,-51'), '#FF922E'))


def rune_stone(colour, shine):
    rune = line('0,-46 5,-50 0,-56 -9,-48 0,-36 12,-48 2,-66 | 0,-26 0,-18', shine, 3.4)
    return (ground_shadow(4, 2, 30)
            + cel('-22,0! -24,-56! -10,-88! 14,-82! 24,-48! 21,0! 0,3', colour,
                  faded(glow(0, -46, 30, shine), .6) + rune, 6, 2.4))


def coil(shine='#7DF3FF'):
    """A copper mast that gathers lightning."""
    rings = each(lambda y, reach: small(box(-reach, y, 2 * reach, 9), '#F0A04B'), [(-44, 22), (-62, 18), (-80, 14)])
    arcs = line('-12,-112 -26,-120! -24,-108! -42,-114 | 12,-110 26,-104! 26,-118! 42,-112', SNOW, 2.2)
    return (ground_shadow(3, 2, 32) + glow(0, -106, 54, shine) + small(box(-5, -96, 10, 80), STONE) + rings
            + cel(poly('-26,2 -18,-26 18,-26 26,2'), '#6B6BC4', '', 4, 2.4) + jewel(0, -106, 14, shine) + arcs)


def banner(colour):
    """A long flag that hangs from its origin."""
    emblem = at(0, 44, flat(burst(5, 15, 7), GOLD)) + line('-22,76 0,94! 22,76', GOLD, 3)
    return cel(poly('-22,0 22,0 22,86 0,104 -22,86'), colour, emblem, 4, 2.2) + small(box(-28, -4, 56, 7, 3), GOLD)


def balloon(colour):
    envelope = '0,-96 30,-82 34,-52 10,-20! -10,-20! -34,-52 -30,-82'
    gores = flat(oval(0, -58, 19, 42), CREAM) + flat(oval(0, -58, 7, 42), colour)
    return (line('-9,-20 -6,-6 | 9,-20 6,-6', ink(WOOD), 1.5) + small(envelope, colour, gores)
            + small(box(-8, -8, 16, 12, 3), WOOD))


def planet(colour, ring):
    bands = line('-34,-12 0,-6 34,-14 | -34,10 0,16 34,8', light(colour), 6, .6)
    belt = hoop(0, 0, 56, 12, ring, 6)
    return at(0, 0, belt + cel(oval(0, 0, 32), colour, bands, 8, 0) + clip(rectangle(-70, 0, 140, 30), belt), turn=-16)


def spike(colour, height=90):
    """A stalagmite; turned over, a stalactite."""
    shape = f'-24,0! -14,{-height * .4} -3,{-height}! 4,{-height * .92} 13,{-height * .45} 25,0! 0,4'
    return cel(shape, colour, line(f'-16,{-height * .3} 0,{-height * .26} 16,{-height * .32}', shade(colour), 2), 6,
               2.2)


def pebbles(seed, count, area, colour):
    def pebble(x, y, rng):
        stone = flat(oval(0, 1.5, 8, 4), shade(shade(colour)), .7) + flat(oval(0, 0, 7, 3.6), light(colour, .2))
        return at(x, y, stone, rng.uniform(.5, 1.3))
    return scatter(seed, count, area, pebble)
