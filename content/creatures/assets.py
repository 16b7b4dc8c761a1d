"""Declares each species' body, icon and market portrait."""
from bodies import ANIMATION_FOLDER, Body, add_body
from creatures.pictures import ICON_SIZE, PORTRAIT_SIZE, icon, portrait
from creatures.sequences import sequences_for
from creatures.species import all_species
from pipeline import add_picture

AGE = 'b'
SEQUENCE_COUNT = 6
# A fight draws a body of these sizes at 85 % and at 70 %, which keeps heads clear of the bars of the row behind.
USUAL_SIZE, TALL_SIZE = '200', '300'
TALLEST_USUAL = 150
STILL_DENSITY = 1.5  # icons and portraits are always shown smaller than they are, and many at once


def icon_path(species_id):
    return f'{ANIMATION_FOLDER}Animal/{species_id}/i{species_id}{AGE}.png'


def portrait_path(species_id):
    return f'{ANIMATION_FOLDER}Animal/FrontFace/pi{species_id}{AGE}.png'


def body_of(species):
    joint_names = {joint.name for joint in species.skeleton.walk()}
    size = TALL_SIZE if -species.bounds.top * species.zoom > TALLEST_USUAL else USUAL_SIZE
    return Body(species.skeleton, sequences_for(species, joint_names), species.zoom, size)


def declare(species):
    add_body(species.id, AGE, f'Animal/{species.id}/', body_of, species, sequences=SEQUENCE_COUNT)
    for path, size, draw in (icon_path, ICON_SIZE, icon), (portrait_path, PORTRAIT_SIZE, portrait):
        add_picture(path(species.id), size, size, draw, species.id, density=STILL_DENSITY, centred=True)


for listed in all_species().values():
    declare(listed)
