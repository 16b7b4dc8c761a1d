"""The result screen. The victory crest and its fireworks are bodies, in effects/celebrations.py."""
from creatures import standing
from interface.declare import add_piece
from paint import (BLUE, CREAM, GOLD, GREEN, NIGHT, PINK, PLUM, RED, SHIELD, STONE, arrow_icon, at, banner, box,
                   button_face, cel, chest_icon, clip, coin, crossed_swords, each, egg_icon, faded, flat, food, frame,
                   gem, glitter, glow, inset, light, line, oval, poly, ramp, rays, shade, small, sparkle, sword_icon,
                   tile)
from pipeline import picture
from scenery.landscape import hills, place, puff_cloud, rectangle, scatter
from scenery.plants import bare_tree

FOLDER = 'Replace/Fight/WinLoose/'
FESTIVE = (RED, GOLD, GREEN, BLUE, PINK)
SLATE = '#7F86C9'
NIMBIT, WISPOOK = 3601, 3501


def bunting():
    """A string of flags that sags from the upper left corner."""
    def sag(x):
        return 96 - ((x - 60) / 34) ** 2
    cord = line(' '.join(f'{x},{sag(x)}' for x in range(-20, 420, 40)), CREAM, 2.5)
    return cord + ''.join(at(x, sag(x), small(poly('-17,0 17,0 0,40'), FESTIVE[index % 5]), turn=(60 - x) / 11)
                          for index, x in enumerate(range(16, 380, 44)))


@picture(FOLDER + 'bg-win-background.png', 1136, 640, density=1.5)
def celebration():
    def confetti(x, y, rng):
        return at(x, y, flat(box(-3, -6, 6, 12, 1.5), rng.choice(FESTIVE), .8), rng.uniform(.6, 1.2),
                  rng.uniform(0, 180))
    sky = ramp(oval(568, 230, 900, 620), '#FFB85FF2', '#B04FC4EE', '#4A2A9AE6', '#2E1A57DD', radial=True)
    return (sky + at(568, 180, rays(1200, '#FFFFFF', .07, 20)) + glitter(1136, 640, 50, CREAM, .5)
            + scatter(1, 90, (0, 0, 1136, 640), confetti) + bunting() + at(1136, 0, bunting(), flip=True))


def spoils():
    heap = [(-74, -10, coin()), (70, -12, food()), (-48, 2, coin()), (48, 4, gem()), (-18, 10, coin()),
            (14, 12, coin()), (88, 8, coin()), (-96, 10, gem())]
    return (glow(0, -40, 130, '#FFE58A') + at(0, -44, chest_icon(), 3.1) + each(at, heap)
            + each(sparkle, [(-70, -84, 11), (66, -100, 8), (92, -52, 6)]))


@picture(FOLDER + 'bg-win-midst.png', 1136, 420)
def reward_carpet():
    """The reward tiles lie on the band, which is therefore below the picture's middle."""
    top, height = 188, 126
    hems = each(lambda y: flat(rectangle(0, y - 2, 1136, 10), NIGHT, .6)
                + ramp(rectangle(0, y, 1136, 6), light(GOLD), shade(GOLD)), (top - 3, top + height - 3))
    band = ramp(rectangle(0, top, 1136, height), '#24164FE6', '#4A2F96E6', '#24164FE6')
    return band + hems + place(spoils(), (130, 286, .95), (1006, 286, -.95))


@picture(FOLDER + 'bg-win-resource.png', 110, 100)
def reward_tile():
    foot = clip(inset(110, 100, 5, 13), flat(rectangle(0, 61, 110, 40), NIGHT, .88))
    return tile(110, 100, BLUE) + foot + frame(110, 100, GOLD, 3.5, 14, False)


@picture(FOLDER + 'bg-defeat-midst.png', 940, 500, density=1.5)
def rainy_field():
    """Dim in the middle, where the advice is written."""
    def raindrop(x, y, rng):
        return line(f'{x:.0f},{y:.0f} {x - 6:.0f},{y + 22:.0f}', '#B8C8FF', 1.6, round(rng.uniform(.1, .3), 2))
    crack = line('2,-19 -4,-8! 4,-1! -3,8! 0,19', NIGHT, 1.4)
    arms = at(14, -8, sword_icon(), 1.1, 150) + at(0, 0, cel(SHIELD, SLATE, crack, 2, 1.2), turn=-12)
    scene = (ramp(rectangle(0, 0, 940, 500), '#3F4A96', '#232055', '#2E2A66')
             + place(puff_cloud('#5A62A8', '#454C8F'), (70, 60, 2.2), (230, 30, 1.8), (870, 64, -2.2), (700, 28, -1.8))
             + faded(at(470, 270, arms, 4.4), .16)
             + hills('-20,380 200,350 480,372 760,348 960,378', '#3A3A80', NIGHT, 510)
             + faded(place(bare_tree('#4F4A96'), (50, 440, .9), (892, 440, -.9)), .8)
             + at(140, 466, standing(NIMBIT), .85, flip=True) + at(800, 466, standing(WISPOOK), .85)
             + scatter(2, 130, (0, 0, 940, 480), raindrop))
    return clip(inset(940, 500, 8, 24), scene) + frame(940, 500, STONE, 9, 28)


def way_on(w, h, colour, icon):
    return button_face(w, h, colour, icon=at(0, 0, icon(), 1.15), radius=24)


# The first line of advice reaches under the ribbon, whose lower part is therefore clear.
@picture(FOLDER + 'ribbon-defeat.png', 500, 138)
def defeat_ribbon():
    return banner(500, 116, '#C93F5F', 'DEFEAT')


add_piece(FOLDER + 'ribbon-win.png', 500, 120, banner, RED, 'VICTORY!', density=1)
add_piece(FOLDER + 'btn-summon-defeat.png', 96, 96, way_on, PLUM, lambda: egg_icon(GOLD))
add_piece(FOLDER + 'btn-campaign-defeat.png', 96, 96, way_on, '#FF9A2B', crossed_swords)
add_piece(FOLDER + 'btn-upgrade-defeat.png', 96, 96, way_on, BLUE, lambda: at(0, 0, arrow_icon(GREEN), turn=-90))
add_piece('Replace/Store/ProductUpdate/btn-update3.png', 280, 90, button_face, '#58C234', '', '', 28)
