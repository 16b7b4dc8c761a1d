"""The campaign: its maps, their battles, and the road that the battles of every map stand on."""
from .growth import LAST_TIER
from .tables import RESOURCE_IDS, Table, price_text

CAMPAIGN_KIND = 1
TOWER_MAP = 1094
STOPS_A_STRIP = 10
MOST_BATTLES_A_MAP = 40
# The Heroic Track is set up when battle 10 of map 1 opens.
FEWEST_BATTLES_ON_MAP_ONE = 10
STRIP_WIDTH = 1136
LOWEST_STOP, HIGHEST_STOP = 110, 520
STAGES = 18
TEAM_SIZE = 6
MOST_REWARDS = 5
IDLE_RESOURCES = ('coins', 'food', 'xp')


def read_road(folder):
    """The position of each stop on its strip picture, as the game reads it."""
    positions = []
    for index, row in enumerate(Table(folder, 'road').numbered('stop', last=MOST_BATTLES_A_MAP).values()):
        row.require(row.number('strip') == index // STOPS_A_STRIP + 1, f'a strip holds {STOPS_A_STRIP} stops')
        positions.append(f'{row.number("x", 0, STRIP_WIDTH)},{row.number("y", LOWEST_STOP, HIGHEST_STOP)}')
    return positions


def reward_of(battle):
    return battle.amounts('reward', RESOURCE_IDS, most=MOST_REWARDS)


class Campaign:
    """maps.csv, battles.csv and road.csv."""

    def __init__(self, folder, roster):
        self.roster = roster
        self.road = read_road(folder)
        self.maps = Table(folder, 'maps').numbered('map')
        self.battles = Table(folder, 'battles').numbered('battle')
        self.battles_of = {map_id: [] for map_id in self.maps}
        previous_map = 1
        for row in self.battles.values():
            map_id = row.number('map')
            on_map = row.find(map_id, self.battles_of, 'map')
            row.require(map_id >= previous_map, f'map {map_id} comes after map {previous_map}')
            row.require(len(on_map) < MOST_BATTLES_A_MAP, f'map {map_id} has more than {MOST_BATTLES_A_MAP} battles')
            on_map.append(row)
            previous_map = map_id
        for map_id, row in self.maps.items():
            fewest = FEWEST_BATTLES_ON_MAP_ONE if map_id == 1 else 1
            row.require(len(self.battles_of[map_id]) >= fewest, f'the map needs {fewest} or more battles')

    def opponents_text(self, row):
        opponents = row.items('opponents')
        row.require(opponents, 'the battle has no opponents')
        row.require(len(opponents) <= TEAM_SIZE, f'a team has at most {TEAM_SIZE} places')
        entries = []
        for opponent in opponents:
            name, _, level = opponent.rpartition(' ')
            row.require(name, f'"{opponent}" is not a species and a level')
            species = row.find(name, self.roster.by_name, 'species')
            entries.append(f'{species.id},{row.parse(level, "level", 1, self.roster.growth.cap(LAST_TIER))}')
        return ';'.join(entries)

    def rows(self):
        for map_id, map_row in self.maps.items():
            yield 'map_info', {'map_id': map_id, 'name': map_row.text('name'), 'kind': CAMPAIGN_KIND}
            for row, position in zip(self.battles_of[map_id], self.road):
                yield 'battle_info', {
                    'battle_id': row.number('battle'), 'map_id': map_id, 'position': position,
                    'stage': str(row.number('stage', 1, STAGES)), 'opponents': self.opponents_text(row),
                    'idle_rates': price_text({unit: row.number(f'idle_{unit}') for unit in IDLE_RESOURCES}),
                    'win_reward': price_text(reward_of(row))}
        yield 'map_info', {'map_id': TOWER_MAP, 'name': 'Cave of Evolution', 'kind': TOWER_MAP}
