"""Declares each species' body, icon and market portrait."""
from bodies import ANIMATION_FOLDER, Body, add_body
from creatures.pictures import ICON_SIZE, PORTRAIT_SIZE, icon, portrait
from creatures.sequences import sequences_for
from creatures.species import all_species
from pipeline import add_picture

AGE = 'b'
SEQUENCE_COUNT = 6
SIZE_PERCENT = '200'  # a fight draws such a body at 85 %, which keeps heads clear of the bars of the row behind
STILL_DENSITY = 1.5  # icons and portraits are always shown smaller than they are, and many at once


def icon_path(species_id):
    return f'{ANIMATION_FOLDER}Animal/{species_id}/i{species_id}{AGE}.png'


def portrait_path(species_id):
    return f'{ANIMATION_FOLDER}Animal/FrontFace/pi{species_id}{AGE}.png'


def body_of(species):
    joint_names = {joint.name for joint in species.skeleton.walk()}
    return Body(species.skeleton, sequences_for(species, joint_names), species.zoom, SIZE_PERCENT)


def declare(species):
    add_body(species.id, AGE, f'Animal/{species.id}/', body_of, species, sequences=SEQUENCE_COUNT)
    for path, size, draw in (icon_path, ICON_SIZE, icon), (portrait_path, PORTRAIT_SIZE, portrait):
        add_picture(path(species.id), size, size, draw, species.id, density=STILL_DENSITY, centred=True)


for listed in all_species().values():
    declare(listed)
