"""The sounds on the way to a fight, and of its plain blows."""
from . import foley
from .notation import Instrument
from .synth import add_effect, echoing, effect, mix, phrase, shaped, tone

FOLDER = 'Replace/Sound/Fight/'
# The hub's endless fight plays its hits under everything else.
BACKGROUND, BLOW, CALL = -27, -18, -16


@effect(FOLDER + 'fight-open.mp3', CALL)
def call_to_arms():
    return mix((0, 1, phrase(Instrument.TRUMPET, 'A4 A4 D5:4', .09)),
               (0, .8, phrase(Instrument.TAIKO, 'C4 C4 G3:4', .09)))


@effect(FOLDER + 'my-team.mp3', CALL)
def fall_in():
    return mix((0, .7, foley.footsteps(3, .1)), (.2, 1, phrase(Instrument.HORN, 'A3 D4+F#4:4', .09)))


@effect(FOLDER + 'choose-team-open.mp3', BLOW)
def draw_sword():
    return mix((0, .7, foley.whoosh(.25, 2500, 7000)), (.16, .7, foley.clang(1480)), (.16, 1, foley.thump(100)))


@effect(FOLDER + 'fight-start.mp3', CALL)
def cross_swords():
    return echoing(mix((0, .5, foley.whoosh(.16, 600, 3000)), (.12, .8, foley.clang(880)),
                       (.12, .9, foley.thump(70, .4)), (.12, 1, phrase(Instrument.BRASS, 'A3+E4+A4:5'))))


@effect(FOLDER + 'new-battle-unlock.mp3', CALL)
def unlock():
    return mix((0, .6, foley.knock(950)), (.07, .6, foley.clang(620)), (.3, .3, foley.sparkle(.4)),
               (.14, 1, phrase(Instrument.DULCIMER, 'D5 F#5 A5 D6:5', .07)))


@effect(FOLDER + 'failure.mp3', CALL)
def defeat():
    return mix((0, 1, phrase(Instrument.OBOE, 'E5:2 D5 C5:2 B4 A4:6', .15)),
               (0, .7, phrase(Instrument.PIZZICATO, 'F3+A3:3 E3+G#3:3 A2+E3:4', .15)))


@effect(FOLDER + 'troop-walk.mp3', BACKGROUND)
def scamper():
    return foley.footsteps(4, .075)


@effect(FOLDER + 'troop-eleminaion.mp3', BLOW)
def faint():
    whistle = shaped(tone(.45, [1100, 800, 260], harmonics=(1, .15), wobble=(14, .04)), [.4, 1, .9, .7, 0])
    return mix((0, .6, whistle), (0, .6, foley.whoosh(.25, 1800, 400)), (.42, 1, foley.punch(70)))


def sparring_hit(hertz, ring):
    return mix((0, .4, foley.whoosh(.12, hertz * 6, hertz * 20)), (.09, 1, foley.punch(hertz)),
               (.09, .4, ring(hertz * 6)))


SPARRING_HITS = [(85, foley.knock), (110, foley.tick), (135, foley.clang), (100, foley.bubble), (160, foley.knock)]
for number, hit in enumerate(SPARRING_HITS, 1):
    add_effect(f'{FOLDER}fight-{number}.mp3', BACKGROUND, sparring_hit, *hit)
