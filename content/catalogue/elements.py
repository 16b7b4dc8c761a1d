"""The elements, what each does to the others, and their skills."""
from .tables import Row, Table

ELEMENTS = 6
# Exact in binary, so that a hit comes out the same on every processor.
FACTORS = ('0.5', '0.75', '1', '1.25', '1.5', '1.75', '2')
LAST_SPECIES_ID = 7599
CENTRED_EFFECT = '50,50'


class Elements:
    """elements.csv, in which the row's element hits the column's, and skills.csv."""

    def __init__(self, folder):
        table = Table(folder, 'elements')
        self.table = table.numbered('element', last=ELEMENTS)
        self.ids = {name: row.number('element') for name, row in table.by('name').items()}
        skills = Table(folder, 'skills')
        self.skills = skills.by('id', Row.number)
        self.skill_ids = {name: row.number('id', least=LAST_SPECIES_ID + 1) for name, row in skills.by('name').items()}

    def rows(self):
        for attacker, row in self.table.items():
            for name, defender in self.ids.items():
                row.require(row.cell(name) in FACTORS, f'the factor against {name} is none of {", ".join(FACTORS)}')
                yield 'element_factor', {'elementid1': attacker, 'elementid2': defender,
                                         'factor': float(row.cell(name))}
        for skill_id, row in self.skills.items():
            yield 'skills', {'skillid': skill_id, 'skill_name': row.text('name'), 'unlock_level': 1,
                             'type': row.number('element', 1, ELEMENTS), 'c2': CENTRED_EFFECT}
