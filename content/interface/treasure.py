"""Heaps of goods and what they come in, for the shop's cards. Things stand on their origin."""
import random

from paint import (GOLD, GOLD_INK, WOOD, arch, at, box, cel, each, flat, gem, glow, ground_shadow, ink, jewel, light,
                   line, oval, shade, small, sparkle, tube)

SACKING, LEATHER = '#E2B877', '#3F9BE0'


def heap(icon, width, rows, size=1):
    """A pyramid of one icon, `width` of them across its foot."""
    rng, art = random.Random(width * rows), ''
    for row in reversed(range(rows)):
        count = width - row
        for i in range(count):
            x, y = (i - (count - 1) / 2) * 29 + rng.uniform(-2, 2), -16 - row * 19 + rng.uniform(-2, 2)
            art += at(x, y, icon(), 1, rng.uniform(-24, 24))
    return at(0, 0, art, size)


def spilled_gems(reach):
    return at(-reach, -8, gem(), .72, -28) + at(reach, -7, gem(), .62, 24) + at(reach - 20, -2, gem(), .5, -14)


def gem_pile():
    return ground_shadow(0, -2, 62) + heap(gem, 3, 3, 1.2)


def gem_sack():
    body = '-30,-66! -50,-36 -44,-6 0,2 44,-6 50,-36 30,-66!'
    patch = flat(box(8, -36, 22, 20, 3), shade(SACKING)) + line('6,-30 12,-30 | 26,-22 32,-22 | 18,-39 18,-33',
                                                                ink(SACKING), 1.6)
    return (ground_shadow(0, 0, 64) + at(0, -62, heap(gem, 3, 2, .8)) + cel(body, SACKING, patch, 8)
            + small(tube('-38,-68 0,-62 38,-68', 7, 8, 7), light(SACKING)) + spilled_gems(54))


def gem_bag():
    flap = small('-54,-70! 54,-70! 46,-44 0,-32 -46,-44', light(LEATHER, .2),
                 line('-44,-60 -38,-49 0,-39 38,-49 44,-60', GOLD, 1.8))
    return (ground_shadow(0, 0, 72) + at(0, -64, heap(gem, 4, 3, .8))
            + cel('-52,-68! -62,-28 -50,-2 0,2 50,-2 62,-28 52,-68!', LEATHER, '', 8) + flap + jewel(0, -34, 9, GOLD)
            + spilled_gems(68))


def gem_box():
    planks = line('-66,-40 66,-40 | -66,-20 66,-20', shade(shade(WOOD)), 2)
    posts = each(lambda x: small(box(x, -62, 16, 63, 3), light(WOOD, .25)) + jewel(x + 8, -52, 2.4, GOLD)
                 + jewel(x + 8, -9, 2.4, GOLD), (-68, 52))
    return (ground_shadow(0, 0, 82) + at(0, -54, heap(gem, 5, 4, .8)) + cel(box(-64, -60, 128, 60, 4), WOOD, planks)
            + posts + spilled_gems(80))


def open_chest(colour, contents, half=66):
    """`contents` stand on the rim, in front of the raised lid."""
    lid = f'{-half},-54! {-half - 4},-100 {-half + 16},-118 {half - 16},-118 {half + 4},-100 {half},-54!'
    bands = each(lambda x: small(box(x - 7, -58, 14, 59, 3), GOLD), (14 - half, half - 14))
    planks = line(f'{-half},-32 {half},-32 | {-half},-16 {half},-16', shade(shade(colour)), 1.8)
    lock = small(arch(0, -26, 24, 32), GOLD, flat((oval(0, -44, 4), box(-1.8, -44, 3.6, 11, 1)), GOLD_INK))
    lining = at(0, -8, cel(lid, shade(shade(colour)), '', 0, 2), .88)
    return (ground_shadow(0, 0, half + 18) + cel(lid, GOLD, '', 4) + lining
            + glow(0, -76, half, '#FFF3B0') + at(0, -52, contents)
            + cel(box(-half, -56, 2 * half, 56, 6), colour, planks) + bands
            + small(box(-half - 4, -62, 2 * half + 8, 12, 5), GOLD) + lock)


def gem_chest():
    return open_chest('#D9483F', heap(gem, 5, 3, .8)) + spilled_gems(80)


def gem_trunk():
    drifts = each(lambda x: at(x, 4, heap(gem, 3, 3, .58)), (-78, 78))
    return (open_chest('#3F6FE0', heap(gem, 6, 5, .82), 82) + drifts
            + each(sparkle, [(-92, -112, 9), (94, -100, 7), (60, -128, 6)]))
