"""The catalogue's species joined to their looks."""
import csv
from dataclasses import dataclass, replace
from functools import cache, cached_property
from pathlib import Path

from bodies import Joint, measure
from creatures import plans
from creatures.look import Look, feature
from creatures.looks import LOOKS
from paint import ELEMENTS
from pipeline import ContentError

TABLE = Path(__file__).resolve().parents[1] / 'catalogue/species.csv'
CLASSES = 'Mage', 'Ranger', 'Warrior', 'Assassin', 'Priest'
LARGEST_ZOOM = .8


@dataclass(frozen=True)
class Species:
    id: int
    name: str
    element: str
    fighting_class: str
    look: Look

    @cached_property
    def skeleton(self):
        """The tree of joints, at the size that the anatomy is drawn in."""
        body = feature(plans, self.look.plan)(self.look)
        body.y -= self.look.hover
        return Joint('root', front=[body])

    @cached_property
    def art(self):
        return self.skeleton.draw()

    @cached_property
    def bounds(self):
        return measure(self.art)

    @property
    def zoom(self):
        """Brings the art to its size in the game. Fight slots are 140 apart; every star allows a little more."""
        star = self.look.star
        return min(LARGEST_ZOOM, (132 + 9 * star) / self.bounds.width, (118 + 10 * star) / -self.bounds.top)


def _species(row, line):
    if row['name'] not in LOOKS:
        raise ContentError(f'{TABLE.name}, row {line}: {row["name"]} has no look in creatures/looks')
    element = list(ELEMENTS)[int(row['element']) - 1]
    look = LOOKS[row['name']]
    colours = {name: getattr(look, name) or usual
               for name, usual in zip(('coat', 'belly', 'accent', 'glow'), ELEMENTS[element])}
    return Species(int(row['id']), row['name'], element, CLASSES[int(row['class']) - 1],
                   replace(look, star=int(row['star']), **colours))


@cache
def all_species():
    """Every species by id, in the catalogue's order."""
    with TABLE.open(newline='') as file:
        return {int(row['id']): _species(row, line) for line, row in enumerate(csv.DictReader(file), 2)}
