"""The village put together as the game does it, for checking by eye."""
from PIL import Image

from bodies.preview import Preview, stack
from pipeline import contact_sheet
from village import battle_buildings, creature_buildings, reward_buildings  # noqa: F401 (they fill BUILDINGS)
from village.building import BUILDINGS
from village.grounds import DENSITY, HALF, HEIGHT, WIDTH

# The game shifts the painting 150 to the left and scrolls over all of it but 600.
CENTRE_X, CENTRE_Y = 150 + (WIDTH - 600) / 2, HEIGHT / 2
VIEW_W, VIEW_H = 1136, 640


def pixels(*units):
    return tuple(round(value * DENSITY) for value in units)


def assembled(assets):
    canvas = Image.new('RGBA', pixels(WIDTH, HEIGHT))
    for half in range(2):
        canvas.paste(Image.open(assets / f'Replace/Theme/bg-main-layer-{half + 1}.jpg'), pixels(half * HALF, 0))
    for building in BUILDINGS:
        (w, h), x, y = building.size, CENTRE_X + building.place[0], CENTRE_Y - building.place[1]
        sprite = Image.open(assets / building.path).convert('RGBA').resize(pixels(w, h), Image.LANCZOS)
        canvas.alpha_composite(sprite, pixels(x - w / 2, y - h / 2))
        if building.body_id:
            Preview.of(assets, building.body_id, 'a').draw(canvas, pixels(x, y + h / 2), 0, 10, DENSITY)
    return canvas


@contact_sheet('village')
def village(assets):
    """The view to the left, the opening view, and the view to the right."""
    canvas, top = assembled(assets), CENTRE_Y - VIEW_H / 2
    lefts = (CENTRE_X + 160 + VIEW_W * (step - .5) for step in (-1, 0, 1))
    return stack([canvas.crop(pixels(left, top, left + VIEW_W, top + VIEW_H)) for left in lefts])
