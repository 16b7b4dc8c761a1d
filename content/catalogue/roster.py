"""The species: who they are (species.csv), and what they cost, can do and are fused from (roster.csv)."""
import re

from .elements import ELEMENTS, LAST_SPECIES_ID
from .growth import CLASSES, MOST_STARS
from .tables import MARKET_CURRENCIES, Row, Table, price_text

CREATURE_CATEGORY = 2
FEWEST_FUSION_STARS = 4
FEWEST_INGREDIENTS, MOST_INGREDIENTS = 2, 6
# The Heroic Track draws its boss from these, and one that heals could never be worn down.
HEROIC_STARS = 5
HEALING_CLASSES = (1, 5)
DURATION = r'[1-9][0-9]*[dhms]( [0-9]+[dhms])*'

IDS_IN_THE_GAME_CODE = {
    'a new player': (2821, 2830),
    'the fallback creature': (2808,),
    'the jigsaw': (2348, 2847, 2861, 2870, 2811, 2868, 2830, 2806, 2831, 2822, 2841, 2976, 2823),
    'a pack': (2963, 3008, 5900, 5904, 5908, 5911, 5916, 5920, 5933, 5936),
    'a chest': (2891, 2889, 2890, 2888, 2892, 5895, 5878, 5926, 5903, 5825),
}


class Species:
    """A row of species.csv joined with its row of roster.csv."""

    def __init__(self, identity, terms, growth, elements, last_level):
        self.identity, self.terms = identity, terms
        self.id = identity.number('id', 1, LAST_SPECIES_ID)
        self.name = identity.text('name')
        self.element = identity.number('element', 1, ELEMENTS)
        self.fighting_class = identity.number('class', 1, CLASSES)
        self.star = identity.number('star', 1, MOST_STARS)
        identity.require(self.star != HEROIC_STARS or self.fighting_class not in HEALING_CLASSES,
                         f'a healer of {HEROIC_STARS} stars would be a Heroic Track boss that cannot be beaten')
        self.level = terms.number('level', 1, last_level)
        self.price = terms.amounts('price', MARKET_CURRENCIES)
        temper = terms.find(terms.text('temper'), growth.tempers, 'temper')
        self.stats = growth.base(self.star, self.fighting_class, temper)
        self.skill_ids = [terms.find(name, elements.skill_ids, 'skill') for name in terms.items('skills')]
        terms.require(self.skill_ids, 'a species needs at least one skill')


class Roster:
    """Every species, by name and in the order of its id."""

    def __init__(self, folder, growth, elements, last_level):
        self.growth = growth
        identities, terms = Table(folder, 'species'), Table(folder, 'roster')
        ids, named, terms_of = identities.by('id', Row.number), identities.by('name'), terms.by('species')
        for name, row in terms_of.items():
            row.find(name, named, 'species')
        self.by_name = {name: Species(row, row.find(name, terms_of, 'row in roster.csv for'), growth, elements,
                                      last_level) for name, row in named.items()}
        self.all = sorted(self.by_name.values(), key=lambda species: species.id)

        for user, needed in IDS_IN_THE_GAME_CODE.items():
            for species_id in needed:
                identities.require(species_id in ids, f'{user} needs a species with id {species_id}')
        for star in growth.stars:
            identities.require(any(each.star == star for each in self.all), f'no species has {star} stars')
        for fighting_class in growth.classes:
            identities.require(any(each.fighting_class == fighting_class for each in self.all),
                               f'no species is of class {fighting_class}')
        for name, element in elements.ids.items():
            terms.require(any(each.element == element and each.terms.items('fusion') for each in self.all),
                          f'no {name} species can be made by fusion')

    def recipe_text(self, target):
        row = target.terms
        ingredients = [row.find(name, self.by_name, 'species') for name in row.items('fusion')]
        if not ingredients:
            return '0'
        row.require(target.star >= FEWEST_FUSION_STARS, f'fusion only makes {FEWEST_FUSION_STARS} stars or more')
        row.require(FEWEST_INGREDIENTS <= len(ingredients) <= MOST_INGREDIENTS,
                    f'a recipe has {FEWEST_INGREDIENTS} to {MOST_INGREDIENTS} ingredients')
        row.require(len(set(ingredients)) == len(ingredients), 'the recipe names a species twice')
        row.require(target not in ingredients, f'{target.name} is in its own recipe')
        return ';'.join(f'{each.id}-{each.element}-{each.star}-1' for each in ingredients)

    def hatch_time(self, star):
        row = self.growth.stars[star]
        row.require(re.fullmatch(DURATION, row.cell('hatch_time')), 'hatch_time is not a time such as "1h 30m"')
        return row.cell('hatch_time')

    def rows(self):
        for species in self.all:
            key = {'productid': species.id, 'name': species.name}
            yield 'product_info', key | {
                'categoryid': CREATURE_CATEGORY, 'level': species.level, 'element': species.element,
                'rarity': species.fighting_class, 'star': species.star,
                'max_tier': self.growth.max_tier(species.star), 'price': price_text(species.price),
                'hatch_time': self.hatch_time(species.star), 'fusion_recipe': self.recipe_text(species)}
            yield 'fighter_info', key | species.stats | {'skill_ids': ','.join(map(str, species.skill_ids))}
