"""What a creature holds, drawn upright around its hand. The prop hints at the class."""
from creatures.anatomy import strokes
from creatures.anatomy.strokes import ICE, LEAF_GREEN, STEEL, cord, dots, mirrored, place, spokes
from paint import (BOLT, CREAM, GOLD, NIGHT, RED, SNOW, STONE, WOOD, at, box, burst, cel, crystal, flat, flower, gloss,
                   glow, jewel, leaf, light, line, oval, polar, poly, shade, small, sparkle, sprig, tube)


def _shaft(colour=WOOD, top=-52):
    return cord(f'0,34 0,{top}', colour, 6)


def _hilt():
    return cord('0,14 0,-10', WOOD, 6) + small(box(-13, -17, 26, 7, 3), GOLD)


def blossom(look):
    return _shaft() + at(0, -42, sprig(24), turn=-60) + glow(0, -62, 30, CREAM) + flower(0, -62, 19, look.glow)


def crook(look):
    return (glow(-8, -72, 34, look.glow) + cord('2,36 -2,0 4,-40 12,-70 -2,-92 -24,-84 -26,-64', WOOD, 8)
            + jewel(-8, -70, 10, look.glow) + at(8, -84, sprig(24), turn=40))


def sceptre(look):
    return (_shaft(GOLD) + glow(0, -68, 34, look.glow) + mirrored(small(tube('0,-48 15,-56 17,-76', 4, 4, 1), GOLD))
            + jewel(0, -68, 12, look.glow))


def star_wand(look):
    return (cord('0,14 0,-36', SNOW) + glow(0, -46, 30, CREAM) + at(0, -46, strokes.star(), 1.5)
            + sparkle(-20, -24, 6, GOLD))


def twig(look):
    return cord('0,12 -2,-14 2,-34', WOOD) + glow(2, -42, 20, look.glow) + jewel(2, -42, 7, look.glow)


def wheat(look):
    grain = small(leaf(20, 6), GOLD)
    ears = ''.join(place(grain, (0, y, 1, -38), (0, y, 1, 38)) for y in (-78, -66, -54, -42))
    return glow(0, -70, 40, CREAM) + _shaft(GOLD, -80) + at(0, -84, grain) + ears


def lantern(look):
    lamp = (glow(0, 16, 36, '#FFF6B0') + small(oval(0, 18, 14, 15), '#FFF27A', sparkle(0, 18, 9))
            + small(box(-8, -2, 16, 9, 3), look.accent))
    return cord('0,30 2,-40 -8,-62 -26,-58', WOOD, 4.5) + at(-27, -54, lamp)


def book(look):
    pages = small('0,0! -12,-7 -27,-6! -27,-36! -12,-37 0,-30! 12,-37 27,-36! 27,-6! 12,-7', CREAM,
                  line('0,0 0,-30 | -21,-27 -7,-25 | -21,-18 -7,-16 | 7,-25 21,-27 | 7,-16 21,-18', shade(WOOD), 1.8))
    return at(-12, -6, small(poly('0,5 -31,-1 -31,-32 31,-32 31,-1'), '#4A3FB5') + pages + jewel(-8, -50, 7, ICE)
              + jewel(-18, -68, 4.5, ICE))


def harp(look):
    frame = cord('-20,-58 -14,-46 -22,-22 -2,-2 18,-22 10,-46 16,-58 | -14,-46 10,-46', GOLD, 5)
    return at(-8, 0, line('-9,-46 -9,-6 | -2,-46 -2,-4 | 5,-46 5,-6', SNOW, 1.8) + frame)


def melon(look):
    arc = '-31,0 -22,21 0,29 22,21 31,0'
    pips = dots(NIGHT, (-10, 7, 1.8, 2.6), (0, 12, 1.8, 2.6), (10, 7, 1.8, 2.6))
    wedge = small('-30,0! 30,0! 21,20 0,28 -21,20', '#FF5F73', line(arc, CREAM, 16) + line(arc, '#3FAE58', 10) + pips)
    return at(-8, -26, wedge, turn=-14)


def dagger(look):
    return at(0, -12, small(BOLT, look.glow), .8, -14) + _hilt()


def icicle(look):
    return at(0, -10, crystal(ICE), 1.05) + _hilt()


def scimitar(look):
    return small('-5,-14! -12,-40 -10,-66 10,-92! 8,-66! 14,-62! 6,-40 5,-14!', STEEL,
                 line('-6,-20 -8,-56 4,-82', '#FFFFFF', 3)) + _hilt()


def rapier(look):
    return small(poly('-4,-12 0,-86 4,-12'), CREAM) + cord('0,12 0,-8', LEAF_GREEN, 5) + flower(0, -14, 12, look.glow)


def trident(look):
    tines = tube('-15,-78 -14,-58 0,-50 14,-58 15,-78', 1, 4, 4, 4, 1), tube('0,-50 0,-70 0,-88', 4, 4, 1)
    return _shaft() + small(tines, GOLD)


def bow(look):
    return at(0, 0, line('17,-46 17,44', look.ink, 1.6)
              + small(tube('18,-50 4,-34 -4,0 4,32 18,48', 2, 3.6, 4.6, 3.6, 2), look.trim)
              + cord('16,-2 -24,-2', WOOD, 2.4) + small(poly('-22,-9 -38,-2 -22,5'), STEEL), turn=24)


def sling(look):
    return (line('-14,-44 0,-34 14,-44', RED, 3) + cord('0,12 0,-18 | -14,-46 -11,-26 0,-18 11,-26 14,-46', WOOD, 5.5)
            + jewel(0, -36, 5, look.glow))


def harpoon(look):
    return (_shaft(top=-60) + small(poly('0,-98 13,-62 3,-68 3,-56 -3,-56 -3,-68 -13,-62'), STEEL)
            + cord('0,-50 -16,-34 -12,-12 -22,4', CREAM, 2))


def football(look):
    angles, dark = range(0, 360, 72), '#3F3A8C'
    pentagon = flat([(*polar(8, angle), True) for angle in angles], dark)
    panels = spokes(22, angles, dark, 1.6) + pentagon + strokes.fan(pentagon, 23, angles)
    return at(-12, -30, cel(oval(0, 0, 23), SNOW, panels, 4, 2.6))


def juggling(look):
    return jewel(-2, -20, 10, RED) + jewel(-22, -46, 9, look.glow) + jewel(-14, -76, 8, GOLD)


def rattle(look):
    pattern = line('-16,-40 -8,-46! 0,-38! 8,-46! 16,-40', look.accent, 4)
    return (place(small(leaf(22, 6), look.accent), (0, -56, 1, -24), (0, -56, 1, 24)) + cord('0,14 0,-26', WOOD, 5)
            + small(oval(0, -42, 15, 18), GOLD, pattern))


def surfboard(look):
    stripe = line('0,4 0,-124', look.accent, 12) + line('0,4 0,-124', GOLD, 4)
    return at(-12, 34, cel(leaf(124, 21, .5), CREAM, stripe, 4, 2.6))


def hand_fan(look):
    shape = [(0, 0, True), *((*polar(50, angle), abs(angle) == 54) for angle in range(-54, 55, 18))]
    ribs = spokes(50, (-32, -11, 11, 32), shade(look.trim), 2)
    return at(-2, -4, small(shape, look.accent, dots(CREAM, (0, 0, 36)) + ribs), turn=-16)


def hammer(look):
    return (_shaft() + cel(box(-30, -84, 60, 40, 9), STONE, line('-21,-90 -21,-40 | 21,-90 21,-40', GOLD, 8))
            + at(-1, -51, small(BOLT, look.glow), .42))


def pickaxe(look):
    return (_shaft() + small('-40,-34! -24,-56 0,-63 24,-56 34,-38! 16,-47 0,-48 -18,-46', STEEL)
            + jewel(0, -55, 5, look.glow))


def anchor(look):
    flukes = place(small(poly('-9,0 9,0 0,17'), STEEL), (-30, -60, 1, 14), (30, -60, 1, -14))
    return (cord('0,30 0,-84 | -29,-60 -20,-79 0,-86 20,-79 29,-60 | -16,-22 16,-22', STEEL, 8) + flukes
            + jewel(0, 34, 7, GOLD))


def bamboo(look):
    nodes = line('|'.join(f'-8,{y} 8,{y}' for y in (-74, -48, -22, 22)), light(LEAF_GREEN, .6), 3)
    return place(sprig(30), (0, -74, 1, -56), (0, -50, .9, -80)) + small(box(-6, -98, 12, 140, 4), LEAF_GREEN, nodes)


def ice_club(look):
    return (at(0, -62, small(burst(7, 34, 18), SNOW))
            + cel(tube('0,20 0,-24 0,-66', 5, 9, 19), ICE, gloss(-8, -66, 12, 3.4, -80), 4, 2.6))


def thunderbolt(look):
    return (glow(0, -46, 48, look.glow) + at(0, -4, small(BOLT, look.glow), 1.5, -6)
            + at(0, 0, small(BOLT, look.glow), .7, 176))
