"""Outlines. A shape is "x,y x,y! ...", a smooth curve through the points with "!" marking a corner, or a list of
(x, y, corner). A tuple of shapes is painted as one. Angles are degrees clockwise from straight up.
"""
import math
from functools import lru_cache


def points(shape):
    if not isinstance(shape, str):
        return shape
    return [(*map(float, p.rstrip('!').split(',')), p.endswith('!')) for p in shape.split()]


def segments(shape, closed):
    p = points(shape)

    def handle(i, towards):
        x, y, corner = p[i]
        if corner or (not closed and i in (0, len(p) - 1)):
            return x, y
        a, b = p[(2 * i - towards) % len(p)], p[towards % len(p)]
        k = .37 * math.dist((x, y), b[:2]) / (math.dist(a[:2], b[:2]) or 1)
        return x + (b[0] - a[0]) * k, y + (b[1] - a[1]) * k

    for i in range(len(p) - (not closed)):
        j = (i + 1) % len(p)
        yield p[i][:2], handle(i, i + 1), handle(j, j - 1), p[j][:2]


def curve(shape, closed=True):
    parts = list(segments(shape, closed))
    body = ''.join('C' + ' '.join(f'{x:.1f},{y:.1f}' for x, y in s[1:]) for s in parts)
    return 'M{:.1f},{:.1f}'.format(*parts[0][0]) + body + 'Z' * closed


def union(shapes):
    """One path for a shape or a tuple of shapes, wound alike so that overlaps stay filled."""
    return ''.join(_wound(shape if isinstance(shape, str) else tuple(map(tuple, shape)))
                   for shape in (shapes if isinstance(shapes, tuple) else (shapes,)))


@lru_cache(maxsize=2048)
def _wound(shape):
    """Remembered, because the painter traces each shape for several layers."""
    p = points(shape)
    area = sum(a[0] * b[1] - b[0] * a[1] for a, b in zip(p, p[1:] + p[:1]))
    return curve(p if area > 0 else p[::-1])


def polar(radius, degrees):
    return radius * math.sin(math.radians(degrees)), -radius * math.cos(math.radians(degrees))


def oval(x, y, rx, ry=None):
    return [(x + polar(rx, a)[0], y + polar(ry or rx, a)[1], False) for a in range(0, 360, 30)]


def poly(shape):
    return [(x, y, True) for x, y, _ in points(shape)]


def box(x, y, w, h, r=4):
    corners = ((x + w - r, y + r), (x + w - r, y + h - r), (x + r, y + h - r), (x + r, y + r))
    return [(cx + polar(r, 90 * i + a)[0], cy + polar(r, 90 * i + a)[1], a in (0, 90))
            for i, (cx, cy) in enumerate(corners) for a in (0, 15, 45, 75, 90)]


def arch(x, y, w, h):
    top = [(x + polar(w / 2, a)[0], y - h + w / 2 + polar(w / 2, a)[1], False) for a in range(-90, 91, 30)]
    return [(x - w / 2, y, True), *top, (x + w / 2, y, True)]


def burst(n, outer, inner, soft=False):
    return [(*polar(inner if i % 2 else outer, 180 * i / n), not soft or i % 2) for i in range(2 * n)]


def leaf(length, w, belly=.5):
    return f'0,3! {w},{-length * belly} 0,{-length}! {-w},{-length * belly}'


def tube(spine, *radii):
    """A round-ended limb, horn or tail along a spine, one radius per spine point."""
    rings = []
    for i, s in enumerate(segments(spine, False)):
        for t in [k / 5 for k in range(bool(i), 6)]:
            weights = ((1 - t) ** 3, 3 * t * (1 - t) ** 2, 3 * t * t * (1 - t), t ** 3)
            centre = [sum(w * q[axis] for w, q in zip(weights, s)) for axis in (0, 1)]
            rings.append((*centre, radii[i] + (radii[i + 1] - radii[i]) * t))

    def rim(i, turn):
        (x, y, r), a, b = rings[i], rings[max(i - 1, 0)], rings[min(i + 1, len(rings) - 1)]
        angle = math.atan2(b[1] - a[1], b[0] - a[0]) + math.radians(turn)
        return x + r * math.cos(angle), y + r * math.sin(angle), False

    n = len(rings)
    return ([rim(i, -90) for i in range(n)] + [rim(n - 1, a) for a in (-45, 0, 45)]
            + [rim(i, 90) for i in reversed(range(n))] + [rim(0, a) for a in (135, 180, 225)])
