"""The summoning ground: the backdrop of the reward cards, the summon packs and the gem shop."""
from paint import GOLD, NIGHT, at, burst, cel, flat, glow, oval, outline, rays
from pipeline import picture
from scenery.landmarks import pyramid, temple
from scenery.landscape import fireflies, heavens, hills, hoop, moon, motes, place, sand_ripples, squashed, vignette
from scenery.objects import brazier, crystals, rune_stone

WIDTH, HEIGHT = 1136, 640
MIDDLE, HORIZON = WIDTH / 2, 420
AQUA = '#7DF3FF'


def summoning_circle(y):
    """A low stone stage with a star that glows in it."""
    stage = cel(oval(MIDDLE, y + 16, 330, 62), '#4F3D99') + cel(oval(MIDDLE, y, 330, 62), '#7A63C9', '', 3)
    star = flat(burst(8, 250, 130), AQUA, .22) + outline(burst(8, 250, 130), AQUA, 7, .9)
    return (flat(oval(MIDDLE, y + 30, 380, 68), NIGHT, .3) + stage + hoop(MIDDLE, y, 304, 54, GOLD, 3)
            + hoop(MIDDLE, y, 276, 48, AQUA, 3, '14 10') + squashed(MIDDLE, y, star, .17))


@picture('Images/Summon/bg-summon.png', WIDTH, HEIGHT, density=1.25)
def summoning_ground():
    night = (heavens(HORIZON + 40, '#1E1656', '#45299A', '#8F4FC9', '#F58FC0')
             + motes(7, 110, (0, 60, WIDTH, HORIZON - 40), '#FFFFFF') + moon(1010, 160, 34))
    skyline = at(200, 424, pyramid('#7F5BBF'), 1.1) + at(930, 424, temple('#9A7FD6'), .9)
    dunes = (hills('-20,410 200,424 460,396 760,420 1156,400', '#6F4BB5', '#5A3AA0', 480)
             + hills('-20,470 260,446 640,462 900,444 1156,468', '#553A9E', '#2A1A5C', HEIGHT)
             + sand_ripples(3, 30, (0, 480, WIDTH, HEIGHT), '#7A63C9'))
    radiance = at(MIDDLE, 320, rays(900, '#FFE9FF', .055)) + glow(MIDDLE, 320, 230, '#C99BFF')
    props = (place(rune_stone('#8F86D1', AQUA), (70, 530, 1.3), (1066, 530, 1.3))
             + place(brazier(70), (186, 570, 1.1), (950, 570, 1.1))
             + place(crystals('#6FF0DC'), (40, 640, 1.3), (1096, 640, 1.3)))
    return (night + skyline + dunes + radiance + summoning_circle(520) + props
            + fireflies(5, 26, (120, 200, WIDTH - 120, 560), AQUA) + vignette(WIDTH, HEIGHT))
