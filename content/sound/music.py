"""The three loops. Each has two strains of eight bars, in the order A A B A, and gains players as it goes."""
from typing import NamedTuple

from pipeline import recipe

from . import studio
from .notation import STEPS_A_BAR, Drum, Instrument, accompaniment, melody, midi, rhythm, seconds_of

OPENING, REPEAT, BRIDGE, FINALE, BARS = 0, 8, 16, 24, 32
STRAIN = 8
RING_SECONDS = 3
HELD_CHORD = '0+1+2:8'


class Player(NamedTuple):
    instrument: Instrument
    notes: list
    level: float  # decibels against the other players
    pan: float = 0


def performance(tempo, level, players):
    stems = tuple((midi(each.instrument, each.notes, tempo, RING_SECONDS), each.level, each.pan) for each in players)
    return studio.loop(stems, seconds_of(BARS * STEPS_A_BAR, tempo), level)


def whole_form(chords, bridge_chords):
    return ' '.join([chords, chords, bridge_chords, chords])


@recipe('music/village')
def village():
    """An easy stroll in D major."""
    tune = ('F#5:2 A5 F#5 E5:2 D5:2 | B4:2 D5 E5 G5:3 F#5 | F#5:2 A5 B5 A5:2 F#5:2 | E5:5 r C#5 D5 | '
            'F#5:2 B5 A5 F#5:2 D5:2 | G5:2 F#5 E5 D5:2 B4:2 | A4 C#5 E5 G5 F#5:2 E5:2 | D5:6 r:2 |')
    answer = ('A4:4 F#4:4 | G4:4 B4:4 | A4:4 D5:4 | C#5:2 B4:2 A4:4 | '
              'B4:4 F#4:4 | B4:4 G4:4 | E4:4 A4:2 G4:2 | F#4:6 r:2 |')
    bridge = ('B5:3 A5 G5:2 D5:2 | C#5:2 E5:2 A5:3 G5 | F#5:3 E5 C#5:2 A4:2 | B4 C#5 D5:2 F#5:4 | '
              'G5:3 F#5 E5:2 B4:2 | C5:2 E5:2 G5:3 A5 | B5:2 G5:2 E5:2 G5:2 | A5:4 G5 F#5 E5:2 |')
    strain_chords, bridge_chords = 'D G D A Bm G A D', 'G A F#m Bm Em C Em A'
    chords, second_half = whole_form(strain_chords, bridge_chords), f'{bridge_chords} {strain_chords}'
    drums = (rhythm(Drum.SHAKER, 'xxXxxxXx', BARS) + rhythm(Drum.LOW_CONGA, 'x..x....', BARS - REPEAT, REPEAT)
             + rhythm(Drum.HIGH_CONGA, '......x.......xx', BARS - REPEAT, REPEAT))
    yield 'Replace/Sound/background.mp3', performance(tempo=104, level=-18, players=[
        Player(Instrument.FLUTE, melody(tune, OPENING) + melody(tune, FINALE), 0),
        Player(Instrument.MARIMBA, melody(tune, REPEAT), 1, -.2),
        Player(Instrument.OBOE, melody(bridge, BRIDGE), -1, .1),
        Player(Instrument.CLARINET, melody(answer, REPEAT) + melody(answer, FINALE), -7, .4),
        Player(Instrument.CELESTA, melody(tune, FINALE, octaves=1), -10, -.4),
        Player(Instrument.GUITAR, accompaniment(chords, '0 2 3 4 2 3 4 3', 'A2'), -5, -.4),
        Player(Instrument.STRINGS, accompaniment(second_half, HELD_CHORD, 'F3', BRIDGE), -10, .3),
        Player(Instrument.UPRIGHT_BASS, accompaniment(chords, '0:3 0 2:2 0:2', 'E1'), -2),
        Player(Instrument.DRUMS, drums, -13, .2)])


@recipe('music/fight')
def fight():
    """A gallop in A minor, more daring than dangerous."""
    tune = ('A4:2 r A4 C5 D5 E5:2 | G5 E5 D5 E5:3 r:2 | F5:2 r F5 E5 D5 C5:2 | D5 E5 D5 B4:3 G4:2 | '
            'A4:2 r A4 C5 D5 E5:2 | A5 G5 E5 G5 A5:3 r | A5:2 G5 F5:2 E5 D5:2 | E5:4 G#4:2 B4:2 |')
    bridge = ('C5:3 F5:3 A5:2 | G5:3 D5:3 B4:2 | E5:3 G5:3 B5:2 | A5:6 G5 E5 | '
              'F5:3 A5:3 F5:2 | G5:2 F5 E5 D5:2 G5:2 | E5:3 G5:3 C6:2 | B5:4 G#5:2 E5:2 |')
    strain_chords, bridge_chords = 'Am Am F G Am Am F E', 'F G Em Am Dm G C E'
    chords = whole_form(strain_chords, bridge_chords)
    drums = (rhythm(Drum.KICK, 'X..xX...', BARS) + rhythm(Drum.SNARE, '..X...X.' * 3 + '..X..xXx', BARS)
             + rhythm(Drum.HAT, 'Xx', BARS) + rhythm(Drum.CRASH, 'X'.ljust(STRAIN * STEPS_A_BAR, '.'), BARS))
    yield 'Replace/Sound/Fight/fight-background.mp3', performance(tempo=144, level=-18, players=[
        Player(Instrument.TRUMPET, melody(tune, OPENING) + melody(tune, FINALE), 0, .1),
        Player(Instrument.FLUTE, melody(tune, REPEAT, octaves=1) + melody(bridge, BRIDGE), -3, -.2),
        Player(Instrument.XYLOPHONE, melody(tune, REPEAT), -3, .3),
        Player(Instrument.HORN, melody(bridge, BRIDGE, octaves=-1) + melody(tune, FINALE, octaves=-1), -2, -.3),
        Player(Instrument.STRINGS, accompaniment(chords, '0+2 0+2 3 0+2 0+2 3 4 3', 'E3'), -4, -.4),
        Player(Instrument.HARP, accompaniment(bridge_chords, '0 1 2 3 4 3 2 1', 'C4', BRIDGE), -8, .5),
        Player(Instrument.BASS, accompaniment(chords, '0:2 0 3 0:2 2 3', 'E1'), -2),
        Player(Instrument.DRUMS, drums, -2)])


@recipe('music/boss')
def boss():
    """War drums under a D minor that keeps leaning on the note above."""
    tune = ('D4:3 D4 F4:2 A4:2 | G#4 A4:5 r:2 | Bb4:3 G4 Eb4:2 G4:2 | F4 Eb4 D4:4 r:2 | '
            'D4:3 F4 A4:2 D5:2 | F5:3 D5 Bb4:4 | G4:2 Bb4:2 D5:2 Eb5 D5 | C#5:6 A4:2 |')
    bridge = ('G5:4 D5:2 Bb4:2 | A4:3 D5:3 F5:2 | G5:4 Bb5:2 G5:2 | F5:6 D5:2 | '
              'Bb5:3 A5 G5:2 D5:2 | F5:3 E5 D5:2 A4:2 | Eb5:2 G5:2 Bb5:2 G5:2 | A5:4 E5:2 C#5:2 |')
    strain_chords, bridge_chords = 'Dm Dm Eb Dm Dm Bb Gm A', 'Gm Dm Eb Bb Gm Dm Eb A'
    chords = whole_form(strain_chords, bridge_chords)
    drums = (rhythm(Drum.KICK, 'X..X..X.', BARS) + rhythm(Drum.LOW_TOM, '.xx.xx.x', BARS)
             + rhythm(Drum.HIGH_TOM, '.' * 28 + 'XxXX', BARS) + rhythm(Drum.SNARE, '....X...', BARS - REPEAT, REPEAT)
             + rhythm(Drum.CRASH, 'X'.ljust(STRAIN * STEPS_A_BAR // 2, '.'), BARS))
    yield 'Replace/Sound/Fight/fight-background-boss.mp3', performance(tempo=156, level=-17, players=[
        Player(Instrument.TROMBONE, melody(tune, OPENING, octaves=-1) + melody(tune, FINALE, octaves=-1), -1, .2),
        Player(Instrument.BRASS, melody(tune, REPEAT) + melody(tune, FINALE), 0, -.2),
        Player(Instrument.TRUMPET, melody(bridge, BRIDGE), 0, .1),
        Player(Instrument.CHOIR, accompaniment(chords, HELD_CHORD, 'G3'), -6, .4),
        Player(Instrument.STRINGS, accompaniment(chords, '0+3 2 2 0+3 2 2 1+4 3', 'C3'), -3, -.4),
        Player(Instrument.TUBULAR_BELLS, accompaniment(bridge_chords, '0:8', 'C4', BRIDGE), -8, -.3),
        Player(Instrument.TIMPANI, accompaniment(chords, '0:3 0:3 0:2', 'F2'), -4),
        Player(Instrument.BASS, accompaniment(chords, '0 0 0 3 0 0 3 0', 'E1'), -3),
        Player(Instrument.DRUMS, drums, -2)])
