"""Measures SVG art without rendering it, so that a body's row can be written from its source alone."""
import math
import re
from functools import lru_cache
from typing import NamedTuple
from xml.etree import ElementTree

NUMBER = re.compile(r'-?(?:\d+\.?\d*|\.\d+)(?:e-?\d+)?')
IDENTITY = (1, 0, 0, 1, 0, 0)
UNPAINTED = {'clipPath', 'mask', 'defs', 'filter', 'linearGradient', 'radialGradient', 'pattern'}
BLUR_REACH = 3  # standard deviations
LETTER_WIDTH = .62  # of the font size; generous, as text cannot be measured here


class Bounds(NamedTuple):
    left: float
    top: float
    right: float
    bottom: float

    @property
    def width(self):
        return self.right - self.left

    @property
    def height(self):
        return self.bottom - self.top

    def grown(self, margin):
        return Bounds(self.left - margin, self.top - margin, self.right + margin, self.bottom + margin)


def enclose(boxes):
    """The bounds around all the given ones; None stands for nothing."""
    boxes = [box for box in boxes if box]
    if not boxes:
        return None
    lefts, tops, rights, bottoms = zip(*boxes)
    return Bounds(min(lefts), min(tops), max(rights), max(bottoms))


@lru_cache(maxsize=512)
def measure(art):
    """The bounds of all that the art may paint, or None. A clipped group counts as its whole clip shape."""
    root = ElementTree.fromstring(f'<g xmlns:xlink="http://www.w3.org/1999/xlink">{art}</g>')
    named = {node.get('id'): node for node in root.iter() if node.get('id')}
    return _measure_node(root, IDENTITY, named)


def _measure_node(node, matrix, named):
    if node.tag in UNPAINTED:
        return None
    matrix = _transformed(matrix, node.get('transform', ''))
    zoom = max(math.hypot(*matrix[0:2]), math.hypot(*matrix[2:4]))
    if node.tag == 'use':
        target = node.get('href') or node.get('{http://www.w3.org/1999/xlink}href')
        box = _measure_node(named[target[1:]], matrix, named)
    elif node.get('clip-path') or node.tag == 'g':
        children = _referred(node, 'clip-path', named) if node.get('clip-path') else node
        box = enclose(_measure_node(child, matrix, named) for child in children)
    else:
        box = _around(_outline(node), matrix)
    return box and box.grown(_spill(node, named) * zoom)


def _referred(node, attribute, named):
    return named[node.get(attribute)[len('url(#'):-1]]


def _spill(node, named):
    """How far a stroke and a blur reach beyond the outline."""
    spill = float(node.get('stroke-width', 0)) / 2
    if node.get('filter'):
        blurs = _referred(node, 'filter', named).iter('feGaussianBlur')
        spill += sum(BLUR_REACH * max(_numbers(blur.get('stdDeviation'))) for blur in blurs)
    return spill


def _numbers(text):
    return [float(number) for number in NUMBER.findall(text)]


def _transformed(matrix, transform):
    for kind, arguments in re.findall(r'(\w+)\(([^)]*)\)', transform):
        a, b, c, d, e, f = matrix
        g, h, i, j, k, m = _matrix_of(kind, _numbers(arguments))
        matrix = (a * g + c * h, b * g + d * h, a * i + c * j, b * i + d * j, a * k + c * m + e, b * k + d * m + f)
    return matrix


def _matrix_of(kind, values):
    if kind == 'translate':
        return 1, 0, 0, 1, values[0], sum(values[1:])
    if kind == 'scale':
        return values[0], 0, 0, values[-1], 0, 0
    if kind == 'rotate':
        cos, sin = math.cos(math.radians(values[0])), math.sin(math.radians(values[0]))
        x, y = values[1:] or (0, 0)
        return cos, sin, -sin, cos, x - x * cos + y * sin, y - x * sin - y * cos
    if kind == 'skewX':
        return 1, 0, math.tan(math.radians(values[0])), 1, 0, 0
    if kind == 'matrix':
        return values
    raise ValueError(f'cannot measure the transform "{kind}"')


def _around(points, matrix):
    if not points:
        return None
    a, b, c, d, e, f = matrix
    xs = [a * x + c * y for x, y in points]
    ys = [b * x + d * y for x, y in points]
    return Bounds(min(xs) + e, min(ys) + f, max(xs) + e, max(ys) + f)


def _corners(x, y, width, height):
    return [(x, y), (x + width, y), (x, y + height), (x + width, y + height)]


def _outline(node):
    """Points whose hull holds the shape."""
    def number(name):
        return float(node.get(name, 0))

    if node.tag in ('path', 'polygon', 'polyline'):
        return _path_points(node.get('d') or node.get('points', ''))
    if node.tag in ('circle', 'ellipse'):
        across, down = number('r') or number('rx'), number('r') or number('ry')
        return _corners(number('cx') - across, number('cy') - down, 2 * across, 2 * down)
    if node.tag == 'rect':
        return _corners(number('x'), number('y'), number('width'), number('height'))
    if node.tag == 'line':
        return [(number('x1'), number('y1')), (number('x2'), number('y2'))]
    if node.tag == 'text':
        size = number('font-size')
        width = LETTER_WIDTH * size * len(node.text or '')
        lead = {'middle': .5, 'end': 1}.get(node.get('text-anchor'), 0)
        return _corners(number('x') - lead * width, number('y') - size, width, 1.3 * size)
    raise ValueError(f'cannot measure <{node.tag}>')


@lru_cache(maxsize=4096)
def _path_points(path):
    if re.search('[AHVachlmqstv]', path):
        raise ValueError('only paths of absolute lines and curves can be measured')
    numbers = _numbers(path)
    return list(zip(numbers[::2], numbers[1::2]))
