"""Everyday noises, from which the effects are mixed."""
from .synth import mix, noise, scattered, shaped, struck, tone, trembling

BUZZY = tuple(1 / number for number in range(1, 14))


def ringing(hertz, seconds, overtones):
    """Something hard, struck: its overtones are out of tune, and the higher ones die sooner."""
    return mix(*((0, 1 / ratio, struck(tone(seconds / ratio ** .5, [hertz * ratio]))) for ratio in overtones))


def tick(hertz):
    return struck(noise(.025, [hertz], octaves=1.5))


def knock(hertz):
    return mix((0, 1, ringing(hertz, .12, (1, 2.3, 3.9))), (0, .25, tick(hertz * 4)))


def clink(hertz):
    return ringing(hertz, .3, (1, 1.52, 2.31))


def chime(hertz):
    return ringing(hertz, .6, (1, 2.76))


def clang(hertz):
    return mix((0, 1, ringing(hertz, .7, (1, 1.41, 1.93, 2.74, 3.62, 5.1))), (0, .4, tick(4500)))


def bubble(hertz):
    return struck(tone(.1, [hertz, hertz * 2.2]))


def thump(hertz, seconds=.25):
    return struck(tone(seconds, [hertz * 2.4, hertz, hertz * .7, hertz * .6], harmonics=(1, .35, .15)))


def punch(hertz):
    return mix((0, 1, thump(hertz)), (0, .7, struck(noise(.13, [hertz * 16, hertz * 5], octaves=2.2))))


def whoosh(seconds, *pitches):
    return shaped(noise(seconds, pitches, octaves=1.1), [0, .7, 1, .5, 0])


def blast(seconds, hertz=900):
    return mix((0, 1, struck(noise(seconds, [hertz, hertz / 4, hertz / 8], octaves=2.5))), (0, .8, thump(60, .4)))


def zap(hertz):
    return struck(tone(.15, [hertz, hertz / 5], BUZZY[:5], wobble=(95, .35)))


def flames(seconds):
    roar = trembling(shaped(noise(seconds, [220, 620, 380], octaves=2.4), [0, 1, .9, .6, 0]), 13, .35)
    return mix((0, 1, roar), (.05, .3, scattered(tick, round(seconds * 20), seconds * .9, 1500, 5000)))


def splash(seconds):
    return mix((0, 1, struck(noise(seconds, [1400, 3400], octaves=2.2))),
               (.04, .5, scattered(bubble, 8, seconds * .7, 500, 1500)))


def rustle(seconds):
    return shaped(scattered(lambda hertz: whoosh(.07, hertz), round(seconds * 34), seconds, 2200, 6000), [.5, 1, 1, .3])


def creak(seconds, *pitches):
    return shaped(trembling(tone(seconds, pitches, BUZZY, wobble=(31, .05)), 47), [0, 1, .8, 1, 0])


def sparkle(seconds):
    return shaped(scattered(chime, round(seconds * 16), seconds, 2200, 4800), [1, 1, .6])


def coins(count):
    return scattered(clink, count, count * .05, 2500, 4000)


def footsteps(count, pace):
    step = mix((0, 1, thump(120, .08)), (0, .6, struck(noise(.07, [1300], octaves=2))))
    return mix(*((index * pace, .7 if index % 2 else 1, step) for index in range(count)))
