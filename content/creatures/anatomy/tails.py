"""Tails, drawn from their root towards the right."""
import paint
from creatures.anatomy.strokes import CRESCENT, STEEL, cord, dots, ovals, place
from creatures.anatomy import strokes
from paint import (BOLT, CLOUD, IVORY, SNOW, at, box, burst, cel, crystal, flat, leaf, light, line, oval, poly, shade,
                   small, sprig, tube)

BUSH = '-6,-6! 16,-14 26,-34 32,-60 62,-84! 63,-64 72,-36 58,-4 28,10 -6,7!'


def _whip(look, tip):
    spines = place(small(leaf(20, 7, .2), look.accent), (18, -4, 1, -5), (36, -9, 1, -35))
    return at(58, -44, tip, turn=16) + spines + cel(tube('-4,0 28,2 50,-16 58,-46', 15, 12, 8, 4), look.coat)


def _cable(look, tip):
    return at(46, -54, tip, turn=14) + cel(tube('-4,0 26,0 42,-16 42,-36 46,-54', 6, 5, 4.5, 4.5, 4), look.coat, '', 3)


def spade(look):
    return _whip(look, small('0,-30! 16,0! 0,-3! -16,0!', look.accent))


def bolt(look):
    return _whip(look, at(0, 2, small(BOLT, look.glow), .7))


def shard(look):
    return _whip(look, at(0, 2, crystal(look.glow), .8))


def heart(look):
    return _whip(look, at(0, -12, strokes.heart(look.accent), 1.1))


def star(look):
    return _whip(look, at(0, -10, strokes.star(look.trim), 1.6))


def moon(look):
    return _whip(look, at(2, -16, small(CRESCENT, look.trim), .7, -30))


def saw(look):
    return _whip(look, at(0, -8, small(burst(10, 26, 18), STEEL, dots(look.accent, (0, 0, 8)))))


def club(look):
    return _whip(look, at(0, -8, small(burst(7, 30, 14), IVORY) + cel(oval(0, 0, 18), look.accent, '', 4, 2.6)))


def leafy(look):
    return _whip(look, place(sprig(36), (0, 2, .8, -42), (0, 2, .8, 42), (0, 2, 1, 0)))


def rose(look):
    swirl = line('0,0 5,-3 2,-8 -7,-5 -6,6 6,8 12,-2', shade(shade(look.glow)), 2)
    return _whip(look, at(0, 0, sprig(26), turn=70) + at(0, -10, small(burst(6, 19, 16, True), look.glow, swirl)))


def plug(look):
    prongs = cord('-6,-18 -6,-32 | 6,-18 6,-32', look.trim, 3.4)
    return _cable(look, prongs + small('-6,4! -13,-6 -13,-20! 13,-20! 13,-6 6,4!', look.accent))


def torch(look):
    return _cable(look, at(0, 0, paint.flame(), .56))


def tassel(look):
    return _cable(look, small('0,4! -13,-10 -8,-26 6,-38! 8,-24 13,-10', look.accent))


def zigzag(look):
    return cel(poly('-4,-6 30,-14 20,-38 52,-44 44,-66 86,-88 64,-60 72,-32 42,-28 50,2 -4,8'), look.coat,
               dots(look.accent, (76, -72, 44, 40)), 4)


def ringed(look):
    rings = line('18,-22 40,16 | 20,-38 76,-16 | 24,-60 76,-42', look.accent, 11)
    return cel(BUSH, look.coat, rings + dots(look.glow, (62, -84, 24, 20)))


def bushy(look):
    return cel(BUSH, look.coat, flat(poly('10,-44 32,-52 40,-40 50,-52 62,-40 80,-50 80,-90 10,-90'), look.accent))


def squirrel(look):
    shape = '-6,-4! 22,-16 26,-48 34,-88 68,-104 98,-84 96,-56 78,-50! 76,-24 52,6 -6,10!'
    return cel(shape, look.coat, line('30,0 52,-28 54,-66 70,-82 82,-68', look.belly, 13), 6)


def puff(look):
    return at(12, -4, cel(burst(7, 17, 14, True), look.belly, '', 3, 2.6, look.ink))


def cloud(look):
    marks = look.belly
    return at(34, -18, at(6, 8, small(BOLT, look.accent), .7, 160) + cel(CLOUD, marks, '', 5, 2.8, look.ink), turn=-24)


def curl(look):
    return cord('0,0 16,-2 26,-14 18,-22 12,-12 24,-2 36,-8', look.coat, 5)


def coil(look):
    return cel(tube('-4,0 32,2 60,-18 66,-52 48,-68 34,-54 44,-44', 9, 8, 7, 6.5, 6, 5, 4), look.coat,
               dots(look.accent, (40, -54, 15, 22)), 3)


def slick(look):
    return cel(tube('-6,-2 26,4 54,-6 74,-30', 15, 14, 10, 2), look.coat, dots(look.accent, (76, -30, 18)))


def paddle(look):
    return (cel('0,-10! 30,-24 56,-40 76,-48! 74,-14 50,14 0,14!', light(look.accent, .3), '', 3, 2.6)
            + cel(tube('-4,0 34,-2 64,-32', 12, 9, 2), look.coat, '', 3))


def flowing(look):
    return cel('-4,-4! 14,-28 44,-30 60,-4 62,22 82,34! 58,44! 60,58! 34,40 26,8 14,-2', look.accent,
               line('18,-16 40,-14 46,22', light(look.accent), 3), 4)


def blaze(look):
    return at(12, -4, paint.flame(), 1, 62)


def fluke(look):
    return (at(34, -24, cel('0,6! -20,-8 -24,-32! -8,-26 2,-16! 14,-28 30,-30! 22,-6', look.accent, '', 3), turn=22)
            + cel(tube('-10,4 16,0 34,-24', 21, 14, 6), look.coat))


def crescent(look):
    return cel('0,-16! 30,-12! 44,-40 72,-58! 58,-10! 66,26! 44,16 32,6! 0,16!', look.coat,
               dots(look.accent, (72, -58, 22), (66, 28, 14)), 4)


def fin(look):
    return cel('-4,0! 18,-24 40,-30! 36,-12 42,-2! 36,8 38,24! 16,18', look.accent,
               line('4,0 32,-22 | 4,0 34,-2 | 4,0 30,16', light(look.accent), 2), 3, 2.6)


def fan(look):
    return place(small(leaf(46, 11, .68), look.accent), (0, 0, 1, 108), (0, 0, 1, 84), (0, 0, 1, 60))


def forked(look):
    return place(small(leaf(84, 9, .35), look.coat, dots(look.glow, (0, -80, 16, 24))), (0, 0, 1, 132), (0, 0, 1, 104))


def streamers(look):
    def streamer(colour):
        return cel('0,-3! 30,0 50,-12 66,-20 84,-36! 82,-6 60,12 28,9 0,3!', colour,
                   dots(look.glow, (66, -4, 9)) + dots(SNOW, (66, -4, 4.5)), 3, 2.6)

    return place(streamer(look.accent), (0, 0, 1, 44), (0, 0, 1, -6)) + at(0, 0, streamer(look.coat), turn=19)


def ribbons(look):
    def bow(colour):
        return small(poly('0,0 -11,-10 -11,10 0,0 11,-10 11,10'), colour) + small(box(-3, -3, 6, 6, 2), colour)

    return (cord('-20,10 10,34 44,30 56,0 72,-24', look.coat, 3) + at(12, 34, bow(paint.RED), 1, 100)
            + at(50, 20, bow(look.glow), 1, 30) + at(70, -22, bow(paint.PINK), 1, 40))


def sting(look):
    return at(0, 0, small(BOLT, look.glow), .55, 75)


def scorpion(look):
    beads = (0, 0, 16), (22, -12, 15), (34, -36, 14), (34, -62, 13), (22, -84, 12)
    barb = at(-4, -108, paint.flame(), .5, -20) + small('12,-100 -4,-112 -22,-104 -40,-84! -16,-88 0,-82', look.glow)
    return ''.join(cel(ovals(bead), look.coat, '', 4, 2.8) for bead in beads) + barb


def abdomen(look):
    return at(-4, 0, cel(leaf(76, 20, .45), look.coat, line('-22,-22 22,-22 | -22,-38 22,-38 | -22,-54 22,-54',
                                                            shade(look.coat), 3), 4), turn=84)


def sickle(look):
    edge = small('-6,0! 6,-30 -4,-58 -26,-72! 10,-70 32,-40 22,-10 6,6!', STEEL,
                 line('-14,-68 16,-52 22,-24', '#FFFFFF', 3))
    return at(52, -30, edge) + cel(tube('-4,0 30,-2 52,-30', 12, 11, 7), look.coat, dots(look.accent, (54, -32, 14)))
