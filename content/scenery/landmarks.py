"""The one big thing by which a place is remembered. Each stands on its origin and is at most 190 high."""
from paint import (BLUE, CREAM, GOLD, NIGHT, RED, SNOW, STONE, WOOD, arch, at, box, cel, clip, deepen, each, edge, flat,
                   glow, ink, jewel, leaf, line, oval, poly, ramp, shade, small, sparkle)
from scenery.landscape import place, puff_cloud
from scenery.objects import boulder, column


def lit_window(x, y, width=12, height=18):
    pane = arch(x, y, width, height)
    return edge(pane, ink(WOOD), 2) + ramp(pane, '#FFF7B8', '#FFB83D')


def gate(width, height, colour=WOOD):
    return small(arch(0, 0, width, height), colour, line(f'0,0 0,{-height}', ink(colour), 1.6))


def spire(x, height, reach, wall, roof_colour):
    cone = f'{-reach - 6},0! {-reach * .4},-22 0,-50! {reach * .4},-22 {reach + 6},0! 0,5'
    return at(x, 0, cel(box(-reach, -height, 2 * reach, height, 2), wall, '', 7, 2)
              + at(0, -height, cel(cone, roof_colour, '', 6, 2)) + lit_window(0, 34 - height, 9, 16))


def windmill():
    lattice = line('9,-20 9,-70 | 0,-34 20,-34 | 0,-46 20,-46 | 0,-58 20,-58', WOOD, 1.5)
    sail = small(box(0, -72, 19, 54, 2), CREAM, lattice) + line('0,0 0,-74', ink(WOOD), 3.4)
    sails = ''.join(at(0, -104, sail, turn=turn) for turn in range(35, 395, 90))
    return (cel('-38,0! -25,-96! 25,-96! 38,0! 0,3', '#FBE9D0', '', 9, 2.2) + gate(20, 30) + lit_window(0, -48)
            + cel('-32,-94! -20,-118 0,-130 20,-118 32,-94!', RED, '', 6, 2.2) + sails + jewel(0, -104, 6, GOLD))


def lighthouse():
    stripes = flat((poly('-40,-22 40,-36 40,-58 -40,-44'), poly('-40,-68 40,-82 40,-104 -40,-90')), RED)
    return (glow(0, -126, 70, '#FFF6B0') + place(boulder(), (-30, 8, .9), (30, 8, -.8))
            + cel('-26,0! -16,-110! 16,-110! 26,0! 0,3', SNOW, stripes, 7, 2.2) + gate(14, 22, BLUE)
            + small(box(-12, -136, 24, 24, 2), '#FFE97A') + small(box(-23, -115, 46, 8, 3), '#5B6BC4')
            + small('-18,-135! -10,-148 0,-156! 10,-148 18,-135!', RED))


def pyramid(colour='#F5C16C'):
    shape = poly('-130,0 0,-140 130,0')
    courses = line('|'.join(f'-130,{y} 130,{y}' for y in range(-100, 0, 17)), shade(colour), 1.8)
    faces = (flat(shape, colour) + courses + flat(poly('-40,-108 0,-150 40,-108'), '#FFF3A8')
             + flat(poly('0,-140 130,0 38,0'), deepen(colour, 24, .4, .75), .5))
    return clip(shape, faces) + flat(poly('-30,0 -27,-30 -9,-30 -6,0'), ink(colour), .8) + sparkle(0, -140, 16)


def temple(colour='#E9DDF0'):
    shafts_of_stone = ''.join(at(x, -16, column(76, colour), .9) for x in (-78, -28, 28, 78))
    pediment = cel(poly('-108,-104 0,-150 44,-131 38,-120 60,-116 56,-104'), colour, jewel(-2, -122, 8, GOLD), 5, 2.2)
    ivy = line('-96,-102 -92,-78 -98,-56 | -60,-102 -62,-86 | 86,-98 80,-70', '#5FB85A', 5)
    return (small(box(-120, -9, 240, 12), colour) + small(box(-106, -19, 212, 11), colour) + shafts_of_stone
            + small(box(-104, -104, 208, 14), colour) + pediment + ivy)


def volcano(colour='#6E4470'):
    lava = ('-40,-132! 40,-132! 34,-104 44,-70 32,-66 20,-100 8,-84 10,-34 '
            '-4,-30 -8,-92 -22,-102 -40,-62 -50,-66 -36,-106')
    smoke = place(puff_cloud('#8A5A7E', '#6A4068'), (10, -150, .9), (62, -172, 1.2), (-40, -176, .8))
    return (glow(0, -130, 150, '#FF9A3D') + smoke
            + cel('-190,0! -96,-56 -38,-128! 0,-122 38,-128! 100,-54 190,0!', colour,
                  ramp(lava, '#FFF07A', '#FF8A2B', '#F2452E'), 14, 0))


def waterfall(rock='#8F9CC9'):
    turf = flat('-190,-190! 190,-190! 170,-110 120,-132 84,-120 40,-138 -50,-136 -90,-118 -130,-130 -170,-104',
                '#6FCB5A')
    cracks = line('-130,-90 -96,-84! -92,-50 | 90,-96 124,-88! 120,-60 | -150,-34 -110,-30 | 70,-40 110,-34',
                  shade(rock), 3)
    cliff = cel('-190,0! -168,-112! -120,-152! -40,-150! 40,-150! 124,-156! 166,-116! 190,0!', rock, cracks + turf, 10,
                2.2)
    streaks = line('-26,-140 -28,-80 | -8,-116 -8,-30 | 12,-144 13,-90 | 28,-100 31,-24 | -30,-60 -32,-20', '#FFFFFF',
                   3.4, .75)
    return (cliff + ramp('-38,-153! 38,-153! 43,-120 48,0! -48,0! -43,-120', '#55C4F5', '#A8ECFF', '#E6FDFF') + streaks
            + place(puff_cloud(), (-36, -2, .7), (36, -2, -.7), (0, 4, .8)))


def igloo():
    blocks = line('-70,-22 70,-22 | -70,-44 70,-44 | -30,-22 -26,-44 | 20,-22 18,-44 | '
                  '48,0 46,-22 | -4,-44 -2,-70 | 10,0 10,-22', '#A9C4EE', 2)
    return (cel('-68,0! -52,-46 0,-70 52,-46 68,0! 0,4', SNOW, blocks, 9, 2.2, '#5F74B8')
            + cel(arch(-24, 4, 50, 44), SNOW, '', 4, 2.2, '#5F74B8') + lit_window(-26, 3, 28, 31))


def ship(hull='#8A6470', canvas='#BFE8E4', torn=False):
    planks = line('-110,-34 0,-24 110,-38 | -110,-16 0,-8 110,-20', shade(shade(hull)), 2)
    hem = '46,-76! 30,-90! 18,-72! 0,-86! -16,-70! -44,-78!' if torn else '48,-72! 0,-78 -44,-72!'
    portholes = each(lambda x: small(oval(x, -32, 7), GOLD, flat(oval(x, -32, 4), NIGHT)), (-46, -6, 34))
    return (small(box(-4, -166, 8, 124), hull) + cel(f'-42,-146! 42,-146! 52,-112 {hem} -36,-110', canvas, '', 7, 2.2)
            + small(poly('4,-166 34,-160 4,-152'), RED)
            + cel('-118,-66! -60,-48 54,-48! 58,-70! 104,-72! 94,-26 70,2! -66,2! -98,-26', hull, planks, 7, 2.4)
            + portholes)


def pagoda(roof_colour='#4F6FC4'):
    art = ''
    for y, reach in (0, 54), (-50, 42), (-96, 30):
        eave = (f'{-reach - 30},-42! {-reach},-42 {-reach * .5},-58! {reach * .5},-58! {reach},-42 {reach + 30},-42! '
                f'{reach + 12},-30 0,-30 {-reach - 12},-30')
        posts = line(f'{4 - reach},0 {4 - reach},-36 | {reach - 4},0 {reach - 4},-36', RED, 8)
        art += at(0, y, small(box(-reach, -36, 2 * reach, 36, 1), CREAM, posts) + lit_window(0, -3, 16, 22)
                  + cel(eave, roof_colour, '', 5, 2.2))
    return art + at(0, -154, small(leaf(24, 5), GOLD))


def stilt_hut():
    stilts = line('-34,-40 -42,2 | 34,-40 42,2 | -36,-30 38,-6 | 36,-30 -38,-6', '#4A3560', 6)
    boards = line('-22,-100 -20,-40 | 0,-100 0,-40 | 22,-100 20,-40', '#5F4570', 2)
    hat = '-68,-88! -34,-110 -12,-148 12,-168 40,-160! 20,-146 34,-112 68,-92! 0,-84'
    return (glow(0, -70, 96, '#C8FF8A') + stilts + cel(poly('-40,-40 -46,-96 46,-96 40,-40'), '#8A6A8F', boards, 6, 2.2)
            + small(box(-54, -44, 108, 8), '#6A4F78') + lit_window(-18, -54, 18, 24) + lit_window(20, -54, 14, 20)
            + cel(hat, '#5B4796', line('-40,-106 0,-102 40,-108', '#8FE06A', 7), 7, 2.2))


def barn():
    doors = (small(box(-26, -50, 52, 50, 1), '#B83A3F')
             + line('-26,-50 26,0! 26,-50! -26,0! -26,-50! 26,-50', CREAM, 3.4))
    silo = cel(box(62, -104, 42, 104, 2), '#E6D8E8', line('60,-30 106,-30 | 60,-60 106,-60', STONE), 8, 2.2)
    return (silo + small('58,-102! 68,-122 83,-128 98,-122 108,-102!', '#6B7FC4')
            + cel(poly('-66,0 -66,-66 -44,-108 0,-130 44,-108 66,-66 66,0'), '#E85048', '', 8, 2.2) + doors
            + small(poly('-76,-60 -50,-114 0,-140 50,-114 76,-60 66,-58 43,-105 0,-127 -43,-105 -66,-58'), CREAM)
            + lit_window(0, -72, 20, 26))


def observatory():
    scope = at(8, -88, small(box(-9, -84, 18, 70), GOLD) + small(box(-13, -94, 26, 18), '#F0A04B'), turn=48)
    slit = flat(poly('2,-130 24,-130 40,-60 14,-60'), NIGHT, .8)
    return (cel(box(-58, -62, 116, 62, 2), '#B9AEE8', '', 9, 2.2)
            + cel('-56,-62! -40,-106 0,-124 40,-106 56,-62!', '#5FC9E0', slit, 8, 2.2)
            + scope + small(box(-64, -68, 128, 10), GOLD) + gate(26, 38, '#5B4796') + lit_window(-36, -22)
            + lit_window(36, -22))


def palace(wall='#F6F0FF', roof_colour='#45CFC4'):
    battlements = (box(-64, -58, 128, 58, 2), *(box(x, -68, 14, 14, 2) for x in (-44, -20, 6, 30)))
    return (spire(-32, 96, 15, wall, roof_colour) + spire(32, 96, 15, wall, roof_colour)
            + spire(0, 122, 20, wall, roof_colour)
            + cel(battlements, wall, '', 5, 2) + gate(30, 40, GOLD)
            + spire(-72, 70, 17, wall, roof_colour) + spire(72, 70, 17, wall, roof_colour))


def floating_island(turf='#8FE06A', rock='#A98FC9'):
    """Its origin is the middle of the turf."""
    crag = poly('-70,0 70,0 54,30 32,36 14,76 -8,50 -24,58 -42,26 -58,24')
    return (cel(crag, rock, line('-20,14 -12,40 | 26,12 20,34', shade(rock)), 8, 2)
            + cel(oval(0, 0, 74, 13), turf, '', 4, 2))


def throne():
    back = '-36,-30! -42,-104! -22,-112! 0,-142! 22,-112! 42,-104! 36,-30!'
    steps = small(box(-110, -10, 220, 14), '#B9AEE8') + small(box(-84, -22, 168, 13), '#C9C0F0')
    return (glow(0, -90, 120, '#FFE58A') + steps + cel(back, GOLD, '', 5, 2.4) + small(arch(0, -44, 52, 66), '#D93A5F')
            + cel(box(-44, -48, 88, 27), GOLD, '', 4, 2.4) + small(box(-32, -56, 64, 14, 6), '#D93A5F')
            + each(lambda x: jewel(x, -56, 9, GOLD), (-42, 42)) + jewel(0, -122, 6, '#7DF3FF'))
