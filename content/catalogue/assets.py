"""The two assets that are made from the catalogue."""
from bodies import product_joint_rows
from pipeline import generated

from .account import daily_bonus_json
from .database import Catalogue, database_bytes
from .joints import check_bodies
from .tables import FOLDER


@generated('Replace/scores.sqlite')
def shipped_database():
    catalogue, joint_rows = Catalogue(), product_joint_rows()
    check_bodies(catalogue, joint_rows)
    return database_bytes(catalogue.rows + [('product_joint', row._asdict()) for row in joint_rows])


@generated('Replace/Store/DailyBonus/daily-bonus-data.json')
def daily_bonus():
    return daily_bonus_json(FOLDER)
