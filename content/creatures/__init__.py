"""The species' art. A Look names a plan and features; the plan hangs the features on joints; the sequences move them.

For a creature in another picture, by its id: `from creatures import standing, fitted, face`.
"""
from .pictures import face, fitted, standing
from .species import all_species

__all__ = ['all_species', 'face', 'fitted', 'standing']
