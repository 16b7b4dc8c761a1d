"""The campaign hub, and the stops of the battle map."""
from creatures import standing
from interface.declare import add_piece
from paint import (BLUE, CREAM, DUSK, GOLD, GREEN, NIGHT, PLUM, RED, STONE, TWILIGHT, arch, arrow_icon, at, banner,
                   bricks, button_face, cel, clip, crossed_swords, each, edge, egg_icon, faded, flat, frame, gloss,
                   glow, ground_shadow, ink, inset, lettering, light, line, lock_icon, medal, mountain, oval, plate,
                   poly, ramp, rays, shade, small, sparkle, text)
from pipeline import add_picture, picture
from scenery import objects
from scenery.landscape import fireflies, hills, motes, place, rectangle, sun, vignette

HUB, MAP = 'Replace/UKOMap/', 'Replace/Fight/MapDesign/'
BANNER_W, BANNER_H = 450, 160
ORANGE, SEA = '#FF9A2B', '#3FD0C0'
LEONFLARE, HEXKIT, BREEZEL, PRISMAW, GLYPHSTONE = 5903, 3508, 2830, 3507, 3506


@picture(HUB + 'bg-map-auto-battle.png', 1136, 640, density=1.5)
def war_room():
    """A torchlit hall. The stage and the banners cover most of it, so its furniture stands in the lower corners."""
    wall = ramp(rectangle(0, 0, 1136, 640), '#2E2160', TWILIGHT, '#3F2F7A')
    masonry = faded(at(0, 0, bricks(0, 0, 480, 240, '#6A55AA'), 2.4), .55)
    boards = '|'.join(f'{568 + step * 70},570 {568 + step * 92},640' for step in range(-8, 9))
    floor = (ramp(rectangle(0, 570, 1136, 70), '#7A4A55', '#A8622F') + line(boards, '#5A3045', 2, .6)
             + flat(rectangle(0, 564, 1136, 8), '#2E1A47', .6))
    torches = each(lambda x: faded(glow(x, 500, 170, '#FFB84F'), .6) + at(x, 618, objects.brazier(84), .9), (56, 1080))
    return wall + masonry + floor + torches + fireflies(3, 26, (0, 440, 1136, 600), '#FFD88A') + vignette(1136, 640)


def emblem_button(w, h, colour, words, icon):
    """A button whose picture stands on a medal at its left end."""
    start = h * .4
    body = at(start, h * .1, button_face(w - start, h * .84, colour, radius=h * .3))
    room = w - h - 18
    return (body + lettering(h + room / 2, h * .47, words, h * .42, room, outline_colour=ink(colour))
            + medal(h, h, shade(colour)) + at(h / 2, h / 2, icon(), h / 66))


def add_hub_button(name, w, h, headroom, *look):
    """The clear headroom lowers the button onto the stage's frame, away from the fighters' feet."""
    add_picture(f'{HUB}btn-map-auto-battle-{name}.png', w, h + headroom,
                lambda: at(0, headroom, emblem_button(w, h, *look)))


add_hub_button('next-battle', 440, 124, 60, ORANGE, 'Next Battle', crossed_swords)
add_hub_button('levelup', 240, 78, 46, BLUE, 'Level Up', lambda: at(0, 0, arrow_icon(GREEN), turn=-90))
add_hub_button('summon', 240, 78, 46, PLUM, 'Summon', lambda: egg_icon(GOLD))
add_piece(HUB + 'bg-map-auto-battle-comming-soon.png', 432, 60, plate, DUSK, STONE, 18)


@picture(HUB + 'bg-idle-reward.png', 1060, 64)
def idle_ledge():
    """What the idle reward's white text stands on, whatever the stage."""
    veil = ramp(rectangle(2, 8, 1056, 50), NIGHT + 'E0', DUSK + 'B8')
    return veil + ramp(rectangle(2, 56, 1056, 3), light(GOLD), shade(GOLD))


def framed(w, h, scene):
    return clip(inset(w, h, 5, 18), scene) + frame(w, h, GOLD, 6, 20, False)


def heroic_track():
    sky = ramp(rectangle(0, 0, 450, 130), '#8A2F7A', '#F2644A', '#FFD36F') + at(225, 96, rays(420, '#FFF3B0', .16))
    peaks = each(mountain, [(60, 124, .55, '#B5487A'), (400, 124, .65, '#A33F7A'), (150, 124, .3, '#C9587A')])
    ground = (hills('-10,116 110,108 240,112 460,104', '#8A4A6A', '#4A2A55', 170)
              + ramp('205,110! 245,110! 400,170! 50,170!', '#FFD98A', '#D98A4F'))
    heroes = at(44, 146, standing(BREEZEL), .62, flip=True) + at(116, 124, standing(HEXKIT), .55, flip=True)
    return (sky + sun(225, 78, 26) + peaks + ground + at(225, 62, crossed_swords(), 1.7) + heroes
            + at(362, 148, standing(LEONFLARE), .84) + motes(4, 16, (0, 0, 450, 100), '#FFE9A0', 2))


def cave_mouth(x, y):
    rock = '-96,0! -84,-52 -52,-96 0,-112 50,-98 86,-54 98,0!'
    return at(x, y, cel(rock, '#6A5AB0', faded(at(-100, -120, bricks(0, 0, 200, 120, '#6A5AB0')), .6), 7)
              + edge(arch(0, 0, 84, 84), NIGHT, 3) + ramp(arch(0, 0, 84, 84), '#1F2A6A', '#2F9AB5', '#B8FFF0')
              + glow(0, -20, 46, '#B8FFF0') + at(0, -14, objects.crystals(SEA), .6))


def cavern(w, h):
    return (ramp(rectangle(0, 0, w, h), '#1F1A55', '#3F4FA5', '#4FB5C9') + motes(7, 30, (0, 0, w, h * .6), '#C8FFF6', 2)
            + hills(f'-10,{h * .72} {w / 2},{h * .68} {w + 10},{h * .72}', '#5A55B0', '#2E2A6A', h + 10))


def cave_of_evolution():
    crystals = (place(objects.crystals('#FF8FE0'), (132, 122, .6), (432, 156, .8))
                + place(objects.crystals(SEA), (314, 120, .55), (16, 156, .7)))
    return (cavern(BANNER_W, BANNER_H) + cave_mouth(225, 124) + crystals
            + at(68, 146, standing(GLYPHSTONE), .7, flip=True) + at(378, 146, standing(PRISMAW), .72))


add_picture(HUB + 'btn-map-auto-battle-banner-small.png', BANNER_W, BANNER_H,
            lambda: framed(BANNER_W, BANNER_H, heroic_track()))
add_picture(HUB + 'btn-tower-of-oblivion-banner-small.png', BANNER_W, BANNER_H,
            lambda: framed(BANNER_W, BANNER_H, cave_of_evolution()))
add_piece(HUB + 'btn-map-auto-battle-heroic-track.png', 290, 60, banner, RED, 'Heroic Track')
add_piece(HUB + 'btn-map-tower-of-oblivion-battle.png', 300, 60, banner, '#2FA5B5', 'Cave of Evolution')


# The map keeps the sign in place while its road scrolls, so the sign is small enough to leave the nearest battles
# clear where the map opens.
SIGN_SHARE = .72


@picture(MAP + 'tower-of-oblivion-banner.png', round(200 * SIGN_SHARE), round(136 * SIGN_SHARE))
def cave_sign():
    scene = cavern(200, 124) + at(100, 104, cave_mouth(0, 0), .8)
    sign = (framed(200, 124, scene) + at(8, 98, plate(184, 36, '#1F7A95', GOLD))
            + lettering(100, 115, 'Cave of Evolution', 21, 170))
    return at(0, 0, sign, SIGN_SHARE)


def new_sash(size):
    """A sash across the upper left corner of whatever it is laid on."""
    cloth = cel(poly('48,3 88,3 3,88 3,48'), GREEN, line('52,4 4,52 | 82,4 4,82', CREAM, 1.6), 3, 2.4)
    words = at(36, 36, text(0, 7, 'NEW', 22, outline=ink(GREEN)), turn=-45)
    return at(0, 0, cloth + words + sparkle(74, 12, 8), size / 92)


add_picture(HUB + 'new-battle-banner-unlocked.png', 92, 92, new_sash, 92)
add_picture(MAP + 'tower-of-oblivion-banner-unlocked.png', 72, 72, new_sash, 72)


def stop(rim, face, emblem=''):
    """A thick token on the road; the game writes the battle's number in green on its face."""
    side = cel(oval(0, 5, 35, 33), shade(shade(rim)), '', 2, 2.6, ink(rim))
    top = cel(oval(0, -1, 35, 33), rim, '', 3, 2.6) + edge(oval(0, -1, 28, 26), ink(rim), 1.4)
    return (ground_shadow(0, 35, 38) + side + top + ramp(oval(0, -1, 28, 26), light(face, .2), face)
            + gloss(-11, -17, 10, 4, -25, .45) + emblem)


add_picture(MAP + 'btn-map-design-play-normal.png', 80, 88, stop, GOLD, '#FFFBEC', centred=True, density=3)
add_picture(MAP + 'btn-map-design-play-selected.png', 80, 88, stop, ORANGE, '#FFE9B0', centred=True, density=3)
add_picture(MAP + 'btn-map-design-locked.png', 80, 88,
            lambda: at(0, 0, stop(STONE, '#7F76A8', at(0, 0, lock_icon(), .95)), .86), centred=True)
add_picture(MAP + 'btn-map-design-play-dot.png', 20, 20,
            lambda: small(oval(0, 0, 6.5), RED, gloss(-2, -2.5, 2.6, 1.6, opacity=.9)), centred=True)
