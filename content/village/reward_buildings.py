"""The buildings that give or sell things, and the chest on the offer button."""
from bodies import Body, Joint, Sequence, Track, body, eased, wave
from paint import (BLUE, CREAM, GOLD, GREEN, PINK, PLUM, RED, SNOW, WOOD, at, box, bricks, bush, cel, chest_icon, coin,
                   door, each, flat, gem, gloss, ink, jewel, line, oval, polar, poly, puzzle_icon, ramp, rays, roof,
                   shade, small, text, window)
from village.building import LOOP_FRAMES, add_building, spinning, twinkles

MARQUEE = [(x, -113) for x in range(-70, 71, 20)]


def parcel(x, side, colour):
    tie = flat(box(-3, -side, 6, side, .1), CREAM)
    bow = small((oval(-6, -side - 4, 6, 4), oval(6, -side - 4, 6, 4)), CREAM)
    return at(x, 3, bow + small(box(-side / 2, -side, side, side, 3), colour, tie))


def gift_house():
    paper = '#FF6F9F'
    dots = flat(tuple(oval(x + row % 2 * 12, -12 - row * 20, 4) for row in range(5) for x in range(-60, 60, 24)),
                CREAM, .5)
    loop = cel('0,-122! 20,-154 48,-160 54,-138 34,-122', GOLD,
               flat('10,-126! 28,-146 42,-146 36,-132', shade(GOLD)), 4)
    calendar = (small(box(-13, -14, 26, 28, 4), SNOW, flat(box(-14, -16, 28, 10, .1), RED))
                + text(0, 10, '30', 15, RED, None))
    return (cel(box(-62, -100, 124, 102, 4), paper, dots + flat(box(-13, -102, 26, 106, .1), GOLD), 8)
            + loop + at(0, 0, loop, flip=True)
            + cel(box(-72, -122, 144, 30, 6), '#FF8FB8', flat(box(-14, -124, 28, 36, .1), GOLD), 5)
            + small(box(-12, -138, 24, 20, 8), GOLD) + door(0, 32, 46, '#3FB5A5') + window(-39, -48, 17, 26)
            + at(39, -62, calendar, 1.1, 6) + each(parcel, [(-78, 32, BLUE), (-52, 20, PLUM), (76, 28, GREEN)]))


def gift_balloons():
    for i, (colour, x, length, lean) in enumerate([(BLUE, -80, 104, -9), (GOLD, -80, 64, -16), (PLUM, 78, 96, 10)]):
        balloon = small(oval(0, -length - 16, 14, 17), colour, gloss(-5, -length - 23, 4.5, 2.6, -50, .85))
        yield (Joint(f'balloon{i}', line(f'0,0 2,{-length / 2} 0,{-length}', SNOW, 1.6) + balloon, x, -32),
               Track(turn=wave(4, 1, i * .3, lean)))
    yield from twinkles((-40, -156), (30, -108))


def puzzle_mill():
    wall = cel('-50,0! -32,-112! 32,-112! 50,0! 0,4', CREAM, bricks(-50, -112, 100, 112, CREAM), 9)
    shed = (cel(box(30, -40, 58, 42, 2), '#FFD9A0', '', 5) + roof(poly('24,-64 80,-64 98,-38 24,-38'), PLUM, -62, -38)
            + window(68, -10, 14, 19))
    return (shed + wall + roof('-42,-108! -28,-140 0,-156! 28,-140 42,-108! 0,-102', PLUM, -146, -106)
            + door(0, 28, 38, BLUE) + bush(-68, -6, .5) + at(-84, -14, puzzle_icon(GOLD), .8, -14))


def puzzle_sails():
    def sail(turn, colour):
        return at(0, 0, small(box(-3, -44, 6, 44, 2), WOOD) + at(0, -52, puzzle_icon(colour), 1.2), turn=turn)
    sails = each(sail, [(20, RED), (110, GOLD), (200, GREEN), (290, BLUE)]) + jewel(0, 0, 8, GOLD)
    yield Joint('sails', sails, 0, -118), spinning()


def gem_stall():
    cloth = '#E85FC4'
    stripes = flat(tuple(poly(f'{x * .25},-150 {(x + 24) * .25},-150 {x + 24},-88 {x + 24},-60 {x},-60 {x},-88')
                         for x in (-60, -12, 36)), CREAM)
    awning = ('-84,-88! -44,-110 0,-140! 44,-110 84,-88!', *(oval(x, -86, 12, 14) for x in range(-72, 73, 24)))
    wares = each(lambda x, size: at(x, -40 - 16 * size, gem(), size),
                 [(-42, .62), (42, .62), (-20, .5), (20, .5), (0, .8)])
    counter = cel(box(-72, -36, 144, 38), '#DB9A55', line('-72,-22 72,-22 | -72,-10 72,-10', WOOD, 2))
    return (flat(box(-64, -92, 128, 70), '#6B3B4A') + each(lambda x: small(box(x - 5, -92, 10, 92), WOOD), (-66, 66))
            + wares + counter + small(box(-78, -41, 156, 10), WOOD) + cel(awning, cloth, stripes, 6)
            + at(-84, -12, chest_icon()) + each(lambda x, y: at(x, y, coin(), .55), [(80, -6), (97, -5), (88, -20)]))


def gem_sign():
    yield Joint('gem', gem(), 0, -158), Track(y=wave(3, 2), turn=wave(6))
    yield from twinkles((-44, -58), (8, -62), (44, -56), (20, -170))


def picture_house():
    plaster = '#4F8FE0'
    screen = box(-44, -92, 88, 60, 4)
    curtain = small('-58,-100! -26,-100! -36,-72 -50,-54! -44,-26! -58,-26!', RED, line('-44,-98 -52,-60', shade(RED)))
    play = small(oval(0, -62, 17), GREEN, flat(poly('-5,-71 10,-62 -5,-53'), SNOW))
    corn = (at(0, -30, small((oval(-8, 0, 6), oval(0, -4, 7), oval(8, 0, 6)), CREAM))
            + small(poly('-13,-28 13,-28 9,2 -9,2'), SNOW, line('-7,-28 -5,2 | 7,-28 5,2', RED, 5)))
    return (cel(box(-76, -108, 152, 110, 4), plaster, bricks(-76, -108, 152, 110, plaster), 7)
            + small(box(-60, -102, 120, 78, 4), GOLD) + ramp(screen, '#FFFFFF', '#BFEFFF') + play + curtain
            + at(0, 0, curtain, flip=True) + cel(box(-86, -124, 172, 22, 9), RED, '', 4)
            + each(lambda x, y: flat(oval(x, y, 3.6), '#F5A11F'), MARQUEE) + small(box(-68, -26, 136, 12), WOOD)
            + at(-90, 0, corn) + at(88, -14, gem(), .8, 12))


def picture_house_reels():
    holes = flat(tuple(oval(*polar(11, turn), 4.6) for turn in range(0, 360, 72)) + (oval(0, 0, 2.4),), ink(PLUM))
    reel = cel(oval(0, 0, 20), '#DCD6F5', holes, 0, 2.6)
    yield Joint('reel', reel, -22, -146), spinning()
    yield Joint('small reel', at(0, 0, reel, .78), 19, -142), spinning(-1)
    for i, (x, y) in enumerate(MARQUEE):
        yield Joint(f'bulb{i % 2}', flat(oval(0, 0, 4.4), '#FFF7B8'), x, y), Track(opacity=wave(.9, 4, i % 2 / 2, .5))


@body(6505, 'a', 'Other/')
def offer_chest():
    """It stands in the medal of the offer button, and rattles now and then."""
    rattle = eased((0, 0), (.05, -9), (.1, 9), (.15, -7), (.2, 5), (.25, 0), (1, 0))
    hop = eased((0, 0), (.1, -7), (.25, 0), (1, 0))
    chest = at(-12, -24, gem(), .6, -20) + at(13, -25, coin(), .6) + at(0, 2, chest_icon(PINK), 1.55)
    parts = [(Joint('rays', rays(40, '#FFFFFF', .4, 10), 0, -76), spinning()),
             (Joint('chest', chest, 0, -70), Track(turn=rattle, y=hop)), *twinkles((-34, -98), (36, -62))]
    return Body([joint for joint, _ in parts], [Sequence(LOOP_FRAMES, {joint.name: track for joint, track in parts})])


add_building('daily-bonus', 'Daily Bonus', (260, 250), 1.2, (-790, -120), gift_house, 7613, gift_balloons)
add_building('quest', 'Jigsaw', (250, 250), 1.16, (1300, 0), puzzle_mill, 7606, puzzle_sails)
add_building('market', 'Gem Shop', (250, 220), 1.08, (640, -100), gem_stall, 7618, gem_sign)
add_building('wheel-of-fortune', 'Free Gems', (250, 200), 1.04, (-150, 160), picture_house, 7607, picture_house_reels)
