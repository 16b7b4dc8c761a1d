"""One-line declarations for interface pictures."""
from paint import fitted
from pipeline import add_picture


def add_piece(paths, w, h, piece, *args, **options):
    """A picture of `piece(w, h, *args)`, such as one of paint.pieces."""
    add_picture(paths, w, h, piece, w, h, *args, **options)


def add_icon(paths, size, icon, **options):
    """A square picture filled by one of paint.icons."""
    add_piece(paths, size, size, fitted, icon, **options)
