"""What the effects put on a fighter share, and the plain hits and the heal.

The fight adds a power to the scene as light, 30 below the fighter's feet and a quarter wider than drawn, and mirrors
it so that the attacker is always on its left. Here places are measured from the middle of the fighter.
"""
from bodies import add_body, eased
from effects.effect import Effect, glide, rush
from effects.lights import flare, shock_ring

HIT_FRAMES, SKILL_FRAMES = 11, 17
WIDENING = 1.25
FEET = (0, 68)
HEART_HEIGHT = 30 + FEET[1]
GROUND_TILT = .3
# A plain hit is placed halfway between the two fighters, and belongs nearer to the one who is struck.
TOWARDS_TARGET = 36


def power(effect_id, frames, shift=0):
    """Declares a power from a function that fills in an Effect."""
    def declare(compose):
        def make():
            effect = Effect(frames, (shift, -HEART_HEIGHT), 1 / WIDENING)
            compose(effect)
            return effect.body()
        add_body(effect_id, 'b', f'Power/{effect_id}/', make, density=1.5)
        return compose
    return declare


def impact(effect, colour, span, place=(0, 0), size=1):
    effect.add(shock_ring(colour), place, span, scale=rush(.2, 1.2 * size), opacity=[(0, 0), (.15, 1), (1, 0)])
    effect.add(flare(colour), place, span, scale=eased((0, .3), (.25, size), (1, .5 * size)), turn=glide(0, 30))


def ground_wave(effect, colour, span, size=1.3):
    effect.add(shock_ring(colour), FEET, span, GROUND_TILT, scale=rush(.3, size))
