"""Wings, drawn from the shoulder up and to the right, about 110 long."""
from creatures.anatomy import strokes
from creatures.anatomy.strokes import HEART, STEEL, dots, place
from paint import at, cel, flat, leaf, light, line, oval, poly, ramp, shade, small, sparkle, sprig, tube

MEMBRANE = '0,0! 14,-50 38,-90! 82,-94 122,-66! 103,-55 98,-28! 78,-29 62,-5! 44,-10 24,10!'


def _webbed(look, marks=''):
    skin = (ramp(MEMBRANE, look.accent, light(look.accent, .55)) + marks
            + line('38,-88 76,-66 98,-28 | 38,-88 56,-50 62,-5', shade(look.coat), 3.5))
    bones = tube('0,0 14,-48 38,-90', 8, 6, 6), tube('38,-90 82,-94 122,-66', 6, 4, 1.5)
    return at(0, 0, cel(MEMBRANE, look.accent, skin, 4, 3, look.ink)
              + at(37, -92, small(leaf(18, 5, .2), look.trim), turn=-20) + cel(bones, look.coat, '', 3), turn=-12)


def bat(look):
    return _webbed(look)


def spread(look):
    return at(0, 10, _webbed(look), turn=26)


def starry(look):
    night = ramp(MEMBRANE, '#2B2373', look.accent)
    return _webbed(look, night + place(sparkle(0, 0, 7, '#FFF6C9'), (88, -74), (72, -44, 1.2), (38, -40), (44, -20, .6),
                                       (104, -66, .6)))


def feather(look):
    def quill(index):
        length = 80 - 5 * index
        tip = flat(oval(0, -length, 22, length * .36), look.glow)
        return at(30 - 4 * index, -54 + 9 * index, cel(leaf(length, 14, .66), look.accent, tip, 3, 2.5),
                  turn=24 + 17 * index)

    coverts = '-6,4 -2,-30 14,-60 38,-82! 46,-70 44,-58! 58,-52 50,-38! 56,-26 42,-18! 42,-4 26,-2! 14,10'
    return ''.join(map(quill, range(5, -1, -1))) + cel(coverts, look.coat, '', 4, 2.8)


def angel(look):
    shape = ('-4,4 0,-40 30,-78 76,-104 108,-128! 108,-98 92,-84! 112,-80! 98,-60 80,-56! 94,-44! 78,-30 62,-32! '
             '68,-14! 50,-8 40,-14! 34,4! 16,8')
    lines = line('92,-84 60,-70 | 80,-56 48,-52 | 62,-32 36,-36 | 40,-14 26,-22', shade(look.belly), 2.4)
    marks = line('116,-130 112,-78 94,-40 66,-8 30,12', look.glow, 40, .8) + lines
    return cel(shape, look.belly, marks, 5, 3, look.ink)


def bug(look):
    vane = cel(leaf(90, 25, .68), '#D8F7FF', line('0,0 0,-64', '#8FD5F2', 3), 4, 3.2)
    return place(vane, (0, 0, .72, 72), (0, 0, 1, 32))


def moth(look):
    upper = '0,0! 20,-56 70,-92 104,-88! 104,-44 70,-10'
    spot = dots(look.glow, (72, -54, 18)) + dots(look.accent, (72, -54, 11)) + dots('#FFFFFF', (69, -57, 4))
    return (cel('0,0! 60,-14 80,14 62,44 24,34', look.accent, dots(look.glow, (54, 16, 9)), 4)
            + cel(upper, look.belly, line('108,-92 106,-44 70,-6', look.accent, 20) + spot, 4, 3, look.ink))


def butterfly(look):
    upper, lower = '0,0! 14,-60 56,-108 96,-104 100,-62 62,-18', '0,0! 54,-18 84,4 80,34 92,58! 56,48 22,30'

    def vane(shape, *spots):
        pane = at(5, 0, ramp(shape, light(look.glow), look.glow, light(look.accent)), .8)
        return cel(shape, look.accent, pane + dots('#FFFFFF', *spots), 3, 2.8)

    return vane(lower, (76, 12, 4), (72, 38, 3)) + vane(upper, (86, -96, 5), (92, -76, 4), (68, -99, 3.4))


def hearts(look):
    def lobe(colour):
        return at(0, -18, cel(HEART, colour, at(0, -1, flat(HEART, light(colour, .55)), .6), 1.8, 1.3))

    plumes = place(small(leaf(96, 15, .7), look.belly), (0, 0, .8, 84), (0, 0, .9, 14), (0, 0, 1, 66))
    return plumes + at(26, -36, lobe(look.accent), 2.3, 38) + cel(tube('0,0 14,-26 26,-38', 8, 7, 5), look.coat, '', 3)


def leaves(look):
    return place(sprig(96, '#C2EE5F'), (0, 0, .8, 100), (0, 0, 1, 72), (0, 0, 1.15, 46))


def blades(look):
    marks = flat(poly('0,0 4,-112 16,-60 10,0'), look.accent, .7)
    blade = cel(poly('-7,0 -11,-66 4,-112 13,-60 7,0'), STEEL, marks, 2, 2.8)
    return place(blade, (0, 0, .66, 88), (0, 0, .84, 60), (0, 0, 1, 32)) + small(oval(0, 0, 12), look.trim)


def swift(look):
    shape = '-6,6 6,-40 44,-72 140,-96! 104,-60! 122,-54! 84,-34! 96,-24! 58,-12! 62,2! 24,10'
    marks = (line('140,-96 110,-52 84,-22 54,6', look.glow, 22)
             + line('104,-60 56,-50 | 84,-34 44,-32 | 58,-12 30,-16', shade(shade(look.coat))))
    return at(0, 0, cel(shape, look.coat, marks, 5), turn=-26)


def panel(look):
    shape = poly('0,0 22,-66 62,-96 116,-78 92,-56 100,-30 68,-28 60,-2')
    traces = line('8,-8 34,-54! 62,-74! 88,-74 | 14,-8 50,-42! 78,-42', '#FFFFFF', 3)
    return cel(shape, look.glow, traces + dots(look.accent, (90, -74, 6), (80, -42, 6)), 4)


def ray(look):
    return cel('-14,-34! 30,-34 62,-46 84,-72! 80,-26 48,16 -14,36!', look.coat,
               dots(look.accent, (88, -66, 30, 34)) + strokes.scallops(look.belly, (30, -10), (46, -20), (34, 4)), 5)
