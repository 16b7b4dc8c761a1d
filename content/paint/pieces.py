"""Ready-made interface pieces. Each takes (w, h) first and fills that box from the top left, shadow included:

    add_piece('Replace/Button/go.png', 160, 60, button_face, GREEN, 'Go')      # from interface.declare

Put dark text on the light pieces (light_panel, light_plate, slot) and white text on the others.
"""
import random

from .colour import BLUE, CREAM, GOLD, GREEN, NIGHT, RED, WOOD, deepen, ink, light, mix, shade
from .icons import sign_icon
from .motifs import jewel, rays, sparkle
from .painter import at, cel, clip, edge, flat, gloss, glow, line, ramp, text
from .shapes import box, burst, oval, poly, union

DUSK, TWILIGHT, SAND, PLUM, BROWN = '#3A2A63', '#5B4796', '#E8C690', '#B06BF2', '#7A4422'


def inset(w, h, by, r):
    """The rounded box that lies `by` inside a w x h picture."""
    return box(by, by, w - 2 * by, h - 2 * by, max(.1, min(r, w / 2 - by, h / 2 - by)))


def outline(shapes, colour, width, opacity=1):
    return f'<path d="{union(shapes)}" fill="none" stroke="{colour}" stroke-width="{width}" opacity="{opacity}"/>'


def faded(art, opacity):
    return f'<g opacity="{opacity}">{art}</g>'


def fitted(w, h, icon, share=1):
    """An icon from `icons` (art, or the function that draws it), centred and as large as the box allows."""
    return at(w / 2, h / 2, icon() if callable(icon) else icon, share * min(w, h) / 44)


def lettering(x, y, words, size, room, colour='#FFFFFF', outline_colour=NIGHT):
    """Words centred on (x, y), made smaller where they would be wider than `room`."""
    size = min(size, room / (.5 * max(1, len(words))))
    return text(x, y + size * .33, words, size, colour, outline_colour)


def sunken(shape, top, bottom, depth=5):
    """A hollow, with the shadow of its upper edge inside it."""
    return clip(shape, flat(shape, deepen(top, 12, .2, .8)) + at(0, depth, ramp(shape, top, bottom)))


def button_face(w, h, colour=GREEN, label='', icon='', radius=16):
    """Outline, darker lip, gradient and gloss band. Leave the label out where the game writes its own."""
    lip, r = min(6, h * .09), min(radius, (min(w, h) - 14) / 2)
    body, face = box(3, 3, w - 6, h - 8, r), box(3, 3, w - 6, h - 8 - lip, r)
    shine = box(8, 6, w - 16, h * .32, max(1, min(r - 4, h * .16)))
    art = (flat(box(1, 6, w - 2, h - 6, r + 2), NIGHT, .28) + edge(body, ink(colour), 2.6)
           + flat(body, deepen(colour, 12, .4, .7)) + ramp(face, light(colour, .3), colour, shade(colour))
           + clip(face, ramp(shine, '#FFFFFF99', '#FFFFFF1A')) + gloss(10 + r * .4, 9 + r * .15, 4.5, 2.4, -30, .9))
    middle, icon_room = (h - 2 - lip) / 2, h * .7 if icon and label else 0
    if icon:
        art += at(8 + icon_room / 2 if label else w / 2, middle, icon() if callable(icon) else icon, min(w, h) / 66)
    if label:
        art += lettering((w + icon_room) / 2, middle, label, h * .46, w - icon_room - 20, outline_colour=ink(colour))
    return art


def sign_button(w, h, colour, sign):
    """A square button with one of the icons' SIGNS."""
    return button_face(w, h, colour, icon=at(0, 0, sign_icon(sign, ink(colour)), 1.25), radius=w * .27)


def frame(w, h, colour=WOOD, thickness=12, radius=24, studs=True):
    """A frame alone, clear inside."""
    outer, inner = inset(w, h, 3, radius), inset(w, h, 3 + thickness, max(4, radius - thickness))
    ring = f'<path d="{union(outer)}{union(inner)}" fill-rule="evenodd" fill="{colour}"/>'
    bevel = (clip(outer, at(-1, -1.5, outline(outer, shade(colour), thickness * .4))
                  + outline(inset(w, h, 3 + thickness * .35, radius - thickness * .35), light(colour), 1.6, .8)))
    weight = min(5.6, 2 + thickness * .36)
    art = outline(outer, ink(colour), weight) + outline(inner, ink(colour), weight * .7) + ring + bevel
    corner = 4 + thickness
    places = [(x, y) for x in (corner, w - corner) for y in (corner, h - corner)] if studs else []
    return art + ''.join(jewel(x, y, thickness * .62, GOLD) for x, y in places)


def glitter(w, h, count, colour='#FFFFFF', opacity=.16):
    rng = random.Random(w * h)
    return faded(''.join(sparkle(rng.uniform(0, w), rng.uniform(0, h), rng.uniform(3, 9), colour)
                         for _ in range(count)), opacity)


def light_panel(w, h, rim=WOOD, thickness=12):
    inside = inset(w, h, thickness, 14)
    return sunken(inside, '#FFF8E3', '#FBE5B8', 9) + frame(w, h, rim, thickness, studs=thickness > 8)


def dark_panel(w, h, rim=WOOD, thickness=12, colour=TWILIGHT):
    inside = inset(w, h, thickness, 14)
    sheen = at(w / 2, h / 2, rays(w + h, '#FFFFFF', .03)) + glow(w / 2, h / 2, max(w, h) * .5, light(colour, .3))
    return (sunken(inside, colour, mix(colour, NIGHT, .65), 9)
            + clip(inside, faded(sheen, .4) + glitter(w, h, int(w * h / 14000)))
            + frame(w, h, rim, thickness, studs=thickness > 8))


def plate(w, h, colour=DUSK, rim=None, radius=14):
    """A backing for a line or two of white text; `rim` gives it a metal edge."""
    shape = inset(w, h, 2, radius)
    art = edge(shape, ink(rim or colour), 2)
    if rim:
        art += ramp(shape, light(rim), rim, shade(rim))
        shape = inset(w, h, 5.5, radius - 3.5)
        art += edge(shape, ink(rim), 1)
    return art + sunken(shape, colour, light(colour, .14), 3)


def light_plate(w, h, rim=SAND, radius=14):
    shape = inset(w, h, 5, radius - 3)
    return cel(inset(w, h, 2.2, radius), rim, '', 2, 2.2) + ramp(shape, '#FFFBEC', '#FBE5B8')


def slot(w, h, colour=SAND, sign=''):
    """An empty place for a card or a reward, perhaps with one of the icons' SIGNS in it."""
    shape = inset(w, h, 2, min(w, h) * .16)
    stitches = f'<g stroke-dasharray="7 7">{outline(inset(w, h, 9, min(w, h) * .11), light(colour, .6), 2, .8)}</g>'
    mark = fitted(w, h, sign_icon(sign, shade(colour), light(colour, .7)), .6) if sign else ''
    return edge(shape, mix(colour, ink(colour), .55), 2) + sunken(shape, colour, light(colour, .3)) + stitches + mark


def tile(w, h, colour, rim=GOLD, icon=''):
    """A glowing, framed ground for a creature or a prize."""
    radius, thickness = min(22, min(w, h) * .14), min(7, min(w, h) * .035)
    inside = inset(w, h, 4, radius)
    scene = (ramp(inside, deepen(colour, 18, .35, .72), colour, light(colour, .4))
             + glow(w / 2, h * .5, min(w, h) * .5, light(colour, .85)) + at(w / 2, h / 2, rays(w + h, '#FFFFFF', .1)))
    return clip(inside, scene) + frame(w, h, rim, thickness, radius, False) + (icon and fitted(w, h, icon, .62))


def banner(w, h, colour=RED, label=''):
    """A swallow-tailed ribbon; its band is centred a little above the middle."""
    tail, half = min(h * .62, w * .16), w / 2 - 4
    end = cel(poly(f'{half - tail * 1.4},{h * .3} {half},{h * .3} {half - tail * .4},{h * .62} {half},{h - 4} '
                   f'{half - tail * 1.4},{h - 4}'), shade(colour), '', 3)
    reach = half - tail
    trim = line('|'.join(f'{-reach},{h * y} 0,{h * (y - .07)} {reach},{h * y}' for y in (.23, .73)), GOLD, h * .03)
    band = cel(f'{-reach},{h * .14}! 0,{h * .07} {reach},{h * .14}! {reach},{h * .82}! 0,{h * .75} {-reach},{h * .82}!',
               colour, trim, 4)
    words = lettering(0, h * .42, label, h * .4, reach * 1.8, outline_colour=ink(colour))
    return at(w / 2, 0, end + at(0, 0, end, flip=True) + band + words)


def header(w, h, colour=BLUE):
    """The title band across the top of a window."""
    shape = box(3, 3, w - 6, h - 10, min(22, h * .3))
    shine = ramp(box(12, 9, w - 24, h * .32, h * .16), '#FFFFFF55', '#FFFFFF08')
    return (flat(box(4, 10, w - 8, h - 10, 22), NIGHT, .3) + ramp(shape, light(colour, .12), colour, shade(colour))
            + shine + frame(w, h - 4, GOLD, 4, min(22, h * .3), False))


def bar_track(w, h, rim=None):
    if h > 12:
        return plate(w, h, DUSK, rim, h / 2)
    return edge(inset(w, h, 1, h), NIGHT, 1) + flat(inset(w, h, 1, h), DUSK)


def bar_fill(w, h, colour=GREEN, margin=0):
    """`margin` leaves room for the track's edge when both pictures have one size."""
    thick = h - 2 * margin
    y, end = margin + thick * .28, margin + thick / 2
    return (ramp(inset(w, h, margin, h), light(colour, .25), colour, shade(colour))
            + line(f'{end},{y} {w - end},{y}', '#FFFFFF', thick * .18, .6))


def medal(w, h, colour, rim=GOLD, icon=''):
    """A round, scalloped badge for a level or a rank."""
    r = min(w, h) / 2 - 2.4
    centre = edge(oval(0, 0, r * .72), ink(rim), 1.2) + ramp(oval(0, 0, r * .72), light(colour, .15), shade(colour))
    art = cel(burst(10, r, r * .85, soft=True), rim, '', r * .1, 2.2) + centre
    art += gloss(-r * .3, -r * .45, r * .2, r * .1)
    return at(w / 2, h / 2, art) + (icon and fitted(w, h, icon, .55))


def tab(w, h, colour, selected=False, icon=''):
    """A chosen tab is bright and rimmed with gold; the others sit back in the dusk."""
    if selected:
        return tile(w, h, colour, GOLD) + (icon and fitted(w, h, icon, .72))
    return plate(w, h, DUSK, mix(colour, '#9A8CCB', .35), min(w, h) * .16) + (icon and fitted(w, h, icon, .6))


def backdrop(w, h, colour=TWILIGHT):
    """A full-window background: rays and glitter over distant dunes."""
    whole, deep = inset(w, h, 0, 0), mix(colour, NIGHT, .78)

    def dune(top, swing, opacity):
        crest = ' '.join(f'{w * i / 4},{h * (top + swing * (-1) ** i)}' for i in range(-1, 6))
        return flat(f'{-w / 4},{h * 1.2}! {crest} {w * 1.25},{h * 1.2}!', deep, opacity)
    return (ramp(whole, light(colour, .1), mix(colour, deep, .4), deep, radial=True)
            + at(w / 2, h / 2, rays(w + h, '#FFFFFF', .04)) + glitter(w, h, 60, CREAM, .25)
            + dune(.8, .035, .3) + dune(.89, -.03, .45))
