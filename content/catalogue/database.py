"""Gathers the rows of every table and writes the shipped database."""
import sqlite3
import tempfile
from contextlib import closing
from pathlib import Path

from .account import Account
from .campaign import Campaign
from .elements import Elements
from .growth import Growth
from .land import decor_rows, habitat_rows
from .roster import Roster
from .tables import FOLDER
from .tavern import quest_rows
from .tutorial import check_tutorial

UNUSED_CELL = {'INTEGER': 0, 'TEXT': '0'}


class Catalogue:
    """The CSV tables of a folder, checked, as (table, {column: value}) rows."""

    def __init__(self, folder=FOLDER):
        account, growth, self.elements = Account(folder), Growth(folder), Elements(folder)
        self.roster = Roster(folder, growth, self.elements, last_level=len(account.levels))
        campaign = Campaign(folder, self.roster)
        self.rows = [*account.rows(), *growth.rows(), *self.elements.rows(), *self.roster.rows(), *campaign.rows(),
                     *quest_rows(folder, self.roster, self.elements.ids), *habitat_rows(folder, self.elements.ids),
                     *decor_rows(folder)]
        check_tutorial(account, self.roster, campaign)


def insert(database, table, cells):
    """Columns that the row does not name hold 0, but for the key, which the database counts up."""
    spare = {name: UNUSED_CELL[kind] for _, name, kind, _, _, is_key in database.execute(f'PRAGMA table_info({table})')
             if not is_key and name not in cells}
    cells = spare | cells
    database.execute(f'INSERT INTO {table} ({", ".join(cells)}) VALUES ({", ".join("?" * len(cells))})',
                     list(cells.values()))


def database_bytes(rows):
    with tempfile.TemporaryDirectory() as folder:
        path = Path(folder) / 'scores.sqlite'
        with closing(sqlite3.connect(path)) as database:
            database.execute('PRAGMA synchronous = OFF')
            database.executescript((FOLDER / 'schema.sql').read_text())
            for table, cells in rows:
                insert(database, table, cells)
            database.commit()
        return path.read_bytes()
