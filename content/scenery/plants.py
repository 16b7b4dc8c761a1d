"""Things that grow, each standing on its origin."""
from paint import (CREAM, GOLD, PINK, SNOW, WOOD, at, box, burst, cel, each, faded, flat, flower, glow, ground_shadow,
                   ink, leaf, light, line, mix, oval, shade, small, sprig, tube)
from scenery.landscape import place, scatter


def pine(colour='#2F9A6A', snow=False, outline=2.4):
    art = ground_shadow(4, 2, 30) * bool(outline) + cel(box(-6, -24, 12, 26, 3), WOOD, '', 3, outline)
    for y, reach in (-18, 38), (-46, 31), (-72, 23):
        bough = (f'{-reach},{y}! {-reach * .4},{y - 26} 0,{y - 50}! {reach * .4},{y - 26} {reach},{y}! '
                 f'{reach * .5},{y + 1}! {reach * .25},{y + 6} 0,{y + 3}! '
                 f'{-reach * .25},{y + 6} {-reach * .5},{y + 1}!')
        cap = flat(f'-40,{y - 60}! 40,{y - 60}! 30,{y - 12} 10,{y - 17} -4,{y - 9} -30,{y - 14}', SNOW)
        art += cel(bough, colour, cap * snow, 5, outline)
    return art


def palm(colour='#3FBF5F'):
    bark = line('|'.join(f'-14,{y} 24,{y + 5}' for y in range(-112, 0, 14)), shade(WOOD), 2)
    frond = cel('0,0! 22,-20 54,-20 78,8! 62,0! 56,7! 44,-3! 36,5! 26,-3!', colour, '', 4, 2.2)
    crown = ''.join(at(0, 0, frond, size, turn, flip) for size, turn, flip in
                    [(.8, -58, False), (.8, 52, True), (1, -18, False), (1, 14, True), (.9, 22, False),
                     (.9, -26, True)])
    nuts = each(lambda x, y: small(oval(x, y, 7), '#8A5230'), [(-7, 6), (7, 7), (0, 13)])
    trunk = cel(tube('0,-4 2,-60 18,-120', 10, 7.5, 6), '#D99A5B', bark, 4, 2.4)
    return ground_shadow(8, 4, 34) + trunk + at(18, -122, crown + nuts)


def cactus(colour='#4FB877'):
    limbs = (tube('0,-8 0,-50 0,-88', 13, 14, 13), tube('0,-34 -26,-40 -30,-66', 8, 8, 8),
             tube('0,-48 24,-52 28,-76', 7, 7, 7))
    ribs = line('-5,0 -5,-92 | 5,0 5,-92 | -30,-46 -30,-66 | 28,-56 28,-76', shade(colour), 1.8)
    return ground_shadow(5, 3, 28) + cel(limbs, colour, ribs, 5, 2.4) + flower(4, -100, 9, PINK)


def toadstool(colour, halo=None):
    spots = flat((oval(-24, -70, 9, 7), oval(6, -84, 10, 6), oval(28, -64, 7, 6), oval(-2, -62, 5, 4)), CREAM, .9)
    stem = cel('-15,2! -10,-24 -9,-56! 9,-56! 11,-24 17,2! 0,5', '#F6E8DC', '', 5, 2.2)
    gills = small(oval(0, -52, 42, 9), mix(colour, CREAM, .6))
    cap = cel('-50,-54! -36,-82 0,-96 36,-82 50,-54! 0,-53', colour, spots, 6, 2.2)
    return (faded(glow(0, -62, 96, halo), .7) if halo else '') + ground_shadow(4, 3, 32) + gills + stem + cap


def great_tree(colour, bark=WOOD):
    """An old tree with spreading roots, about 240 high."""
    trunk = ('-62,4! -34,-16 -26,-70 -34,-120 -64,-160! -20,-146! 0,-170! 18,-144! 62,-164! '
             '32,-116 26,-64 36,-14 66,4! 20,0 0,8 -22,0')
    grain = line('-12,-8 -8,-60 -16,-110 | 14,-20 10,-50 | 10,-100 16,-124', shade(shade(bark)), 2.4)
    crown = (oval(-78, -166, 46, 36), oval(78, -168, 46, 36), oval(-36, -204, 52, 42), oval(40, -206, 52, 42),
             oval(0, -172, 60, 30))
    dapples = (flat((oval(-50, -220, 24, 13), oval(-92, -178, 16, 9), oval(30, -226, 18, 9)), light(colour, .25))
               + line('-30,-176 -20,-169 -10,-176 | 46,-186 56,-179 66,-186 | 0,-204 9,-198 18,-204', shade(colour)))
    return ground_shadow(6, 4, 80) + cel(trunk, bark, grain, 8, 2.4) + cel(crown, colour, dapples, 11, 2.4)


def bare_tree(colour='#6A5590'):
    limbs = (tube('0,-4 -8,-50 6,-96 -6,-140', 15, 10, 7, 2), tube('-4,-60 -36,-82 -44,-116 -30,-124', 7, 5, 3, 1.5),
             tube('4,-88 34,-102 52,-132', 6, 4, 1.5), tube('30,-100 52,-96 64,-104', 3, 2.5, 1),
             tube('0,-6 -16,0 -30,3', 9, 6, 2), tube('0,-6 18,0 30,3', 9, 6, 2))
    moss = line('-38,-84 -40,-60 | -30,-78 -30,-64 | 40,-104 42,-78 | 50,-94 50,-82', '#7FCB9A', 3.4)
    return ground_shadow(4, 3, 38) + cel(limbs, colour, flat(oval(-5, -40, 4, 8), ink(colour)), 4, 2.2) + moss


def bamboo(colour='#7CCB52'):
    def cane(x, height, lean):
        joints = line('|'.join(f'-7,{y} 7,{y}' for y in range(-24, -height, -28)), ink(colour), 2)
        leaves = each(lambda y, turn: at(0, y, sprig(30, shade(colour)), turn=turn),
                      [(20 - height, 60), (48 - height, -64), (4 - height, -24)])
        return at(x, 0, leaves + small(box(-5, -height, 10, height), colour, joints), turn=lean)
    return ground_shadow(2, 2, 30) + each(cane, [(-15, 130, -6), (15, 116, 7), (0, 160, 0)])


def reeds(colour='#5FA86A'):
    blades = each(lambda turn, length: at(0, 0, small(leaf(length, 4), colour), turn=turn),
                  [(-30, 40), (28, 44), (-8, 52)])
    def rush(turn, height):
        return at(0, 0, line(f'0,0 0,{-height - 7}', ink(colour)) + small(box(-4, -height, 8, 20), '#A8622F'),
                  turn=turn)
    return each(rush, [(-16, 62), (11, 72)]) + blades


def fern(colour='#3FAE58'):
    return each(lambda turn, length: at(0, 0, sprig(length, colour), turn=turn),
                [(-72, 40), (72, 40), (-40, 52), (40, 52), (0, 60)])


def coral(colour):
    arms = (tube('0,-2 0,-36 -4,-76', 9, 7, 6), tube('0,-20 -24,-32 -30,-60', 7, 6, 5),
            tube('0,-30 22,-42 26,-68', 7, 6, 5), tube('-22,-32 -40,-34 -46,-44', 5, 4.5, 4),
            tube('20,-42 38,-42 44,-52', 5, 4.5, 4))
    pores = flat((oval(-2, -56, 2), oval(2, -24, 2.4), oval(-27, -48, 1.8), oval(24, -56, 1.8)), light(colour, .6))
    return ground_shadow(3, 5, 26) + cel(arms, colour, pores, 4, 2.2)


def kelp(colour='#35B98F'):
    strand = small(tube('0,0 -9,-34 7,-70 -7,-106 4,-140', 4, 8, 8, 6, 1.5), colour)
    return place(strand, (-14, 0, -.75), (16, 0, .6), (0, 2, 1))


def pumpkin(colour='#FF922E'):
    ribs = line('-8,-36 -15,-18 -9,0 | 8,-36 15,-18 9,0', shade(colour), 2.2)
    return (ground_shadow(3, 1, 30) + small(tube('0,-32 1,-40 6,-45', 4, 3, 2.5), '#5FA84A')
            + cel((oval(-13, -17, 15, 17), oval(13, -17, 15, 17), oval(0, -17, 16, 19)), colour, ribs, 5, 2.2))


def sunflower():
    head = small(burst(12, 20, 12, True), GOLD) + small(oval(0, 0, 9), '#8A5230')
    leaves = each(lambda y, turn: at(0, y, sprig(24), turn=turn), [(-18, 58), (-30, -60)])
    return small(tube('0,0 2,-34 -2,-64', 2.5, 2.5, 2), '#5CC241') + leaves + at(-2, -68, head)


def lily_pad():
    pad = small('0,0! 20,-7! 4,-10 -18,-7 -24,2 -6,10 16,8 24,1!', '#5FC26A')
    return pad + flower(-6, -5, 8, PINK)


def tufts(seed, count, area, colour, blossoms=()):
    """Grass, with a flower now and then when colours are given for them."""
    def tuft(x, y, rng):
        if blossoms and rng.random() < .3:
            return flower(x, y, rng.uniform(4, 6.5), rng.choice(blossoms))
        return at(x, y, flat('-7,0! -10,-9! -3,-4! 0,-14! 3,-4! 10,-10! 7,0!', colour, .8), rng.uniform(.6, 1.1))
    return scatter(seed, count, area, tuft)
