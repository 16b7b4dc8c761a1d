"""Movement, written as curves over a sequence and boiled down to the few keyframes that the game needs.

A channel of a Track is a number, a list of (phase, value) joined by straight lines, or a function of the phase.
The phase runs from 0 to 1 over one pass.
"""
import math
from dataclasses import dataclass, field
from typing import NamedTuple

FRAME_SECONDS = .05
ONE_SHOT_FRAME_SECONDS = .024
LONGEST_TURN = 170  # the game turns along the shorter arc, so a spin needs a key before every half turn


class Pose(NamedTuple):
    """A joint's departure from rest: y grows downwards and turns are clockwise degrees."""
    x: float
    y: float
    scale_x: float
    scale_y: float
    turn: float
    opacity: float


TOLERANCE = Pose(x=.3, y=.3, scale_x=.006, scale_y=.006, turn=.6, opacity=.02)


def wave(amplitude, cycles=1, lag=0, centre=0):
    """A sine wave that loops; `lag` delays it by that share of a cycle."""
    return lambda phase: centre + amplitude * math.sin(math.tau * (phase * cycles - lag))


def hops(height, count=1, centre=0):
    """Arcs that start and end at `centre`, like a bouncing ball."""
    return lambda phase: centre + height * abs(math.sin(math.pi * phase * count))


def eased(*keys):
    """Passes through (phase, value) keys, slowing down at each."""
    return lambda phase: _between(keys, phase, lambda t: t * t * (3 - 2 * t))


def delayed(channel, lag):
    """The same looping channel, later by `lag` of a pass."""
    return lambda phase: value_at(channel, (phase - lag) % 1)


def value_at(channel, phase):
    if callable(channel):
        return channel(phase)
    if isinstance(channel, (int, float)):
        return channel
    return _between(channel, phase, lambda t: t)


def _between(keys, phase, ease):
    if phase <= keys[0][0]:
        return keys[0][1]
    for (start, first), (end, second) in zip(keys, keys[1:]):
        if phase <= end:
            return first + (second - first) * ease((phase - start) / (end - start))
    return keys[-1][1]


@dataclass(frozen=True)
class Track:
    """How one joint moves. `scale` multiplies both axes; without `opacity` the joint keeps its own."""
    x: object = 0
    y: object = 0
    turn: object = 0
    scale: object = 1
    scale_x: object = 1
    scale_y: object = 1
    opacity: object = None

    def pose(self, phase, rest_opacity):
        scale = value_at(self.scale, phase)
        opacity = rest_opacity if self.opacity is None else value_at(self.opacity, phase)
        return Pose(value_at(self.x, phase), value_at(self.y, phase), scale * value_at(self.scale_x, phase),
                    scale * value_at(self.scale_y, phase), value_at(self.turn, phase), min(1, max(0, opacity)))

    def keyframes(self, frames, rest_opacity=1):
        """(frame, Pose) pairs, counted from frame 1, between which straight lines follow the curves closely."""
        poses = [self.pose(index / (frames - 1), rest_opacity) for index in range(frames)]
        kept = [0]
        for index in range(2, frames):
            if not _is_straight(poses, kept[-1], index):
                kept.append(index - 1)
        if any(pose != poses[0] for pose in poses):
            kept.append(frames - 1)
        return [(index + 1, poses[index]) for index in kept]


def _is_straight(poses, start, end):
    first, last = poses[start], poses[end]
    if abs(last.turn - first.turn) > LONGEST_TURN:
        return False
    for index in range(start + 1, end):
        share = (index - start) / (end - start)
        for actual, begin, finish, tolerance in zip(poses[index], first, last, TOLERANCE):
            if abs(begin + (finish - begin) * share - actual) > tolerance:
                return False
    return True


@dataclass
class Sequence:
    """One numbered animation. A pass lasts `frames - 1` frames; a joint without a track rests."""
    frames: int
    tracks: dict = field(default_factory=dict)
    distance: int = 0
