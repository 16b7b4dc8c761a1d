"""The Heroic Track's arena, and the markers on the tower's map."""
from interface.declare import add_piece
from paint import (GOLD, NIGHT, RED, STONE, arch, at, box, burst, button_face, edge, faded, flat, glow, ink, light,
                   lock_icon, oval, polar, ramp, shade, small, sparkle)
from pipeline import picture
from scenery.arena import compass, flagstones
from scenery.landscape import fireflies, heavens, hoop, mist, motes, place, rectangle, squashed, vignette
from scenery.objects import banner, brazier, column, crystals, pebbles

TOWER = 'Replace/Fight/TowerOblivion/'
WIDTH, HEIGHT = 1136, 640
MIDDLE, WALL_FOOT = WIDTH / 2, 410
BOSS_FEET = 466


def mirrored(art, *spots):
    return place(art, *spots) + place(art, *[(WIDTH - x, y, size) for x, y, size in spots])


def arcade(foot, height, count, stone, opening):
    """One storey of the ring wall, which rises towards the sides as it curves round the viewer."""
    bay, art = WIDTH / count, ''
    for index in range(count):
        x = bay * (index + .5)
        top = foot - height - 70 * ((x - MIDDLE) / MIDDLE) ** 2
        doorway = arch(x, top + height - 8, bay * .52, height * .7)
        art += (ramp(rectangle(x - bay / 2 - 1, top, bay + 2, WALL_FOOT + 10 - top), light(stone, .1), shade(stone))
                + edge(doorway, light(stone, .25), 3) + ramp(doorway, *opening)
                + small(box(x - bay / 2, top - 7, bay, 10, 2), light(stone, .18)))
    return art


def podium():
    stone, top = '#8F6FB0', oval(MIDDLE, BOSS_FEET, 250, 58)
    design = flagstones(stone) + hoop(0, 0, 468, 468, GOLD, 16) + compass('#FFC96B', 8, 120)
    return (faded(squashed(MIDDLE, BOSS_FEET + 20, glow(0, 0, 460, '#FF9A3D'), .3), .7)
            + at(0, 18, edge(top, ink(stone), 4)) + at(0, 16, flat(top, shade(shade(stone))))
            + edge(top, shade(stone), 3) + squashed(MIDDLE, BOSS_FEET, at(0, 0, design, 250 / 480), .232))


@picture('Replace/Fight/HeroicTrack/bg-heroic-track.png', WIDTH, HEIGHT, density=1.5)
def heroic_arena():
    """A colosseum at dusk. The sky is dark where the timer is written, and brightest behind the boss."""
    art = heavens(WALL_FOOT, '#1E1248', '#3A1F6F', '#B0407A', '#FF9A4D')
    art += motes(4, 90, (0, 70, WIDTH, 230), '#FFE9D6', 1.8)
    art += glow(MIDDLE, 320, 260, '#FFD27A') + mist('#FF7AA8', (250, 200, 260), (900, 190, 280))
    art += arcade(340, 62, 21, '#7A4A8F', ('#D9587A', '#FFA85F'))
    art += arcade(WALL_FOOT, 78, 13, '#66408A', (NIGHT, '#4A2560'))
    art += ramp(rectangle(0, WALL_FOOT, WIDTH, HEIGHT - WALL_FOOT), '#B8687A', '#6A3A70', '#35204F')
    art += pebbles(4, 60, (0, WALL_FOOT + 16, WIDTH, HEIGHT), '#8A5580') + faded(glow(MIDDLE, 360, 220, '#FFE0A0'), .7)
    art += podium() + mirrored(brazier(70, '#C9AEE8'), (262, 500, 1.35))
    art += mirrored(column(270, '#B9A0DC'), (96, 560, 1.75)) + mirrored(banner('#D93A5F'), (96, 130, 1.35))
    art += mirrored(crystals('#FF9BEA'), (40, 640, 1.5)) + mirrored(crystals('#FFB83D'), (170, 610, .9))
    return art + fireflies(4, 34, (0, 200, WIDTH, HEIGHT), '#FFB85F') + vignette(WIDTH, HEIGHT, NIGHT)


@picture(TOWER + 'tower-oblivion-open.png', 220, 220, centred=True)
def current_floor_halo():
    """It turns for ever, behind the floor to fight."""
    return (ramp(burst(12, 108, 52), '#FFF6C4FF', '#FFE066CC', '#FFC93322', radial=True) + glow(0, 0, 84, '#FFFBE0')
            + ''.join(sparkle(*polar(92, angle + 15), 8) for angle in range(0, 360, 60)))


@picture(TOWER + 'tower-oblivion-locked.png', 130, 80, centred=True)
def chained_lock():
    """It hangs in front of the floor's creature, low enough to leave the face clear."""
    def link(x):
        ring = hoop(0, 0, 7.5, 4.6, ink(STONE), 6.5) + hoop(0, 0, 7.5, 4.6, STONE, 3)
        return at(x, 18 - x * x / 150, ring, turn=-x * .7)
    return ''.join(link(x) for x in range(-54, 55, 12)) + at(0, 16, lock_icon(), 1.1)


add_piece(TOWER + 'bg-tower-oblivion-play.png', 160, 62, button_face, RED, '', '', 22)
