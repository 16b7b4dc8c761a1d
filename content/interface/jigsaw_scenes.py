"""The jigsaw's thirteen pictures: each prize creature at home, with something to find in every piece."""
from creatures import all_species, fitted
from interface.jigsaw import BOARD_H, BOARD_W, FOLDER
from paint import GOLD, PINK, SNOW, at, bolt_icon, faded, flame, glow, ground_shadow, rays, star_icon
from pipeline import add_picture, contact_sheet, gallery
from scenery import stages_green as green
from scenery import stages_wild as wild
from scenery import stages_wonder as wonder
from scenery.arena import WIDTH as STAGE_WIDTH
from scenery.landscape import bubbles, drifting_leaves, fireflies, motes, vignette
from scenery.objects import boulder, brazier, coil, crystals, haystack, lamp_post, parasol, rune_stone, treasure_chest
from scenery.plants import bamboo, cactus, coral, fern, kelp, palm, pumpkin, reeds, sunflower, toadstool

WHOLE = (0, 0, BOARD_W, BOARD_H)
STAGE_ZOOM = .9
HERO_X, HERO_FEET, HERO_W, HERO_H = 350, 340, 340, 290


def embers():
    return fireflies(1, 26, WHOLE, '#FFB84F')


def twinkles():
    return motes(2, 44, WHOLE, '#FFFBE0', 3)


def petals():
    return drifting_leaves(3, 30, WHOLE, (PINK, SNOW, GOLD))


def spray():
    return bubbles(4, 28, WHOLE)


def campfire():
    stones = at(-20, 4, boulder(), .45) + at(20, 4, boulder(), .45)
    return glow(0, -30, 70, '#FFB83D') + at(0, -14, flame(), .8) + stones


def fallen_star():
    return glow(0, -24, 60, GOLD) + at(0, -22, star_icon(), 1.3, 14)


def lightning():
    return glow(0, -50, 60, '#7DF3FF') + at(0, -50, bolt_icon(), 2.4)


# A species' stage, what stands in the left and the right foreground, and what drifts in the air.
SCENES = {
    2348: (green.whispering_wood, campfire, fern, embers),
    2847: (green.mushroom_hollow, lambda: lamp_post('#FFB84F'), lambda: toadstool('#3FC9E8', '#7DF3FF'), embers),
    2861: (green.rainbow_falls, lambda: rune_stone('#8A9FD0', '#7DF3FF'), reeds, spray),
    2870: (wild.cinder_crater, lambda: crystals('#FFB83D'), campfire, embers),
    2811: (green.harvest_farm, sunflower, pumpkin, petals),
    2868: (wild.seashell_beach, treasure_chest, parasol, spray),
    2830: (green.clover_meadow, haystack, sunflower, petals),
    2806: (wild.glimmer_dunes, cactus, palm, twinkles),
    2831: (green.blossom_garden, bamboo, bamboo, petals),
    2822: (wonder.starwatch, fallen_star, lambda: crystals('#FF9BEA'), twinkles),
    2841: (wild.thunder_plateau, coil, lightning, twinkles),
    2976: (wild.coral_deep, lambda: coral(PINK), kelp, spray),
    2823: (wonder.sunset_ruins, lambda: brazier(50), treasure_chest, twinkles),
}


def scene(species_id):
    stage, left, right, air = SCENES[species_id]
    # The stage's landmark goes to the left, where the creature does not hide it.
    art = at(130 - STAGE_WIDTH / 2 * STAGE_ZOOM, 0, stage(), STAGE_ZOOM)
    halo = faded(glow(0, 0, 210, '#FFF9D9'), .75) + rays(420, '#FFFFFF', .07)
    bounds = all_species()[species_id].bounds
    height = min(HERO_H, HERO_W * bounds.height / bounds.width)
    art += ground_shadow(HERO_X, HERO_FEET - 8, 130)
    art += at(HERO_X, HERO_FEET - height / 2, halo + fitted(species_id, HERO_W, HERO_H))
    art += at(84, 358, left(), 1.3) + at(560, 374, right(), 1.15)
    return art + air() + vignette(BOARD_W, BOARD_H)


for prize in SCENES:
    add_picture(f'{FOLDER}{prize}-jigsaw.jpg', BOARD_W, BOARD_H, scene, prize)


@contact_sheet('jigsaw')
def jigsaw(assets):
    return gallery(sorted(assets.glob(FOLDER + '*-jigsaw.jpg')), largest=430)
