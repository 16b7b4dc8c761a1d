"""How strong creatures are. Stars and tiers give one number, strength; the class shares it out among the stats."""
from collections import Counter

from .tables import Table, price_text

CLASSES = 5
MOST_STARS = 6
LAST_TIER = 5
TUTORIAL_LEVEL = 5
SHARED_STATS = ('attack', 'defence', 'health')
HIT_POINTS_PER_POWER = 3
SPEED_PER_LEVEL = 1
SPEED_PER_EVOLUTION = 2
# With less attack than this, two healers undo each other's hits and the fight never ends.
MOST_HIT_POINTS_PER_ATTACK = 12


def stat_block(shares, speed):
    attack, defence, health = (round(shares[stat]) for stat in SHARED_STATS)
    return {'power': attack + (defence + health) // HIT_POINTS_PER_POWER,
            'attack': attack, 'defence': defence, 'health': health, 'speed': speed}


def scaled(shares, percentages):
    return {stat: shares[stat] * percentages.number(stat, least=1) / 100 for stat in SHARED_STATS}


class Growth:
    """classes.csv, stars.csv, tempers.csv and tiers.csv."""

    def __init__(self, folder):
        self.classes = Table(folder, 'classes').numbered('class', last=CLASSES)
        self.stars = Table(folder, 'stars').numbered('star', last=MOST_STARS)
        self.tempers = Table(folder, 'tempers').by('temper')
        self.tiers = Table(folder, 'tiers').numbered('tier', first=0, last=LAST_TIER)
        self.check_caps()
        for row in self.classes.values():
            row.require(row.number('defence') + row.number('health') <= MOST_HIT_POINTS_PER_ATTACK
                        * row.number('attack'), 'the attack is too low for these hit points: healers would stall')

    def check_caps(self):
        self.tiers[0].require(self.cap(0) >= TUTORIAL_LEVEL, f'the tutorial needs a cap of {TUTORIAL_LEVEL} or more')
        for tier in range(1, LAST_TIER + 1):
            self.tiers[tier].require(self.cap(tier) > self.cap(tier - 1), 'level_cap must rise from tier to tier')

    def cap(self, tier):
        return self.tiers[tier].number('level_cap')

    def max_tier(self, star):
        return self.stars[star].number('max_tier', 1, LAST_TIER)

    def shares(self, strength, fighting_class):
        return scaled(dict.fromkeys(SHARED_STATS, strength), self.classes[fighting_class])

    def base(self, star, fighting_class, temper):
        shares = scaled(self.shares(self.stars[star].number('strength', least=1), fighting_class), temper)
        speed = self.classes[fighting_class].number('speed') + self.stars[star].number('speed')
        return stat_block(shares, speed + temper.number('speed', least=-speed))

    def per_level(self, tier, fighting_class):
        return stat_block(self.shares(self.tiers[tier].number('growth', least=1), fighting_class), SPEED_PER_LEVEL)

    def on_evolving(self, tier, fighting_class):
        speed = SPEED_PER_EVOLUTION if tier else 0
        return stat_block(self.shares(self.tiers[tier].number('boost'), fighting_class), speed)

    def fully_grown(self, species):
        """The stats of a player's creature at the cap of its last tier."""
        stats, level = Counter(species.stats), 1
        for tier in range(self.max_tier(species.star) + 1):
            levels, level = self.cap(tier) - level, self.cap(tier)
            stats.update(self.on_evolving(tier, species.fighting_class))
            stats.update({stat: levels * step for stat, step in self.per_level(tier, species.fighting_class).items()})
        return stats

    def rows(self):
        for tier, row in self.tiers.items():
            price = price_text({'coins': row.number('coins'), 'materials': row.number('materials')})
            for fighting_class in self.classes:
                key = {'tier': tier, 'rarity': fighting_class}
                yield 'fighter_update', key | self.per_level(tier, fighting_class)
                yield 'fighter_evolve', key | self.on_evolving(tier, fighting_class) | {
                    'price': price, 'level_cap': self.cap(tier)}
