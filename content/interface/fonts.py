"""The fonts, copied from the system's packages under the names the game loads."""
from pathlib import Path

from pipeline import ContentError, add_recipe

SYSTEM_FONTS = Path('/usr/share/fonts')
FONTS = {  # name in the game: file, package
    'PoetsenOne-Regular.ttf': ('Dosis-ExtraBold.otf', 'fonts-dosis'),
    'Georgia.ttf': ('CharisSIL-Regular.ttf', 'fonts-sil-charis'),
    'Georgia Bold.ttf': ('CharisSIL-Bold.ttf', 'fonts-sil-charis'),
    'arial.ttf': ('LiberationSans-Regular.ttf', 'fonts-liberation'),
}


def install(path, file, package):
    found = sorted(SYSTEM_FONTS.rglob(file))
    if not found:
        raise ContentError(f'{file} is not under {SYSTEM_FONTS}: install {package}')
    yield path, found[0].read_bytes()


for name, source in FONTS.items():
    add_recipe(f'fonts/{name}', install, f'fonts/{name}', *source)
