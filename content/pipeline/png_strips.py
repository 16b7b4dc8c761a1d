"""Large PNGs written so that the game can decode their rows in strips, each on a thread of its own.

Every STRIP_ROWS rows the compressed stream starts afresh on a byte of its own (a full flush), and the first row of each
strip but the first is filtered without the row above (None or Sub); the picture's first row may have any filter, since
the row above it is zeros. An `stRP` chunk before the pixels holds how many rows a strip has and where each strip's bytes
begin in the stream. The pixels stay exactly as they were, and any reader can still read the file. The game reads a
strip that does not stand alone after those before it, and a file whose index does not fit its stream in one piece.
"""
import io
import struct
import zlib

import numpy

# A picture this large takes a few milliseconds to decode, which strips on several threads can share. The game's strips
# begin on a multiple of 16 rows.
LARGE_PIXELS = 1 << 18
STRIP_ROWS = 16
SIGNATURE = b'\x89PNG\r\n\x1a\n'
CHANNELS = {2: 3, 6: 4}
SUB_FILTER = 1
# The filters that do not look at the row above: none, and the left neighbour.
ALONE = (0, SUB_FILTER)
ZLIB_HEADER_BYTES = 2


def chunks(png):
    """(kind, data) for each chunk after the signature."""
    at = len(SIGNATURE)
    while at < len(png):
        length, kind = struct.unpack('>I4s', png[at:at + 8])
        yield kind, png[at + 8:at + 8 + length]
        at += length + 12


def framed(kind, data):
    return struct.pack('>I', len(data)) + kind + data + struct.pack('>I', zlib.crc32(kind + data))


def strips_begin_alone(png, width, height, channels):
    """The stored rows, each led by its filter, with the first row of every strip filtered by its left neighbour."""
    from PIL import Image
    stored = b''.join(data for kind, data in chunks(png) if kind == b'IDAT')
    table = numpy.frombuffer(zlib.decompress(stored), numpy.uint8).reshape(height, width * channels + 1).copy()
    with Image.open(io.BytesIO(png)) as image:
        pixels = numpy.frombuffer(image.tobytes(), numpy.uint8).reshape(height, width * channels)
    for row in range(STRIP_ROWS, height, STRIP_ROWS):
        if table[row, 0] not in ALONE:
            table[row, 0] = SUB_FILTER
            table[row, 1:1 + channels] = pixels[row, :channels]
            table[row, 1 + channels:] = pixels[row, channels:] - pixels[row, :-channels]
    return table


def compressed_in_strips(table):
    """The zlib stream, and the offset in it at which each strip's bytes begin."""
    packer, stream, starts = zlib.compressobj(9), bytearray(), []
    for first in range(0, len(table), STRIP_ROWS):
        starts.append(len(stream) if first else ZLIB_HEADER_BYTES)
        stream += packer.compress(table[first:first + STRIP_ROWS].tobytes())
        stream += packer.flush(zlib.Z_FULL_FLUSH if first + STRIP_ROWS < len(table) else zlib.Z_FINISH)
    return bytes(stream), starts


def in_strips(png):
    """The same picture, in strips if it is a large 8-bit RGB or RGBA one."""
    header = dict(chunks(png))[b'IHDR']
    width, height, depth, colour, _, _, interlaced = struct.unpack('>IIBBBBB', header)
    if width * height < LARGE_PIXELS or depth != 8 or colour not in CHANNELS or interlaced:
        return png
    stream, starts = compressed_in_strips(strips_begin_alone(png, width, height, CHANNELS[colour]))
    index = framed(b'stRP', struct.pack(f'>I{len(starts)}I', STRIP_ROWS, *starts))
    before = b''.join(framed(kind, data) for kind, data in chunks(png) if kind not in (b'IDAT', b'IEND'))
    return SIGNATURE + before + index + framed(b'IDAT', stream) + framed(b'IEND', b'')
