"""Eyes. A part cannot change its picture, so open, shut and wincing eyes are three parts that take turns."""
from creatures.anatomy.strokes import dots
from paint import NIGHT, at, box, clip, edge, flat, glow, ink, light, line, oval, ramp, rgb

FAR_X, NEAR_X, FAR_SQUEEZE = -33, 8, .76
BALL = oval(0, 0, 13.5, 16.5)
DARK_FACES = {'mask', 'panda'}
DARK_COAT = 1.45  # the sum of the channels below which a line of ink no longer shows


def _pair(eye, lift):
    """`eye(inward)` draws one eye; `inward` is the side on which the nose lies."""
    return (f'<g transform="translate({FAR_X} {lift * 1.5}) scale({FAR_SQUEEZE} 1)">{eye(1)}</g>'
            + at(NEAR_X, lift, eye(-1)))


def _open(look):
    iris = (ramp(oval(-2, 1, 11, 14.5), ink(look.iris), look.iris, light(look.iris, .6))
            + flat(oval(-2.5, -.5, 6.4, 9), '#21102F') + flat(oval(0, -17, 16, 7), NIGHT, .2)
            + dots('#FFFFFF', (-6, -3, 4.4, 4.8), (3.5, 7.5, 2.2)))
    rim = edge(BALL, look.ink, 1.8)
    return rim + at(0, -1.8, rim) + clip(BALL, flat(BALL, '#FFFFFF') + iris)


def _lidded(look, inward, inner, outer):
    start, middle, end = f'{inward * 15},{inner}', f'0,{(inner + outer) / 2 - 2}', f'{-inward * 16},{outer}'
    below = f'{inward * 20},24! {start}! {middle} {end}! {-inward * 20},24!'
    return clip(below, _open(look)) + line(f'{start} {middle} {end}', look.ink, 4.4)


def _lashes(look, inward):
    return at(0, 0, line('10,-12 16,-14 20,-19 | 13,-6 19,-7 23,-11', look.ink, 3), flip=inward > 0)


def sweet(look, lift):
    return _pair(lambda inward: _open(look), lift)


def lashed(look, lift):
    return _pair(lambda inward: _lashes(look, inward) + _open(look), lift)


def bold(look, lift):
    return _pair(lambda inward: _lidded(look, inward, -6, -15), lift)


def calm(look, lift):
    return _pair(lambda inward: _lidded(look, inward, -10, -8), lift)


def regal(look, lift):
    return _pair(lambda inward: _lashes(look, inward) + _lidded(look, inward, -10, -12), lift)


def sleepy(look, lift):
    return _pair(lambda inward: _lidded(look, inward, -4, -1), lift)


def lit(look, lift):
    """Lamps rather than eyes, for screens and stones."""
    lamp = (glow(0, 0, 22, look.glow) + flat(box(-8, -13, 16, 26, 7), look.glow)
            + flat(box(-5, -10, 7, 12, 3), '#FFFFFF'))
    return _pair(lambda inward: lamp, lift)


def _crease_colour(look):
    if look.eyes == 'lit':
        return look.glow
    dark = sum(rgb(look.coat)) < DARK_COAT or DARK_FACES.intersection(look.face.split())
    return look.belly if dark else look.ink


def shut(look, lift):
    return _pair(lambda inward: line('-12,5 0,-3 12,5', _crease_colour(look), 4.4), lift)


def wincing(look, lift):
    return _pair(lambda inward: at(0, 0, line('11,-9 -9,1! 11,8', _crease_colour(look), 4.4), flip=inward > 0), lift)
