"""Interface pieces placed by coordinates, for use inside a larger picture."""
from .colour import GOLD, NIGHT, RED, WOOD, deepen, ink, light, shade
from .motifs import jewel
from .painter import at, cel, clip, each, edge, flat, gloss, line, ramp, text
from .shapes import box, poly


def button(x, y, w, h, colour, label='', icon=''):
    r = min(16, h / 2 - 3)
    face = box(-w / 2, -h / 2, w, h - 6, r)
    art = (flat(box(-w / 2 - 2, -h / 2 + 6, w + 4, h + 2, r), NIGHT, .25)
           + edge(box(-w / 2, -h / 2, w, h, r), ink(colour), 2.6)
           + flat(box(-w / 2, -h / 2, w, h, r), deepen(colour, 12, .4, .7))
           + ramp(face, light(colour, .3), colour, shade(colour))
           + ramp(box(-w / 2 + 5, -h / 2 + 3, w - 10, h * .38, min(r - 4, h * .19)), '#FFFFFF99', '#FFFFFF22')
           + gloss(-w / 2 + 13, -h / 2 + 8, 4.5, 2.4, -30, .9))
    art += icon and at(-w / 2 + 28, -3, icon, h / 66)
    return at(x, y, art + text(16 * bool(icon), h * .11, label, h * .46, outline=ink(colour)))


def meter(x, y, w, h, share, colour):
    fill = box(x, y, max(h, w * share), h, h / 2)
    return (edge(box(x, y, w, h, h / 2), NIGHT, 2.2) + flat(box(x, y, w, h, h / 2), '#56407A')
            + ramp(fill, light(colour, .25), colour, shade(colour))
            + line(f'{x + h / 2},{y + h * .28} {x + w * share - h / 2},{y + h * .28}', '#FFFFFF', h * .2, .6))


def ribbon(x, y, w, label, colour=RED):
    end = cel(poly(f'{w / 2 - 16},-10 {w / 2 + 36},-10 {w / 2 + 22},10 {w / 2 + 36},30 {w / 2 - 16},30'),
              shade(colour), '', 3)
    band = cel(f'{-w / 2},-22! 0,-29 {w / 2},-22! {w / 2},20! 0,14 {-w / 2},20!', colour,
               line(f'{-w / 2},-16 0,-23 {w / 2},-16', GOLD, 2))
    return at(x, y, end + at(0, 0, end, flip=True) + band + text(0, 4, label, 27, outline=ink(colour)))


def panel(x, y, w, h):
    inside = box(x + 14, y + 14, w - 28, h - 28, 16)
    studs = each(lambda px, py: jewel(px, py, 8, GOLD),
                 [(px, py) for px in (x + 14, x + w - 14) for py in (y + 14, y + h - 14)])
    return (flat(box(x - 4, y + 8, w + 8, h + 6, 30), NIGHT, .35) + cel(box(x, y, w, h, 26), WOOD, '', 6, 3.5)
            + edge(inside, ink(WOOD), 2)
            + clip(inside, flat(inside, '#E8C690') + at(0, 6, ramp(inside, '#FFF8E3', '#FBE5B8'))) + studs)
