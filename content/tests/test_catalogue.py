"""The catalogue: the shipped tables become the rows the game reads, and a mistake in them stops the build."""
import csv
import json
import shutil
import sqlite3
import tempfile
import unittest
from contextlib import closing, contextmanager
from pathlib import Path

from bodies import Row
from catalogue.account import daily_bonus_json
from catalogue.database import Catalogue, database_bytes
from catalogue.joints import check_bodies
from catalogue.tables import FOLDER
from pipeline import ContentError

# (table, row as a spreadsheet numbers it, column, the mistaken cell, what the build says after the file and row)
MISTAKES = [
    ('battles', 8, 'opponents', 'Nobody 4', 'there is no species "Nobody"'),
    ('battles', 8, 'opponents', '', 'the battle has no opponents'),
    ('battles', 8, 'opponents', 'Squiblet', 'not a species and a level'),
    ('battles', 8, 'opponents', 'Squiblet 0', 'level 0 is below 1'),
    ('battles', 8, 'opponents', '; '.join(['Squiblet 1'] * 7), 'at most 6 places'),
    ('battles', 42, 'map', '1', 'map 1 has more than 40 battles'),
    ('battles', 50, 'map', '1', 'map 1 comes after map 2'),
    ('battles', 8, 'map', '9', 'there is no map "9"'),
    ('battles', 8, 'battle', '9', 'battle must be 7'),
    ('battles', 8, 'stage', '19', 'stage 19 is above 18'),
    ('battles', 8, 'idle_coins', '0.5', 'not a whole number'),
    ('battles', 8, 'reward', '5 coins; 6 coins', 'names coins twice'),
    ('battles', 2, 'idle_xp', '1', 'the card that the tutorial points at'),
    ('battles', 3, 'reward', '1 gems; 150 xp', 'the tutorial then needs 30 gems'),
    ('battles', 3, 'reward', '500 gems', 'buys a creature for gems'),
    ('road', 2, 'y', '600', 'y 600 is above 520'),
    ('roster', 2, 'price', '500', 'not an amount of coins or gems'),
    ('roster', 2, 'price', 'many coins', 'not a whole number'),
    ('roster', 2, 'price', '500 coins; 5 gems', 'at most 1 can be shown'),
    ('roster', 2, 'skills', 'Tickle', 'there is no skill "Tickle"'),
    ('roster', 2, 'skills', '', 'at least one skill'),
    ('roster', 2, 'temper', 'sulky', 'there is no temper "sulky"'),
    ('roster', 2, 'level', '999', 'level 999 is above'),
    ('roster', 2, 'fusion', 'Squiblet; Plugpup', 'fusion only makes 4 stars or more'),
    ('roster', 4, 'fusion', 'Squiblet', 'a recipe has 2 to 6 ingredients'),
    ('roster', 4, 'fusion', 'Squiblet; Nobody', 'there is no species "Nobody"'),
    ('roster', 4, 'fusion', 'Squiblet; Squiblet', 'names a species twice'),
    ('roster', 4, 'fusion', 'Squiblet; Circuitail', 'in its own recipe'),
    ('species', 3, 'id', '3101', 'id 3101 is used twice'),
    ('species', 2, 'id', '7601', 'id 7601 is above 7599'),
    ('species', 2, 'star', '5', 'a Heroic Track boss that cannot be beaten'),
    ('tiers', 4, 'level_cap', '20', 'level_cap must rise'),
    ('tiers', 2, 'level_cap', '4', 'the tutorial needs a cap of 5'),
    ('classes', 6, 'attack', '50', 'healers would stall'),
    ('stars', 2, 'hatch_time', '0s', 'not a time'),
    ('elements', 2, 'Water', '1.1', 'the factor against Water'),
    ('levels', 5, 'xp', '10', 'xp must rise'),
    ('quests', 2, 'elements', 'Fire; Water', 'can never start: it has more elements than slots'),
    ('quests', 2, 'power', '99999', 'can never start: no party'),
    ('quests', 2, 'star', '7', 'star 7 is above 6'),
    ('quests', 2, 'elements', 'Ice', 'there is no element "Ice"'),
    ('quests', 2, 'reward', '50 xp', 'not an amount of'),
    ('daily_bonus', 5, 'reward', '6 stars', '2 to 5 stars'),
    ('daily_bonus', 31, 'reward', '3 stars', 'the last day'),
]

# Mistakes that leave something out, so that no one row is at fault.
GAPS = [
    ('species', 3, 'id', '3999', 'species.csv: the jigsaw needs a species with id 2847'),
    ('quests', 2, 'day', '2', 'quests.csv: day 1 has 4 quests'),
    ('habitats', 2, 'id', '20', 'habitats.csv: a new player needs a habitat with id 2'),
    ('decor', 2, 'theme', '1', 'decor.csv: a new player needs the nursery'),
]

COLUMN_COUNTS = {
    'product_info': 23, 'fighter_info': 26, 'fighter_update': 17, 'fighter_evolve': 19, 'skills': 15, 'levels': 4,
    'element_factor': 9, 'product_joint': 12, 'map_info': 16, 'battle_info': 19, 'tavern_quests': 20, 'decor': 17,
    'products_land': 23, 'users': 8, 'screens': 7, 'resources': 11, 'my_product': 18, 'my_fighter': 27, 'my_map': 14,
    'my_products_land': 14, 'active_decor': 14, 'my_battle': 16, 'my_tavern_quests': 15}


@contextmanager
def edited(*edits):
    """A copy of the shipped tables with each (table, row, column, cell) written in."""
    with tempfile.TemporaryDirectory() as temporary:
        folder = Path(shutil.copytree(FOLDER, Path(temporary, 'catalogue')))
        for table, row, column, cell in edits:
            path = folder / f'{table}.csv'
            lines = list(csv.reader(path.read_text().splitlines()))
            lines[row - 1][lines[0].index(column)] = cell
            with open(path, 'w', newline='') as file:
                csv.writer(file).writerows(lines)
        yield folder


def query(folder, statement):
    with closing(sqlite3.connect(':memory:')) as database:
        database.deserialize(database_bytes(Catalogue(folder).rows))
        return database.execute(statement).fetchall()


def still_body(product_id, sequences):
    return Row(product_id, 'b', '-1', ' seq '.join('1' * sequences), ','.join('2' * sequences),
               ','.join('0' * sequences))


class MistakeTest(unittest.TestCase):
    def complaint(self, edit):
        with edited(edit) as folder, self.assertRaises(ContentError) as caught:
            Catalogue(folder)
            daily_bonus_json(folder)
        return str(caught.exception)

    def test_a_mistake_is_reported_with_file_row_and_reason(self):
        for *edit, reason in MISTAKES:
            with self.subTest(edit):
                self.assertRegex(self.complaint(edit), f'^{edit[0]}.csv, row {edit[1]}: .*{reason}')

    def test_a_gap_is_reported_with_its_file(self):
        for *edit, reason in GAPS:
            with self.subTest(edit):
                self.assertIn(reason, self.complaint(edit))

    def test_every_species_and_skill_needs_a_whole_body(self):
        catalogue = Catalogue()
        bodies = {species.id: still_body(species.id, 6) for species in catalogue.roster.all}
        bodies |= {skill_id: still_body(skill_id, 1) for skill_id in catalogue.elements.skills}
        check_bodies(catalogue, bodies.values())
        for product_id, replacement, reason in [
                (2808, bodies[2808]._replace(age='a'), r'species.csv, row \d+: Squiblet has no body'),
                (8401, bodies[8402], 'skills.csv, row 2: Thunderclap has no effect body'),
                (2808, still_body(2808, 5), 'body 2808b: sequence 5 is missing'),
                (2808, bodies[2808]._replace(parts='-1 part '), 'body 2808b: malformed part')]:
            with self.subTest(reason), self.assertRaisesRegex(ContentError, reason):
                check_bodies(catalogue, (bodies | {product_id: replacement}).values())


class DatabaseTest(unittest.TestCase):
    def test_every_table_has_the_columns_the_game_reads_by_position(self):
        counts = query(FOLDER, "SELECT t.name, count(*) FROM sqlite_master t, pragma_table_info(t.name) "
                               "WHERE t.type = 'table' AND t.name NOT LIKE 'sqlite%' GROUP BY t.name")
        self.assertEqual(dict(counts), COLUMN_COUNTS)

    def test_a_battle_takes_its_stop_on_the_road_and_the_games_formats(self):
        cells = {'opponents': 'Squiblet 3; Breezel 12', 'reward': '70 coins; 2 gems; 9 xp', 'stage': '4',
                 'idle_coins': '3', 'idle_food': '2', 'idle_xp': '1'}
        with edited(*(('battles', 43, *cell) for cell in cells.items()), ('road', 3, 'x', '222'),
                    ('road', 3, 'y', '333')) as folder:
            row, = query(folder, 'SELECT * FROM battle_info WHERE battle_id = 42')
        self.assertEqual([row[column] for column in (1, 3, 4, 6, 7, 10)],
                         [2, '222,333', '2808,3;2830,12', '1,3;2,2;-1,1', '1,70;3,2;-1,9', '4'])

    def test_a_species_joins_its_star_class_temper_and_recipe(self):
        with edited(('stars', 5, 'strength', '200'), ('classes', 2, 'attack', '150'), ('tempers', 2, 'attack', '110'),
                    ('roster', 4, 'temper', 'calm'), ('roster', 4, 'fusion', 'Squiblet; Breezel'),
                    ('roster', 4, 'skills', 'Geyser; Cyclone'), ('roster', 4, 'price', '77 gems')) as folder:
            product, = query(folder, 'SELECT * FROM product_info WHERE productid = 2889')
            fighter, = query(folder, 'SELECT * FROM fighter_info WHERE productid = 2889')
        self.assertEqual((product[9], product[15]), ('3,77', '2808-2-1-1;2830-6-2-1'))
        self.assertEqual((fighter[3], fighter[7]), (330, '8404,8416'))

    def test_the_bonus_file_numbers_its_rewards_as_the_game_does(self):
        rewards = ['7 gems', '8 food', '9 materials', '2 stars', '5 stars']
        with edited(*(('daily_bonus', row, 'reward', cell) for row, cell in enumerate(rewards, 2))) as folder:
            days = json.loads(daily_bonus_json(folder))['BonusData']
        self.assertEqual([(day['type'], day['quantity']) for day in days[:5]], [(1, 7), (2, 8), (3, 9), (4, 1), (7, 1)])
