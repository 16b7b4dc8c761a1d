"""The six sequences of a species, in the game's order: walk, idle, frolic, evolution pose, attack and hit.

They are written once for all plans, by joint name; a body takes the tracks of the joints it has.
"""
from bodies import Sequence, Track, delayed, eased, hops, wave

WALK_DISTANCE = 34
SHOOTERS = {'Ranger'}
CASTERS = {'Mage', 'Priest'}


def _during(frames, *spans):
    """A channel that is 1 within the (first, last) spans of frames and 0 outside them."""
    return lambda phase: float(any(first <= round(1 + phase * (frames - 1)) <= last for first, last in spans))


def _face(frames, shut=(), wincing=(), shouting=()):
    covered = _during(frames, *shut, *wincing)
    return {'eyes': Track(opacity=lambda phase: 1 - covered(phase)),
            'shut eyes': Track(opacity=_during(frames, *shut)),
            'wincing eyes': Track(opacity=_during(frames, *wincing)),
            'shout': Track(opacity=_during(frames, *shouting))}


def _times(channel, factor, centre=0):
    return lambda phase: centre + factor * channel(phase)


def _follow_through(swing, flap):
    """The loose parts trail behind `swing`, a channel of about -1 to 1, while the wings follow `flap`."""
    def trailing(degrees, lag):
        return Track(turn=_times(delayed(swing, lag), degrees))

    return {'tail': trailing(11, .08), 'ear': trailing(7, .06), 'far ear': trailing(-6, .06),
            'crest': Track(turn=_times(delayed(swing, .08), 4), scale_y=_times(swing, .05, 1)),
            'hat': trailing(2.5, .06), 'mane': Track(scale=_times(swing, .025, 1)), 'back': trailing(2.5, .05),
            'skirt': trailing(4, .1), 'prop': trailing(5, .08), 'charm': Track(y=_times(delayed(swing, .2), 5)),
            'pincer': trailing(-14, .05),
            'tentacle 0': trailing(11, .05), 'tentacle 1': trailing(-11, .12),
            'wing': Track(turn=flap), 'far wing': Track(turn=_times(flap, -1))}


def _squash(channel):
    """Track arguments that stretch a body upwards by `channel` while keeping its bulk."""
    return {'scale_y': _times(channel, 1, 1), 'scale_x': _times(channel, -.7, 1)}


def walk(flying, legged):
    stride = 8 if flying else 24
    tracks = _follow_through(wave(1), wave(20, 2) if flying else wave(9)) | {
        'leg': Track(turn=wave(stride)), 'far leg': Track(turn=wave(-stride)),
        'hind leg': Track(turn=wave(-stride)), 'far hind leg': Track(turn=wave(stride)),
        'arm': Track(turn=wave(-16)), 'far arm': Track(turn=wave(9)), 'head': Track(turn=wave(2.5, lag=.15))}
    if flying:
        tracks['root'] = Track(y=wave(6), turn=-5)
    elif legged:
        tracks['root'] = Track(y=hops(-6, 2), turn=wave(2))
    else:
        tracks['root'] = Track(y=hops(-12), turn=wave(3), **_squash(wave(.07, lag=.25)))
    return Sequence(15, tracks, WALK_DISTANCE)


def idle(flying, blink):
    frames, breath = 41, wave(1)
    tracks = _follow_through(breath, wave(15, 3) if flying else wave(7)) | _face(frames, shut=[(blink, blink + 1)]) | {
        'root': Track(y=wave(6)) if flying else Track(**_squash(wave(.025))),
        'head': Track(y=wave(1.6, lag=.1), turn=wave(2, lag=.2)),
        'arm': Track(turn=wave(-7, lag=.1)), 'far arm': Track(turn=wave(5, lag=.1))}
    return Sequence(frames, tracks)


def frolic(flying):
    """Looks about, then hops twice for joy."""
    frames = 37
    hop = eased((0, 0), (.46, 0), (.56, 1), (.66, 0), (.76, .8), (.86, 0))
    bounce = eased((.36, 0), (.45, -.09), (.54, .07), (.66, -.08), (.75, .05), (.87, -.05), (1, 0))
    tracks = _follow_through(wave(1.2, 3), wave(16, 4 if flying else 2)) | {
        'root': Track(y=_times(hop, -20), **_squash(bounce)),
        'head': Track(turn=eased((0, 0), (.1, 10), (.2, 10), (.3, -8), (.4, -8), (.5, 3), (1, 0))),
        'arm': Track(turn=_times(hop, -60)), 'far arm': Track(turn=_times(hop, 16)),
        'leg': Track(turn=_times(hop, 18)), 'far leg': Track(turn=_times(hop, 24)),
        'hind leg': Track(turn=_times(hop, -20)), 'far hind leg': Track(turn=_times(hop, -16))}
    return Sequence(frames, tracks | _face(frames, shut=[(9, 10), (18, 31)], shouting=[(18, 31)]))


def triumph(four_legged):
    """Gathers itself, then rises with everything spread wide."""
    frames = 31
    rise = eased((0, 0), (.2, -.3), (.38, 1.1), (.48, 1), (.76, 1), (.92, 0))
    stretch = eased((0, 0), (.2, -.13), (.34, .11), (.5, .03), (.78, .03), (.92, -.07), (1, 0))
    tracks = _follow_through(wave(1.3, 2), lambda phase: -14 * rise(phase) + wave(12, 3)(phase)) | {
        'root': Track(y=lambda phase: -22 * max(0, rise(phase)), **_squash(stretch)),
        'body': Track(turn=_times(rise, 20 if four_legged else 4)), 'head': Track(turn=_times(rise, 7)),
        'mane': Track(scale=_times(rise, .14, 1)), 'crest': Track(scale=_times(rise, .2, 1)),
        'arm': Track(turn=_times(rise, -85)), 'far arm': Track(turn=_times(rise, 26)),
        'prop': Track(turn=_times(rise, -30)),
        'leg': Track(turn=_times(rise, 44 if four_legged else -18)), 'far leg': Track(turn=_times(rise, 36)),
        'hind leg': Track(turn=_times(rise, -24)), 'far hind leg': Track(turn=_times(rise, -20))}
    return Sequence(frames, tracks | _face(frames, shut=[(4, 8), (17, 23)], shouting=[(10, 24)]))


def attack(fighting_class):
    """Winds up and strikes: fighters lunge, rangers loose and recoil, casters rise and thrust."""
    frames = 11
    strike = eased((0, 0), (.3, -.6), (.5, 1), (.7, .8), (1, 0))
    if fighting_class in SHOOTERS:
        root = Track(x=eased((0, 0), (.3, 8), (.5, -14), (.7, 10), (1, 0)), turn=_times(strike, -7),
                     **_squash(_times(strike, -.08)))
    elif fighting_class in CASTERS:
        root = Track(x=_times(strike, -14), y=eased((0, 0), (.3, -24), (.5, -14), (.9, 0)), turn=_times(strike, -9),
                     **_squash(_times(strike, -.08)))
    else:
        root = Track(x=_times(strike, -40), y=eased((.3, 0), (.5, -14), (.8, 0)), turn=_times(strike, -13),
                     **_squash(_times(strike, -.06)))
    swing = 10 if fighting_class in SHOOTERS else -34
    tracks = _follow_through(_times(strike, -1.6), _times(strike, 26)) | {
        'root': root, 'head': Track(turn=_times(strike, -8), x=_times(strike, -4)),
        'far arm': Track(turn=_times(strike, swing)),
        'prop': Track(turn=_times(strike, swing * .7), scale=_times(strike, .12, 1)),
        'arm': Track(turn=_times(strike, -45)),
        'leg': Track(turn=_times(strike, 34)), 'far leg': Track(turn=_times(strike, 42)),
        'hind leg': Track(turn=_times(strike, -30)), 'far hind leg': Track(turn=_times(strike, -24))}
    return Sequence(frames, tracks | _face(frames, shouting=[(5, 9)]))


def hit():
    frames = 9
    reel = eased((0, 0), (.25, 1), (.5, .7), (.8, -.15), (1, 0))
    tracks = _follow_through(_times(reel, 2), _times(reel, 26)) | {
        'root': Track(x=_times(reel, 20), turn=_times(reel, 10), **_squash(_times(reel, -.09))),
        'head': Track(turn=_times(reel, 12)), 'hat': Track(y=_times(reel, -12), turn=_times(reel, 10)),
        'arm': Track(turn=_times(reel, -55)), 'far arm': Track(turn=_times(reel, 18)),
        'leg': Track(turn=_times(reel, 18)), 'far leg': Track(turn=_times(reel, 28))}
    return Sequence(frames, tracks | _face(frames, wincing=[(2, 7)], shouting=[(2, 6)]))


def sequences_for(species, joint_names):
    flying = species.look.hover > 0
    blink = 8 + species.id * 7 % 28  # so that a team does not blink in unison
    six = [walk(flying, 'leg' in joint_names), idle(flying, blink), frolic(flying), triumph('hind leg' in joint_names),
           attack(species.fighting_class), hit()]
    for sequence in six:
        sequence.tracks = {name: track for name, track in sequence.tracks.items() if name in joint_names}
    return six
