"""The page shown before a fight: the guide looks out over the dunes at dusk. The game writes in its lower right."""
from effects.guide import figure
from paint import at, each, faded, flat, glow, sparkle, text, tube
from pipeline import picture
from scenery.landmarks import palace, pyramid
from scenery.landscape import heavens, hills, moon, motes, place, puff_cloud, sand_ripples, sun
from scenery.objects import crystals
from scenery.plants import cactus

WIDTH, HEIGHT = 1136, 640


@picture('Replace/Fight/loading-page.png', WIDTH, HEIGHT, density=1.5)
def loading_page():
    art = heavens(440, '#241A5E', '#6A45B8', '#F07FB0', '#FFD88A') + motes(1, 110, (0, 0, WIDTH, 250), '#FFF6DC', 2)
    art += sun(790, 350, 70, '#FFE9A0') + moon(1020, 84, 24)
    art += place(puff_cloud('#FFC9D6', '#E88FC0'), (470, 262, 1.1), (1070, 226, 1.2), (90, 250, 1.1))
    art += place(pyramid('#D98FA8'), (560, 400, .7), (1010, 396, .85))
    art += hills('-20,392 200,370 480,404 790,384 1156,400', '#F0A080', '#C96F86', 520)
    art += at(790, 396, palace('#FFE6DC', '#B04FC9'), .95)
    art += hills('-20,420 260,452 600,430 900,462 1156,430', '#E88F62', '#8F4580', HEIGHT)
    trail = tube('790,402 730,436 800,476 640,530 420,570', 4, 7, 11, 17, 24)
    art += faded(flat(trail, '#FFE0A8'), .55) + sand_ripples(1, 8, (840, 490, WIDTH, 570), '#8F4570')
    art += place(cactus('#4F8F8A'), (1050, 490, .8), (980, 474, .45))
    art += hills('-20,540 220,520 520,584 820,596 1156,572', '#7A3F8A', '#35205F', HEIGHT)
    art += place(crystals('#7DF3FF'), (56, 580, 1.3), (470, 610, .75)) + at(540, 618, crystals('#FF9BEA'), .45)
    art += at(290, 566, ''.join(joint.draw({'free_arm': 92}) for joint in figure()), 1.6, flip=True)
    title = glow(0, -30, 150, '#FFB8E0') + text(0, 0, 'Glimmerdune', 112, '#FFE066', '#4A1F66')
    art += at(620, 168, title + each(sparkle, [(-300, -76, 20), (300, -14, 15), (128, -84, 11)]))
    return art + motes(2, 60, (0, 410, WIDTH, 570), '#FFF3C2', 2.2)
