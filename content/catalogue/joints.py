"""The product_joint rows, and the check that everything which the catalogue names has a body to be shown with."""
from bodies import check_row

FIGHTING_AGE = 'b'
SPECIES_SEQUENCES = 6


def check_bodies(catalogue, joint_rows):
    bodies = {row.productid: row for row in joint_rows if row.age == FIGHTING_AGE}
    for species in catalogue.roster.all:
        species.identity.require(species.id in bodies, f'{species.name} has no body')
        check_row(bodies[species.id], SPECIES_SEQUENCES)
    for skill_id, row in catalogue.elements.skills.items():
        row.require(skill_id in bodies, f'{row.text("name")} has no effect body')
