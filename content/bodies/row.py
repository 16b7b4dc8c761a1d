"""The texts of a product_joint row: writing them, and reading them back as strictly as the game does."""
from typing import NamedTuple

from pipeline import ContentError

PART_SEPARATOR, SEQUENCE_SEPARATOR, KEY_SEPARATOR = ' part ', ' seq ', ' # '
MOST_PARTS, MOST_SEQUENCES = 99, 10
NO_PARENT = -1
LIFE_SIZE = '50'  # the c1 at which a unit of the texts is a unit of the sheet


class BodyError(ContentError):
    """A body that the game could not show."""


class Row(NamedTuple):
    """The columns of product_joint, in order."""
    productid: int
    age: str
    parts: str
    animations: str
    frames: str
    distance: str
    scale: str = '100'
    c1: str = LIFE_SIZE
    c2: str = '0'
    c3: str = '0'
    c4: str = '0'
    c5: str = '0'


class Part(NamedTuple):
    """One line of the parts column; y grows upwards."""
    parent: int
    anchor_x: float = .5
    anchor_y: float = .5
    x: float = 0
    y: float = 0
    z: int = 0


class Keyframe(NamedTuple):
    """One pose of one part, measured from its parent's anchor; y grows upwards."""
    frame: int
    x: float = 0
    y: float = 0
    scale_x: float = 1
    scale_y: float = 1
    rotation: float = 0
    opacity: float = 1
    long_rotation: int = 0


def write_fields(record):
    """A Part or Keyframe as text, without the trailing fields that hold their defaults."""
    values = list(record)
    while len(values) > 1 and values[-1] == record._field_defaults[record._fields[len(values) - 1]]:
        values.pop()
    return ' '.join(f'{value or 0:g}' for value in values)


def write_parts(parts):
    return PART_SEPARATOR.join(map(write_fields, parts))


def write_animations(sequences):
    """The animations column, from a list of keyframes for each part of each sequence."""
    return SEQUENCE_SEPARATOR.join(
        PART_SEPARATOR.join(KEY_SEPARATOR.join(map(write_fields, keys)) for keys in sequence) for sequence in sequences)


def read_fields(kind, text):
    try:
        return kind(*(convert(field) for convert, field in zip(kind.__annotations__.values(), text.split(' '))))
    except ValueError:
        raise BodyError(f'malformed {kind.__name__.lower()} "{text}"') from None


def read_parts(row):
    return [read_fields(Part, line) for line in row.parts.split(PART_SEPARATOR)]


def read_animations(row):
    return [[[read_fields(Keyframe, key) for key in block.split(KEY_SEPARATOR)]
             for block in sequence.split(PART_SEPARATOR)] for sequence in row.animations.split(SEQUENCE_SEPARATOR)]


def read_counts(text):
    try:
        return [int(entry) for entry in text.split(',')]
    except ValueError:
        raise BodyError(f'malformed list "{text}"') from None


def check_row(row, needed_sequences=1):
    """Raises a BodyError that names the row and its first fault."""
    try:
        parts = read_parts(row)
        _check_tree(parts)
        _check_sequences(row, len(parts), needed_sequences)
    except BodyError as fault:
        raise BodyError(f'body {row.productid}{row.age}: {fault}') from None


def _check_tree(parts):
    if len(parts) > MOST_PARTS:
        raise BodyError(f'{len(parts)} parts, but the game holds {MOST_PARTS}')
    for index, part in enumerate(parts):
        ancestors = {index}
        while part.parent != NO_PARENT:
            if part.parent in ancestors or not 0 <= part.parent < len(parts):
                raise BodyError(f'part {index} does not hang from the body')
            ancestors.add(part.parent)
            part = parts[part.parent]


def _check_sequences(row, part_count, needed):
    sequences, lengths = read_animations(row), read_counts(row.frames)
    if len(sequences) < needed:
        raise BodyError(f'sequence {len(sequences)} is missing')
    if len(sequences) > MOST_SEQUENCES:
        raise BodyError(f'{len(sequences)} sequences, but the game plays {MOST_SEQUENCES}')
    if not len(sequences) == len(lengths) == len(read_counts(row.distance)):
        raise BodyError('frames and distance need one entry for each sequence')
    for number, (sequence, length) in enumerate(zip(sequences, lengths)):
        if len(sequence) != part_count:
            raise BodyError(f'sequence {number} moves {len(sequence)} of {part_count} parts')
        for index, keys in enumerate(sequence):
            frames = [key.frame for key in keys]
            if frames[0] != 1 or frames[-1] > length or frames != sorted(set(frames)):
                raise BodyError(f'sequence {number}, part {index}: frames must rise from 1 to at most {length}')
