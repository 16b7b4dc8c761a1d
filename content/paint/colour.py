"""The palette, and the lights, shades and inks that follow from a colour."""
import colorsys

GOLD, CREAM, IVORY, SNOW, NIGHT = '#FFC933', '#FFF3D6', '#FFEFC8', '#F1F9FF', '#2E1A47'
WOOD, STONE, RED, GREEN, BLUE, PINK = '#B9763F', '#C9C6E0', '#F4564E', '#6FD13C', '#3FA9F5', '#FF7FA8'
ELEMENTS = {  # coat, belly, accent, glow, backdrop
    'Electric': ('#FFD23A', '#FFF6C9', '#5558D9', '#7DF3FF', '#F5B52E'),
    'Water': ('#3DB8F5', '#DDF8FF', '#FF7FA3', '#6FF0DC', '#2F9BE8'),
    'Fire': ('#FF6B3D', '#FFE6B3', '#7A3F5C', '#FFD23A', '#F2644A'),
    'Nature': ('#86D44E', '#F8F8CC', '#B9763F', '#FF8FB8', '#4DB556'),
    'Magic': ('#A974F2', '#F6E2FF', '#FF7AD0', '#7DF3FF', '#8759DB'),
    'Air': ('#EAF5FF', '#FFFDF2', '#45CFC4', '#FFC94D', '#4CC3D4'),
}


def rgb(colour):
    return [int(colour[i:i + 2], 16) / 255 for i in (1, 3, 5)]


def hex_of(channels):
    return '#' + ''.join(f'{round(255 * v):02X}' for v in channels)


def mix(a, b, t):
    return hex_of(x + (y - x) * t for x, y in zip(rgb(a), rgb(b)))


def deepen(colour, degrees, saturation, value):
    """Darkens by turning the hue towards violet, so that shadows never go grey."""
    h, s, v = colorsys.rgb_to_hsv(*rgb(colour))
    gap = (.72 - h + .5) % 1 - .5
    h += max(-degrees / 360, min(degrees / 360, gap))
    return hex_of(colorsys.hsv_to_rgb(h % 1, min(1, s + saturation * (1 - s)), v * value))


def light(colour, amount=.42):
    return mix(colour, '#FFFDF0', amount)


def shade(colour):
    return deepen(colour, 10, .2, .85)


def ink(colour):
    return mix(deepen(colour, 24, .62, .42), NIGHT, .3)
