#!/usr/bin/python3
# Kills the real program at random moments while it buys, collects and levels up creatures, 200 times by default.
# After each kill the databases must be intact, no stored or queued creature may be lost or half written, and the game
# must start again.
import os
import random
import sqlite3
import subprocess
import sys
import tempfile
import time
from collections import Counter
from concurrent.futures import ThreadPoolExecutor
from contextlib import closing, contextmanager
from pathlib import Path

PROGRAM = Path(__file__).resolve().parent.parent / 'build/release/glimmerdune'
WIDTH, HEIGHT = 568, 320
PLAYERS = 4
PATIENCE = 30

# Where to click, in fractions of the window, and how long to wait afterwards.
DISMISS, OK, CLOSE = (.5, .04, .15), (.5, .9, .2), (.03, .055, .35)
COLLECT = [(.5, .6, 1.2), OK, OK, DISMISS, DISMISS]
BUY = [(.79, .3, .5), (.1, .58, .3), *COLLECT]
LEVEL_UP = [(.5, .45, .5), (.228, .613, .5), (.173, .29, .5), *[(.676, .61, .03)] * 4, CLOSE, CLOSE, CLOSE]


def query(folder, file, sql):
    with closing(sqlite3.connect(folder / file, timeout=5)) as database, database:
        return database.execute(sql).fetchall()


def setting(folder, key):
    try:
        return query(folder, 'settings.sqlite', f"SELECT value FROM settings WHERE key = '{key}'")[0][0]
    except (sqlite3.OperationalError, IndexError):
        return None


@contextmanager
def display():
    with subprocess.Popen(['Xvfb', '-displayfd', '1', '-noreset', '-screen', '0', f'{WIDTH}x{HEIGHT}x24'],
                          stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True) as server:
        try:
            yield os.environ | {'DISPLAY': ':' + server.stdout.readline().strip(), 'LP_NUM_THREADS': '1'}
        finally:
            server.terminate()


@contextmanager
def running(folder, environment):
    """The game, once it has got through its launch. It is killed at the end."""
    launches = setting(folder, 'numberOfSessionPlayed')
    command = [PROGRAM, '--data-dir', folder, '--size', f'{WIDTH}x{HEIGHT}', '--mute']
    with subprocess.Popen(command, env=environment, stderr=subprocess.DEVNULL) as game:
        try:
            deadline = time.monotonic() + PATIENCE
            while setting(folder, 'numberOfSessionPlayed') == launches:
                assert game.poll() is None and time.monotonic() < deadline, 'the game did not start'
                time.sleep(.05)
            time.sleep(.8)
            yield
            assert game.poll() is None, 'the game ended by itself'
        finally:
            game.kill()


def play(environment, clicks, seconds):
    """Starts clicking, and returns in the middle of it."""
    command = ['xdotool']
    for x, y, pause in clicks:
        command += ['mousemove', str(round(x * WIDTH)), str(round(y * HEIGHT)), 'click', '1', 'sleep', str(pause)]
    finger = subprocess.Popen(command, env=environment)
    time.sleep(seconds)
    return finger


def inspect(folder):
    """Checks the files, and returns the species that are stored, those that are queued, and the sum of all levels."""
    for file in 'scores.sqlite', 'settings.sqlite':
        assert query(folder, file, 'PRAGMA integrity_check') == [('ok',)], f'{file} is damaged'
    creatures = query(folder, 'scores.sqlite', 'SELECT my_productid, productid, my_level FROM my_product ORDER BY 1')
    fighters = query(folder, 'scores.sqlite',
                     'SELECT my_productid, productid, fighter_level FROM my_fighter WHERE ownership = 1 ORDER BY 1')
    assert creatures == fighters, 'a creature is half written'
    queue = setting(folder, 'RewardDetailsGacha') or ''
    queued = {int(entry.split(',')[1]) for entry in queue.split(';') if entry}
    return {species for _, species, _ in creatures}, queued, sum(level - 1 for _, _, level in creatures)


def endure(seed, kills):
    rng, seen = random.Random(seed), Counter()
    with tempfile.TemporaryDirectory() as name, display() as environment:
        folder = Path(name)
        with running(folder, environment):
            pass
        had, _, _ = inspect(folder)
        for _ in range(kills):
            query(folder, 'scores.sqlite', 'UPDATE resources SET amount = 1000000')
            query(folder, 'scores.sqlite', 'UPDATE users SET level = 50, experience = 5000000')
            start = COLLECT if setting(folder, 'RewardDetailsGacha') else [DISMISS]
            clicks = start + rng.choice([BUY + LEVEL_UP, LEVEL_UP + BUY])
            with running(folder, environment):
                finger = play(environment, clicks, rng.uniform(0, sum(pause + .1 for *_, pause in clicks)))
            finger.kill()
            finger.wait()

            stored, queued, levels = inspect(folder)
            assert had <= stored | queued, f'species {had - stored - queued} were lost'
            had = stored | queued
            seen.update(kills=1, queued=bool(queued))
        with running(folder, environment):
            return seen + Counter(creatures=len(had) - 2, levels=levels)


def main():
    kills = int(sys.argv[1]) if len(sys.argv) > 1 else 200
    with ThreadPoolExecutor(PLAYERS) as pool:
        seen = sum(pool.map(endure, range(PLAYERS), [-(-kills // PLAYERS)] * PLAYERS), Counter())
    assert seen['creatures'] and seen['levels'], 'the clicks missed their buttons'
    print(f'ok   {seen["kills"]} kills, {seen["queued"]} of them with a creature in the queue; '
          f'{seen["creatures"]} creatures bought and {seen["levels"]} levels gained, none lost')


if __name__ == '__main__':
    main()
