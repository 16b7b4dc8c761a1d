"""The game's numbers: the CSV tables in this folder, checked and turned into the shipped database.

Each module reads a few tables and returns rows by column name; docs/content.md describes the tables.
"""
