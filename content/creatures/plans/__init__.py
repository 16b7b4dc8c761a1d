"""Body plans. Each is a function of a Look that hangs its features on a tree of joints, standing on the origin."""
from .bipeds import brute, genie, mermaid, pear, robed, small_biped
from .birds import bird, chick, wader
from .blobs import blob, clam, floater, jelly, kraken, potted, saucer, stem, swimmer
from .crawlers import crab, crawler, serpent, sky_serpent, snail
from .quadrupeds import cub, grand, long_necked, low, prowler, stout, tall

__all__ = ['bird', 'blob', 'brute', 'chick', 'clam', 'crab', 'crawler', 'cub', 'floater', 'genie', 'grand', 'jelly',
           'kraken', 'long_necked', 'low', 'mermaid', 'pear', 'potted', 'prowler', 'robed', 'saucer', 'serpent',
           'sky_serpent', 'small_biped', 'snail', 'stem', 'stout', 'swimmer', 'tall', 'wader']
