"""Arms, drawn from the shoulder down and to the right with the hand at HAND, and legs, drawn down from the hip."""
from creatures.anatomy.strokes import ORANGE, STEEL, cord, dots
from paint import GOLD, IVORY, at, box, cel, flat, gloss, leaf, line, oval, poly, ramp, small, tube

HAND = 21, 26
CUFFED_STAR = 5


def _arm(look, hand_colour):
    shape = (tube('0,0 14,10 20,22', 9, 8, 8), oval(*HAND, 11))
    return cel(shape, look.coat, dots(hand_colour, (23, 31, 15, 13)), 3, 2.6)


def paw(look):
    return _arm(look, look.belly)


def glove(look):
    return _arm(look, look.accent)


def bare(look):
    return _arm(look, look.coat)


def stub(look):
    return cel(tube('2,4 19,23', 9, 11), look.coat, '', 3, 2.8)


def sleeve(look):
    return cel((tube('0,0 14,10 20,22', 10, 9, 9), oval(*HAND, 11)), look.accent, '', 3, 2.6)


def plated(look):
    plate = cel('-15,8! -11,-8 2,-13 15,-6 19,8! 2,5', look.trim, gloss(-3, -6, 5, 2), 2.5, 2)
    return glove(look) + at(-1, -1, plate, turn=24)


def boulder(look):
    return (small(poly('-10,-8 6,-13 16,0 6,12 -9,8'), look.coat)
            + small(poly('10,18 26,10 40,22 36,42 16,44 7,32'), look.coat,
                    line('16,22 30,18! 33,34! 20,37! 20,28! 27,26', look.glow, 2)))


def flipper(look):
    return at(0, 0, cel(leaf(42, 12, .5), look.coat, '', 3), turn=140)


def scythe(look):
    blade = small('20,14! 44,18 56,44 44,76! 38,48 20,30!', STEEL, line('28,20 46,30 48,56', '#FFFFFF', 2.4))
    return blade + small(tube('0,0 12,12 24,20', 7, 6, 8), look.coat)


def pincer(look):
    claw = cel('-8,4 -22,-14 -18,-40 -4,-52! -2,-26! 14,-46! 22,-24 14,-2', look.coat,
               dots(look.accent, (2, -52, 30, 16)), 4)
    return cord('0,0 18,6 26,-4', look.coat, 9) + at(28, -4, claw, turn=18)


def frond(look):
    return at(0, 0, small(leaf(50, 15), look.accent, line('0,0 0,-36', look.belly, 1.8)), turn=112)


def _hoofed(look, length, thigh):
    shape = (f'{-thigh},-6 0,-18 {thigh},-6 {thigh - 4},{length * .4} 7,{length - 16} 10,{length}! '
             f'-12,{length}! -8,{length - 18}')
    return cel(shape, look.coat, flat(box(-20, length - 11, 40, 14, .1), look.accent), 4)


def _toed(look, length, thigh):
    shape = (f'{-thigh},-6 0,-18 {thigh},-6 {thigh - 1},{length * .4} 11,{length - 12} 10,{length - 2} '
             f'-3,{length} -17,{length - 2} -17,{length - 11} -11,{length - 18}')
    sock = {'paw': look.belly, 'sock': look.accent, 'claw': look.coat}[look.feet]
    toes = dots(sock, (-3, 2, 26, 15)) + line('-10,-6 -10,0 | -2,-6 -2,0', look.ink, 2)
    claws = cel(('-20,0! -15,-7 -11,0!', '-10,0! -5,-7 -1,0!'), IVORY, '', 1, 1.6, look.ink)
    return cel(shape, look.coat, at(0, length, toes), 4) + (at(0, length, claws) if look.feet == 'claw' else '')


def leg(look, length, thigh=14):
    """The look's `feet` are a "paw", a "sock" of the accent colour, a "hoof" or a "claw"."""
    cuff = small(box(-12, length - 25, 24, 7, 3), GOLD) if look.star >= CUFFED_STAR else ''
    return (_hoofed if look.feet == 'hoof' else _toed)(look, length, thigh) + cuff


def blend_in(art):
    """Fades a limb out towards its pivot, so that the joint shows no seam at any angle."""
    fade = ramp(box(-60, -12, 120, 18, .1), '#000000', '#FFFFFF') + flat(box(-60, 5, 120, 120, .1), '#FFFFFF')
    return f'<mask id="limb">{fade}</mask><g mask="url(#limb)">{art}</g>'


def talon(length):
    knee = f'{length * .12:.0f},{length * .45:.0f}'
    ankle = length - 6
    toes = f'-14,{length - 3} 0,{ankle}! 9,{length - 3} | 0,{ankle} -4,{length - 1}'
    return cord(f'0,0 {knee}! 0,{ankle} | {toes}', ORANGE, 6)
