"""Declares a village building: its button picture with the name painted in, and the body that moves on it."""
from dataclasses import dataclass
from typing import Callable

from bodies import Body, Joint, Sequence, Track, add_body, delayed, wave
from paint import at, flame, flat, glow, name_plate, oval, sparkle
from pipeline import add_picture

# From the picture's lower edge, where the body's origin is, up to the ground line.
FOOT = 40
LOOP_FRAMES = 81
SHADOW = '#1F5A3A'
BUILDINGS = []


@dataclass
class Building:
    """`draw` and `moving_parts` work around the middle of the ground line; `place` is the game's, for the preview."""
    name: str
    label: str
    size: tuple
    zoom: float
    place: tuple
    draw: Callable
    body_id: int = None
    moving_parts: Callable = None

    @property
    def path(self):
        return f'Replace/Theme/btn-main-layer-{self.name}.png'

    def art(self):
        w, h = self.size
        shadow = flat(oval(3, 0, w * .47, 17), SHADOW, .24)
        plate = at(0, 19, name_plate(0, 0, self.label), 1.14)
        return at(w / 2, h - FOOT, shadow + at(0, 0, self.draw(), self.zoom) + plate)

    def body(self):
        """`moving_parts` gives (joint, track) pairs."""
        parts = list(self.moving_parts())
        ground = Joint('ground', '', 0, -FOOT / self.zoom, front=[joint for joint, _ in parts])
        return Body(ground, [Sequence(LOOP_FRAMES, {joint.name: track for joint, track in parts})], self.zoom)


def add_building(*args):
    building = Building(*args)
    BUILDINGS.append(building)
    add_picture(building.path, *building.size, building.art)
    if building.body_id:
        add_body(building.body_id, 'a', 'Other/', building.body)


def twinkles(*places, colour='#FFFFFF'):
    for i, (x, y) in enumerate(places):
        swell = delayed([(0, .1), (.15, 1), (.3, .1), (1, .1)], i / len(places))
        show = delayed([(0, 0), (.08, 1), (.22, 1), (.3, 0), (1, 0)], i / len(places))
        yield Joint(f'twinkle{i}', sparkle(0, 0, 10, colour), x, y), Track(scale=swell, opacity=show)


def fires(size, *places):
    art = glow(0, -30 * size, 70 * size, '#FFE58A') + at(0, 0, flame(), size)
    for i, (x, y) in enumerate(places):
        yield Joint(f'fire{i}', art, x, y), Track(scale_y=wave(.12, 6, i * .4, 1), turn=wave(5, 4, i * .3))


def rising(name, art, height, *places):
    """Things that drift up and fade, one after another, and sink back unseen."""
    for i, (x, y) in enumerate(places):
        lag = i / len(places)
        yield Joint(f'{name}{i}', art, x, y), Track(
            x=wave(5, 2, lag), y=delayed([(0, 0), (.9, -height), (1, 0)], lag),
            opacity=delayed([(0, 0), (.12, 1), (.6, 1), (.88, 0), (1, 0)], lag))


def spinning(turns=1):
    return Track(turn=[(0, 0), (1, 360 * turns)])
