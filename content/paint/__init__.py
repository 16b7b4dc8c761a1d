"""The drawing kit: `from paint import cel, oval, GOLD`.

Units are design points, y grows downwards, and light comes from the upper left. The house style:
  - one painter, `cel`, for every object: coloured outline, shadow crescent, rim light, markings clipped inside;
  - no black or grey: outlines and shadows are the fill turned towards violet;
  - distant scenery is paler, bluer and unoutlined, and everything stands on a shadow.

A screen's own pictures are mostly one line each, from `pieces` and `icons`; interface/buttons.py shows how.
"""
from .colour import *
from .icons import *
from .motifs import *
from .painter import *
from .pieces import *
from .props import *
from .shapes import *
from .widgets import *
