"""Contact sheets of the species, composed from the built files so that they show what the game will."""
from functools import partial

from PIL import Image, ImageDraw

from bodies.preview import Preview, stack
from creatures.assets import AGE, SEQUENCE_COUNT, icon_path, portrait_path
from creatures.species import all_species
from paint import ELEMENTS, light
from pipeline import contact_sheet

FRAMES_SHOWN = 3


def _of_element(element):
    return [species for species in all_species().values() if species.element == element]


def _tile(file, species, size):
    tile = Image.new('RGBA', (size, size), light(ELEMENTS[species.element][4], .3))
    tile.alpha_composite(Image.open(file).convert('RGBA').resize((size, size), Image.LANCZOS))
    return tile


def portraits(element, assets):
    tiles = []
    for species in _of_element(element):
        tiles.append(_tile(assets / portrait_path(species.id), species, 390))
        ImageDraw.Draw(tiles[-1]).text((8, 6), f'{species.name} {"*" * species.look.star}', fill='black')
    return stack(tiles, columns=5)


def sequences(element, assets):
    """A line for each species, with a few frames of each of its sequences."""
    previews = [Preview.of(assets, species.id, AGE) for species in _of_element(element)]
    return stack([preview.strip(number, FRAMES_SHOWN, (140, 150), (74, 140), .7, ('#6F7F9B', '#7F8FAB')[number % 2])
                  for preview in previews for number in range(SEQUENCE_COUNT)], columns=SEQUENCE_COUNT)


@contact_sheet('species-icons')
def icons(assets):
    tiles = [_tile(assets / icon_path(species.id), species, 128) for species in all_species().values()]
    return stack(tiles, columns=15)


for name in ELEMENTS:
    contact_sheet(f'species-{name.lower()}')(partial(portraits, name))
    contact_sheet(f'sequences-{name.lower()}')(partial(sequences, name))
