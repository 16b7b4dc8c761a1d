"""What a species looks like: a body plan, the names of its features and its colours."""
from dataclasses import dataclass, replace

from paint import GOLD, ink, shade
from pipeline import ContentError


@dataclass(frozen=True)
class Look:
    """Each feature names a function in the anatomy module of that kind; several names are drawn over each other.

    The colours that are left empty come from the species' element, and `star` from the catalogue.
    """
    plan: str
    skull: str = 'round'
    mouth: str = 'smile'
    eyes: str = 'sweet'
    face: str = 'bib'
    eyewear: str = ''
    ears: str = ''
    horns: str = ''
    crest: str = ''
    hat: str = ''
    mane: str = ''
    marks: str = ''
    back: str = ''
    outfit: str = ''
    collar: str = ''
    tail: str = ''
    wings: str = ''
    arms: str = ''
    feet: str = 'paw'
    held: str = ''
    charm: str = ''
    coat: str = ''
    belly: str = ''
    accent: str = ''
    glow: str = ''
    trim: str = GOLD
    iris: str = '#2E9BE8'
    head_size: float = 1
    wing_size: float = 1
    tail_size: float = 1
    hover: float = 0
    star: int = 1

    @property
    def ink(self):
        return ink(self.coat)

    def far(self):
        """The same creature in shadow, for the limbs on its far side."""
        return replace(self, coat=shade(self.coat), accent=shade(self.accent))

    def draw(self, module, names):
        """The art of the named features of an anatomy module."""
        return ''.join(feature(module, name)(self) for name in names.split())


def feature(module, name):
    if not hasattr(module, name):
        raise ContentError(f'{module.__name__} has no "{name}"')
    return getattr(module, name)
