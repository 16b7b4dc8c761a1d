"""What belongs to the player rather than to a creature: levels, the starting wallet and the daily bonus."""
import json

from .tables import LARGEST_NUMBER, RESOURCE_IDS, WALLET_RESOURCES, Table

BONUS_DAYS = 30
BONUS_TYPES = {'gems': 1, 'food': 2, 'materials': 3}
CREATURE_BONUS_TYPES = {2: 4, 3: 5, 4: 6, 5: 7}


class Account:
    """levels.csv and wallet.csv."""

    def __init__(self, folder):
        self.levels = Table(folder, 'levels').numbered('level')
        self.levels[1].require(self.levels[1].number('xp') == 0, 'level 1 starts at 0 xp')
        for level, row in list(self.levels.items())[1:]:
            row.require(row.number('xp') > self.levels[level - 1].number('xp'), 'xp must rise from level to level')
        wallet = Table(folder, 'wallet')
        self.wallet = wallet.by('resource')
        wallet.require(tuple(self.wallet) == WALLET_RESOURCES, f'the rows must be {", ".join(WALLET_RESOURCES)}')

    def level_at(self, xp):
        return max(level for level, row in self.levels.items() if row.number('xp') <= xp)

    def rows(self):
        for level, row in self.levels.items():
            yield 'levels', {'levelid': level, 'experience': row.number('xp'), 'coins': row.number('coins'),
                             'bucks': row.number('gems')}
        for resource, row in self.wallet.items():
            yield 'resources', {'resid': RESOURCE_IDS[resource], 'res_name': row.text('picture'),
                                'display_name': row.text('title'), 'amount': row.number('amount'),
                                'capacity': LARGEST_NUMBER}


def bonus_entry(day, row):
    (unit, amount), = row.amounts('reward', (*BONUS_TYPES, 'stars')).items()
    if unit != 'stars':
        return {'day': day, 'type': BONUS_TYPES[unit], 'quantity': amount}
    row.require(amount in CREATURE_BONUS_TYPES, 'a bonus creature has 2 to 5 stars')
    row.require(day < BONUS_DAYS, 'the last day starts the calendar again, and has no time to show a creature')
    return {'day': day, 'type': CREATURE_BONUS_TYPES[amount], 'quantity': 1}


def daily_bonus_json(folder):
    days = Table(folder, 'daily_bonus').numbered('day', last=BONUS_DAYS)
    return json.dumps({'BonusData': [bonus_entry(day, row) for day, row in days.items()]}, indent=1) + '\n'
