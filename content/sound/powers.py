"""A sound for each skill, named by its id, and those of the wind-up, the heal and the plain hit."""
from catalogue.tables import FOLDER as CATALOGUE, Row, Table
from pipeline import recipe

from . import foley
from .notation import Instrument
from .synth import echoing, effect, mix, noise, phrase, scattered, shaped, tone, trembling

FOLDER = 'Replace/Sound/Fight/Power/'
# A skill sounds once for each of up to four targets, all at the same moment.
SKILL_LEVEL, SINGLE_LEVEL = -21, -18
VOICED = set()


def power(power_id, level=SKILL_LEVEL):
    VOICED.add(power_id)
    return effect(f'{FOLDER}power-{power_id}.mp3', level)


@recipe('sound/every-skill')
def every_skill_has_a_sound():
    for skill_id, row in Table(CATALOGUE, 'skills').by('id', Row.number).items():
        row.require(skill_id in VOICED, f'{row.text("name")} has no sound in sound/powers.py')
    return {}


@effect(FOLDER + 'grab-skill.mp3', SINGLE_LEVEL)
def wind_up():
    hum = shaped(tone(1, [110, 165, 440], harmonics=(1, .6, .4, .2), wobble=(11, .03)), [.2, .6, .8, 1, 1, 0])
    return mix((0, 1, hum), (0, .6, foley.whoosh(1.05, 300, 900, 4500)), (.55, .35, foley.sparkle(.35)))


@power(8075, SINGLE_LEVEL)
def plain_hit():
    return mix((0, 1, foley.punch(105)), (0, .35, foley.knock(420)))


@power(8322, level=-24)
def heal():
    return mix((0, 1, phrase(Instrument.CELESTA, 'A5 D6 E6 A6:4', .09)), (0, .5, phrase(Instrument.CHOIR, 'D5+A5:7')))


@power(8401)
def thunderclap():
    crack = mix((0, 1, foley.blast(.9, 3800)), (0, .6, foley.zap(2600)))
    return echoing(mix((0, .8, crack), (.3, 1, crack)))


@power(8402)
def spark_swarm():
    return mix((0, .7, scattered(foley.zap, 9, .5, 900, 3000)), (.5, 1, foley.blast(.45, 3000)))


@power(8403)
def storm_cage():
    current = trembling(shaped(tone(.7, [90, 120, 210], foley.BUZZY, wobble=(57, .12)), [.4, 1, 1, 1, 0]), 16, .6)
    return mix((0, .8, current), (0, .35, scattered(foley.tick, 22, .6, 2500, 7000)), (.58, 1, foley.zap(2200)),
               (.58, .8, foley.thump(80)))


@power(8404)
def geyser():
    return mix((0, .7, scattered(foley.bubble, 5, .2, 130, 300)), (.1, 1, foley.whoosh(.6, 350, 2000, 3200)),
               (.45, .8, foley.splash(.6)))


@power(8405)
def bubble_barrage():
    return mix((0, 1, scattered(foley.bubble, 16, .7, 280, 1200)), (.35, .5, scattered(foley.knock, 6, .4, 900, 1700)))


@power(8406)
def tidal_crash():
    swell = shaped(noise(.5, [200, 900], octaves=2.5), [.2, .5, .8, 1, 0])
    return mix((0, .8, swell), (.38, 1, foley.splash(.8)), (.38, .9, foley.thump(65, .4)))


@power(8407)
def flame_pillar():
    return mix((0, .8, foley.thump(70, .3)), (0, 1, foley.flames(1)), (0, .5, foley.whoosh(.5, 300, 2200)))


@power(8408)
def meteor_shower():
    def meteor(hertz):
        return mix((0, .4, foley.whoosh(.22, hertz * 3, hertz)), (.18, 1, foley.blast(.5, hertz)))
    return mix((0, .8, meteor(1100)), (.16, .8, meteor(900)), (.32, 1, meteor(700)))


@power(8409)
def ember_wheel():
    return mix((0, .9, trembling(foley.flames(.75), 9, .9)), (.52, 1, foley.blast(.45, 1800)),
               (.55, .3, scattered(foley.tick, 9, .4, 2000, 5000)))


@power(8410)
def leaf_storm():
    return mix((0, 1, foley.rustle(.8)), (0, .8, foley.whoosh(.9, 400, 1100, 600, 1300)))


@power(8411)
def bramble_snare():
    return mix((0, .7, foley.punch(80)), (0, .5, foley.rustle(.3)), (.15, .8, foley.creak(.45, 80, 130, 230)),
               (.55, 1, scattered(foley.knock, 4, .14, 350, 1100)))


@power(8412)
def pollen_bloom():
    return mix((0, 1, phrase(Instrument.KALIMBA, 'A4 C5 E5 A5:3', .07)), (.28, .8, foley.bubble(200)),
               (.25, .6, foley.whoosh(.6, 2500, 5500)))


@power(8413)
def rune_circle():
    return mix((0, .8, phrase(Instrument.CHOIR, 'A3+E4+A4:8')), (0, 1, phrase(Instrument.TUBULAR_BELLS, 'A4:6')),
               (.4, .8, foley.thump(60, .45)))


@power(8414)
def starfall():
    return mix((0, 1, phrase(Instrument.GLOCKENSPIEL, 'A6 E6 G6 D6 E6 A5:3', .075)),
               (.2, .8, scattered(foley.punch, 4, .5, 110, 190)), (0, .4, foley.whoosh(.6, 6000, 1200)))


@power(8415)
def prism_shards():
    gathering = scattered(foley.clink, 6, .2, 1500, 3000)[::-1]
    return mix((0, .6, gathering), (.45, 1, scattered(foley.clink, 14, .2, 1800, 5200)), (.45, .8, foley.punch(130)))


@power(8416)
def cyclone():
    howl = shaped(noise(1, [350, 800, 520, 1150, 700, 1400, 600], octaves=.35), [0, .9, 1, 1, 0])
    return mix((0, 1, howl), (0, .8, trembling(foley.whoosh(1, 200, 700, 300), 8, .7)))


@power(8417)
def feather_volley():
    def quill(hertz):
        return mix((0, .8, foley.whoosh(.13, hertz * 9, hertz * 4)), (.11, 1, foley.knock(hertz)))
    return scattered(quill, 7, .55, 380, 620)


@power(8418)
def gale_blades():
    def blade(hertz):
        return mix((0, 1, foley.whoosh(.22, hertz / 3, hertz * 2, hertz)), (.1, .35, foley.clink(hertz)))
    return mix((0, .8, blade(1800)), (.2, .9, blade(2200)), (.4, 1, blade(2700)), (.5, .7, foley.punch(120)))
