"""The tavern's quests (quests.csv): five for each day of a five-day round."""
from .campaign import TEAM_SIZE
from .growth import MOST_STARS
from .tables import WALLET_RESOURCES, Table, price_text

DAYS = 5
QUESTS_A_DAY = 5


def strongest_party(roster, elements, slots):
    """The summed power of the best fully grown creatures that fill the slots and cover the elements."""
    def best(element):
        return max(roster.growth.fully_grown(species)['power'] for species in roster.all
                   if element in (None, species.element))
    return sum(map(best, elements)) + (slots - len(elements)) * best(None)


def quest_rows(folder, roster, element_ids):
    table = Table(folder, 'quests')
    offered = dict.fromkeys(range(1, DAYS + 1), 0)
    for quest_id, row in table.numbered('quest').items():
        day, slots, power = row.number('day', 1, DAYS), row.number('slots', 1, TEAM_SIZE), row.number('power')
        elements = [row.find(name, element_ids, 'element') for name in row.items('elements')]
        row.require(len(elements) <= slots, 'the quest can never start: it has more elements than slots')
        row.require(power < strongest_party(roster, elements, slots),
                    f'the quest can never start: no party has more than {power} power')
        offered[day] += 1
        yield 'tavern_quests', {
            'quest_id': quest_id, 'day_no': day, 'quest_no': offered[day], 'quest_name': row.text('name'),
            'quest_time': row.number('hours', least=1), 'req_total_power': power, 'req_zozo_count': slots,
            'req_zozo_types': ','.join(map(str, elements)), 'req_zozo_star': row.number('star', 1, MOST_STARS),
            'rewards': price_text(row.amounts('reward', WALLET_RESOURCES)), 'speed_up_cost': row.number('speed_up')}
    for day, count in offered.items():
        table.require(count == QUESTS_A_DAY, f'day {day} has {count} quests, not {QUESTS_A_DAY}')
