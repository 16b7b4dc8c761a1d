"""Music written as text, and the MIDI files made from it. Time is counted in steps: eighth notes, eight to a bar.

    'D5:2 F#5 r A4+D5:4 | ...'    a pitch, a rest or pitches joined by +, then the steps it lasts (1 if not given)
    '0:2 2 3 0+1+2:4'             in a figure, the notes of a chord counted upwards from its root
    'X..x..x.'                    in a rhythm, a strong hit, a weak hit or a rest on each step
"""
import re
import struct
from enum import IntEnum
from typing import NamedTuple

from pipeline import ContentError

STEPS_A_BAR = 8
TICKS_A_STEP = 240
SEMITONES = {'C': 0, 'D': 2, 'E': 4, 'F': 5, 'G': 7, 'A': 9, 'B': 11}
ACCIDENTALS = {'': 0, '#': 1, 'b': -1}
MAJOR, MINOR = (0, 4, 7), (0, 3, 7)
STRONG, WEAK = 104, 82
HELD_SHARE = .94
DRUM_CHANNEL = 9
NOTE_OFF, NOTE_ON, CONTROL, PROGRAM = 0x80, 0x90, 0xB0, 0xC0
REVERB_CONTROL, REVERB_SEND = 91, 56

Instrument = IntEnum('Instrument', {
    'DRUMS': -1, 'CELESTA': 8, 'GLOCKENSPIEL': 9, 'MUSIC_BOX': 10, 'VIBRAPHONE': 11, 'MARIMBA': 12, 'XYLOPHONE': 13,
    'TUBULAR_BELLS': 14, 'DULCIMER': 15, 'ACCORDION': 21, 'GUITAR': 24, 'UPRIGHT_BASS': 32, 'BASS': 33,
    'PIZZICATO': 45, 'HARP': 46, 'TIMPANI': 47, 'STRINGS': 48, 'CHOIR': 52, 'TRUMPET': 56, 'TROMBONE': 57,
    'MUTED_TRUMPET': 59, 'HORN': 60, 'BRASS': 61, 'OBOE': 68, 'CLARINET': 71, 'FLUTE': 73, 'KALIMBA': 108,
    'TAIKO': 116})
Drum = IntEnum('Drum', {'KICK': 36, 'SNARE': 38, 'HAT': 42, 'LOW_TOM': 43, 'HIGH_TOM': 47, 'CRASH': 49,
                        'TAMBOURINE': 54, 'HIGH_CONGA': 63, 'LOW_CONGA': 64, 'SHAKER': 70})


class Note(NamedTuple):
    start: float
    steps: float
    pitch: int
    velocity: int


def pitch_of(name):
    match = re.fullmatch(r'([A-G])([#b]?)([0-8])', name)
    if not match:
        raise ContentError(f'"{name}" is not a note')
    return SEMITONES[match[1]] + ACCIDENTALS[match[2]] + 12 * (int(match[3]) + 1)


def melody(text, bar=0, octaves=0, read_pitch=pitch_of):
    """The notes of a line that begins at `bar`. Bar lines are checked, which catches most slips of the pen."""
    notes, now = [], bar * STEPS_A_BAR
    for word in text.split():
        if word == '|':
            if now % STEPS_A_BAR:
                raise ContentError(f'a bar of "{text}" does not have {STEPS_A_BAR} steps')
            continue
        names, _, length = word.partition(':')
        steps = float(length or 1)
        if names != 'r':
            velocity = WEAK if now % 2 else STRONG
            notes += [Note(now, steps, read_pitch(name) + 12 * octaves, velocity) for name in names.split('+')]
        now += steps
    return notes


def accompaniment(chords, figure, lowest, bar=0):
    """One bar of the figure on each chord ('D Bm ...'), with the root in the octave that starts at `lowest`."""
    notes, floor = [], pitch_of(lowest)
    for offset, chord in enumerate(chords.split()):
        root = floor + (pitch_of(chord.removesuffix('m') + '0') - floor) % 12
        triad = MINOR if chord.endswith('m') else MAJOR
        tones = [root + 12 * octave + interval for octave in range(3) for interval in triad]
        notes += melody(f'{figure} |', bar + offset, read_pitch=lambda index: tones[int(index)])
    return notes


def rhythm(drum, pattern, bars, bar=0):
    """The pattern over and over for `bars` bars."""
    hits = ((step, pattern[step % len(pattern)]) for step in range(bars * STEPS_A_BAR))
    return [Note(bar * STEPS_A_BAR + step, 1, drum, STRONG if hit == 'X' else WEAK) for step, hit in hits if hit != '.']


def seconds_of(steps, tempo):
    return steps * 30 / tempo


def variable_length(number):
    data = [number & 0x7F]
    while number := number >> 7:
        data.insert(0, number & 0x7F | 0x80)
    return bytes(data)


def midi(instrument, notes, tempo, ring_seconds):
    """A MIDI file of one instrument that runs on after its last note, so that the note can ring out."""
    channel = DRUM_CHANNEL if instrument == Instrument.DRUMS else 0
    events = []
    for note in notes:
        events += [(note.start, bytes([NOTE_ON | channel, note.pitch, note.velocity])),
                   (note.start + note.steps * HELD_SHARE, bytes([NOTE_OFF | channel, note.pitch, 0]))]
    events.sort()
    tempo_change = b'\xFF\x51\x03' + round(60e6 / tempo).to_bytes(3, 'big')
    opening = [tempo_change, bytes([PROGRAM | channel, max(instrument, 0)]),
               bytes([CONTROL | channel, REVERB_CONTROL, REVERB_SEND])]
    end_of_track = events[-1][0] + ring_seconds / seconds_of(1, tempo), b'\xFF\x2F\x00'
    track, previous = b'', 0
    for step, message in [(0, message) for message in opening] + events + [end_of_track]:
        tick = round(step * TICKS_A_STEP)
        track += variable_length(tick - previous) + message
        previous = tick
    return b'MThd' + struct.pack('>IHHH', 6, 0, 1, 2 * TICKS_A_STEP) + b'MTrk' + struct.pack('>I', len(track)) + track
