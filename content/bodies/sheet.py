"""Packs the pictures of a body's parts onto one sheet and lists their places in a property list."""
import math
import plistlib
from typing import NamedTuple

from bodies.bounds import Bounds, enclose, measure

MARGIN = 1  # clear units around a picture, so that filtering never picks up a neighbour
PIVOT = Bounds(0, 0, 0, 0)


class Cell(NamedTuple):
    """A picture's rectangle on the sheet, and its pivot measured from that rectangle's top left."""
    x: int
    y: int
    width: int
    height: int
    pivot_x: int
    pivot_y: int

    @property
    def anchor(self):
        """The pivot as shares of the rectangle, from its bottom left."""
        return self.pivot_x / self.width, 1 - self.pivot_y / self.height


class Sheet:
    """The places of a body's distinct pictures, which are drawn `zoom` times their size."""

    def __init__(self, pictures, zoom=1):
        self.zoom = zoom
        cells = {art: self._cell_for(art) for art in pictures}
        tallest_first = sorted(cells.items(), key=lambda entry: -entry[1].height)
        narrowest = max(cell.width for cell in cells.values())
        square = math.sqrt(sum(cell.width * cell.height for cell in cells.values()))
        layouts = [_shelve(tallest_first, max(narrowest, square * stretch)) for stretch in (1, 1.1, 1.2, 1.35, 1.5)]
        self.cells = min(layouts, key=lambda layout: math.prod(_extent(layout)))
        self.width, self.height = _extent(self.cells)

    def _cell_for(self, art):
        box = Bounds(*(side * self.zoom for side in enclose([measure(art), PIVOT]))).grown(MARGIN)
        left, top = math.floor(box.left), math.floor(box.top)
        return Cell(0, 0, math.ceil(box.right) - left, math.ceil(box.bottom) - top, -left, -top)

    def art(self):
        return ''.join(f'<g transform="translate({cell.x + cell.pivot_x} {cell.y + cell.pivot_y}) '
                       f'scale({self.zoom:.4f})">{art}</g>' for art, cell in self.cells.items())

    def property_list(self, frames):
        """The file that gives the rectangle of each frame; `frames` maps a frame's name to its art."""
        def rectangle(cell):
            return '{{%d,%d},{%d,%d}}' % (cell.x, cell.y, cell.width, cell.height)

        return plistlib.dumps({'frames': {name: {'frame': rectangle(self.cells[art])} for name, art in frames.items()}})


def _shelve(cells, width):
    """Puts each cell on the first shelf that has room for it."""
    placed, shelves, bottom = {}, {}, 0
    for art, cell in cells:
        top = next((top for top, used in shelves.items() if used + cell.width <= width), bottom)
        placed[art] = cell._replace(x=shelves.get(top, 0), y=top)
        shelves[top] = placed[art].x + cell.width
        bottom = max(bottom, top + cell.height)
    return placed


def _extent(cells):
    return max(cell.x + cell.width for cell in cells.values()), max(cell.y + cell.height for cell in cells.values())
