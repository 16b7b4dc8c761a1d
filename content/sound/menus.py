"""The sounds of buttons, buildings and rewards. Their tunes are in the key of the village's music."""
from . import foley
from .notation import Instrument
from .synth import add_effect, echoing, effect, mix, noise, phrase, scattered, shaped, struck, trembling

FOLDER = 'Replace/Sound/'
TAP, DOOR, REWARD = -22, -18, -15


@effect(FOLDER + 'click.mp3', TAP)
def click():
    return mix((0, 1, foley.knock(740)), (.01, .5, foley.bubble(590)))


@effect(FOLDER + 'market-cross.mp3', TAP)
def close_panel():
    return mix((0, .8, foley.knock(587)), (.07, 1, foley.knock(440)), (0, .3, foley.whoosh(.18, 2200, 600)))


@effect(FOLDER + 'my-dragons-tap.mp3', TAP)
def pick_creature():
    return mix((0, .8, foley.bubble(440)), (.07, 1, foley.bubble(660)))


@effect('Images/Minigame/Sounds/resource-tab.mp3', TAP)
def tap_gems():
    return mix((0, .8, foley.knock(880)), (.03, .7, foley.clink(2349)), (.09, .7, foley.clink(3520)))


@effect(FOLDER + 'coin.mp3', DOOR)
def coin():
    return mix((0, .7, foley.clink(1760)), (.08, 1, foley.chime(2349)), (.1, .4, foley.coins(3)))


def market_tab(notes):
    return mix((0, .4, foley.whoosh(.14, 1500, 4000)), (.03, 1, phrase(Instrument.MARIMBA, notes, .07)))


for tab, tab_notes in {'products': 'D5 F#5 A5', 'habitats': 'G4 B4 D5', 'buildings': 'A4 C#5 E5'}.items():
    add_effect(f'{FOLDER}market-{tab}.mp3', TAP, market_tab, tab_notes)


@effect(FOLDER + 'market-open.mp3', DOOR)
def shop_bell():
    return mix((0, 1, scattered(foley.chime, 5, .3, 2300, 2400)), (.2, .6, foley.coins(5)), (0, .6, foley.knock(260)))


@effect(FOLDER + 'my-dragon-open.mp3', DOOR)
def open_book():
    return mix((0, .6, foley.rustle(.3)), (.12, 1, phrase(Instrument.PIZZICATO, 'D4 A4 F#5:2')))


@effect(FOLDER + 'summon.mp3', DOOR)
def summoning_circle():
    return mix((0, 1, phrase(Instrument.HARP, 'D4 F#4 A4 B4 D5 F#5 A5 D6:3', .045)), (.2, .3, foley.sparkle(.4)))


@effect(FOLDER + 'cave-of-mystery-open.mp3', DOOR)
def cave_door():
    stone = shaped(trembling(noise(.7, [170, 260, 150], octaves=2), 19, .6), [0, 1, 1, .8, 0])
    drips = scattered(foley.bubble, 2, .5, 900, 1400)
    return echoing(mix((0, 1, stone), (.55, 1, foley.thump(65)), (.7, .4, drips)), seconds=1)


@effect(FOLDER + 'fusion-open.mp3', DOOR)
def cauldron():
    return mix((0, 1, scattered(foley.bubble, 10, .6, 220, 700)),
               (.1, .7, phrase(Instrument.VIBRAPHONE, 'D5 G#5 A5:4')))


@effect(FOLDER + 'fusion-btn.mp3', TAP)
def uncork():
    return mix((0, 1, foley.bubble(260)), (0, .4, foley.tick(1800)),
               (.1, .5, scattered(foley.bubble, 4, .2, 600, 1100)))


@effect(FOLDER + 'fusion-creation.mp3', REWARD)
def brew():
    return mix((0, .6, scattered(foley.bubble, 16, .8, 250, 1200)), (0, .5, foley.whoosh(1, 300, 900, 4000)),
               (.7, 1, phrase(Instrument.CELESTA, 'D5+A5 F#5+D6 A5+F#6:5')), (.7, .8, foley.thump(90)))


@effect(FOLDER + 'tavern-open.mp3', DOOR)
def tavern_door():
    return mix((0, .5, foley.creak(.3, 240, 390)), (.22, 1, phrase(Instrument.ACCORDION, 'A4 D5 E5 D5+F#5:3', .1)),
               (.65, .5, scattered(foley.clink, 2, .12, 1500, 1900)))


@effect(FOLDER + 'heroic-track-open.mp3', DOOR)
def hunting_horn():
    return mix((0, 1, phrase(Instrument.HORN, 'D4+A3:2 A4+D4:6', .1)),
               (0, .8, phrase(Instrument.TIMPANI, 'A2:2 D3:5', .1)))


@effect(FOLDER + 'jigsaw-open.mp3', DOOR)
def spill_pieces():
    return mix((0, .7, scattered(foley.knock, 7, .3, 700, 1400)), (.2, 1, phrase(Instrument.KALIMBA, 'A4 F#5 D5 A5:3')))


@effect(FOLDER + 'jigsaw-claim.mp3', DOOR)
def fit_piece():
    return mix((0, .6, foley.knock(1100)), (.05, 1, foley.knock(620)), (.1, .8, phrase(Instrument.KALIMBA, 'D5 A5:3')))


@effect(FOLDER + 'dragon-cineplex-open.mp3', DOOR)
def projector():
    return mix((0, .4, scattered(foley.tick, 16, .65, 1400, 1900)),
               (.1, 1, phrase(Instrument.MUTED_TRUMPET, 'A4 B4 C#5 D5+F#5:4', .09)))


@effect(FOLDER + 'auto-reward-open.mp3', DOOR)
def open_chest():
    return mix((0, 1, foley.knock(300)), (.05, .6, foley.creak(.3, 170, 330)), (.3, .6, foley.sparkle(.3)))


@effect(FOLDER + 'auto-reward-collect.mp3', REWARD)
def pour_coins():
    return mix((0, .7, foley.coins(15)), (0, 1, phrase(Instrument.MARIMBA, 'D5 F#5 A5 D6:3', .07)))


@effect(FOLDER + 'resource-convert-open.mp3', DOOR)
def drop_purse():
    return mix((0, 1, foley.thump(140, .15)), (.02, .7, foley.coins(4)))


@effect(FOLDER + 'resource-convert-collect.mp3', REWARD)
def till():
    return mix((0, .6, scattered(foley.knock, 3, .12, 500, 900)), (.13, 1, foley.chime(2349)), (.2, .6, foley.coins(9)))


@effect(FOLDER + 'instant-gems.mp3', REWARD)
def hurry():
    return mix((0, .5, foley.whoosh(.35, 700, 6000)), (.1, 1, phrase(Instrument.GLOCKENSPIEL, 'A5 D6 F#6 A6:4', .045)))


@effect(FOLDER + 'daily-bonus-claim.mp3', REWARD)
def unwrap_gift():
    return mix((0, .8, foley.bubble(330)), (.05, 1, phrase(Instrument.MUSIC_BOX, 'A5 D6 F#6 E6 F#6 D6+A6:5', .09)),
               (.45, .3, foley.sparkle(.5)))


@effect(FOLDER + 'habitat-building.mp3', DOOR)
def hammering():
    blow = mix((0, 1, foley.knock(330)), (0, .3, foley.clink(1900)))
    return mix((0, .8, blow), (.17, .8, blow), (.34, 1, blow), (.52, .9, phrase(Instrument.MARIMBA, 'A4 D5+F#5:3')))


@effect(FOLDER + 'product-update-open.mp3', DOOR)
def turn_card():
    return mix((0, .5, foley.whoosh(.2, 900, 3500)), (.08, 1, phrase(Instrument.HARP, 'A4 E5:3')))


@effect(FOLDER + 'product-update.mp3', DOOR)
def feed():
    """Short, because a player levels up many times in a row."""
    munch = struck(noise(.07, [1700, 800], octaves=2))
    return mix((0, .6, munch), (.08, .5, munch), (.1, 1, phrase(Instrument.XYLOPHONE, 'D5 A5 D6', .05)))


@effect(FOLDER + 'summon-showing.mp3', REWARD)
def reveal_creature():
    return mix((0, .7, phrase(Instrument.HARP, 'A3 C#4 E4 G4 A4 C#5 E5 G5 A5 C#6 E6 G6', .075)),
               (.1, .3, foley.whoosh(1, 400, 5000)), (.9, .8, phrase(Instrument.CHOIR, 'D4+A4+D5+F#5:10')),
               (.95, 1, phrase(Instrument.CELESTA, 'D5+F#5+A5+D6:10')), (1, .3, foley.sparkle(.8)))


@effect(FOLDER + 'level-up.mp3', REWARD)
def fanfare():
    return mix((0, 1, phrase(Instrument.TRUMPET, 'D4 F#4 A4 D5:2 B4 C#5 E5 F#5:7', .11)),
               (0, .7, phrase(Instrument.BRASS, 'r:3 G3+B3+D4:3 A3+C#4+E4:2 D4+F#4+A4:7', .11)),
               (0, .6, phrase(Instrument.TIMPANI, 'D3:3 G2:3 A2 A2 D3:7', .11)), (.88, .25, foley.sparkle(.8)))
