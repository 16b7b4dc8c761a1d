"""What can stand on the village's grid: habitats.csv and decor.csv."""
from .tables import MARKET_CURRENCIES, Row, Table

STARTING_HABITATS = (2, 7)
NURSERY, NURSERY_THEME = 986, 985
# The starting objects stand eight tiles apart, so anything larger would overlap.
LARGEST_FOOTPRINT = 8


def placed_object(row):
    price = row.amounts('price', MARKET_CURRENCIES)
    return {'name': row.text('name'), 'coin_price': price.get('coins', 0), 'bucks_price': price.get('gems', 0),
            'width': row.number('width', 1, LARGEST_FOOTPRINT), 'height': row.number('height', 1, LARGEST_FOOTPRINT),
            'build_experience': row.number('xp')}


def habitat_rows(folder, element_ids):
    table = Table(folder, 'habitats')
    habitats = table.by('id', Row.number)
    for habitat_id in STARTING_HABITATS:
        table.require(habitat_id in habitats, f'a new player needs a habitat with id {habitat_id}')
    for habitat_id, row in habitats.items():
        yield 'products_land', placed_object(row) | {
            'products_landid': habitat_id, 'element': row.find(row.text('element'), element_ids, 'element'),
            'level_id': row.number('level', least=1), 'capacity': row.number('capacity', least=1)}


def decor_rows(folder):
    table = Table(folder, 'decor')
    decorations = table.by('id', Row.number)
    table.require(NURSERY in decorations and decorations[NURSERY].number('theme') == NURSERY_THEME,
                  f'a new player needs the nursery, id {NURSERY} of theme {NURSERY_THEME}')
    for decor_id, row in decorations.items():
        yield 'decor', placed_object(row) | {'decorid': decor_id, 'category': 'Village', 'themeid': row.number('theme')}
