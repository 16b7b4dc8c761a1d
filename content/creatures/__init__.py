"""The species' art. A Look names a plan and features; the plan hangs the features on joints; the sequences move them.

To draw a new species, give it a Look under its catalogue name in `looks/`:

    'Dewdrake': Look('cub', skull='pup', mouth='laugh', ears='fin', wings='bat', tail='fluke', coat='#5FDCE0'),

The plans are in `plans/`, and a feature is the function of that name in its `anatomy/` module (`ears='fin'` is
`ears.fin`), so a new feature is one new function. The body, its sequences, the icon and the portrait follow.

For a creature in another picture, by its id: `from creatures import standing, fitted, face`.
"""
from .pictures import face, fitted, standing
from .species import all_species

__all__ = ['all_species', 'face', 'fitted', 'standing']
