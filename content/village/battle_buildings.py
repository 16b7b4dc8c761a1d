"""The buildings that lead to a fight: the castle, the barracks, the tower and the heroes' gate."""
from bodies import Joint, Track, wave
from paint import (BLUE, CREAM, GOLD, NIGHT, RED, SNOW, STONE, WOOD, arch, at, box, bricks, burst, bush, cel, clip,
                   crossed_swords, crystal, door, each, edge, flat, gloss, glow, ink, jewel, line, oval, poly, ramp,
                   roof, shade, shield_icon, small, tube, window)
from village.building import add_building, fires, rising, twinkles

WALL, ROCK = '#E6E1F2', '#9A94C9'
CASTLE_TOWERS = [(0, 146, 32), (-68, 104, 25), (68, 104, 25)]  # x, height, half width


def cone(w, y, height, colour):
    shape = (f'{-w},{y}! {-w * .36},{y - height * .42} 0,{y - height}! {w * .36},{y - height * .42} {w},{y}! '
             f'0,{y + 7}')
    return roof(shape, colour, y - height + 18, y)


def turret(x, h, w):
    wall = cel(f'{-w},0! {-w + 4},{-h}! {w - 4},{-h}! {w},0! 0,4', WALL, bricks(-w, -h, 2 * w, h, WALL), 9)
    return at(x, 0, line(f'0,{-h - 60} 0,{-h - 86}', ink(WOOD)) + wall + cone(w + 9, -h, 66, BLUE)
              + window(0, -h + 44, 12, 20))


def battlement(half, h, merlons):
    shape = (box(-half, -h, 2 * half, h, 2), *(box(x - 8, -h - 13, 16, 20, 2) for x in merlons))
    return cel(shape, WALL, bricks(-half, -h, 2 * half, h, WALL))


def hanging_banner(x, y, colour):
    cloth = small(poly('-9,0 9,0 9,34 0,27 -9,34'), colour, at(0, 13, flat(burst(5, 6, 3), GOLD)))
    return at(x, y, cloth + small(box(-12, -3, 24, 4, 2), GOLD))


def castle():
    keep, *flanks = (turret(*tower) for tower in CASTLE_TOWERS)
    return (battlement(128, 50, (-120, -97, 97, 120)) + keep + battlement(62, 84, (-27, 0, 27)) + door(0, 44, 52)
            + at(0, -76, shield_icon(RED), .75) + ''.join(flanks) + hanging_banner(-68, -48, RED)
            + hanging_banner(68, -48, RED) + bush(-110, -4, .42) + bush(110, -4, .42))


def castle_flags():
    pennant = small('0,0! 12,-2 28,5! 14,10 0,14!', RED)
    for i, (x, h, _) in enumerate(CASTLE_TOWERS):
        yield Joint(f'flag{i}', pennant, x, -h - 86), Track(scale_x=wave(.14, 4, i * .3, .95), turn=wave(5, 3, i * .2))
    yield from fires(.2, (-35, -34), (35, -34))


def barracks():
    """A house in the shape of a knight's helmet."""
    steel = '#B9CBEE'
    dome = '-62,0! -64,-62 -46,-108 0,-128 46,-108 64,-62 62,0! 0,4'
    ridge = flat(box(-7, -134, 14, 50, .1), GOLD) + gloss(-32, -103, 15, 5, -42, .8)
    visor = '-70,-86! 0,-94 70,-86! 66,-58! 0,-50! -66,-58!'
    slits = each(lambda x: edge(box(x - 4, -81, 8, 20, 4), ink(steel), 1.6)
                 + ramp(box(x - 4, -81, 8, 20, 4), '#FFF7B8', '#FFB83D'), (-40, -20, 0, 20, 40))
    target = small(oval(0, 0, 19), CREAM, flat(oval(0, 0, 14), RED) + flat(oval(0, 0, 9), CREAM)
                   + flat(oval(0, 0, 4.5), RED))
    butt = line('-10,40 -2,6 | 10,40 2,6', ink(WOOD), 5) + target + line('0,0 -17,-13', ink(WOOD), 2.6)
    rivets = each(lambda x: jewel(x, -12, 2.4, GOLD), (-52, -36, 36, 52))
    return (cel(dome, steel, ridge + flat(box(-70, -20, 140, 16, .1), '#5B7FE0'), 9) + rivets + cel(visor, '#5B7FE0')
            + slits + jewel(-66, -72, 7, GOLD) + jewel(66, -72, 7, GOLD) + small(box(-9, -138, 18, 13, 4), GOLD)
            + door(0, 30, 38, RED) + at(-86, -38, butt) + at(86, -34, crossed_swords(), 1.1)
            + at(86, -17, shield_icon(), .95))


def barracks_plume():
    plume = cel('-5,2! -14,-18 2,-36 32,-36 58,-16 62,8! 48,-4! 44,8! 30,-8! 22,0! 12,-10 5,2!', RED,
                line('0,-4 8,-23 38,-20', shade(RED), 2.4), 4, 2.6)
    yield Joint('plume', plume, 0, -138), Track(turn=wave(6, 2))
    yield from twinkles((-38, -108), (100, -52))


def tower():
    stone = '#8F86D1'
    shaft = cel('-38,-50! -27,-120 -29,-172! 31,-172! 30,-120 40,-50!', stone, bricks(-40, -172, 80, 120, stone), 10)
    gallery = (box(-42, -186, 86, 22, 3), *(box(x, -198, 15, 18, 2) for x in (-42, -18, 5, 29)))
    stair = small(tube('-35,-84 0,-96 33,-118', 4, 4, 4), GOLD)
    crag = '-96,0! -84,-36! -62,-46! -48,-74! 4,-82! 50,-72! 62,-44! 86,-32! 96,0! 0,5'
    facets = (flat(poly('-48,-74 4,-82 -24,-54 -62,-46'), '#FFFFFF', .2)
              + flat(poly('50,-72 86,-32 96,0 50,0'), NIGHT, .13)
              + flat('-60,-66 0,-94 60,-70 44,-62 28,-70 12,-64 -8,-72 -30,-62 -44,-68', '#7FD04B'))
    mouth = arch(0, 2, 52, 54)
    depths = (flat(mouth, '#2B1B5A') + glow(0, 0, 46, '#5FE6FF')
              + flat(poly('-18,-56 -11,-36 -4,-56 13,-40 18,-56'), ROCK))
    crystals = [(-72, '#7DE8FF', .55, -32), (-58, '#7DE8FF', .8, -8), (74, '#FF9BEA', .5, 30), (60, '#FF9BEA', .72, 8)]
    return (shaft + stair + cel(gallery, '#B9B0EE', '', 4) + window(0, -128, 15, 25) + cel(crag, ROCK, facets, 8)
            + edge(mouth, ink(ROCK), 3) + clip(mouth, depths)
            + each(lambda x, colour, size, turn: at(x, 2, crystal(colour), size, turn), crystals))


def tower_crystal():
    facet = flat(poly('0,-26 -14,-4 0,20 -3,-4'), '#FFFFFF', .6)
    yield Joint('halo', glow(0, 0, 44, '#B8F6FF'), 1, -226), Track(scale=wave(.15, 2, centre=1))
    yield Joint('crystal', small(poly('0,-26 14,-4 0,20 -14,-4'), '#5FDCFF', facet), 1, -226), Track(y=wave(4, 2))
    yield from twinkles((-26, -236), (28, -216), (-58, -36), (64, -30))


def heroic_gate():
    """An arena wall, entered through the jaws of a horned beast."""
    clay, hide = '#F0B070', '#D9483F'
    wall = '-100,0! -100,-74! 0,-66 100,-74! 100,0! 0,5'
    arches = flat(tuple(arch(x, y, 13, 22) for x in (-86, -66, 66, 86) for y in (-8, -40)), '#7A3F5C')
    horn = cel(tube('34,-112 62,-128 64,-164', 13, 10, 1.5), CREAM, line('46,-130 58,-112 | 52,-142 74,-134', clay), 4)
    eye = small('12,-88! 24,-100 38,-101! 32,-86', GOLD, flat(oval(25, -93, 2.4, 7), NIGHT))
    head = '-52,0! -58,-60 -48,-112 0,-134 48,-112 58,-60 52,0! 0,4'
    brow = flat(tuple(poly(f'0,{y} 8,{y + 9} 0,{y + 18} -8,{y + 9}') for y in (-132, -116)), GOLD)
    jaws = arch(0, 2, 66, 64)
    fangs = flat(poly('-34,-56 -24,-28 -16,-54 -8,-44 0,-56 8,-44 16,-54 24,-28 34,-56 0,-80'), SNOW)
    brazier = small('-13,-92! 13,-92! 7,-80! -7,-80!', GOLD)
    half = horn + at(86, 0, brazier)
    return (cel(wall, clay, bricks(-100, -70, 200, 70, clay) + arches, 6)
            + small(tube('-100,-76 0,-68 100,-76', 5, 5, 5), CREAM) + half + at(0, 0, half, flip=True)
            + cel(head, hide, brow, 8) + eye + at(0, 0, eye, flip=True)
            + flat((oval(-8, -73, 3, 4), oval(8, -73, 3, 4)), ink(hide)) + edge(jaws, ink(hide), 3)
            + clip(jaws, flat(jaws, '#5A1F45') + glow(0, 0, 50, '#FFB83D') + fangs))


def heroic_fires():
    yield from fires(.36, (-86, -94), (86, -94))
    yield from rising('ember', glow(0, 0, 5, '#FFE58A'), 30, (-12, -4), (10, -6), (0, -2))


add_building('campaign', 'Campaign', (340, 340), 1.24, (160, 50), castle, 7601, castle_flags)
add_building('my-team', 'My Team', (260, 230), 1.1, (-320, -100), barracks, 7604, barracks_plume)
add_building('cave-of-mystery', 'Tower', (240, 310), 1.08, (-500, 120), tower, 7614, tower_crystal)
add_building('heroic-track', 'Heroic Track', (270, 250), 1.2, (900, 120), heroic_gate, 7605, heroic_fires)
