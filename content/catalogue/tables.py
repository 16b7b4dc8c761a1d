"""Reads the CSV tables. A row knows where it came from, so that every mistake is reported with its file and row."""
import csv
import re
from pathlib import Path

from pipeline import ContentError

FOLDER = Path(__file__).parent
LARGEST_NUMBER = 2**31 - 1
RESOURCE_IDS = {'coins': 1, 'food': 2, 'gems': 3, 'materials': 4, 'xp': -1}
WALLET_RESOURCES = ('coins', 'food', 'gems', 'materials')
MARKET_CURRENCIES = ('coins', 'gems')


class Row:
    """One line of a table. Its number counts the heading as row 1, as a spreadsheet does."""

    def __init__(self, file, line, cells):
        self.file, self.line, self.cells = file, line, cells

    def require(self, condition, reason):
        if not condition:
            raise ContentError(f'{self.file}, row {self.line}: {reason}')

    def cell(self, column):
        self.require(self.cells.get(column) is not None, f'the column "{column}" is missing')
        return self.cells[column].strip()

    def text(self, column):
        self.require(self.cell(column), f'{column} is empty')
        return self.cell(column)

    def parse(self, text, what, least, most=LARGEST_NUMBER):
        self.require(re.fullmatch(r'-?[0-9]+', text), f'{what} "{text}" is not a whole number')
        self.require(int(text) >= least, f'{what} {text} is below {least}')
        self.require(int(text) <= most, f'{what} {text} is above {most}')
        return int(text)

    def number(self, column, least=0, most=LARGEST_NUMBER):
        return self.parse(self.cell(column), column, least, most)

    def items(self, column):
        """The entries of a cell such as "Water; Air"."""
        return [item.strip() for item in self.cell(column).split(';')] if self.cell(column) else []

    def find(self, key, known, what):
        self.require(key in known, f'there is no {what} "{key}"')
        return known[key]

    def amounts(self, column, units, most=1):
        """A cell such as "600 coins; 120 food" as {'coins': 600, 'food': 120}."""
        amounts = {}
        for item in self.items(column):
            amount, _, unit = item.partition(' ')
            self.require(unit in units, f'{column} "{item}" is not an amount of {" or ".join(units)}')
            self.require(unit not in amounts, f'{column} names {unit} twice')
            amounts[unit] = self.parse(amount, column, least=1)
        self.require(amounts, f'{column} is empty')
        self.require(len(amounts) <= most, f'{column} has {len(amounts)} amounts, and at most {most} can be shown')
        return amounts


class Table(list):
    """The rows of one file."""

    def __init__(self, folder, name):
        self.file = f'{name}.csv'
        with open(folder / self.file, newline='', encoding='utf-8-sig') as source:
            reader = csv.DictReader(source)
            super().__init__(Row(self.file, reader.line_num, cells) for cells in reader)
        self.require(self, 'the table is empty')
        for row in self:
            row.require(None not in row.cells, 'there are more cells than columns')

    def require(self, condition, reason):
        if not condition:
            raise ContentError(f'{self.file}: {reason}')

    def by(self, column, read=Row.text):
        """The rows by a column whose values must differ."""
        rows = {}
        for row in self:
            key = read(row, column)
            row.require(key not in rows, f'{column} {key} is used twice')
            rows[key] = row
        return rows

    def numbered(self, column, first=1, last=None):
        """The rows by a column that must count up by one."""
        for expected, row in enumerate(self, first):
            row.require(row.number(column) == expected, f'{column} must be {expected}: the numbers rise by one')
        self.require(last in (None, first + len(self) - 1), f'{column} must run from {first} to {last}')
        return dict(enumerate(self, first))


def price_text(amounts):
    """The form in which the game reads prices and rewards: "1,600;2,120"."""
    return ';'.join(f'{RESOURCE_IDS[unit]},{amount}' for unit, amount in amounts.items())
