"""The species' art: everyone has a figure of their own, and nothing is cut off when it is packed."""
import unittest
from collections import defaultdict

from bodies import measure
from creatures import all_species
from paint import at
from pipeline import render_image

SILHOUETTE = 'plan', 'skull', 'ears', 'horns', 'crest', 'hat', 'mane', 'back', 'tail', 'wings'


class Species(unittest.TestCase):
    def test_no_species_is_a_recolour_of_another(self):
        wearers = defaultdict(list)
        for species in all_species().values():
            wearers[tuple(getattr(species.look, feature) for feature in SILHOUETTE)].append(species.name)
        self.assertEqual([names for names in wearers.values() if len(names) > 1], [])

    def test_measured_bounds_hold_the_painted_art_closely(self):
        size, slack = 600, 16
        for species in list(all_species().values())[::11]:
            with self.subTest(species.name):
                art = at(size / 2, size * .8, species.art)
                left, top, right, bottom = render_image(size, size, art, 1).getchannel('A').getbbox()
                box = measure(art).grown(1)
                for margin in left - box.left, top - box.top, box.right - right, box.bottom - bottom:
                    self.assertTrue(0 <= margin < slack, margin)
