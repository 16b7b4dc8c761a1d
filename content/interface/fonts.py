"""The fonts, copied from the system's packages under the names the game loads.

All are weights of the one rounded family that the pictures are lettered in, so that written and painted words match.
"""
from pathlib import Path

from pipeline import ContentError, add_recipe

SYSTEM_FONTS = Path('/usr/share/fonts')
FONTS = {  # name in the game: file
    'PoetsenOne-Regular.ttf': 'Dosis-ExtraBold.otf',
    'Georgia.ttf': 'Dosis-Bold.otf',
    'Georgia Bold.ttf': 'Dosis-ExtraBold.otf',
    'arial.ttf': 'Dosis-SemiBold.otf',
}


def install(path, file):
    found = sorted(SYSTEM_FONTS.rglob(file))
    if not found:
        raise ContentError(f'{file} is not under {SYSTEM_FONTS}: install fonts-dosis')
    yield path, found[0].read_bytes()


for name, source in FONTS.items():
    add_recipe(f'fonts/{name}', install, f'fonts/{name}', source)
