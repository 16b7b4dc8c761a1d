"""The part of a PNG that its art covers, which the game fits a caption to when the picture has a transparent margin.

A `drAW` chunk before the pixels holds the left, top, width and height in pixels of the smallest rectangle that holds
every pixel of at least half opacity. A picture that is drawn to its edges, or not at all, has none, and the game then
takes the whole picture. The pixels stay exactly as they were.
"""
import io
import struct

from .png_strips import SIGNATURE, chunks, framed

HALF_OPAQUE = 128


def drawn_box(png):
    """(left, top, right, bottom) of the art, or None where it is the whole picture or nothing."""
    from PIL import Image
    with Image.open(io.BytesIO(png)) as image:
        if 'A' not in image.getbands() and 'transparency' not in image.info:
            return None
        alpha = image.convert('RGBA').getchannel('A')
    box = alpha.point(lambda value: 255 if value >= HALF_OPAQUE else 0).getbbox()
    return None if box in (None, (0, 0, *alpha.size)) else box


def with_drawn_part(png):
    """The same picture, saying where its art lies if that is not the whole of it."""
    box = drawn_box(png)
    if box is None:
        return png
    left, top, right, bottom = box
    parts = list(chunks(png))
    first_pixels = next(index for index, (kind, _) in enumerate(parts) if kind == b'IDAT')
    part = (b'drAW', struct.pack('>IIII', left, top, right - left, bottom - top))
    return SIGNATURE + b''.join(framed(kind, data) for kind, data in [*parts[:first_pixels], part, *parts[first_pixels:]])
