"""What each type of habitat is made of, for its picture in the market and for the one on the village grid."""
from collections import namedtuple

from paint import PINK, RED, SNOW, tree
from scenery.landmarks import volcano, windmill
from scenery.landscape import place, pool, puff_cloud
from scenery.objects import balloon, boulder, brazier, coil, crystals, rune_stone, seashell, starfish
from scenery.plants import coral, fern, palm, toadstool

Theme = namedtuple('Theme', 'turf rock things')  # The things are placed from the middle of the turf.


def spark_mesa():
    return Theme('#F0CF62', '#B9764F', place(boulder('#C9955F'), (-52, -2, .55)) + place(coil(), (0, 4, .7))
                 + place(crystals('#FFE566'), (52, 8, .6), (-30, 17, .3)))


def tide_pool():
    return Theme('#FBE5B8', '#6F9FC9', pool(-6, 3, 56, '#7FE8EE', '#2F9BE8', '#D9B27A') + place(palm(), (52, -4, .46))
                 + place(coral(PINK), (-56, -2, .55)) + place(seashell(), (66, 12, .5))
                 + place(starfish(), (-44, 15, .5)))


def ember_hollow():
    return Theme('#96556A', '#5F3560', place(volcano(), (0, -2, .36)) + pool(4, 12, 34, '#FFD23A', '#FF6B2B', '#4F2A55')
                 + place(brazier(36, '#B98FA8'), (-64, 8, .5), (64, 8, .5)))


def fern_glade():
    return Theme('#8FD65A', '#A8703F', tree(14, -2, .66) + place(fern(), (-50, 4, .7), (66, 8, .5))
                 + place(toadstool(RED), (-22, 14, .36), (38, 18, .22)))


def rune_garden():
    return Theme('#A98BE8', '#5F4AA5', place(rune_stone('#9A8FD9', '#7DF3FF'), (-44, -2, .6), (44, -2, .6), (0, 6, .9))
                 + place(crystals('#FF9BEA'), (-68, 12, .36), (66, 13, .36)))


def cloud_roost():
    return Theme(SNOW, '#8FB5EE', place(windmill(), (-16, 6, .42)) + place(balloon(RED), (54, -18, .55))
                 + place(puff_cloud(), (-62, 16, .6), (58, 20, .7)))


# By their ids in habitats.csv.
HABITATS = {2: spark_mesa, 3: tide_pool, 4: ember_hollow, 5: fern_glade, 6: rune_garden, 7: cloud_roost}
