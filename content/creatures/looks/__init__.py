"""The look of every species, by its name in the catalogue."""
from . import air, electric, fire, magic, nature, water

LOOKS = electric.LOOKS | water.LOOKS | fire.LOOKS | nature.LOOKS | magic.LOOKS | air.LOOKS
