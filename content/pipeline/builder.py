"""Runs the recipes in parallel and brings the asset tree up to date with them."""
import importlib
import io
import json
import multiprocessing
import sys
import time
import traceback
from collections import Counter
from fnmatch import fnmatch
from functools import partial
from pathlib import Path

from . import cache, png_drawn, png_strips
from .recipes import CONTACT_SHEETS, RECIPES, ContentError
from .sources import Sources

STATE_FILE = '.built.json'
SECONDS_BETWEEN_REPORTS = 1
# What every recipe's files go through on their way out, so that a change to it makes them all again.
FINISHING = cache.digest(*(Path(module.__file__).read_bytes() for module in (png_drawn, png_strips)))


def describe(error, where):
    if isinstance(error, ContentError):
        return f'{where}: {error}'
    return f'{where}:\n' + ''.join(traceback.format_exception(error))


def import_modules(sources):
    errors = []
    for module in sources.code:
        try:
            importlib.import_module(module)
        except Exception as error:
            errors.append(describe(error, module))
    return errors


# The largest picture that the game takes (engine/render/picture_header.h): it refuses any larger one from its header.
MOST_SIDE = 4096
MOST_PIXELS = 3072 * 2048


def fits_the_game(path, picture):
    from PIL import Image
    with Image.open(io.BytesIO(picture)) as image:
        width, height = image.size
    if max(width, height) > MOST_SIDE or width * height > MOST_PIXELS:
        raise ContentError(f'{path} is {width} x {height} pixels, and the game takes no side over {MOST_SIDE} and '
                           f'no more than {MOST_PIXELS} pixels')


def finished(path, data):
    if isinstance(data, str):
        return data.encode()
    if path.endswith(('.png', '.jpg', '.jpeg')):
        fits_the_game(path, data)
    return png_strips.in_strips(png_drawn.with_drawn_part(data)) if path.endswith('.png') else data


def make_files(recipe, key):
    """The recipe's files as {path: bytes}, from the cache when it has them all."""
    listing = cache.load(key)
    if listing is not None:
        files = {path: cache.load(content) for path, content in json.loads(listing).items()}
        if None not in files.values():
            return files
    files = {path: finished(path, data) for path, data in dict(recipe.make()).items()}
    contents = {path: cache.digest(data) for path, data in files.items()}
    for path, data in files.items():
        cache.store(contents[path], data)
    cache.store(key, json.dumps(contents).encode())
    return files


def run_recipe(out, job):
    index, key = job
    recipe = RECIPES[index]
    try:
        files = make_files(recipe, key)
        for path, data in files.items():
            cache.write_if_changed(out / path, data)
        return key, list(files), None
    except Exception as error:
        return key, [], describe(error, f'{recipe.name} ({recipe.module})')


def draw_sheet(out, folder, index):
    sheet = CONTACT_SHEETS[index]
    try:
        cache.write_if_changed(folder / f'{sheet.name}.png', sheet.make(out))
        return None
    except Exception as error:
        return describe(error, f'contact sheet {sheet.name}')


def in_parallel(work, items, jobs, what):
    """Yields the results as they come. Workers are forked, so they know the recipes by their index."""
    if not items:
        return
    started = reported = time.monotonic()
    with multiprocessing.get_context('fork').Pool(min(jobs, len(items))) as pool:
        for done, result in enumerate(pool.imap_unordered(work, items), 1):
            if done == len(items) or time.monotonic() - reported > SECONDS_BETWEEN_REPORTS:
                reported = time.monotonic()
                print(f'content: [{done}/{len(items)}] {what}, {reported - started:.0f} s', flush=True)
            yield result


def is_chosen(recipe, only):
    return only is None or fnmatch(recipe.name, only) or fnmatch(recipe.module, only)


def recipe_keys(sources):
    """A key for each recipe that changes whenever its files might."""
    seen = Counter()
    for recipe in RECIPES:
        identity = recipe.module, recipe.name
        seen[identity] += 1
        stamp = sources.stamp if recipe.reads_everything else sources.module_stamp(recipe.module)
        yield cache.digest(identity, seen[identity], stamp, FINISHING)


def clashes(keys, made):
    makers = {}
    for recipe, key in zip(RECIPES, keys):
        for path in made.get(key, ()):
            makers.setdefault(path, []).append(recipe.module)
    return [f'{path} is made twice, by {" and ".join(by)}' for path, by in makers.items() if len(by) > 1]


class Tree:
    """The asset folder, with a record of which recipe left which files in it."""

    def __init__(self, out):
        self.out = out
        record = out / STATE_FILE
        state = json.loads(record.read_text()) if record.is_file() else {}
        self.stamp, self.made, self.paths = state.get('stamp'), state.get('made', {}), set(state.get('paths', ()))

    def holds(self, key):
        return key in self.made and all((self.out / path).is_file() for path in self.made[key])

    def is_current(self, stamp):
        return self.stamp == stamp and all(map(self.holds, self.made))

    def record(self, made, stamp):
        """A stamp is given after a whole, clean build: only then is it known which files nothing makes any more."""
        current = {path for paths in made.values() for path in paths}
        if stamp:
            for path in self.paths - current:
                (self.out / path).unlink(missing_ok=True)
        state = {'stamp': stamp, 'made': made, 'paths': sorted(current if stamp else current | self.paths)}
        cache.write_if_changed(self.out / STATE_FILE, json.dumps(state, sort_keys=True).encode())


def build(root, out, jobs, only=None, sheets=None):
    """Makes all it can, and returns the errors."""
    sources, tree = Sources(root), Tree(out)
    if tree.is_current(sources.stamp) and not sheets:
        return []
    sys.path.insert(0, str(root))
    errors = import_modules(sources)

    keys = list(recipe_keys(sources))
    made = {key: tree.made[key] for key in keys if tree.holds(key)}
    due = [(index, key) for index, key in enumerate(keys) if key not in made and is_chosen(RECIPES[index], only)]
    for key, paths, error in in_parallel(partial(run_recipe, out), due, jobs, 'recipes'):
        if error:
            errors.append(error)
        else:
            made[key] = paths
    twice = clashes(keys, made)
    errors += twice
    # After a clash nobody knows whose bytes are on disk, so nothing counts as made.
    tree.paths.update(*made.values())
    tree.record({} if twice else made, sources.stamp if not errors and len(made) == len(keys) else None)

    if sheets:
        chosen = [index for index, sheet in enumerate(CONTACT_SHEETS) if is_chosen(sheet, only)]
        errors += filter(None, in_parallel(partial(draw_sheet, out, sheets), chosen, jobs, 'contact sheets'))
    return errors
