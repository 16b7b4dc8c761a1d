"""Puts paint on shapes. Art is SVG text, so `+` draws one thing over another."""
import zlib
from xml.sax.saxutils import escape

from .colour import NIGHT, deepen, ink, light
from .shapes import curve, oval, union


def at(x, y, art, scale=1, turn=0, flip=False):
    return (f'<g transform="translate({x:.1f} {y:.1f}) rotate({turn:.1f}) '
            f'scale({-scale if flip else scale:.3f} {scale:.3f})">{art}</g>')


def uid(content):
    return f'i{zlib.crc32(content.encode()):x}{len(content)}'


def flat(shapes, colour, opacity=1):
    return f'<path d="{union(shapes)}" fill="{colour}" fill-opacity="{opacity}"/>'


def line(shape, colour, width=2.5, opacity=1):
    d = ''.join(curve(s, False) for s in shape.split('|'))
    return f'<path d="{d}" fill="none" stroke="{colour}" stroke-width="{width}" stroke-opacity="{opacity}"/>'


def clip(shapes, art, dx=0, dy=0):
    inner = f'<path d="{union(shapes)}" transform="translate({dx} {dy})"/>'
    return f'<clipPath id="{uid(inner)}">{inner}</clipPath><g clip-path="url(#{uid(inner)})">{art}</g>'


def ramp(shapes, *colours, radial=False):
    """A top-to-bottom or centre-to-edge gradient; a colour may be #RRGGBBAA."""
    stops = ''.join(f'<stop offset="{i / (len(colours) - 1):.2f}" stop-color="{c}"/>' for i, c in enumerate(colours))
    tag, axis = ('radialGradient', '') if radial else ('linearGradient', ' x2="0" y2="1"')
    name = uid(tag + stops)
    return f'<{tag} id="{name}"{axis}>{stops}</{tag}><path d="{union(shapes)}" fill="url(#{name})"/>'


def glow(x, y, r, colour):
    return ramp(oval(x, y, r), colour + 'E0', colour + '66', colour + '00', radial=True)


def edge(shapes, colour, width):
    return f'<path d="{union(shapes)}" fill="{colour}" stroke="{colour}" stroke-width="{2 * width}"/>'


def cel(shapes, colour, marks='', depth=5, width=3, outline=None):
    """The house style: coloured outline, shadow crescent, rim light, markings clipped inside."""
    shadow = flat(shapes, colour) + marks + flat(shapes, deepen(colour, 20, .55, .7), .36)
    lit = flat(shapes, light(colour)) + at(depth * .2, depth * .36, flat(shapes, colour)) + marks
    rim = edge(shapes, outline or ink(colour), width) if width else ''
    return rim + clip(shapes, shadow + clip(shapes, lit, -depth * .6, -depth))


def small(shapes, colour, marks=''):
    return cel(shapes, colour, marks, 2.6, 2.2)


def gloss(x, y, rx, ry, turn=-30, opacity=.6):
    return at(x, y, flat(oval(0, 0, rx, ry), '#FFFFFF', opacity), turn=turn)


def ground_shadow(x, y, r, colour=NIGHT):
    return flat(oval(x, y, r, r * .2), colour, .2)


def text(x, y, words, size, colour='#FFFFFF', outline=NIGHT, anchor='middle', font='Dosis', weight=800):
    def run(dy, paint):
        return (f'<text x="{x}" y="{y + dy}" font-family="{font}" font-weight="{weight}" font-size="{size}" '
                f'text-anchor="{anchor}" {paint}>{escape(words)}</text>')
    stroke = f'fill="{outline}" stroke="{outline}" stroke-width="{size * .22}"'
    return (run(size * .08, stroke) + run(0, stroke) if outline else '') + run(0, f'fill="{colour}"')


def each(function, items):
    return ''.join(function(*i) if isinstance(i, tuple) else function(i) for i in items)
