"""The cards of the exchanges, the gem shop and the pack and chest offers. The game writes amounts and prices."""
import creatures
from interface import treasure
from interface.declare import add_piece
from paint import (BLUE, CREAM, ELEMENTS, GOLD, GREEN, NIGHT, PLUM, RED, at, banner, box, clip, coin, each, edge, flat,
                   food, frame, gem, glow, ink, inset, lettering, light, light_plate, material, oval, ramp, rays, shade,
                   sparkle, tile)
from pipeline import add_picture

FOLDER = 'Replace/InAppPurchase/'
W, H = 240, 330

BUNDLES = [(treasure.gem_pile, '#4DB556'), (treasure.gem_sack, '#2FB5B0'), (treasure.gem_bag, '#F5B52E'),
           (treasure.gem_box, BLUE), (treasure.gem_chest, '#8759DB'), (treasure.gem_trunk, '#FF8A3D')]

# In the order of their numbers, as game/shop/in_app_unit.cpp sells them: the kind of dragon, its species and element.
PACKS = [('Titan', 2963, 'Electric'), ('Ruby', 3008, 'Fire'), ('Fairy', 5900, 'Magic'), ('Virgo', 5904, 'Air'),
         ('Fruit', 5908, 'Nature'), ('Cherry', 5911, 'Nature'), ('Concheros', 5916, 'Fire'), ('Rose', 5920, 'Nature'),
         ('White', 5933, 'Air'), ('Rock', 5936, 'Nature')]
CHESTS = [('Metal', 2891, 'Electric'), ('Electronic', 2889, 'Electric'), ('Island', 2890, 'Water'),
          ('Moon', 2888, 'Magic'), ('Planet', 2892, 'Magic'), ('Summer', 5895, 'Water'), ('Football', 5878, 'Electric'),
          ('Mermaid', 5926, 'Water'), ('Leo', 5903, 'Fire'), ('Valentine', 5825, 'Fire')]


def gilded(colour, scene):
    """A glowing card with a scene inside its frame."""
    return tile(W, H, colour) + clip(inset(W, H, 6, 20), scene) + frame(W, H, GOLD, 7, 22, False)


def ground(top, colour):
    mound = oval(W / 2, top + 90, 230, 90)
    return edge(mound, light(colour, .3), 3) + ramp(mound, shade(colour), ink(colour))


def exchange_card(name, icon, colour):
    """The middle is left for the game's large icon and amount, and the foot for its button."""
    heaps = each(lambda x: at(x, 306, treasure.heap(icon, 4, 4, .8)), (36, W - 36))
    scene = (glow(W / 2, 150, 90, '#FFFBD9') + ground(268, colour) + at(W / 2, 304, treasure.heap(icon, 5, 3, .72))
             + heaps + each(sparkle, [(40, 112, 9), (202, 128, 7), (192, 92, 5), (30, 190, 5)]))
    return gilded(colour, scene) + at(12, 18, banner(W - 24, 60, RED, name))


def bundle_card(hoard, colour):
    """A hoard in a window, over paper for the black title and amount."""
    window = box(0, 0, W, 166, .1)
    scene = (ramp(window, shade(colour), colour, light(colour)) + at(W / 2, 104, rays(220, '#FFFFFF', .14))
             + glow(W / 2, 100, 96, light(colour, .9)) + ground(140, colour)
             + each(sparkle, [(34, 40, 8), (206, 52, 7), (180, 26, 4)]) + at(W / 2, 154, hoard()))
    paper = (ramp(box(0, 166, W, H - 166, .1), '#FFFBEC', '#FBE0AC') + flat(box(0, 162, W, 8, .1), ink(GOLD))
             + flat(box(0, 163.8, W, 4.4, .1), GOLD))
    return gilded(colour, scene + paper)


def pack_card(kind, species, element):
    """The game lists the three rewards down the upper left, so the creature stands low and to the right."""
    colour = ELEMENTS[element][4]
    title = (flat(box(0, 0, W, 42, .1), NIGHT, .55)
             + lettering(W / 2, 26, f'{kind} Dragon Pack', 24, W - 26, CREAM))
    creature = at(150, 218, creatures.fitted(species, 160, 116), flip=True)
    return gilded(colour, ground(252, colour) + glow(150, 196, 100, '#FFFBD9') + creature + title)


def chest_card(kind, species, element):
    """The creature climbs out of its chest; the game's one reward goes above it."""
    colour = ELEMENTS[element][4]
    contents = at(0, -54, creatures.fitted(species, 196, 128)) + at(0, 8, treasure.heap(gem, 7, 1, .62))
    title = (flat(box(0, 232, W, 34, .1), NIGHT, .7)
             + lettering(W / 2, 249, f'{kind} Dragon Chest', 24, W - 22, CREAM))
    return gilded(colour, ground(214, colour) + at(W / 2, 234, treasure.open_chest('#B9563F', contents, 76)) + title)


add_picture(FOLDER + 'background-inApp-coin.png', W, H, exchange_card, 'Coins', coin, BLUE)
add_picture(FOLDER + 'background-inApp-food.png', W, H, exchange_card, 'Food', food, '#4DB556')
add_picture(FOLDER + 'background-inApp.png', W, H, exchange_card, 'Materials', material, PLUM)
add_piece(FOLDER + 'price-bg.png', 170, 48, light_plate, GREEN, 20)
add_piece(FOLDER + 'price-bg-old.png', 170, 48, light_plate, GOLD, 20)

for number, bundle in enumerate(BUNDLES, 1):
    add_picture(f'{FOLDER}bucks{number}.png', W, H, bundle_card, *bundle)
for number, (pack, chest) in enumerate(zip(PACKS, CHESTS), 1):
    add_picture(f'{FOLDER}Packs/pack{number}.png', W, H, pack_card, *pack)
    add_picture(f'{FOLDER}Chests/chest{number}.png', W, H, chest_card, *chest)
