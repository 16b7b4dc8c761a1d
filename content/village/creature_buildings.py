"""The buildings where creatures are kept, summoned, fused and sent on quests."""
from bodies import Joint, Track, wave
from paint import (BLUE, CLOUD, CREAM, GOLD, PINK, PLUM, RED, SNOW, STONE, WOOD, at, box, bricks, bush, cel, crystal,
                   door, each, egg_icon, flat, gloss, ink, jewel, leaf, line, oval, polar, poly, ramp, roof,
                   shade, small, sparkle, star_icon, tube, window)
from village.building import add_building, rising, spinning, twinkles

PORTAL_Y = -88


def book(x, y, w, colour):
    return at(x, y, small(box(-w / 2, -14, w, 14, 4), colour, flat(box(-w / 2 + 7, -11, w, 8, 2), CREAM)))


def library():
    """A cottage with an open book for a roof."""
    cover = '#2FA88F'
    pages = '0,-146! 86,-76! 78,-62! 36,-88 0,-116!'
    leaves = line('0,-136 40,-104 83,-71 | 0,-126 38,-96 80,-66', shade(CREAM), 1.6)
    half = small(pages, '#FFFBEC', leaves) + cel(tube('0,-152 94,-76', 7.5, 7.5), cover, '', 3)
    half += jewel(92, -78, 7, GOLD)
    paw = flat((oval(0, 3, 6.5, 5), oval(-8, -3, 2.8), oval(-3, -8, 2.8), oval(3, -8, 2.8), oval(8, -3, 2.8)), cover)
    walls = cel('-62,0! -62,-78! 0,-130! 62,-78! 62,0! 0,3', '#FFD9A0', bricks(-62, -110, 124, 110, '#FFD9A0'), 8)
    return (walls + half + at(0, 0, half, flip=True)
            + small(oval(0, -148, 14, 13), cover, line('-16,-148 16,-148', GOLD, 4))
            + small(oval(0, -82, 19), GOLD, flat(oval(0, -82, 15), CREAM) + at(0, -81, paw)) + door(0, 34, 48, cover)
            + window(-42, -24, 15, 26) + window(42, -24, 15, 26)
            + each(book, [(-84, 2, 44, RED), (-82, -13, 38, BLUE), (-86, -28, 34, PLUM)]) + bush(82, -6, .45)
            + at(84, -26, egg_icon(GOLD), .7, 10))


def library_quill():
    feather = small(leaf(66, 13, .6), PINK, line('0,0 0,-56 | 0,-22 9,-32 | 0,-32 -9,-42', shade(PINK), 1.8))
    yield Joint('quill', line('0,6 0,-6', ink(PINK), 3) + feather, 44, -128), Track(turn=wave(7, 2, centre=24))
    yield from rising('star', at(0, 0, star_icon(), .34), 42, (-44, -130), (-64, -114), (-26, -146))


def portal():
    """A ring of rune stones on a stepped dais."""
    stone = '#B9B0EE'
    voussoir = small(poly('-17,-72 17,-72 12,-50 -12,-50'), stone, sparkle(0, -61, 6, '#7DF3FF'))
    ring = ''.join(at(0, PORTAL_Y, voussoir, turn=turn) for turn in range(0, 360, 30))
    steps = cel(box(-88, -14, 176, 17, 5), STONE, '', 3) + cel(box(-66, -27, 132, 16, 5), '#E6E1F2', '', 3)
    wing = cel('58,-112! 82,-134 106,-142! 102,-120! 94,-116! 100,-108! 86,-96! 90,-88! 66,-76!', GOLD, '', 3, 2.6)
    side = wing + at(76, -12, crystal('#FF9BEA'), .75, 14) + at(90, -8, crystal('#7DE8FF'), .45, 34)
    return (side + at(0, 0, side, flip=True) + ramp(oval(0, PORTAL_Y, 56), '#FFFFFF', '#7DF3FF', '#7A4FE8', radial=True)
            + ring + jewel(0, PORTAL_Y - 66, 10, RED) + steps + flat(poly('-18,-26 18,-26 24,2 -24,2'), RED))


def portal_egg():
    arm = flat(tube('4,-6 24,-20 42,-4', 1, 4.5, 1), '#FFFFFF', .6)
    yield Joint('swirl', ''.join(at(0, 0, arm, turn=turn) for turn in range(0, 360, 60)), 0, PORTAL_Y), spinning()
    yield Joint('egg', at(0, 0, egg_icon(GOLD), 1.45), 0, PORTAL_Y), Track(y=wave(4, 2), turn=wave(7, 3))
    yield from twinkles(*((polar(42, turn)[0], PORTAL_Y + polar(42, turn)[1]) for turn in (40, 170, 290)))


def laboratory():
    stone = '#8F86D1'
    flask = (oval(0, -88, 58, 54), box(-17, -160, 34, 40))
    brew = (ramp('-70,-104! -30,-112 20,-100 70,-110! 70,-20! -70,-20!', '#FF8AE0', '#8A4FE8')
            + flat((oval(-18, -82, 7), oval(16, -72, 5), oval(26, -92, 4)), '#FFFFFF', .7)
            + gloss(-34, -116, 17, 6, -48, .85))
    pipe = small(tube('40,-110 74,-112 84,-84 80,-20 56,-14', 5, 5, 5, 5, 5), '#F0A04B')
    phial = small((oval(0, -14, 16), box(-5, -42, 10, 18, 2)), '#C9F0FF', flat(box(-20, -18, 40, 24, .1), '#6FE07A'))
    return (pipe + jewel(84, -68, 10, SNOW) + line('84,-68 88,-73', RED) + cel(flask, '#C9F0FF', brew, 6, 3, ink(PLUM))
            + small(box(-23, -168, 46, 13, 6), GOLD)
            + cel('-62,0! -54,-52! 0,-46 54,-52! 62,0! 0,4', stone, bricks(-62, -52, 124, 52, stone), 7)
            + small(tube('-56,-54 0,-47 56,-54', 6, 6, 6), GOLD) + door(0, 26, 33, '#D66FDB')
            + window(-38, -14, 11, 17) + window(38, -14, 11, 17)
            + at(-80, 0, phial + small(box(-6, -48, 12, 8), WOOD)))


def laboratory_bubbles():
    yield from rising('fume', jewel(0, 0, 6, PINK), 46, (6, -174), (-7, -174), (0, -174))
    yield from rising('bubble', flat(oval(0, 0, 4), '#FFFFFF', .8), 44, (-28, -64), (4, -62), (30, -66), (-8, -80))


def tavern():
    beams = line('-64,-62 64,-62 | -60,0 -66,-90 | 60,0 66,-90 | -50,-64 -26,-100 | 50,-64 26,-100', WOOD, 7)
    mug = (line('8,-5 16,-3 16,5 8,7', ink(GOLD), 3) + small(box(-9, -8, 18, 20, 3), GOLD)
           + at(0, -9, cel(CLOUD, SNOW, '', 4, 7), .24))
    sign = (line('-66,-74 -112,-74 | -98,-74 -98,-62', ink(WOOD), 4)
            + at(-98, -46, small(oval(0, 0, 20), WOOD) + at(-2, 1, mug, .9)))
    smoke = flat((oval(-48, -174, 7), oval(-57, -185, 9), oval(-72, -190, 6)), '#FFFFFF', .75)
    chimney = cel(box(-58, -158, 24, 60), STONE, bricks(-58, -158, 24, 60, STONE))
    chimney += small(box(-62, -164, 32, 11), STONE)
    eaves = '-92,-70! -60,-122 -14,-164 0,-170 14,-164 60,-122 92,-70! 72,-64! 38,-100 0,-126! -38,-100 -72,-64!'
    barrel = cel('62,4! 58,-14 62,-32! 88,-32! 92,-14 88,4!', WOOD,
                 line('56,-23 94,-23 | 56,-5 94,-5', STONE, 4), 4, 2.6)
    return (sign + smoke + chimney + cel('-62,0! -70,-80! 0,-142! 70,-80! 62,0! 0,3', CREAM, beams, 8)
            + roof(eaves, '#F0683F', -160, -60) + door(-20, 32, 46, '#3FB5A5') + window(32, -22, 24, 28)
            + window(0, -74, 20, 28) + barrel)


add_building('my-dragons', 'Book of Heroes', (280, 250), 1.2, (-1010, 120), library, 7603, library_quill)
add_building('summon', 'Summon', (260, 230), 1.1, (490, 140), portal, 7602, portal_egg)
add_building('alter', 'Fusion', (250, 240), 1.14, (1050, -150), laboratory, 7612, laboratory_bubbles)
add_building('arena', 'Tavern', (290, 276), 1.18, (-1290, -120), tavern)
