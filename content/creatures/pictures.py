"""Still pictures of a species, for its icon and portrait and for anyone who wants a creature in their art."""
from dataclasses import replace

from bodies import measure
from creatures.plans.fittings import head
from creatures.species import all_species
from paint import at, each, glow, ground_shadow, sparkle

ICON_SIZE, PORTRAIT_SIZE = 128, 260
ICON_HEAD_SIZE = 1.15  # a larger head keeps the face readable when small
RADIANT_STAR = 5


def _fit(art, box, width, height):
    return at(0, 0, at(-(box.left + box.right) / 2, -(box.top + box.bottom) / 2, art),
              min(width / box.width, height / box.height))


def standing(species_id, shadow=True):
    """The creature at its size in the game, about 150 x 150, facing left with the origin between its feet."""
    species = all_species()[species_id]
    ground = ground_shadow(4, -1, species.bounds.width * .3) if shadow else ''
    return at(0, 0, ground + species.art, species.zoom)


def fitted(species_id, width, height):
    """The whole creature, as large as fits a box around the origin."""
    species = all_species()[species_id]
    return _fit(species.art, species.bounds, width, height)


def face(species_id, size):
    """The head alone with its ears and hat, as large as fits a square around the origin."""
    art = head(replace(all_species()[species_id].look, charm=''), 0, 0).draw()
    return _fit(art, measure(art), size, size)


def icon(species_id):
    species = all_species()[species_id]
    look = replace(species.look, charm='')
    if species.skeleton.front[0].art:  # it has a torso, which may give way to the head
        look = replace(look, head_size=look.head_size * ICON_HEAD_SIZE, wing_size=look.wing_size * .9,
                       tail_size=look.tail_size * .9)
    cute = replace(species, look=look)
    return _fit(cute.art, cute.bounds, ICON_SIZE - 2, ICON_SIZE - 2)


def portrait(species_id):
    """For the market's card, around its centre. The card's stars cover the top, so the creature keeps low."""
    species = all_species()[species_id]
    box, star, floor = species.bounds, species.look.star, 114
    zoom = min((208 + 8 * star) / box.width, (178 + 8 * star) / -box.top, 1.45)
    aura = glow(0, 0, 128, '#FFF9D9') + each(sparkle, [(-104, -70, 9), (110, 60, 7), (100, -84, 6), (-112, 66, 5)])
    figure = ground_shadow(4, -1, box.width * .3) + species.art
    return (aura if star >= RADIANT_STAR else '') + at(-(box.left + box.right) / 2 * zoom, floor, figure, zoom)
